#include "common/ui/pictures.h"

#include "base/file_names.h"
#include "platform/dbf/disk.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace {

/// The installation's files by their names in lower case. The folders may be large and on a network share,
/// so they are listed once.
QHash<QString, QString> installed_files;

/// Names that differ only in case, extension or trailing underscores share a stand-in.
QString stem_of(const QString& name) {
    QString stem = name.section('.', 0, 0).toLower();
    while (stem.endsWith('_')) stem.chop(1);
    return stem;
}

QHash<QString, QString> read_stand_ins() {
    QHash<QString, QString> icons;
    QFile list(":/pictures.txt");
    list.open(QIODevice::ReadOnly);
    for (const QString& line : QString::fromUtf8(list.readAll()).split('\n')) {
        if (line.startsWith('#')) continue;
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        for (const QString& stem : words.mid(1)) icons.insert(stem, words.first());
    }
    return icons;
}

} // namespace

void use_pictures_of(const QString& root_folder) {
    // Held while the program runs, so the pictures are read from the folders listed, whatever another user
    // puts at their names. One that is a link, or missing, gives none. Never destroyed: pictures may be drawn
    // to the very end.
    static auto* held = new std::vector<dbf::HeldFolder>;
    installed_files.clear();
    held->clear();
    for (const char* name : {"bmp_fc", "bmp"}) {
        const QString folder = path_in(root_folder, name);
        try {
            held->emplace_back(folder);
            for (const QString& file : dbf::list_folder(folder).files)
                installed_files.insert(QFileInfo(file).fileName().toLower(), file);
        } catch (const Failure&) {
        }
    }
}

/// Read through the file layer: every user may write the installation's folders, and a link put at a
/// picture's name is not followed, nor a pipe waited on. What is not a plain file has no picture.
QPixmap installed_picture(const QString& name) {
    const QString path = installed_files.value(name.toLower());
    QPixmap picture;
    if (path.isEmpty()) return picture;
    try {
        const std::string bytes = dbf::read_whole_file(path);
        picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
    } catch (const Failure&) {
    }
    return picture;
}

QIcon picture(const QString& name) {
    if (const QPixmap installed = installed_picture(name); !installed.isNull()) return installed;
    static const auto stand_ins = read_stand_ins();
    const QString stem = stem_of(name);
    return stand_ins.contains(stem) ? QIcon::fromTheme(stand_ins[stem]) : QIcon{};
}

QLabel* picture_label(const QString& name, int size) {
    auto* label = new QLabel;
    const QPixmap installed = installed_picture(name);
    label->setPixmap(installed.isNull() ? picture(name).pixmap(size, size) : installed);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
