#pragma once
// The return card: finds the issue lines that still have pieces out, collects the pieces
// coming back and carries them all out at once under one return day.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/store/CVemolDoc.h"
#include "core/ui/Interaction.h"
#include "core/ui/Messages.h"

namespace vemoly {

// Fields of the card, for the focus after a refusal.
enum ReturnField {
    kReturnGoodsCode = 1,
    kReturnClientCode,
    kReturnFrom,
    kReturnTo,
    kReturnDate,
    kIssuedList,
    kReturnedList,
    kReturnCount
};

// Columns of the issued list, as IssuedColumns gives them.
enum IssuedColumn {
    kIssuedCode,
    kIssuedName,
    kIssuedClient,
    kIssuedOut,
    kIssuedValue,
    kIssuedUnitPrice,
    kIssuedDay
};

struct ReturnFilters {
    std::string goodsCode = {}, clientCode = {}, from = {}, to = {};
};

// One issue line with pieces out, as the search found it.
struct IssuedRow {
    int32_t goodsId = -1;
    int32_t receipt = -1;
    int32_t clientId = -1;
    int32_t issue = -1;
    int32_t issueDay = -1;
    std::string note;
    double pocet = 0;
    int64_t rowid = 0;  // with the issue day, the line's place in the search's order
};

// One line of the returned list.
struct PolozkaVraceni {
    int32_t goodsId = -1;
    int32_t receipt = -1;
    std::string note;
    int32_t clientId = -1;
    int32_t issue = -1;
    int32_t issueDay = -1;
    double pocetPicked = 0;   // still out when the line was picked
    double pocetStaying = 0;  // still out after the return
    double Returned() const { return pocetPicked - pocetStaying; }
};

struct ReturnLotInfo {
    std::string code, name;
    double bought = 0;
    double totalPrice = 0;
    double UnitPrice() const { return totalPrice / bought; }
};

struct ReturnClientInfo {
    std::string code, firstName, surname;
};

// What the number-of-returned-pieces form shows.
struct ReturnCountView {
    std::string code, issueDay, name, out, value, unitPrice;
    double pocet = 0;
};

class ReturnCard {
public:
    static constexpr size_t kWholeAnswer = std::numeric_limits<size_t>::max();

    // A search reads `pageSize` lines at first and each FetchMore the next as many, so that
    // a list showing them as it is scrolled reads no line nobody scrolls to.
    explicit ReturnCard(CVemolDoc& doc, size_t pageSize = kWholeAnswer) : m_doc(doc), m_pageSize(pageSize) {}

    // Search (A); the notice of an empty result goes to `ui`.
    std::optional<Refusal> Search(const ReturnFilters& filters, Interaction& ui);
    // The same search, each line handed to `line` as it is read, in the list's order, and
    // kept nowhere: the card's lists stay empty. A refusal may come after some lines.
    using IssuedLineVisitor =
        std::function<void(const IssuedRow&, const ReturnLotInfo&, const ReturnClientInfo&)>;
    std::optional<Refusal> SearchEach(const ReturnFilters& filters, Interaction& ui,
                                      const IssuedLineVisitor& line);
    // Whether the search has lines not read yet.
    bool HasMoreIssued() const { return m_next.has_value(); }
    // Reads the next page of the search's lines, or all that are left; each follows the
    // lines read before in the search's order, so that lines returned or issued meanwhile
    // neither repeat nor push others out. A refusal empties both lists.
    std::optional<Refusal> FetchMore();
    std::optional<Refusal> FetchRest();
    // Orders the search's lines by a column of the issued list: ascending, texts in the
    // Czech order, figures by value, lines of equal value in the search's order. The issue
    // day, the codes, names and clients are read in that order a page at a time, as the
    // search is (FetchMore and FetchRest go on in it), but for an answer of a few pages;
    // the figures, which no index orders, read every line first.
    std::optional<Refusal> SortIssued(IssuedColumn column);
    // Whether SortIssued reads every line left, which takes a while on a big store.
    bool SortReadsEveryLine(IssuedColumn column) const;
    // Adding (B) up to the pieces form: reads the return day while it is not fixed yet.
    std::optional<Refusal> CheckAdd(std::optional<size_t> issued, const std::string& returnDate);
    ReturnCountView CountView(size_t issued) const;
    // After the pieces form's OK: the line goes into the returned list, the day is fixed.
    void Add(size_t issued, double count);
    std::optional<Refusal> Remove(std::optional<size_t> returned);
    // Carrying out (C); the card is reset whatever the outcome.
    std::optional<Refusal> CarryOut();
    // The status bar's line for carrying out the returned list as it stands: the issues
    // whose pieces come back.
    std::string CarryOutNotice() const;
    void Reset();

