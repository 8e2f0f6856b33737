#include "core/codelists/ClientImport.h"

#include <algorithm>

#include "core/codelists/ClientTexts.h"
#include "core/store/Change.h"
#include "core/store/RecordSets.h"
#include "core/ui/Interaction.h"

namespace vemoly {
namespace {

constexpr int kClientDbError = 22;

// The situation to put to the user when the code is taken in the active store, if it is.
const char* CodeClash(Database& db, int32_t store, const std::string& code) {
    if (ClientCodeTaken(db, store, code, true)) return client_texts::kDuplicateCurrent;
    if (ClientCodeTaken(db, store, code, false)) return client_texts::kDuplicateFormer;
    return nullptr;
}

}  // namespace

std::vector<StoreEntry> ClientImport::SourceStores() {
    CSetVemol set(m_db);
    set.Open("SELECT * FROM VEMOL WHERE VEMOL.ID_VEMOL_VEMOL <> ?", {m_activeStore});
    std::vector<StoreEntry> stores;
    for (; !set.IsEOF(); set.MoveNext()) stores.push_back({set.m_ID_VEMOL_VEMOL, set.m_NAZEV, set.m_POZNAMKA});
    SortStores(stores, StoreColumn::Name);
    return stores;
}

std::optional<Refusal> ClientImport::ChooseSource(int32_t store) {
    m_available.clear();
    return RunRead(kClientDbError, [&]() -> std::optional<Refusal> {
        std::vector<ClientRow> rows = ListClients(m_db, store, true);
        m_available.assign(rows.rbegin(), rows.rend());
        return std::nullopt;
    });
}

std::optional<Refusal> ClientImport::Add(const std::vector<size_t>& availableRows) {
    if (availableRows.empty()) return Refuse(25);
    for (size_t index : availableRows) {
        const ClientRow& row = m_available.at(index);
        bool there =
            std::any_of(m_chosen.begin(), m_chosen.end(), [&](const ClientRow& c) { return c.id == row.id; });
        if (!there) m_chosen.insert(m_chosen.begin(), row);
    }
    return std::nullopt;
}

std::optional<Refusal> ClientImport::Remove(std::vector<size_t> chosenRows) {
    if (chosenRows.empty()) return Refuse(26);
    std::sort(chosenRows.rbegin(), chosenRows.rend());
    for (size_t index : chosenRows) m_chosen.erase(m_chosen.begin() + static_cast<std::ptrdiff_t>(index));
    return std::nullopt;
}

ClientFormAnswer ClientImport::Run(Interaction& ui, std::vector<ClientRow>& imported) {
    imported.clear();
    if (m_chosen.empty()) return ClientFormAnswer::Close(std::nullopt);
    std::vector<ClientRow> pending = m_chosen;
    auto failure = RunChange(m_db, kClientDbError, [&]() -> std::optional<Refusal> {
        while (!pending.empty()) {
            ClientRow& row = pending.front();
            if (const char* clash = CodeClash(m_db, m_activeStore, row.code)) {
                std::string corrected;
                DuplicateAnswer answer = ui.ResolveDuplicateCode(
                    {clash, row.code, row.firstName, row.surname, row.note}, corrected);
                if (answer == DuplicateAnswer::SkipAll) break;
                if (answer == DuplicateAnswer::NewCode) {
                    if (auto refusal = CheckCorrectedCode(corrected)) return refusal;
                    row.code = corrected;
                    continue;
                }
            } else {
                ClientRow added = row;
                added.id =
                    InsertClient(m_db, m_activeStore, {row.code, row.firstName, row.surname, row.note});
                imported.push_back(added);
            }
            pending.erase(pending.begin());
        }
        return std::nullopt;
    });
    if (failure)
        imported.clear();
    else
        m_chosen.clear();
    return ClientFormAnswer::Close(failure);
}

}  // namespace vemoly
