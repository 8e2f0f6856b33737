#pragma once
// The search view: sixteen fields over the lots of the active store, centred in the main
// window; "Vyhledat" (or Enter in the last date field) hands the built query on as the
// search result report.

#include <QCheckBox>
#include <QWidget>
#include <array>
#include <functional>

#include "core/reports/Report.h"
#include "gui/app/AppServices.h"
#include "gui/ui/CQVEdit.h"

namespace vemoly::gui {

class CVyhledavaniView : public QWidget {
    Q_OBJECT
public:
    // `request` shows the search result.
    CVyhledavaniView(AppServices& services, std::function<void(const ReportRequest&)> request,
                     QWidget* parent = nullptr);

    // The initial state: empty fields, code and name matched exactly; the focus in the code.
    void Reset();
    void Search();

    CQVEdit* Field(SearchField field) const { return m_fields[static_cast<size_t>(field) - 1]; }
    // The "Přesná shoda" box of the code, name, document or note.
    QCheckBox* Exact(SearchField field) const { return m_exact[static_cast<size_t>(field) - 1]; }
    QWidget* Group() const { return m_group; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildGroup();
    void ShowInput(const SearchInput& input);
    SearchInput ReadInput() const;

    AppServices& m_services;
    std::function<void(const ReportRequest&)> m_request;
    QWidget* m_group;
    std::array<CQVEdit*, kSearchFieldCount> m_fields{};
    std::array<QCheckBox*, 4> m_exact{};
};

}  // namespace vemoly::gui
