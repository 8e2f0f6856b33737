#pragma once
// The program's edit field: accepts only what code page 1250 can hold (the program's
// files store text in it), optionally reads its text as a number or a date, and tells its
// form when the user finished it with Enter.

#include <QLineEdit>
#include <QValidator>
#include <optional>

#include "core/ui/TypedInput.h"

namespace vemoly::gui {

// Refuses what no field may hold: characters outside code page 1250 and control characters.
class Cp1250Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

class CQVEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class ResultType { Text = 0, Number = 2, Date = 6 };

    explicit CQVEdit(QWidget* parent = nullptr, size_t maxLength = 255, ResultType type = ResultType::Text);

    ResultType Type() const { return m_type; }
    std::string Text() const { return text().toStdString(); }
    void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
    std::optional<double> ReadNumber() const { return ParseNumber(Text()); }
    std::optional<CalendarDate> ReadDate() const { return ParseDate(Text()); }

signals:
    // The user finished the field with Enter (only when someone listens; otherwise Enter
    // reaches the form and its default button).
    void Completed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ResultType m_type;
};

}  // namespace vemoly::gui
