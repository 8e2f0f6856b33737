#pragma once
// The icons and help pages built into the program (shell.qrc), which a static library
// must register before first use.

namespace vemoly::gui {

void EnsureShellResources();

}  // namespace vemoly::gui
