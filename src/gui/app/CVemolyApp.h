#pragma once
// The application object: program directory, document and the start-up sequence.

#include <QStringList>
#include <memory>
#include <string>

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

private:
    std::string m_programDirectory;
    std::unique_ptr<CVemolDoc> m_doc;
    std::unique_ptr<CMainFrame> m_mainFrame;
};

// The program directory: --dir DIR from the command line, else the current directory.
std::string ProgramDirectoryFromArguments(const QStringList& arguments);

}  // namespace vemoly::gui
