#pragma once
// A running main window on a temporary program directory whose database holds the given
// stores, the first one the default and opened at start.

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Settings.h"
#include "gui/app/CMainFrame.h"

namespace vemoly::test {

struct RunningProgram {
    explicit RunningProgram(const std::vector<std::string>& stores = {"Hlavní sklad"});
    // Whether the command is enabled for the view shown now.
    bool Enabled(gui::CommandId id);

    QTemporaryDir dir;
    CVemolDoc doc;
    Settings settings;
    std::unique_ptr<gui::CMainFrame> frame;
    bool started = false;
};

}  // namespace vemoly::test
