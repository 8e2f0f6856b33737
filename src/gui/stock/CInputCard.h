#pragma once
// One card of the input view. The input view asks the active card before it leaves it,
// resets it when the active store changes, hands it client notices and routes the
// navigation and field-history commands to it.

#include <QString>
#include <QWidget>

#include "core/codelists/ClientNotice.h"
#include "gui/app/AppServices.h"

namespace vemoly::gui {

enum class Navigation { First, Last, Next, Prev, NextPage, PrevPage };

class CInputCard : public QWidget {
    Q_OBJECT
public:
    CInputCard(AppServices& services, QString title, QWidget* parent = nullptr)
        : QWidget(parent), m_services(services), m_title(std::move(title)) {}

    const QString& Title() const { return m_title; }

    // The card becomes the visible one.
    virtual void OnShow() {}
    // Leaving the card: false keeps the user on it (unsaved entries and a No).
    virtual bool LeaveCheck() { return true; }
    virtual void OnLeave() {}
    // Back to the empty state (the active store changed).
    virtual void ResetCard() {}
    virtual void FocusFirstField() {}
    virtual void OnClientNotice(const ClientNotice&) {}

    virtual bool CanNavigate(Navigation) const { return false; }
    virtual void Navigate(Navigation) {}
    virtual bool CanInsertFieldHistory() const { return false; }
    virtual void InsertFieldHistory() {}

protected:
    AppServices& Services() { return m_services; }

private:
    AppServices& m_services;
    QString m_title;
};

}  // namespace vemoly::gui
