#pragma once

#include "tests/support/support.h"

#include <map>

/// While it lives, nothing is installed on the desktop but what the test puts there.
class BareDesktop {
public:
    BareDesktop();
    ~BareDesktop();

    /// Serves for programs, applications and temporary files alike.
    const ScratchFolder& folder() const { return folder_; }

    /// Without a script, the program notes its command line.
    void install(const QString& name, const QByteArray& script = {});
    /// Waits for such a program to have run, and gives its name and arguments, each followed by '|'.
    QString command_line();

private:
    ScratchFolder folder_;
    std::map<const char*, QByteArray> earlier_;
};
