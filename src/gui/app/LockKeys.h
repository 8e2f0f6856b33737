#pragma once
// The state of the Caps Lock, Num Lock and Scroll Lock keys.

namespace vemoly::gui {

struct LockKeyState {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// Read from the X server's keyboard indicators; elsewhere from the keyboard lights the
// system exposes (Wayland compositors and the console keep them up to date); all off
// where neither is available.
LockKeyState ReadLockKeys();

}  // namespace vemoly::gui
