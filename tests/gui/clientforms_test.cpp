#include <QTimer>
#include <QtTest>

#include "common/TestRows.h"
#include "core/codelists/Clients.h"
#include "gui/codelists/ClientForms.h"
#include "gui/codelists/ClientImportForms.h"
#include "gui/codelists/CodelistCommands.h"
#include "gui/ui/QtInteraction.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;
using vemoly::test::FakeServices;
using vemoly::test::GrabIfAsked;

class ClientFormsTest : public QObject {
    Q_OBJECT

    static int32_t Store(FakeServices& services) { return services.Doc().ActiveStoreId(); }

    static void AddClient(FakeServices& services, const std::string& code, int32_t store = -1) {
        test::AddRow(
            services.Doc(),
            test::TestClient{.store = store, .code = code, .surname = "Novák " + code, .note = "pozn."});
    }

private slots:
    void newClientRefusesWithFocusThenSavesAndNotifies() {
        FakeServices services;
        CNewClientDlg form(services);
        form.show();
        GrabIfAsked(&form, "client-new");
        form.Edits().code->setText("K1");
        form.Edits().surname->setText("Malá");
        form.accept();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(19)));
        QCOMPARE(form.focusWidget(), form.Edits().firstName);
        QVERIFY(form.isVisible());
        form.Edits().firstName->setText("Jana");
        QTest::keyClick(form.Edits().note, Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(services.notices.size(), size_t(1));
        QVERIFY(services.notices[0].added);
        QCOMPARE(services.notices[0].previousCode, std::string("K1"));
    }

    // Filled from the top with Enter: each field moves on to the next, the note confirms.
    void enterMovesThroughTheFieldsToOk() {
        FakeServices services;
        CNewClientDlg form(services);
        form.show();
        const ClientEdits& edits = form.Edits();
        const std::pair<CQVEdit*, const char*> steps[] = {
            {edits.code, "K2"}, {edits.firstName, "Jana"}, {edits.surname, "Malá"}, {edits.note, ""}};
        for (auto [field, text] : steps) {
            QCOMPARE(form.focusWidget(), field);
            field->setText(QString::fromUtf8(text));
            QTest::keyClick(field, Qt::Key_Return);
        }
        QVERIFY(services.ui.shown.empty());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(services.notices.at(0).surname, std::string("Malá"));
    }

    void changeFormCopiesTheSelectedClientAndSendsTheChange() {
        FakeServices services;
        AddClient(services, "A1");
        AddClient(services, "B2");
        CChangeClientDlg form(services);
        form.show();
        QCOMPARE(form.Edits().code->text(), QStringLiteral("A1"));
        form.List()->selectRow(1);
        QCOMPARE(form.Edits().surname->text(), QStringLiteral("Novák B2"));
        GrabIfAsked(&form, "client-change");
        form.Edits().code->setText("C3");
        form.accept();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(services.notices.size(), size_t(1));
        QVERIFY(!services.notices[0].added);
        QCOMPARE(services.notices[0].previousCode, std::string("B2"));
        QCOMPARE(services.notices[0].code, std::string("C3"));
    }

    void removeFormAsksAndRemovedClientsLeaveTheLists() {
        FakeServices services;
        AddClient(services, "A1");
        AddClient(services, "B2");
        CRemoveClientDlg form(services);
        form.show();
        GrabIfAsked(&form, "client-remove");
        form.accept();  // the scripted answer is No
        QVERIFY(form.isVisible());
        QCOMPARE(form.focusWidget(), form.List());
        services.ui.answers = {MsgResult::Yes};
        form.accept();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        CChooseClientDlg choose(services, true, false);
        QCOMPARE(choose.List()->rowCount(), 1);
        choose.CurrentOnly()->setChecked(false);
        QCOMPARE(choose.List()->rowCount(), 2);
        choose.show();
        GrabIfAsked(&choose, "client-choose");
        CClientListDlg list(services);
        QCOMPARE(list.List()->rowCount(), 1);
        QCOMPARE(list.List()->item(0, 0)->text(), QStringLiteral("B2"));
        list.show();
        GrabIfAsked(&list, "client-list");
    }

    void chooserListsCodesInCzechOrder() {
        FakeServices services;
        for (const char* code : {"Zeman", "Čáp", "chalupa", "Cyril", "Horák", "Adam"})
            AddClient(services, code);
        CChooseClientDlg choose(services, true, true);
        QStringList codes;
        for (int row = 0; row < choose.List()->rowCount(); ++row)
            codes << choose.List()->item(row, 0)->text();
        QCOMPARE(codes, (QStringList{"Adam", "Cyril", "Čáp", "Horák", "chalupa", "Zeman"}));
    }

    void chooserRefusesWithoutSelectionAndCanBeFixed() {
        FakeServices services;
        CChooseClientDlg fixed(services, true, true);
        QVERIFY(!fixed.CurrentOnly()->isEnabled());
        fixed.accept();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(23)));
        AddClient(services, "Z9");
        CChooseClientDlg choose(services, true, true);
        choose.accept();
        QVERIFY(choose.Chosen());
        QCOMPARE(choose.Chosen()->code, std::string("Z9"));
    }

    void importMovesClientsBetweenTheListsAndImports() {
        FakeServices services;
        int32_t other = test::AddRow(services.Doc(), test::TestStore{.name = "Dílna"});
        AddClient(services, "A1");
        for (const char* code : {"A1", "B2", "C3"}) AddClient(services, code, other);
        CImportClientsDlg form(services);
        form.show();
        QCOMPARE(form.focusWidget(), form.Source());
        QCOMPARE(form.Source()->currentIndex(), -1);
        QVERIFY(!form.AddButton()->isEnabled());
        form.Source()->setCurrentIndex(0);
        QCOMPARE(form.Available()->rowCount(), 3);
        QCOMPARE(form.Available()->item(0, 0)->text(), QStringLiteral("C3"));
        form.Available()->selectAll();
        QVERIFY(form.AddButton()->isEnabled());
        form.AddButton()->click();
        form.Available()->selectRow(0);
        form.AddButton()->click();
        QCOMPARE(form.Chosen()->rowCount(), 3);
        form.Chosen()->selectRow(2);  // C3: the upper list's first row ends at the bottom
        QCOMPARE(form.Chosen()->item(2, 0)->text(), QStringLiteral("C3"));
        form.RemoveButton()->click();
        QCOMPARE(form.Chosen()->rowCount(), 2);
        GrabIfAsked(&form, "client-import");
        form.accept();  // A1 clashes first and the scripted form answers skip-all
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(ListClients(services.Doc().Db(), Store(services), true).size(), size_t(1));
    }

    void duplicateFormCorrectsTheCode() {
        FakeServices services;
        CDuplicateCodeDlg form(
            {"Pro aktuální vemol již existuje klient se stejným kódem. Zvolte řešení této situace!", "A1",
             "Jan", "Novák", "pozn."},
            services.ui);
        form.show();
        QVERIFY(form.Choice(DuplicateAnswer::SkipOne)->isChecked());
        QVERIFY(form.Code()->isReadOnly());
        GrabIfAsked(&form, "client-duplicate");
        form.Choice(DuplicateAnswer::NewCode)->setChecked(true);
        QVERIFY(!form.Code()->isReadOnly());
        form.Code()->setText("  ");
        form.accept();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(18)));
        form.Code()->setText("A'7");
        form.accept();
        QCOMPARE(services.ui.shown.back().text, std::string(CatalogueText(98)));
        QVERIFY(form.result() != QDialog::Accepted);
        form.Code()->setText(" A7 ");
        form.accept();
        QCOMPARE(form.Answer(), DuplicateAnswer::NewCode);
        QCOMPARE(form.CorrectedCode(), std::string("A7"));
    }

    void interactionAsksThroughTheDuplicateForm() {
        QtInteraction ui;
        DuplicateCodeQuestion question{"Situace", "A1", "Jan", "Novák", ""};
        std::string corrected;
        QTimer::singleShot(0, [] {
            test::CloseOnFailure guard;
            auto* form = qobject_cast<CDuplicateCodeDlg*>(QApplication::activeModalWidget());
            QVERIFY(form);
            form->Choice(DuplicateAnswer::NewCode)->setChecked(true);
            form->Code()->setText("B1");
            form->accept();
        });
        QCOMPARE(ui.ResolveDuplicateCode(question, corrected), DuplicateAnswer::NewCode);
        QCOMPARE(corrected, std::string("B1"));
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QCOMPARE(ui.ResolveDuplicateCode(question, corrected), DuplicateAnswer::SkipAll);
    }

    void commandsOpenTheFormsAndTheModelessList() {
        FakeServices services;
        InstallClientCommands(services);
        for (CommandId id : {CommandId::NewClient, CommandId::ChangeClient, CommandId::RemoveClient,
                             CommandId::ImportClients, CommandId::ClientList}) {
            QVERIFY(services.handlers.count(id));
        }
        services.RunCommand(CommandId::ClientList);
        QCOMPARE(services.modeless.size(), size_t(1));
        delete services.modeless[0];
        CNewClientDlg form(services);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.focusWidget(), Qt::Key_F1);
        QCOMPARE(services.helpTopics, std::vector<int>{9});
    }
};

QTEST_MAIN(ClientFormsTest)
#include "clientforms_test.moc"
