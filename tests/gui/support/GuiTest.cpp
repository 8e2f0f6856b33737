#include "support/GuiTest.h"

#include <QDir>
#include <QHeaderView>
#include <QPixmap>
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

void ClickHeader(QTableView* list, int column) {
    QHeaderView* header = list->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(column) + 5, 5));
}

}  // namespace vemoly::test