    const std::vector<IssuedRow>& Issued() const { return m_issued; }
    const std::vector<PolozkaVraceni>& Returned() const { return m_returned; }
    bool ReturnDayFixed() const { return m_returnDay != kNoDay; }
    // Columns of the two lists as the card shows them.
    std::vector<std::string> IssuedColumns(const IssuedRow& row) const;
    static std::vector<std::string> IssuedColumns(const IssuedRow& row, const ReturnLotInfo& lot,
                                                  const ReturnClientInfo& client);
    std::vector<std::string> ReturnedColumns(const PolozkaVraceni& row) const;
    const ReturnLotInfo& LotOf(int32_t goodsId, int32_t receipt) const {
        return m_lots.at({goodsId, receipt});
    }

private:
    static constexpr int32_t kNoDay = -1;
    using LotId = std::pair<int32_t, int32_t>;
    // Where the next page of a search starts: after the line of this issue day and rowid;
    // kNoDay at the top.
    struct LineKey {
        int32_t day = kNoDay;
        int64_t rowid = 0;
    };
    // The lines one statement reads: the search's, newest first or by issue day, or those
    // of one lot or one client among them, newest first.
    struct LineSource {
        enum Kind { kSearch, kByDay, kLot, kClient } kind = kSearch;
        int32_t id = -1, receipt = -1;
    };
    // The lots or clients of one text of a sorted column, whose lines come next to each other.
    using Part = std::vector<LineSource>;
    // A line as read, with the texts of its lot and client.
    struct LineRead {
        IssuedRow row;
        ReturnLotInfo lot;
        ReturnClientInfo client;
    };
    class PreparedLines;

    std::optional<Refusal> Filter(const ReturnFilters& filters);
    std::optional<Refusal> Fetch(size_t count);
    // Runs a read of lines; a refusal empties both lists.
    std::optional<Refusal> Guarded(const std::function<std::optional<Refusal>()>& read);
    // Reads up to `count` lines after m_next, in the order being read.
    std::optional<Refusal> Read(size_t count);
    // Reads up to `count` lines of the current part after m_next, all of its lots or clients
    // merged in the search's order, and adds their number to `read`.
    std::optional<Refusal> ReadPart(PreparedLines& statements, size_t count, size_t& read);
    // Reads up to `count` lines of `source`, from the top or after m_next.
    std::optional<Refusal> ReadLines(PreparedLines& statements, const LineSource& source, size_t count,
                                     const std::function<void(LineRead)>& line);
    // The statement of the source's lines from the top or, `after`, from the next page on;
    // the parameters of all placeholders but the rowid and the limit go into `params`.
    std::string LinesSql(const LineSource& source, bool after, SqlParams& params) const;
    // Whether the search names a goods item or a client.
    bool HasGoodsOrClient() const;
    // " WHERE ..." of the search's lines, the issue day written as `date`; the parameters
    // go into `params`.
    std::string SearchConditions(const std::string& date, SqlParams& params) const;
    // After the last part: a line of the search whose lot or client, as the parts are of
    // lots or clients, the store does not hold is in no part, and an integrity error.
    std::optional<Refusal> CheckNoLinePassedBy() const;
    // Starts reading the search's lines anew in the order of the column.
    std::optional<Refusal> StartSorted(IssuedColumn column);
    // The store's lots (code, name) or clients of the search, grouped by the column's text
    // in the Czech order.
    std::vector<Part> PartsInOrder(IssuedColumn column) const;
    // Orders the lines held, all of the search's.
    void SortHeld(IssuedColumn column);
    void AddLine(LineRead line);
    // Each issued row's place by the column, as a number.
    std::vector<double> SortKeys(IssuedColumn column) const;
    std::string ClientText(int32_t clientId) const;
    void EmptyLists();

    CVemolDoc& m_doc;
    const size_t m_pageSize;
    // The search's filters: goods id, client id, earliest and latest day; -1 when not given.
    std::vector<int32_t> m_filters;
    // Set while the search has lines not read yet; the first page starts at the top. While
    // the lines are read in parts, the place in the current part.
    std::optional<LineKey> m_next;
    // The lines are read by one statement of this kind (kSearch, kByDay), or else part
    // after part of m_parts, of lots (kLot) or of clients (kClient).
    LineSource::Kind m_reading = LineSource::kSearch;
    std::vector<Part> m_parts;
    size_t m_part = 0;
    std::vector<IssuedRow> m_issued;
    std::vector<PolozkaVraceni> m_returned;
    std::map<LotId, ReturnLotInfo> m_lots;
    std::map<int32_t, ReturnClientInfo> m_clients;
    int32_t m_returnDay = kNoDay;
    int32_t m_pendingDay = kNoDay;
};

// The pieces form's OK: the number coming back, or the refusal (137, 138, 139).
std::variant<double, Refusal> ReadReturnCount(const std::string& text, double pocet);

}  // namespace vemoly
