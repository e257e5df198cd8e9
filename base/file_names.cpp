/*
 * Resolves a path one name at a time against what each folder really holds, so that a name in the
 * wrong case still finds its entry.
 */
#include "base/file_names.h"

#include <QDir>
#include <algorithm>

namespace {

QString entry_named(const QDir& folder, const QString& name) {
    // An exact match wins over one that differs in case, and spares listing the folder.
    if (folder.exists(name)) return name;
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& entry : folder.entryList(everything, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    return name;
}

} // namespace

QString path_in(const QString& folder, const QString& names) {
    QString path = folder;
    for (const QString& name : QString(names).replace('\\', '/').split('/', Qt::SkipEmptyParts)) {
        const QDir parent(path);
        path = parent.filePath(entry_named(parent, name));
    }
    return path;
}

bool is_plain_name(const QString& name) {
    const auto forbidden = [](QChar c) { return c < ' ' || QStringView(u"/\\:*?\"<>|").contains(c); };
    // Refusing a final point also turns away "." and "..", which name the folder itself and its
    // parent.
    return !name.isEmpty() && !name.endsWith('.') && !name.endsWith(' ') &&
           std::none_of(name.begin(), name.end(), forbidden);
}
