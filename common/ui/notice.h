#pragma once

// The small notice window, `wait_window`. There is one: a new notice replaces the one on show.

#include <QElapsedTimer>
#include <QString>
#include <functional>

/// Stays while the program goes on, until the next key or click.
void passing_notice(const QString& text);

/// Holds the program for that long; a key or a click ends it early.
void timed_notice(const QString& text, int milliseconds);

/// Holds the program until a key or a click.
void waiting_notice(const QString& text);

void clear_notice();

/// True while a notice holds the program. Keys and clicks are then the notice's, and nothing may act on them.
bool notice_holds_input();

/// What a write shows between two tries for a lock that another user holds.
void show_busy_notice();

/// A notice centred on the main window. The option NOWAIT makes it a passing one and NOCLEAR keeps it
/// after the key; a timeout other than 0 ends the wait. Returns the key that closed it, if any.
QString WaitWindowsCentrado(const QString& text, const QString& options = {}, int timeout_seconds = 0);

/// The centred notice of a long step, shown for as long as the object lives. Keys and clicks do nothing
/// meanwhile.
class ProgressNotice {
public:
    explicit ProgressNotice(const QString& text);
    ~ProgressNotice();
    ProgressNotice(const ProgressNotice&) = delete;
    ProgressNotice& operator=(const ProgressNotice&) = delete;

    /// Keeps the windows painting. Both are cheap enough to call for every row.
    void pulse();
    void pulse(const QString& text);
    /// `pulse`, for a rule that takes a progress callback.
    std::function<void()> pulser();

private:
    QString text_;
    QElapsedTimer since_painted_;
};
