#include "core/printing/Printouts.h"

#include "core/printing/PrintTexts.h"
#include "core/stock/LotRecords.h"
#include "core/stock/MovementLists.h"
#include "core/store/Change.h"
#include "core/store/DateValue.h"
#include "core/store/RecordSets.h"
#include "core/ui/TextPattern.h"

namespace vemoly {
namespace {

using namespace print_texts;

std::string Value(const std::string& text) { return FillPattern(kTextValue, {text}); }

// The frame the two slips share; the caller adds the header block and the rows.
TablePrintout SlipFrame(const char* title, const ActiveStore& store) {
    TablePrintout slip;
    slip.kind = TableKind::Slip;
    slip.title = FillPattern(title, {store.name});
    slip.columns = {{kColumnCode, false}, {kColumnName, false}, {kColumnUnitPrice, true},
                    {kColumnCount, true}, {kColumnTotal, true}, {kColumnNote, false}};
    slip.borders = SlipColumnBorders();
    return slip;
}

// Adds one goods row and keeps the sums of the total line.
struct SlipRows {
    TablePrintout& slip;
    double pieces = 0;
    double price = 0;

    void Add(const std::string& code, const std::string& name, double unitPrice, double count, double total,
             const std::string& note) {
        slip.rows.push_back(
            {code, name, FormatAmount(unitPrice), FormatAmount(count), FormatAmount(total), note});
        pieces += count;
        price += total;
    }
    void Close() { slip.total = Format(kSlipTotal, static_cast<int>(slip.rows.size()), pieces, price); }
};

}  // namespace

std::optional<Refusal> ReadReceiptSlip(Database& db, const ActiveStore& store, int32_t receipt,
                                       TablePrintout& slip) {
    slip = SlipFrame(kReceiptSlipTitle, store);
    return RunRead(102, [&]() -> std::optional<Refusal> {
        CSetVeci lots(db);
        lots.Open(
            "SELECT * FROM VECI WHERE VECI.ID_VECI_VEMOL = ? AND VECI.ID_VECI_NAKUP = ? ORDER BY VECI.KOD",
            {store.id, receipt});
        if (lots.IsEOF()) return Refuse(107);
        slip.header = {{kReceiptNumber, Value(ShownNumber(receipt))},
                       {kDate, Value(DisplayDate(lots.m_DATUM))},
                       {kDocument, Value(lots.m_DOKLAD)},
                       {kSignature, kSignatureValue, true}};
        SlipRows rows{slip};
        for (; !lots.IsEOF(); lots.MoveNext()) {
            rows.Add(lots.m_KOD, lots.m_NAZEV, lots.m_CENA_CELKEM / lots.m_KOUPENO_KUSU, lots.m_KOUPENO_KUSU,
                     lots.m_CENA_CELKEM, lots.m_POZNAMKA);
        }
        rows.Close();
        return std::nullopt;
    });
}

std::optional<Refusal> ReadIssueSlip(Database& db, const ActiveStore& store, int32_t issue,
                                     TablePrintout& slip) {
    slip = SlipFrame(kIssueSlipTitle, store);
    return RunRead(105, [&]() -> std::optional<Refusal> {
        CSetVydej lines(db);
        lines.Open(
            "SELECT * FROM VYDEJ WHERE VYDEJ.ID_VYDEJ_VEMOL = ? AND VYDEJ.ID_VYDEJ_VYDEJ = ? ORDER BY "
            "+VYDEJ.ID_VYDEJ_VECI",
            {store.id, issue});
        if (lines.IsEOF()) return Refuse(104);
        std::optional<std::string> client = ClientTexts(db, store.id).Of(lines.m_ID_VYDEJ_LIDE);
        if (!client) return Refuse(104);
        slip.header = {{kIssueNumber, Value(ShownNumber(issue))},
                       {kDate, Value(DisplayDate(lines.m_DATUM))},
                       {kClient, Value(*client)},
                       {kSignature, kSignatureValue, true}};
        SlipRows rows{slip};
        CSetVeci lot(db);
        for (; !lines.IsEOF(); lines.MoveNext()) {
            if (!OpenLot(lot, LotOfIssueLine(lines))) return Refuse(104);
            double unitPrice = lot.m_CENA_CELKEM / lot.m_KOUPENO_KUSU;
            rows.Add(lot.m_KOD, lot.m_NAZEV, unitPrice, lines.m_POCET, lines.m_POCET * unitPrice,
                     lines.m_POZNAMKA);
        }
        rows.Close();
        return std::nullopt;
    });
}

TablePrintout ListPrintout(ListPrintoutKind kind, std::vector<std::vector<std::string>> rows) {
    TablePrintout list;
    list.kind = TableKind::List;
    if (kind == ListPrintoutKind::Stores) {
        list.title = kStoreListTitle;
        list.columns = {{kColumnStoreName}, {kColumnNote}};
        list.borders = {0.4};
    } else {
        list.title = kClientListTitle;
        list.columns = {{kColumnCode}, {kColumnFirstName}, {kColumnSurname}, {kColumnNote}};
        list.borders = {0.15, 0.35, 0.6};
    }
    list.rows = std::move(rows);
    return list;
}

}  // namespace vemoly
