#pragma once
// The parameter forms of the reports: the period form (movement, receipt, issue and client
// reports) with its goods and client choosers, the limit form and the overdue form. Each
// checks through its core form and keeps what the user typed when a check fails.

#include <QDialog>
#include <QGridLayout>
#include <QLabel>

#include "core/reports/ReportParameters.h"
#include "gui/app/AppServices.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class CPeriodParamsDlg : public QDialog {
    Q_OBJECT
public:
    // `input` holds the texts the form starts with; a confirmed form leaves its texts there.
    CPeriodParamsDlg(AppServices& services, PeriodFormKind kind, PeriodInput& input,
                     QWidget* parent = nullptr);
    const PeriodParameters& Parameters() const { return m_form.Parameters(); }

    CQVEdit* From() const { return m_from; }
    CQVEdit* To() const { return m_to; }
    CQVEdit* Goods() const { return m_goods; }
    CQVEdit* GoodsName() const { return m_goodsName; }
    CQVEdit* Client() const { return m_client; }  // nullptr without a client field

public slots:
    void accept() override;

private:
    void AddGoodsRow(QGridLayout* fields, const char* label);
    void AddClientRow(QGridLayout* fields, const char* label, const std::string& code);

    AppServices& m_services;
    PeriodParametersForm m_form;
    PeriodInput& m_input;
    CQVEdit* m_from;
    CQVEdit* m_to;
    CQVEdit* m_goods;
    CQVEdit* m_goodsName;
    CQVEdit* m_client = nullptr;
};

class CLimitParamsDlg : public QDialog {
    Q_OBJECT
public:
    CLimitParamsDlg(AppServices& services, std::string& limitText, QWidget* parent = nullptr);
    const LimitParameters& Parameters() const { return m_form.Parameters(); }
    CQVEdit* Limit() const { return m_limit; }

public slots:
    void accept() override;

private:
    AppServices& m_services;
    LimitParametersForm m_form;
    std::string& m_limitText;
    CQVEdit* m_limit;
};

class COverdueParamsDlg : public QDialog {
    Q_OBJECT
public:
    COverdueParamsDlg(AppServices& services, std::string& dateText, QWidget* parent = nullptr);
    const OverdueParameters& Parameters() const { return m_form.Parameters(); }
    CQVEdit* Date() const { return m_date; }

public slots:
    void accept() override;

private:
    AppServices& m_services;
    OverdueParametersForm m_form;
    std::string& m_dateText;
    CQVEdit* m_date;
};

}  // namespace vemoly::gui
