#include "platform/desktop/keyboard_locks.h"

#include <windows.h>

namespace {

/// A lock cannot be set, only toggled by a press of its key.
bool exchange_lock(BYTE key, bool wanted) {
    const bool was_on = (GetKeyState(key) & 1) != 0;
    if (was_on != wanted) {
        keybd_event(key, 0, KEYEVENTF_EXTENDEDKEY, 0);
        keybd_event(key, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
    }
    return was_on;
}

} // namespace

KeyboardLocks::State KeyboardLocks::exchange(State wanted) {
    return {.caps = exchange_lock(VK_CAPITAL, wanted.caps), .num = exchange_lock(VK_NUMLOCK, wanted.num)};
}
