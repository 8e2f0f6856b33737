#include "gui/stock/CReturnCountDialog.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "core/stock/LotFields.h"
#include "gui/stock/MovementLabels.h"
#include "gui/ui/FormParts.h"

namespace vemoly::gui {
namespace {

QWidget* ReadOnly(const std::string& text, QWidget* parent) {
    QWidget* field = ReadOnlyField(parent, Qs(text));
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

}  // namespace

CReturnCountDialog::CReturnCountDialog(const ReturnCountView& view, AppServices& services, QWidget* parent)
    : QDialog(parent),
      m_services(services),
      m_pocet(view.pocet),
      m_countField(new CQVEdit(this, kReturnCountLength, CQVEdit::ResultType::Number)) {
    setWindowTitle(Qs(labels::kReturnCountTitle));
    auto* form = new QFormLayout;
    form->addRow(Qs(labels::kCountGoodsCode), ReadOnly(view.code, this));
    form->addRow(Qs(labels::kCountIssuedOn), ReadOnly(view.issueDay, this));
    form->addRow(Qs(labels::kCountName), ReadOnly(view.name, this));
    form->addRow(Qs(labels::kCountOut), ReadOnly(view.out, this));
    form->addRow(Qs(labels::kCountValue), ReadOnly(view.value, this));
    form->addRow(Qs(labels::kCountUnitPrice), ReadOnly(view.unitPrice, this));
    form->addRow(BuddyLabel(labels::kCountToReturn, m_countField, this), m_countField);
    connect(m_countField, &CQVEdit::Completed, this, &CReturnCountDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddOkCancel(this, layout);
    setMinimumWidth(360);
    m_countField->setFocus();
}

void CReturnCountDialog::accept() {
    auto count = ReadReturnCount(m_countField->Text(), m_pocet);
    if (auto* refusal = std::get_if<Refusal>(&count)) {
        ShowRefusalAt(m_services, *refusal, {{kReturnCount, m_countField}});
        return;
    }
    m_count = std::get<double>(count);
    QDialog::accept();
}

}  // namespace vemoly::gui
