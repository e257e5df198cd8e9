/*
 * Runs start_calculator with a PATH holding nothing but a scratch folder, and puts the old PATH
 * back however the test ends.
 */
#include "platform/desktop/calculator.h"

#include "tests/support/support.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

TEST(Calculator, PrefersTheOwnOneAndTellsWhenThereIsNone) {
    const ScratchFolder programs;
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", programs.path().toUtf8());
    EXPECT_FALSE(start_calculator());

    // xcalc is still there in the second pass, so calcula must win over it.
    for (const QString name : {"xcalc", "calcula"}) {
        // The script uses only shell built-ins, because PATH offers no other programs.
        write_file(programs.filePath(name), "#!/bin/sh\n: > \"$0.ran\"\n");
        QFile::setPermissions(programs.filePath(name), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_TRUE(start_calculator());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(programs.filePath(name + ".ran")); }));
    }
}
