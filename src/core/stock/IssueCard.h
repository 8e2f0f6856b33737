#pragma once
// The issue card's state and rules: goods looked up by code, one lot of it picked, the
// entries of one issue collected in a list, each checked against the stock by date, and
// saved at once under one issue number to one current client.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/codelists/ClientNotice.h"
#include "core/stock/CardSave.h"
#include "core/store/CVemolDoc.h"
#include "core/ui/Messages.h"

namespace vemoly {

// Fields of the card as refusals name them.
enum IssueField : int {
    kIssueCode = 1,
    kIssueCount,
    kIssueName,
    kIssueNote,
    kIssueDate,
    kIssueReturnBy,
    kIssueLots,
    kIssueClient,
};

// One row of the lot list "Z nákupu...": a lot of the looked-up goods that still has pieces.
struct IssueLot {
    std::string code, name, note, document;
    int32_t goodsId = -1;
    int32_t date = -1;     // purchase day
    int32_t receipt = -1;  // as stored
    double remaining = 0;
    double price = 0;  // per piece
    // "Na skladě k datu": the stock on the issue date (nullopt while the date does not read),
    // and the first later issue day that the typed count would leave short (-1 when none).
    std::optional<double> dayStock;
    int32_t shortDay = -1;
};

// One entry of the list "Vydávané zboží".
struct PolozkaVydeje {
    std::string code, name, document, note;
    int32_t goodsId = -1;
    int32_t receipt = -1;
    int32_t purchaseDay = -1;
    double price = 0;
    double count = 0;
    int32_t returnBy = -1;
};

struct IssueEntryInput {
    std::string count, note, date, returnBy;
    std::optional<size_t> lotRow;  // the selected row of the lot list
};

enum class LotColumn { Date, Document, Remaining, DayStock, Price, Note };
enum class IssueColumn { Code, Name, Count, Price, Note, ReturnBy };

struct IssueLookup {
    std::optional<Refusal> refusal;
    std::string name;
};

class IssueCard {
public:
    explicit IssueCard(CVemolDoc& doc) : m_doc(doc) {}

    // Finds the goods and offers its lots that still have pieces, newest purchase first.
    IssueLookup Lookup(const std::string& code);
    // Fills every lot's stock on the typed issue date and its mark for the typed count; the
    // issue may be back-dated, so today's remaining count alone does not say what can go.
    std::optional<Refusal> RefreshDayStock(const std::string& dateText, const std::string& countText);
    std::optional<Refusal> AddEntry(const IssueEntryInput& input);
    std::optional<Refusal> RemoveEntry(std::optional<size_t> row);
    void SortLots(LotColumn column);
    void SortEntries(IssueColumn column);
    // Saves the list for the client named by the client field.
    SaveOutcome Save(const std::string& clientField);

    const std::vector<IssueLot>& Lots() const { return m_lots; }
    const std::vector<PolozkaVydeje>& Entries() const { return m_entries; }
    // The issue date is fixed while the list holds entries.
    bool DateLocked() const { return !m_entries.empty(); }

    void ResetEntry();
    void ResetAll();

private:
    int32_t Store() const { return m_doc.ActiveStoreId(); }
    std::optional<Refusal> CheckStock(const IssueLot& lot, int32_t day, double count);
    std::optional<Refusal> WriteEntries(int32_t client, int32_t& number);

    CVemolDoc& m_doc;
    std::vector<IssueLot> m_lots;
    std::vector<PolozkaVydeje> m_entries;  // position 0 is the top row
    int32_t m_goodsId = -1;
    int32_t m_issueDate = -1;
};

// A client as the client field shows it.
struct IssueClient {
    int32_t id = -1;
    std::string code, firstName, surname;
    bool current = false;
};

// "%s [%s %s]" of code, first name and surname.
std::string ClientFieldText(const std::string& code, const std::string& firstName,
                            const std::string& surname);
// The code in the client field: the text before its first "[", without surrounding blanks.
std::string ClientCodeOf(const std::string& field);
// The Enter lookup of the client field: any client of the store with that code, former
// clients included. Database errors arrive as DbError.
std::optional<IssueClient> FindClient(Database& db, int32_t store, const std::string& code);
// The client field after a client notice, or nullopt when the field is not about that client.
std::optional<std::string> ClientFieldAfterNotice(const std::string& field, const ClientNotice& notice);

}  // namespace vemoly
