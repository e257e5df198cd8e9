#pragma once

/// Keeps Caps Lock and Num Lock on while it lives, then puts them back as they were. Where the window
/// system does not allow that, or there is none, it does nothing.
class KeyboardLocks {
public:
    KeyboardLocks() : before_(exchange({.caps = true, .num = true})) {}
    ~KeyboardLocks() { exchange(before_); }
    KeyboardLocks(const KeyboardLocks&) = delete;
    KeyboardLocks& operator=(const KeyboardLocks&) = delete;

private:
    struct State {
        bool caps = false;
        bool num = false;
    };

    /// Sets the locks and tells how they stood. There is one for each window system.
    static State exchange(State wanted);

    State before_;
};
