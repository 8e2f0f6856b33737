#pragma once
// The menu commands of the main window: their texts, status-bar prompts, shortcuts,
// toolbar images and the views in which they are available.

#include <vector>

#include "gui/app/AppServices.h"

namespace vemoly::gui {

// The kinds of view the main window shows; a command names those it is available in.
enum ViewMask : unsigned { kInputView = 1, kSearchView = 2, kReportView = 4, kAllViews = 7 };

struct CommandEntry {
    CommandId id;
    const char* text;
    const char* prompt;  // nullptr: none
    unsigned views;
    const char* shortcut = nullptr;
    const char* icon = nullptr;  // toolbar image in :/icons
};

const std::vector<CommandEntry>& CommandEntries();
const CommandEntry& SpecOf(CommandId id);

// The toolbar, in order; kSeparator between groups.
constexpr CommandId kSeparator = static_cast<CommandId>(-1);
const std::vector<CommandId>& ToolbarCommands();

// A report of the three report submenus of "Zobrazení".
enum class ReportLevel { Detailed, Standard, Brief };
struct ReportEntry {
    int kind;
    ReportLevel level;
    const char* text;
    const char* prompt;
};
const std::vector<ReportEntry>& ReportEntries();

}  // namespace vemoly::gui
