#pragma once
// The application object: program directory, settings, document and the start-up sequence.

#include <QApplication>
#include <QStringList>
#include <memory>
#include <string>

#include "core/app/Settings.h"
#include "core/store/CVemolDoc.h"

namespace vemoly::gui {

class CMainFrame;

class CVemolyApp {
public:
    explicit CVemolyApp(std::string programDirectory);
    ~CVemolyApp();

    // Runs the start-up sequence; false when the program is to end.
    bool Start();
    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    CVemolDoc* Doc() const { return m_doc.get(); }
    const Settings& CurrentSettings() const { return m_settings; }

private:
    // The settings file, or the first-start forms when it cannot be read; then the identity
    // check when the settings ask for it. False when the start-up ends.
    bool PrepareSettings();
    bool FirstStart();

    std::string m_programDirectory;
    Settings m_settings;
    std::unique_ptr<CVemolDoc> m_doc;
    std::unique_ptr<CMainFrame> m_mainFrame;
};

// The program directory: --dir DIR from the command line, else the XDG data folder with
// --user-data (the desktop entry starts the program so), else the current directory.
std::string ProgramDirectoryFromArguments(const QStringList& arguments);

// The program's icon on its windows, and the desktop entry that they belong to (so that a
// desktop groups them under the menu entry's icon).
void InstallDesktopIdentity(QApplication& application);

// Qt's own dialogs (file, font, print, preview) in Czech.
void InstallCzechTranslations(QApplication& application);

}  // namespace vemoly::gui
