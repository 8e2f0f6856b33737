#include "core/codelists/Clients.h"

#include "core/codelists/ClientTexts.h"
#include "core/store/Change.h"
#include "core/store/Counters.h"
#include "core/store/RecordSets.h"
#include "core/ui/FieldRules.h"
#include "core/ui/Interaction.h"
#include "core/ui/TextPattern.h"
#include "core/ui/TypedInput.h"

namespace vemoly {
namespace {

constexpr int kClientDbError = 22;

ClientRow RowOf(const CSetLide& set) {
    return {set.m_ID_LIDE_LIDE, set.m_KOD, set.m_JMENO, set.m_PRIJMENI, set.m_POZNAMKA, set.m_UKAZOVAT};
}

// The fields as the forms' fields hold them, trimmed.
ClientFields Trimmed(const ClientFields& fields) {
    RequireFieldText(fields.code, kClientCodeLength);
    RequireFieldText(fields.firstName, kClientNameLength);
    RequireFieldText(fields.surname, kClientNameLength);
    RequireFieldText(fields.note, kClientNoteLength);
    return {Trim(fields.code), Trim(fields.firstName), Trim(fields.surname), Trim(fields.note)};
}

void WriteFields(CSetLide& set, const ClientFields& fields) {
    set.m_KOD = fields.code;
    set.m_JMENO = fields.firstName;
    set.m_PRIJMENI = fields.surname;
    set.m_POZNAMKA = fields.note;
}

ClientNotice NoticeOf(int32_t id, const ClientFields& fields, std::string previousCode, bool added) {
    return {id, fields.firstName, fields.surname, fields.code, fields.note, std::move(previousCode), added};
}

// The checks shared by the new-client and change forms; `selected` is the changed client
// (it may keep its own code), `changing` tells the change form apart.
std::optional<Refusal> CheckFields(Database& db, int32_t store, const ClientFields& fields, bool changing,
                                   const std::optional<ClientRow>& selected) {
    if (fields.code.empty()) return Refuse(18, kClientFieldCode);
    if (fields.firstName.empty()) return Refuse(19, kClientFieldFirstName);
    if (fields.surname.empty()) return Refuse(20, kClientFieldSurname);
    if (HasForbiddenCharacters(fields.code)) return Refuse(98, kClientFieldCode);
    if (changing && !selected) return Refuse(23, kClientFieldCode);
    return RunRead(kClientDbError, [&]() -> std::optional<Refusal> {
        if (auto holder = FindCurrentClient(db, store, fields.code);
            holder && (!selected || holder->id != selected->id)) {
            return Refuse(21, kClientFieldCode);
        }
        if (ClientCodeTaken(db, store, fields.code, false)) return Refuse(24, kClientFieldCode);
        return std::nullopt;
    });
}

}  // namespace

std::vector<ClientRow> ListClients(Database& db, int32_t store, bool currentOnly) {
    CSetLide set(db);
    set.Open(currentOnly
                 ? "SELECT * FROM LIDE WHERE LIDE.UKAZOVAT AND LIDE.ID_LIDE_VEMOL = ? ORDER BY LIDE.KOD"
                 : "SELECT * FROM LIDE WHERE LIDE.ID_LIDE_VEMOL = ? ORDER BY LIDE.KOD",
             {store});
    std::vector<ClientRow> rows;
    for (; !set.IsEOF(); set.MoveNext()) rows.push_back(RowOf(set));
    return rows;
}

std::optional<ClientRow> FindCurrentClient(Database& db, int32_t store, const std::string& code) {
    CSetLide set(db);
    set.Open("SELECT * FROM LIDE WHERE LIDE.UKAZOVAT AND LIDE.ID_LIDE_VEMOL = ? AND LIDE.KOD = ?",
             {store, code});
    if (set.IsEOF()) return std::nullopt;
    return RowOf(set);
}

bool ClientCodeTaken(Database& db, int32_t store, const std::string& code, bool current) {
    if (current) return FindCurrentClient(db, store, code).has_value();
    CSetLide set(db);
    set.Open("SELECT * FROM LIDE WHERE NOT LIDE.UKAZOVAT AND LIDE.ID_LIDE_VEMOL = ? AND LIDE.KOD = ?",
             {store, code});
    return !set.IsEOF();
}

int32_t InsertClient(Database& db, int32_t store, const ClientFields& fields) {
    CSetLide set(db);
    set.Open("SELECT * FROM LIDE WHERE 0");
    set.AddNew();
    WriteFields(set, fields);
    set.m_ID_LIDE_LIDE = TakeIdentifier(db, Counter::Client);
    set.m_UKAZOVAT = true;
    set.m_ID_LIDE_VEMOL = store;
    set.Update();
    return set.m_ID_LIDE_LIDE;
}

std::optional<Refusal> CheckCorrectedCode(std::string& code) {
    try {
        RequireFieldText(code, kClientCodeLength);
    } catch (const UnstorableText& error) {
        return RefuseWithText(error.what(), kClientFieldCode);
    }
    code = Trim(code);
    if (code.empty()) return Refuse(18, kClientFieldCode);
    if (HasForbiddenCharacters(code)) return Refuse(98, kClientFieldCode);
    return std::nullopt;
}

ClientFormAnswer SaveNewClient(Database& db, int32_t store, const ClientFields& typed) {
    ClientFields fields = Trimmed(typed);
    if (auto refusal = CheckFields(db, store, fields, false, std::nullopt))
        return ClientFormAnswer::Stay(refusal);
    int32_t id = -1;
    auto failure = RunChange(db, kClientDbError, [&]() -> std::optional<Refusal> {
        id = InsertClient(db, store, fields);
        return std::nullopt;
    });
    return ClientFormAnswer::Close(failure, NoticeOf(id, fields, fields.code, true));
}

ClientFormAnswer SaveChangedClient(Database& db, int32_t store, const std::optional<ClientRow>& selected,
                                   const ClientFields& typed) {
    ClientFields fields = Trimmed(typed);
    if (auto refusal = CheckFields(db, store, fields, true, selected)) return ClientFormAnswer::Stay(refusal);
    std::string previousCode;
    auto failure = RunChange(db, kClientDbError, [&]() -> std::optional<Refusal> {
        CSetLide set(db);
        set.Open("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ? AND LIDE.ID_LIDE_VEMOL = ?",
                 {selected->id, store});
        if (set.IsEOF()) throw DbError("the changed client is gone");
        set.Edit();
        previousCode = set.m_KOD;
        WriteFields(set, fields);
        set.Update();
        return std::nullopt;
    });
    return ClientFormAnswer::Close(failure, NoticeOf(selected->id, fields, previousCode, false));
}

ClientFormAnswer RemoveClient(Database& db, Interaction& ui, int32_t store,
                              const std::optional<ClientRow>& selected) {
    if (!selected) return ClientFormAnswer::Stay(Refuse(23, kClientFieldList));
    if (!AskBeforeDestroying(ui, FillPattern(client_texts::kRemoveQuestion,
                                             {selected->code, selected->firstName, selected->surname}))) {
        return ClientFormAnswer::Stay();
    }
    return ClientFormAnswer::Close(RunChange(db, kClientDbError, [&]() -> std::optional<Refusal> {
        CSetLide set(db);
        set.Open(
            "SELECT * FROM LIDE WHERE LIDE.UKAZOVAT AND LIDE.ID_LIDE_LIDE = ? AND LIDE.ID_LIDE_VEMOL = ?",
            {selected->id, store});
        if (set.IsEOF()) throw DbError("the removed client is gone");
        set.Edit();
        set.m_UKAZOVAT = false;
        set.Update();
        return std::nullopt;
    }));
}

}  // namespace vemoly
