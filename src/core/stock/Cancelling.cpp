#include "core/stock/Cancelling.h"

#include <string>

#include "core/stock/LotRecords.h"
#include "core/stock/MovementTexts.h"
#include "core/store/Change.h"
#include "core/store/RecordSets.h"

namespace vemoly {
namespace {

constexpr int kIssueDbError = 114;
constexpr int kIssueIntegrity = 115;
constexpr int kReceiptIssued = 117;
constexpr int kReceiptIntegrity = 118;
constexpr int kReceiptDbError = 119;

// Deletes every issue line of the query and gives its pieces still out back to the lot;
// returned pieces are back already.
std::optional<Refusal> DeleteIssueLines(CVemolDoc& doc, const std::string& sql, const SqlParams& params) {
    Database& db = doc.Db();
    CSetVydej lines(db);
    lines.Open(sql, params);
    if (lines.IsEOF()) return Refuse(kIssueIntegrity);
    for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveFirst()) {
        CSetVeci lot(db);
        if (!OpenLot(lot, LotOfIssueLine(lines))) return Refuse(kIssueIntegrity);
        lot.Edit();
        lot.m_ZUSTATEK += lines.m_POCET;
        lines.Delete();
        lot.Update();
    }
    return std::nullopt;
}

// Whether any issue line, returned or not, was taken from the receipt (or its one lot).
bool ReceiptWasIssued(Database& db, int32_t store, int32_t receipt, std::optional<int32_t> goodsId) {
    CSetVydej lines(db);
    if (goodsId) {
        lines.Open(
            "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.ID_VYDEJ_NAKUP = ? AND "
            "VYDEJ.ID_VYDEJ_VECI = ?",
            {store, receipt, *goodsId});
    } else {
        lines.Open("SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.ID_VYDEJ_NAKUP = ?",
                   {store, receipt});
    }
    return !lines.IsEOF();
}

// Deletes the lots of a receipt (all, or the one of the goods) unless something of them
// was ever issued.
std::optional<Refusal> DeleteReceiptLots(CVemolDoc& doc, int32_t receipt, std::optional<int32_t> goodsId) {
    Database& db = doc.Db();
    int32_t store = doc.ActiveStoreId();
    std::optional<Refusal> issued = RunRead(kReceiptDbError, [&]() -> std::optional<Refusal> {
        if (ReceiptWasIssued(db, store, receipt, goodsId)) return Refuse(kReceiptIssued);
        return std::nullopt;
    });
    if (issued) return issued;
    return RunChange(db, kReceiptDbError, [&]() -> std::optional<Refusal> {
        CSetVeci lots(db);
        if (goodsId) {
            lots.Open(
                "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.ID_VECI_NAKUP = ? AND "
                "VECI.ID_VECI_VECI = ?",
                {store, receipt, *goodsId});
        } else {
            lots.Open(
                "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.ID_VECI_NAKUP = ? ORDER BY "
                "+VECI.ID_VECI_VECI",
                {store, receipt});
        }
        if (lots.IsEOF()) return Refuse(kReceiptIntegrity);
        for (lots.MoveFirst(); !lots.IsEOF(); lots.MoveFirst()) lots.Delete();
        return std::nullopt;
    });
}

// A failure of the writing itself closes the form; a refusal before it keeps the form.
CancelOutcome Outcome(std::optional<Refusal> refusal) {
    bool kept = refusal && refusal->number == kReceiptIssued;
    return {std::move(refusal), !kept};
}

}  // namespace

CancelOutcome CancelIssue(CVemolDoc& doc, Interaction& ui, std::optional<int32_t> issue) {
    if (!issue) return {Refuse(113), false};
    if (!AskBeforeDestroying(ui, texts::kCancelIssueQuestion)) return {};
    return Outcome(RunChange(doc.Db(), kIssueDbError, [&] {
        return DeleteIssueLines(
            doc,
            "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.ID_VYDEJ_VYDEJ = ? "
            "ORDER BY +VYDEJ.ID_VYDEJ_VECI",
            {doc.ActiveStoreId(), *issue});
    }));
}

CancelOutcome CancelReceipt(CVemolDoc& doc, Interaction& ui, std::optional<int32_t> receipt) {
    if (!receipt) return {Refuse(116), false};
    if (!AskBeforeDestroying(ui, texts::kCancelReceiptQuestion)) return {};
    return Outcome(DeleteReceiptLots(doc, *receipt, std::nullopt));
}

std::optional<Refusal> CancelIssueLine(CVemolDoc& doc, int32_t issue, int32_t goodsId, int32_t receipt) {
    return RunChange(doc.Db(), kIssueDbError, [&] {
        return DeleteIssueLines(
            doc,
            "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.ID_VYDEJ_VYDEJ = ? AND "
            "VYDEJ.ID_VYDEJ_VECI = ? AND VYDEJ.ID_VYDEJ_NAKUP = ?",
            {doc.ActiveStoreId(), issue, goodsId, receipt});
    });
}

std::optional<Refusal> CancelReceiptLot(CVemolDoc& doc, int32_t receipt, int32_t goodsId) {
    return DeleteReceiptLots(doc, receipt, goodsId);
}

}  // namespace vemoly
