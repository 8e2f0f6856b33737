#pragma once
// "Zadejte počet vracených kusů": how many pieces of one issued line come back.

#include <QDialog>

#include "core/stock/ReturnCard.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class CReturnCountDialog : public QDialog {
    Q_OBJECT
public:
    CReturnCountDialog(const ReturnCountView& view, Interaction& ui, QWidget* parent = nullptr);

    // The pieces coming back, after OK.
    double Count() const { return m_count; }
    CQVEdit* CountField() { return m_countField; }

private:
    void Confirm();

    Interaction& m_ui;
    double m_pocet;
    double m_count = 0;
    CQVEdit* m_countField;
};

}  // namespace vemoly::gui
