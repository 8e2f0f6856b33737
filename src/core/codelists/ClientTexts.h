#pragma once
// Every text of the client forms besides the numbered messages: questions, situations,
// titles, headings, labels and column names.

namespace vemoly::client_texts {

// Questions and situations
constexpr const char* kRemoveQuestion =
    "Pozor, tato akce je nevratná! Skutečně si přejete z aktivního vemolu odebrat vybraného klienta?\n\n %s  "
    "-  %s %s ";
constexpr const char* kDuplicateCurrent =
    "Pro aktuální vemol již existuje klient se stejným kódem. Zvolte řešení této situace!";
constexpr const char* kDuplicateFormer =
    "Pro aktuální vemol již kdysi dříve existoval klient se stejným kódem. Zvolte řešení této situace!";

// List columns
constexpr const char* kColumnCode = "Kód";
constexpr const char* kColumnFirstName = "Jméno";
constexpr const char* kColumnSurname = "Příjmení";
constexpr const char* kColumnNote = "Poznámka";

// New-client form
constexpr const char* kNewTitle = "Zadání nového klienta";
constexpr const char* kNewHeading = "Zadejte údaje o novém klientovi";
constexpr const char* kNewCode = "&Kód";
constexpr const char* kNewFirstName = "&Jméno";
constexpr const char* kNewSurname = "&Příjmení";
constexpr const char* kNewNote = "P&oznámka";

// Change form
constexpr const char* kChangeTitle = "Změna údajů o klientovi";
constexpr const char* kChangeHeading = "Zadejte nové údaje o klientovi";
constexpr const char* kChangeList = "&Stávající klient";
constexpr const char* kChangeCode = "Nový &kód";
constexpr const char* kChangeFirstName = "Nové &jméno";
constexpr const char* kChangeSurname = "Nové &příjmení";
constexpr const char* kChangeNote = "Nová p&oznámka";

// Remove form
constexpr const char* kRemoveTitle = "Odstranění klienta";
constexpr const char* kRemoveHeading = "Odstraňte klienta z databáze aktivního vemolu";
constexpr const char* kExistingClients = "&Existující klienti";

// Import form
constexpr const char* kImportTitle = "Import klientů z jiných vemolů";
constexpr const char* kImportHeading = "Proveďte import klientů z jiných vemolů";
constexpr const char* kImportFrom = "&Import ze vemolu";
constexpr const char* kImportAvailable = "&Klienti dostupní ve vybraném vemolu";
constexpr const char* kImportAdd = "Přidat";
constexpr const char* kImportRemove = "  Odebrat";
constexpr const char* kImportChosen = "I&mportovaní klienti";

// Duplicate-code form
constexpr const char* kDuplicateTitle = "Duplicita kódu";
constexpr const char* kDuplicateHeading = "Zvolte akci pro vyřešení konfliktní situace";
constexpr const char* kDuplicateSkipOne = "Přeskočit import tohoto klienta";
constexpr const char* kDuplicateSkipAll = "Přeskočit import tohoto a všech dalších kllientů";
constexpr const char* kDuplicateNewCode = "Opravit kód klienta";
constexpr const char* kDuplicateCode = "Kód";
constexpr const char* kDuplicateFirstName = "Jméno";
constexpr const char* kDuplicateSurname = "Příjmení";
constexpr const char* kDuplicateNote = "Poznámka";

// Client choice form
constexpr const char* kChooseTitle = "Výběr klienta";
constexpr const char* kChooseHeading = "Vyberte klienta ze seznamu";
constexpr const char* kChooseCurrentOnly = "Zobrazit pouze aktuální klienty";

// Client list
constexpr const char* kListTitle = "Seznam klientů";
constexpr const char* kListHeading = "Seznam klientů aktuálního vemolu";
constexpr const char* kListPreview = "Náhled";
constexpr const char* kListPrint = "Tisk...";

}  // namespace vemoly::client_texts
