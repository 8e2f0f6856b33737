#pragma once
// The import of clients from another store into the active one: the clients of the chosen
// store (upper list), the clients picked for the import (lower list) and the import
// itself, which asks about every code clash inside its transaction.

#include <cstdint>
#include <string>
#include <vector>

#include "core/codelists/Clients.h"
#include "core/codelists/Stores.h"

namespace vemoly {

class Interaction;

class ClientImport {
public:
    ClientImport(Database& db, int32_t activeStore) : m_db(db), m_activeStore(activeStore) {}

    // Every store but the active one, by name.
    std::vector<StoreEntry> SourceStores();

    // Fills the upper list with the current clients of `store` (by code descending, as the
    // list shows them); the lower list is kept.
    std::optional<Refusal> ChooseSource(int32_t store);
    const std::vector<ClientRow>& Available() const { return m_available; }

    // "Přidat": the chosen upper rows go to the top of the lower list, those already there
    // are skipped. "  Odebrat": the chosen lower rows leave it.
    std::optional<Refusal> Add(const std::vector<size_t>& availableRows);
    std::optional<Refusal> Remove(std::vector<size_t> chosenRows);
    const std::vector<ClientRow>& Chosen() const { return m_chosen; }

    // "OK": imports the lower list, top row first, in one transaction. `imported` receives
    // the new clients of the active store. A corrected code is held to CheckCorrectedCode
    // as the form holds it; one that fails it rolls the whole import back with its refusal.
    ClientFormAnswer Run(Interaction& ui, std::vector<ClientRow>& imported);

private:
    Database& m_db;
    int32_t m_activeStore;
    std::vector<ClientRow> m_available;
    std::vector<ClientRow> m_chosen;
};

}  // namespace vemoly
