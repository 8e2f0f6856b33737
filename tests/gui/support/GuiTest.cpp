#include "support/GuiTest.h"

#include <QDir>
#include <QHeaderView>
#include <QPixmap>
#include <QStyle>
#include <QTest>

#include "gui/ui/CQVEdit.h"

namespace vemoly::test {

void GrabIfAsked(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("VEMOLY_GRAB_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void SetField(QWidget* form, const char* name, const QString& text) {
    auto* field = form->findChild<gui::CQVEdit*>(name);
    if (field == nullptr) QFAIL(name);
    field->setText(text);
}

}  // namespace vemoly::test

namespace vemoly::test {

QPushButton* ButtonWithText(QWidget* parent, const QString& text) {
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

QString CutPartOf(const gui::CListTable* list) {
    const QHeaderView* header = list->horizontalHeader();
    const QAbstractItemModel* model = list->model();
    // The item delegate keeps this margin on each side of a cell's text.
    int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int column = 0; column < model->columnCount(); ++column) {
        QString title = model->headerData(column, Qt::Horizontal).toString();
        int width = list->columnWidth(column);
        if (header->sectionSizeHint(column) > width) return QStringLiteral("title cut: ") + title;
        if (list->columnViewportPosition(column) + width > list->viewport()->width())
            return QStringLiteral("column past the edge: ") + title;
        for (int row = 0; row < model->rowCount() && !list->IsFreeText(column); ++row) {
            QString text = model->index(row, column).data().toString();
            if (list->fontMetrics().horizontalAdvance(text) + margins > width)
                return QStringLiteral("cut: ") + text;
        }
    }
    return {};
}

void ClickHeader(QTableView* list, int column) {
    QHeaderView* header = list->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(column) + 5, 5));
}

}  // namespace vemoly::test
