#include "gui/stock/CReturnCountDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/stock/MovementLabels.h"
#include "gui/stock/MovementWidgets.h"

namespace vemoly::gui {
namespace {

QLineEdit* ReadOnly(const std::string& text, QWidget* parent) {
    auto* field = new QLineEdit(QString::fromStdString(text), parent);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

}  // namespace

CReturnCountDialog::CReturnCountDialog(const ReturnCountView& view, Interaction& ui, QWidget* parent)
    : QDialog(parent),
      m_ui(ui),
      m_pocet(view.pocet),
      m_countField(new CQVEdit(this, 12, CQVEdit::ResultType::Number)) {
    setWindowTitle(Text(labels::kReturnCountTitle));
    auto* form = new QFormLayout;
    form->addRow(Text(labels::kCountGoodsCode), ReadOnly(view.code, this));
    form->addRow(Text(labels::kCountIssuedOn), ReadOnly(view.issueDay, this));
    form->addRow(Text(labels::kCountName), ReadOnly(view.name, this));
    form->addRow(Text(labels::kCountOut), ReadOnly(view.out, this));
    form->addRow(Text(labels::kCountValue), ReadOnly(view.value, this));
    form->addRow(Text(labels::kCountUnitPrice), ReadOnly(view.unitPrice, this));
    auto* countLabel = new QLabel(Text(labels::kCountToReturn), this);
    countLabel->setBuddy(m_countField);
    form->addRow(countLabel, m_countField);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Text(labels::kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(Text(labels::kCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CReturnCountDialog::Confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_countField, &CQVEdit::Completed, this, &CReturnCountDialog::Confirm);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(360);
    m_countField->setFocus();
}

void CReturnCountDialog::Confirm() {
    auto count = ReadReturnCount(m_countField->Text(), m_pocet);
    if (auto* refusal = std::get_if<Refusal>(&count)) {
        ShowRefusalAt(m_ui, *refusal, {{kReturnCount, m_countField}});
        return;
    }
    m_count = std::get<double>(count);
    accept();
}

}  // namespace vemoly::gui
