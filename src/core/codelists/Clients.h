#pragma once
// The clients of a store: listing, adding, changing and removing them. A client is never
// deleted here: removing marks it as former, and its code stays taken in its store for
// good, so old issues keep naming it and no other client can ever take its code.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/codelists/ClientNotice.h"
#include "core/store/Database.h"
#include "core/ui/Messages.h"

namespace vemoly {

constexpr size_t kClientCodeLength = 32;
constexpr size_t kClientNameLength = 64;
constexpr size_t kClientNoteLength = 128;

// Fields of the client forms, numbered for the focus of a refusal.
enum ClientField {
    kClientFieldCode = 1,
    kClientFieldFirstName,
    kClientFieldSurname,
    kClientFieldNote,
    kClientFieldList
};

struct ClientFields {
    std::string code, firstName, surname, note;
};

struct ClientRow {
    int32_t id = -1;
    std::string code, firstName, surname, note;
    bool current = true;
};

// The clients of `store` (only the current ones with `currentOnly`), ascending by code.
std::vector<ClientRow> ListClients(Database& db, int32_t store, bool currentOnly);

// The current client of `store` with that code (case-insensitive), if any.
std::optional<ClientRow> FindCurrentClient(Database& db, int32_t store, const std::string& code);

// Whether a current (or, with `current` false, a former) client of `store` has the code.
bool ClientCodeTaken(Database& db, int32_t store, const std::string& code, bool current);
// Adds a current client to `store` inside the caller's transaction; returns its identifier.
int32_t InsertClient(Database& db, int32_t store, const ClientFields& fields);

// How a client form goes on after an action.
struct ClientFormAnswer {
    std::optional<Refusal> refusal;  // to show first; its field gets the focus when the form stays
    bool close = false;              // confirmed, or cancelled when `refusal` is set too
    ClientNotice notice;             // what the new-client and change forms saved

    static ClientFormAnswer Stay(std::optional<Refusal> refusal = std::nullopt) {
        return {std::move(refusal), false, {}};
    }
    static ClientFormAnswer Close(std::optional<Refusal> failure, ClientNotice notice = {}) {
        return {std::move(failure), true, std::move(notice)};
    }
};

// The new-client form's "OK": validates the trimmed fields, then adds the client. A field
// that no form could hold throws UnstorableText.
ClientFormAnswer SaveNewClient(Database& db, int32_t store, const ClientFields& fields);

// The duplicate-code form's corrected code, held to a new client's code rule: trimmed in
// place, it must fit the field (the refusal says why not) and be neither empty (18) nor
// against the free-text rule (98).
std::optional<Refusal> CheckCorrectedCode(std::string& code);

// The change form's "OK" for the selected client (nullopt when no row is selected).
ClientFormAnswer SaveChangedClient(Database& db, int32_t store, const std::optional<ClientRow>& selected,
                                   const ClientFields& fields);

// The remove form's confirm: asks before marking the selected client as former.
ClientFormAnswer RemoveClient(Database& db, Interaction& ui, int32_t store,
                              const std::optional<ClientRow>& selected);

}  // namespace vemoly
