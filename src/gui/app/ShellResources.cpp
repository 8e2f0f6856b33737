#include "gui/app/ShellResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterShellResources() { Q_INIT_RESOURCE(shell); }

namespace vemoly::gui {

void EnsureShellResources() {
    static const bool registered = (RegisterShellResources(), true);
    (void)registered;
}

}  // namespace vemoly::gui
