#include "gui/ui/CQVEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>

#include "core/ui/FieldRules.h"

namespace vemoly::gui {

QValidator::State Cp1250Validator::validate(QString& input, int&) const {
    return IsStorableText(input.toStdString()) ? Acceptable : Invalid;
}

CQVEdit::CQVEdit(QWidget* parent, size_t maxLength, ResultType type) : QLineEdit(parent), m_type(type) {
    setMaxLength(static_cast<int>(maxLength));
    setValidator(new Cp1250Validator(this));
}

void CQVEdit::keyPressEvent(QKeyEvent* event) {
    // A form that moves on with Enter listens to Completed; in every other form Enter goes
    // on to the form, so that its default button confirms it.
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && isSignalConnected(QMetaMethod::fromSignal(&CQVEdit::Completed))) {
        emit Completed();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A read-only field looks like the form behind it, as users know from other programs, so
// that it is plain which fields can be typed into.
void CQVEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() != QEvent::ReadOnlyChange) return;
    QPalette colours = palette();
    colours.setBrush(QPalette::Base, isReadOnly() ? colours.window() : QApplication::palette(this).base());
    setPalette(colours);
}

}  // namespace vemoly::gui
