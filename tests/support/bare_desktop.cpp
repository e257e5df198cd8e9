/*
 * Points the search path, the temporary folder and the desktop's data folders at one scratch
 * folder, and puts the earlier values back at the end. Programs written by install leave a log
 * there, which command_line reads.
 */
#include "tests/support/bare_desktop.h"

#include <QTest>

BareDesktop::BareDesktop() {
    QDir{folder_.path()}.mkdir("applications");
    for (const char* name : {"PATH", "TMPDIR", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
        earlier_[name] = qgetenv(name);
        qputenv(name, folder_.path().toUtf8());
    }
}

BareDesktop::~BareDesktop() {
    // A null value means the variable was unset, which differs from empty.
    for (const auto& [name, value] : earlier_) value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

void BareDesktop::install(const QString& name, const QByteArray& script) {
    // Called as "show a b", this logs "show|a|b|". The newline comes last and tells command_line
    // that the record is complete.
    const QByteArray noting = R"(printf '%s|' "${0##*/}" "$@" >"$TMPDIR/opened"; echo >>"$TMPDIR/opened")";
    write_file(folder_.filePath(name), "#!/bin/sh\n" + (script.isEmpty() ? noting : script) + "\n");
    QFile::setPermissions(folder_.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString BareDesktop::command_line() {
    const QString log = folder_.filePath("opened");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(log) && read_file(log).endsWith('\n'); }));
    const QString line = QString::fromUtf8(read_file(log)).trimmed();
    // Without this, the next call would return the old record.
    QFile::remove(log);
    return line;
}
