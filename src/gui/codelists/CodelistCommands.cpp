#include "gui/codelists/CodelistCommands.h"

namespace vemoly::gui {

void InstallClientCommands(AppServices&) {}

}  // namespace vemoly::gui
