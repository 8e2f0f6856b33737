#pragma once
// What the slips and the store and client lists print: the title, the header block, the
// columns, the rows as cell texts and the total line, read from the active store with the
// queries of the receipt and issue details. Receipt and issue numbers are passed as
// stored and printed one higher.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/printing/TableLayout.h"
#include "core/store/CVemolDoc.h"
#include "core/ui/Messages.h"

namespace vemoly {

struct PrintColumn {
    std::string title;
    bool rightAligned = false;
};

// One line of a slip's header block; the signature line leaves room to sign on.
struct HeaderLine {
    std::string label, value;
    bool signature = false;
    bool operator==(const HeaderLine&) const = default;
};

struct TablePrintout {
    TableKind kind = TableKind::List;
    std::string title;
    std::vector<HeaderLine> header;  // slips
    std::vector<PrintColumn> columns;
    std::vector<double> borders;  // inner column borders, fractions of the width
    std::vector<std::vector<std::string>> rows;
    std::string total;  // slips: the line after the last row
};

// Messages 102 (database) and 107 (no lot of that receipt).
std::optional<Refusal> ReadReceiptSlip(Database& db, const ActiveStore& store, int32_t receipt,
                                       TablePrintout& slip);
// Messages 105 (database) and 104 (no such issue, or a lot or client missing).
std::optional<Refusal> ReadIssueSlip(Database& db, const ActiveStore& store, int32_t issue,
                                     TablePrintout& slip);

// The store list and the client list print the rows their forms show, in that order:
// stores as name and note, clients as code, first name, surname and note.
enum class ListPrintoutKind { Stores, Clients };
TablePrintout ListPrintout(ListPrintoutKind kind, std::vector<std::vector<std::string>> rows);

}  // namespace vemoly
