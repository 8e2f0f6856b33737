#include "gui/app/CVemolyApp.h"

#include <QDir>
#include <QStringList>

#include "core/ui/Messages.h"
#include "gui/app/CMainFrame.h"
#include "gui/ui/QtInteraction.h"

namespace vemoly::gui {

CVemolyApp::CVemolyApp(std::string programDirectory) : m_programDirectory(std::move(programDirectory)) {}

CVemolyApp::~CVemolyApp() = default;

bool CVemolyApp::Start() {
    try {
        m_doc = std::make_unique<CVemolDoc>(m_programDirectory);
    } catch (const DbError&) {
        QtInteraction interaction;
        ShowMessage(interaction, 2);
        return false;
    }
    m_mainFrame = std::make_unique<CMainFrame>();
    m_mainFrame->show();
    return true;
}

std::string ProgramDirectoryFromArguments(const QStringList& arguments) {
    int index = arguments.indexOf(QStringLiteral("--dir"));
    if (index >= 0 && index + 1 < arguments.size()) return QDir(arguments[index + 1]).absolutePath().toStdString();
    return QDir::currentPath().toStdString();
}

}  // namespace vemoly::gui
