#pragma once
// The state of the Caps Lock, Num Lock and Scroll Lock keys, as the keyboard lights show it.

namespace vemoly::gui {

struct LockKeyState {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// Read from the keyboard LEDs the system exposes; all off where it exposes none.
LockKeyState ReadLockKeys();

}  // namespace vemoly::gui
