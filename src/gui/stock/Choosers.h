#pragma once
// The shared choosers that the cards open: goods, client, receipt and issue.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "gui/app/AppServices.h"

namespace vemoly::gui {

struct ChosenGoods {
    int32_t goodsId = -1;
    std::string code;
    std::string name;
};

// "Výběr zboží"; `lockNonZero` keeps "only goods with stock" ticked (the issue card).
std::optional<ChosenGoods> ChooseGoods(AppServices& services, QWidget* parent, bool lockNonZero);

struct ChosenClient {
    int32_t id = -1;
    std::string code, firstName, surname, note;
};

// "Výběr klienta"; `currentOnly` ticks "Zobrazit pouze aktuální klienty", `fixed` locks it.
std::optional<ChosenClient> ChooseClient(AppServices& services, QWidget* parent, bool currentOnly, bool fixed);

struct ChosenReceipt {
    int32_t number = -1;  // as stored (shown one higher)
    int32_t date = -1;
    std::string document;
};

// "Seznam příjmů na vemol": the receipt into which the receipt card adds goods.
std::optional<ChosenReceipt> ChooseReceiptToEdit(AppServices& services, QWidget* parent);

// The cancelling forms "Stornování výdeje" and "Stornování příjmu": the issue and receipt
// list forms whose "OK" hands the selected number (nullopt when none is selected) to
// `whole`, and whose "Detaily" (details in mode "cancel") hands the chosen line to `line`.
// Each handler answers true when the form is to close.
struct CancelHandlers {
    std::function<bool(std::optional<int32_t> number)> whole;
    std::function<bool(int32_t number, int32_t goodsId, int32_t receiptNumber)> line;
};
void RunCancelIssueForm(AppServices& services, QWidget* parent, const CancelHandlers& handlers);
void RunCancelReceiptForm(AppServices& services, QWidget* parent, const CancelHandlers& handlers);

}  // namespace vemoly::gui
