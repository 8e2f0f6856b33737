#include "gui/app/CVemolyApp.h"

#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

#include "core/app/SettingsFile.h"
#include "core/app/SettingsForm.h"
#include "core/app/UserDataDirectory.h"
#include "core/store/Counters.h"
#include "core/ui/Messages.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/SettingsDialogs.h"
#include "gui/app/ShellResources.h"
#include "gui/ui/QtInteraction.h"

namespace vemoly::gui {

CVemolyApp::CVemolyApp(std::string programDirectory) : m_programDirectory(std::move(programDirectory)) {}

CVemolyApp::~CVemolyApp() = default;

bool CVemolyApp::Start() {
    if (!PrepareSettings()) return false;
    try {
        m_doc = std::make_unique<CVemolDoc>(m_programDirectory);
    } catch (const DbError&) {
        QtInteraction interaction;
        ShowMessage(interaction, 2);
        return false;
    }
    m_mainFrame = std::make_unique<CMainFrame>(*m_doc, m_settings, m_programDirectory);
    m_mainFrame->show();
    if (!m_mainFrame->OpenStartStore()) {
        m_mainFrame->close();
        return false;
    }
    return true;
}

bool CVemolyApp::PrepareSettings() {
    std::optional<Settings> read = ReadSettings(SettingsPath(m_programDirectory));
    if (!read) return FirstStart();
    m_settings = *read;
    if (m_settings.passwordAtStart != 1) return true;
    QtInteraction interaction;
    CDlgKontrolaIdentity check(CDlgKontrolaIdentity::Mode::Start, m_settings, interaction);
    return check.exec() == QDialog::Accepted;
}

bool CVemolyApp::FirstStart() {
    QtInteraction interaction;
    m_settings = Settings{};
    CDlgDokonceniInstalace nameForm(interaction);
    if (nameForm.exec() != QDialog::Accepted) return false;
    m_settings.userName = nameForm.UserName();
    SettingsForm form(m_settings, {}, kNoStore);
    CDlgNastaveni settingsForm(CDlgNastaveni::Mode::FirstStart, form, interaction);
    // Closing the form without "OK" keeps the defaults.
    if (settingsForm.exec() == QDialog::Accepted) m_settings = settingsForm.Result().settings;
    if (!WriteSettings(SettingsPath(m_programDirectory), m_settings)) {
        ShowMessage(interaction, 11);
        return false;
    }
    return true;
}

std::string ProgramDirectoryFromArguments(const QStringList& arguments) {
    int index = arguments.indexOf(QStringLiteral("--dir"));
    if (index >= 0 && index + 1 < arguments.size())
        return QDir(arguments[index + 1]).absolutePath().toStdString();
    if (arguments.contains(QStringLiteral("--user-data")))
        return UserDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return QDir::currentPath().toStdString();
}

void InstallDesktopIdentity(QApplication& application) {
    EnsureShellResources();
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/vemoly.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral(VEMOLY_APP_ID));
}

void InstallCzechTranslations(QApplication& application) {
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace vemoly::gui
