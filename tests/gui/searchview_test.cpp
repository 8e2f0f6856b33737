#include <QCheckBox>
#include <QtTest>
#include <map>

#include "gui/app/CMainFrame.h"
#include "gui/reports/CVyhledavaniView.h"
#include "support/FakeServices.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"
#include "support/RunningProgram.h"

using namespace vemoly;
using namespace vemoly::gui;

namespace {

// A search view on its own, recording the requests it makes.
struct SearchViewOnly {
    SearchViewOnly() : view(services, [this](const ReportRequest& request) { requests.push_back(request); }) {
        view.resize(800, 560);
        view.show();
        view.activateWindow();
        active = QTest::qWaitForWindowActive(&view);
    }
    test::FakeServices services;
    std::vector<ReportRequest> requests;
    CVyhledavaniView view;
    bool active = false;
};

bool InInitialState(const CVyhledavaniView& view) {
    for (int field = 1; field <= kSearchFieldCount; ++field) {
        if (!view.Field(static_cast<SearchField>(field))->text().isEmpty()) return false;
    }
    return view.Exact(SearchField::Code)->isChecked() && view.Exact(SearchField::Name)->isChecked() &&
           !view.Exact(SearchField::Document)->isChecked() && !view.Exact(SearchField::Note)->isChecked();
}

}  // namespace

class SearchViewTest : public QObject {
    Q_OBJECT
private slots:
    void sixteenFieldsCentredInTheirInitialState() {
        SearchViewOnly search;
        QVERIFY(InInitialState(search.view));
        QCOMPARE(search.view.Group()->width(), 630);
        QCOMPARE(search.view.Group()->x(), 85);
        search.view.resize(500, 560);
        QCOMPARE(search.view.Group()->x(), 0);
        QCOMPARE(search.view.Field(SearchField::Code)->maxLength(), 32);
        QCOMPARE(search.view.Field(SearchField::Note)->maxLength(), 128);
        QCOMPARE(search.view.Field(SearchField::IssuedTo)->maxLength(), 12);
        QCOMPARE(search.view.Field(SearchField::DateTo)->maxLength(), 20);
        QCOMPARE(search.view.Field(SearchField::DateFrom)->Type(), CQVEdit::ResultType::Date);
        search.view.resize(800, 560);
        test::GrabIfAsked(&search.view, "search-view");
    }

    void enterInTheLastDateSearchesAndStornoResets() {
        SearchViewOnly search;
        QVERIFY(search.active);
        search.view.Field(SearchField::Code)->setText("AB");
        search.view.Exact(SearchField::Document)->setChecked(true);
        search.view.Field(SearchField::DateTo)->setFocus();
        QTest::keyClick(search.view.Field(SearchField::DateTo), Qt::Key_Return);
        QCOMPARE(search.requests.size(), size_t{1});
        QCOMPARE(search.requests[0].kind, kSearchResultKind);
        QCOMPARE(search.requests[0].previousKind, kSearchViewKind);
        QVERIFY(std::holds_alternative<SearchQuery>(search.requests[0].parameters));
        // The values stay after a search.
        QCOMPARE(search.view.Field(SearchField::Code)->text(), QStringLiteral("AB"));
        test::ClickButton(search.view.Group(), QStringLiteral("Storno"));
        QVERIFY(InInitialState(search.view));
        QCOMPARE(QApplication::focusWidget(), search.view.Field(SearchField::Code));
    }

    void refusalsFocusTheirField() {
        struct Case {
            std::map<SearchField, QString> typed;
            int message;
            SearchField focus;
        };
        const Case cases[] = {
            {{{SearchField::Document, "FA*"}, {SearchField::Name, "Šroub'"}, {SearchField::TotalFrom, "x"}},
             98,
             SearchField::Name},
            {{{SearchField::UnitTo, "abc"}, {SearchField::DateFrom, "31.2.2007"}}, 87, SearchField::DateFrom},
            {{{SearchField::BoughtFrom, "0"}}, 87, SearchField::BoughtFrom},
        };
        for (const Case& c : cases) {
            SearchViewOnly search;
            QVERIFY(search.active);
            for (const auto& [field, text] : c.typed) search.view.Field(field)->setText(" " + text + " ");
            test::ClickButton(search.view.Group(), QStringLiteral("    Vyhledat"));
            QVERIFY(search.requests.empty());
            QCOMPARE(search.services.ui.shown.size(), size_t{1});
            QCOMPARE(search.services.ui.shown[0].text, std::string(CatalogueText(c.message)));
            QCOMPARE(QApplication::focusWidget(), search.view.Field(c.focus));
            // The form shows the trimmed values and keeps them.
            for (const auto& [field, text] : c.typed) QCOMPARE(search.view.Field(field)->text(), text);
        }
    }

    void everyShowStartsAfresh() {
        test::RunningProgram program;
        program.frame->RunCommand(CommandId::ViewSearch);
        auto* view = qobject_cast<CVyhledavaniView*>(program.frame->CurrentView());
        QVERIFY(view != nullptr);
        view->Field(SearchField::Name)->setText("Šroub");
        view->Exact(SearchField::Name)->setChecked(false);
        // "Vyhledávání" in the search view keeps what was typed.
        program.frame->RunCommand(CommandId::ViewSearch);
        QCOMPARE(view->Field(SearchField::Name)->text(), QStringLiteral("Šroub"));
        program.frame->RunCommand(CommandId::ViewInput);
        program.frame->RunCommand(CommandId::ViewSearch);
        QCOMPARE(program.frame->CurrentView(), view);
        QVERIFY(InInitialState(*view));
    }
};

QTEST_MAIN(SearchViewTest)
#include "searchview_test.moc"
