#pragma once
// Installs the report commands of the main window: the reports of the three "Zobrazení"
// submenus with their parameter forms, the search view, and writing the shown report to
// an HTML page or a spreadsheet.

namespace vemoly::gui {

class CMainFrame;
class CSestavaView;

void InstallReportCommands(CMainFrame& frame);

// The report view the main window shows, or nullptr when it shows another view.
CSestavaView* ShownReportView(const CMainFrame& frame);

}  // namespace vemoly::gui
