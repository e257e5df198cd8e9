#pragma once

// A desktop of the test's own, with a real window manager, on which installed programs are worked from
// outside by the keyboard alone. Nothing here sleeps for a set time: name the window that should come, then
// type.
//
// With PICTURES_FOLDER set in the environment, the screen is saved there each time a window has come.

#include "tests/support/support.h"

#include <QDir>
#include <QProcess>
#include <functional>
#include <list>

class Desktop {
public:
    Desktop();
    ~Desktop();

    QDir home() const { return home_.path(); }

    /// The process lives no longer than the desktop.
    QProcess& start(const QString& program, const QStringList& arguments = {});

    /// Waits until the window that has the keyboard bears a title in which this regular expression is found.
    void wait_for(const QString& title);
    void wait_for_end(QProcess& process);
    /// `what` names the condition when it never comes to hold.
    void wait_until(const QString& what, const std::function<bool()>& condition);

    /// Plain ASCII; \n is Enter. Both programs turn Caps Lock on, so small letters arrive as capitals.
    void type(QString keys);
    /// Keys by their X names, separated by blanks: "alt+a", "Down Down Return".
    void press(const QString& keys);

private:
    /// Runs a tool on this desktop to its end, and gives what it printed.
    QString run(const QString& tool, const QStringList& arguments);
    QString title_in_front();
    void photograph();

    ScratchFolder home_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    std::list<QProcess> processes_;
    int pictures_ = 0;
};
