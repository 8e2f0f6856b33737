#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "core/app/SettingsFile.h"
#include "core/codelists/Stores.h"
#include "core/store/Change.h"
#include "core/store/Counters.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/CVemolyApp.h"
#include "gui/codelists/StoreForms.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;
using vemoly::test::ClickButton;
using vemoly::test::ModalDriver;
using vemoly::test::PressInBox;

namespace {

// A program directory with settings and stores; `defaultStore` indexes `stores` (-1 none,
// -2 a store that does not exist). False when it could not be made.
bool Prepare(const QTemporaryDir& dir, const Settings& settings, const std::vector<std::string>& stores,
             int defaultStore) {
    std::string path = dir.path().toStdString();
    if (!WriteSettings(SettingsPath(path), settings)) return false;
    CVemolDoc doc(path);
    std::vector<int32_t> ids;
    for (const std::string& name : stores) {
        StoreEntry created;
        if (CreateStore(doc.Db(), {name, "", false}, created)) return false;
        ids.push_back(created.id);
    }
    int32_t storeId = defaultStore >= 0 ? ids[defaultStore] : defaultStore == -2 ? 77 : kNoStore;
    return !RunChange(doc.Db(), 15, [&]() -> std::optional<Refusal> {
        WriteDefaultStore(doc.Db(), storeId);
        return std::nullopt;
    });
}

void SetFirstField(QWidget* form, const QString& text) {
    form->findChildren<CQVEdit*>().first()->setText(text);
}

bool MainWindowShown() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<CMainFrame*>(widget) && widget->isVisible()) return true;
    }
    return false;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartThroughTheFirstStore() {
        QTemporaryDir dir;
        bool mainWindowAtWelcome = false;
        ModalDriver driver({
            [](QWidget* name) {
                QCOMPARE(name->windowTitle(), QStringLiteral("Dokončení instalace"));
                test::GrabIfAsked(name, "first-start-name");
                ClickButton(name, "OK");  // no name yet: message 5
            },
            PressInBox("OK"),
            [](QWidget* name) {
                SetFirstField(name, "  Jiří Novák ");
                ClickButton(name, "OK");
            },
            [](QWidget* settings) {
                QCOMPARE(settings->windowTitle(), QStringLiteral("Nastavení programu"));
                test::GrabIfAsked(settings, "first-start-settings");
                ClickButton(settings, "OK");
            },
            [&](QWidget* welcome) {
                mainWindowAtWelcome = MainWindowShown();
                QVERIFY(qobject_cast<CDlgVitejte*>(welcome));
                test::GrabIfAsked(welcome, "store-welcome");
                ClickButton(welcome, "   Pokračovat");
            },
            [](QWidget* newStore) {
                test::GrabIfAsked(newStore, "store-new");
                SetFirstField(newStore, "Hlavní sklad");
                ClickButton(newStore, "OK");
            },
        });
        CVemolyApp app(dir.path().toStdString());
        QVERIFY(app.Start());
        QCOMPARE(driver.Pending(), size_t{0});
        QVERIFY(mainWindowAtWelcome);
        QCOMPARE(app.MainFrame()->windowTitle(), QStringLiteral("Vemoly 1.5C - Hlavní sklad"));
        QCOMPARE(app.Doc()->Active().name, std::string("Hlavní sklad"));
        std::optional<Settings> written = ReadSettings(SettingsPath(dir.path().toStdString()));
        QVERIFY(written);
        QCOMPARE(written->userName, std::string("Jiří Novák"));
        QCOMPARE(written->receiptSlip, 1);
        test::GrabIfAsked(app.MainFrame(), "main-window");
    }

    void cancelledNameFormEnds() {
        QTemporaryDir dir;
        ModalDriver driver({[](QWidget* name) { ClickButton(name, "Storno"); }});
        CVemolyApp app(dir.path().toStdString());
        QVERIFY(!app.Start());
        QVERIFY(!app.MainFrame());
        QVERIFY(!QFile::exists(dir.filePath("vemolset.dat")));
    }

    // A folder or a FIFO in the settings file's place starts as a damaged file does, with
    // the first-start forms, instead of aborting or hanging, and stays as it was.
    void settingsThatCannotBeReadLeadToTheFirstStart() {
        for (bool fifo : {false, true}) {
            QTemporaryDir dir;
            const QString path = dir.filePath("vemolset.dat");
            if (fifo) {
                QCOMPARE(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
            } else {
                QVERIFY(QDir(dir.path()).mkdir("vemolset.dat"));
            }
            QString firstForm;
            ModalDriver driver({[&](QWidget* name) {
                firstForm = name->windowTitle();
                ClickButton(name, "Storno");
            }});
            CVemolyApp app(dir.path().toStdString());
            QVERIFY(!app.Start());
            QCOMPARE(firstForm, QStringLiteral("Dokončení instalace"));
            QFileInfo kept(path);
            QVERIFY(kept.exists() && !kept.isFile());
        }
    }

    void unwritableSettingsAtFirstStartEnd() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("vemolset.dat.lock"));  // no writer can take its turn
        QStringList boxes;
        ModalDriver driver({
            [](QWidget* name) {
                SetFirstField(name, "Jan");
                ClickButton(name, "OK");
            },
            [](QWidget* settings) { ClickButton(settings, "OK"); },
            PressInBox("OK", &boxes),
        });
        CVemolyApp app(dir.path().toStdString());
        QVERIFY(!app.Start());
        QCOMPARE(boxes, QStringList{"Došlo k chybě při zápisu do souboru nastavení!"});
        QVERIFY(!app.MainFrame());
        QVERIFY(!QFile::exists(dir.filePath("Vemol.mdb")));
    }

    void passwordAskedAtStart() {
        QTemporaryDir dir;
        Settings settings;
        settings.passwordAtStart = 1;
        settings.password = "abc";
        QVERIFY(Prepare(dir, settings, {"Sklad", "Dílna"}, 1));
        QStringList boxes;
        ModalDriver driver({
            [](QWidget* identity) {
                QCOMPARE(identity->windowTitle(), QStringLiteral("Kontrola identity"));
                test::GrabIfAsked(identity, "identity-check");
                SetFirstField(identity, "ABC");
                ClickButton(identity, "OK");
            },
            PressInBox("OK", &boxes),
            [](QWidget* identity) {
                SetFirstField(identity, "abc");
                ClickButton(identity, "OK");
            },
        });
        CVemolyApp app(dir.path().toStdString());
        QVERIFY(app.Start());
        QCOMPARE(boxes, QStringList{"Zadané vstupní heslo není správné, opravte jej!"});
        QCOMPARE(app.MainFrame()->windowTitle(), QStringLiteral("Vemoly 1.5C - Dílna"));
    }

    void identityCheckCancelledEnds() {
        QTemporaryDir dir;
        Settings settings;
        settings.passwordAtStart = 1;
        settings.password = "abc";
        QVERIFY(Prepare(dir, settings, {"Sklad"}, 0));
        ModalDriver driver({[](QWidget* identity) { ClickButton(identity, "  Storno"); }});
        CVemolyApp app(dir.path().toStdString());
        QVERIFY(!app.Start());
        QVERIFY(!app.MainFrame());
    }

    void noDefaultStoreAsksForOneAfterTheMainWindow() {
        QTemporaryDir dir;
        QVERIFY(Prepare(dir, Settings{}, {"Sklad", "Dílna"}, -1));
        bool shownFirst = false;
        {
            ModalDriver driver({[&](QWidget* choice) {
                shownFirst = MainWindowShown();
                QVERIFY(qobject_cast<CDlgVyberVemolu*>(choice));
                test::GrabIfAsked(choice, "store-choice");
                ClickButton(choice, "Storno");
            }});
            CVemolyApp app(dir.path().toStdString());
            QVERIFY(!app.Start());
            QVERIFY(shownFirst);
        }
        ModalDriver driver({[](QWidget* choice) { ClickButton(choice, "OK"); }});
        CVemolyApp app(dir.path().toStdString());
        QVERIFY(app.Start());
        // The list shows the table reversed: the store made last comes first.
        QCOMPARE(app.MainFrame()->windowTitle(), QStringLiteral("Vemoly 1.5C - Dílna"));
    }

    void missingDefaultStoreIsMessage17() {
        QTemporaryDir dir;
        QVERIFY(Prepare(dir, Settings{}, {"Sklad"}, -2));
        QStringList boxes;
        ModalDriver driver({PressInBox("OK", &boxes)});
        CVemolyApp app(dir.path().toStdString());
        QVERIFY(!app.Start());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0].startsWith("Při práci s číselníkem vemolů byla zjištěna chyba integrity dat."));
    }

    void desktopStartUsesTheDataFolderAShellStartKeepsItsOwn() {
        QTemporaryDir dir;
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir.path().toUtf8());
        const QString program = QStringLiteral("vemoly");
        const std::string dataFolder = ProgramDirectoryFromArguments({program, QStringLiteral("--user-data")});
        const std::string shellFolder = ProgramDirectoryFromArguments({program});
        const std::string given =
            ProgramDirectoryFromArguments({program, QStringLiteral("--dir"), dir.path(), QStringLiteral("--user-data")});
        qputenv("XDG_DATA_HOME", savedDataHome);
        QCOMPARE(QString::fromStdString(dataFolder), dir.filePath(QStringLiteral("vemoly")));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("vemoly"))).isDir());
        QCOMPARE(QString::fromStdString(shellFolder), QDir::currentPath());
        QCOMPARE(QString::fromStdString(given), dir.path());
    }

    void windowsCarryTheProgramIcon() {
        InstallDesktopIdentity(*qApp);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("cz.vemoly.Vemoly"));
        const QImage icon = QApplication::windowIcon().pixmap(48, 48).toImage();
        QCOMPARE(icon.size(), QSize(48, 48));
        QVERIFY(icon.pixelColor(24, 4).alpha() == 255);
    }

    void qtDialogsSpeakCzech() {
        InstallCzechTranslations(*qApp);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
    }

    void unopenableDatabaseIsMessage2() {
        QTemporaryDir dir;
        QVERIFY(WriteSettings(SettingsPath(dir.path().toStdString()), Settings{}));
        QFile garbage(dir.filePath("Vemol.mdb"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("garbage");
        garbage.close();
        QStringList boxes;
        ModalDriver driver({PressInBox("OK", &boxes)});
        CVemolyApp app(dir.path().toStdString());
        QVERIFY(!app.Start());
        QCOMPARE(boxes, QStringList{"Nastala fatální chyba, nelze pokračovat."});
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
