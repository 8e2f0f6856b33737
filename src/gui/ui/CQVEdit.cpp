#include "gui/ui/CQVEdit.h"

#include <QKeyEvent>

namespace vemoly::gui {

QValidator::State Cp1250Validator::validate(QString& input, int&) const {
    return IsCp1250Representable(input.toStdString()) ? Acceptable : Invalid;
}

CQVEdit::CQVEdit(QWidget* parent, int maxLength, ResultType type) : QLineEdit(parent), m_type(type) {
    setMaxLength(maxLength);
    setValidator(new Cp1250Validator(this));
}

void CQVEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit Completed();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace vemoly::gui
