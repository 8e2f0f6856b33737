#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "core/stock/MovementTexts.h"
#include "core/stock/ReceiptIssueTexts.h"
#include "core/ui/Messages.h"
#include "gui/ui/QtInteraction.h"
#include "support/GuiTest.h"
#include "support/ModalDriver.h"

using namespace vemoly;
using namespace vemoly::gui;
using vemoly::test::ModalDriver;

namespace {

// The label of the box that shows `text`, found whatever kind of box it is.
QLabel* MessageLabel(QWidget* box, const QString& text) {
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == text) return label;
    return nullptr;
}

// Shows `text` through the program's message box and lets `look` examine the box before it
// is closed with Escape; what `look` finds wrong is returned, so that a failure never leaves
// the box open.
QString ShowAndLook(const QString& text, MsgButtons buttons, const std::function<QString(QWidget*)>& look,
                    MsgResult* answer = nullptr) {
    QString problem = QStringLiteral("no box appeared");
    ModalDriver driver({[&](QWidget* box) {
        problem = look(box);
        if (box->isVisible()) QTest::keyClick(box, Qt::Key_Escape);
    }});
    QtInteraction ui;
    MsgResult result = ui.MessageBox(text.toStdString(), MsgKind::Question, buttons);
    if (answer != nullptr) *answer = result;
    return problem;
}

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void linesStandAsWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        for (int number : {35, 41, 57, 60, 117})
            QTest::newRow(qPrintable(QString::number(number)))
                << QStringLiteral("message%1").arg(number) << QString::fromUtf8(CatalogueText(number));
        const std::pair<const char*, const char*> questions[] = {
            {"leave-receipt", texts::kReceiptLeaveQuestion},
            {"leave-issue", texts::kIssueLeaveQuestion},
            {"leave-corrections", texts::kLeaveCorrectionsQuestion},
            {"change-document", texts::kDocumentChangeQuestion},
            {"change-name", texts::kNameChangeQuestion}};
        for (auto [name, text] : questions)
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(text);
    }

    // Every line of the message fits the box's width, so none of them breaks a second time.
    void linesStandAsWritten() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QString problem = ShowAndLook(text, MsgButtons::YesNo, [&](QWidget* box) -> QString {
            test::GrabIfAsked(box, QStringLiteral("box-") + name);
            QLabel* label = MessageLabel(box, text);
            if (label == nullptr) return QStringLiteral("the text is not shown");
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                    return QStringLiteral("wrapped: ") + line;
            }
            return {};
        });
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A line wider than the screen wraps inside the box, which stays on the screen.
    void lineWiderThanTheScreenWraps() {
        QString text = QStringLiteral("Velmi dlouhý řádek zprávy. ").repeated(80).trimmed();
        QString problem = ShowAndLook(text, MsgButtons::Ok, [&](QWidget* box) -> QString {
            int screenWidth = box->screen()->availableGeometry().width();
            if (box->frameGeometry().width() > screenWidth) return QStringLiteral("wider than the screen");
            QLabel* label = MessageLabel(box, text);
            if (label == nullptr) return QStringLiteral("the text is not shown");
            if (label->height() < 3 * label->fontMetrics().lineSpacing())
                return QStringLiteral("not wrapped");
            return {};
        });
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Enter answers with the default button: Yes for an ordinary question, No for one whose
    // Yes destroys data; Escape always answers No; a button's letter alone presses it.
    void keysAnswerTheBox_data() {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<MsgResult>("answer");
        QTest::newRow("ordinary question, Enter")
            << MsgButtons::YesNo << int(Qt::Key_Return) << MsgResult::Yes;
        QTest::newRow("destroying question, Enter")
            << MsgButtons::YesNoDefaultNo << int(Qt::Key_Return) << MsgResult::No;
        QTest::newRow("ordinary question, Escape")
            << MsgButtons::YesNo << int(Qt::Key_Escape) << MsgResult::No;
        QTest::newRow("OK and Storno, Escape")
            << MsgButtons::OkCancel << int(Qt::Key_Escape) << MsgResult::Cancel;
        QTest::newRow("letter of No") << MsgButtons::YesNo << int(Qt::Key_N) << MsgResult::No;
        QTest::newRow("letter of Yes") << MsgButtons::YesNoDefaultNo << int(Qt::Key_A) << MsgResult::Yes;
    }

    void keysAnswerTheBox() {
        QFETCH(MsgButtons, buttons);
        QFETCH(int, key);
        QFETCH(MsgResult, answer);
        MsgResult answered = MsgResult::Cancel;
        QString problem = ShowAndLook(
            QStringLiteral("Pozor, skutečně si přejete zvolený výdej stornovat?"), buttons,
            [key](QWidget* box) -> QString {
                QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
                QTest::keyClick(focused, Qt::Key(key));
                return box->isVisible() ? QStringLiteral("the key left the box open") : QString();
            },
            &answered);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(answered, answer);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "messagebox_test.moc"
