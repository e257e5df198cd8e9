/*
 * Reads both locks and then sets them in one Xkb request over a short-lived connection, returning
 * the earlier state for restoring later.
 */
#include "platform/desktop/keyboard_locks.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

KeyboardLocks::State KeyboardLocks::exchange(State wanted) {
    Display* display = XkbOpenDisplay(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!display) return wanted;

    const unsigned caps = LockMask;
    // Num Lock has no fixed modifier, so its mask is looked up.
    const unsigned num = XkbKeysymToModifiers(display, XK_Num_Lock);
    XkbStateRec keyboard{};
    XkbGetState(display, XkbUseCoreKbd, &keyboard);
    XkbLockModifiers(display, XkbUseCoreKbd, caps | num, (wanted.caps ? caps : 0) | (wanted.num ? num : 0));
    XCloseDisplay(display);
    return {.caps = (keyboard.locked_mods & caps) != 0, .num = (keyboard.locked_mods & num) != 0};
}
