// The numbered message catalogue: every text a form reports by number.
// Generated once from the product's message list; edit the texts here.
#include "core/ui/Messages.h"

#include <array>

#include "core/ui/Interaction.h"

namespace vemoly {
namespace {

struct Entry {
    int number;
    const char* text;
};

constexpr const char* kText109 = "Při stornování výdeje došlo k databázové chybě, zkuste program restartovat!";
constexpr const char* kText111 = "Při stornování příjmu došlo k databázové chybě, zkuste program restartovat!";

constexpr std::array kCatalogue{
    Entry{2, "Nastala fatální chyba, nelze pokračovat."},
    Entry{3, "Byl zjištěn nedostatek paměti. Zkuste ukončit ostatní aplikace\nnebo restartovat program nebo i počítač!"},
    Entry{5, "Nezadali jste Vaše jméno, doplňte jej!"},
    Entry{7, "Délka prvního hesla není v povoleném rozsahu 3-16 znaků!"},
    Entry{8, "Délka druhého hesla není v povoleném rozsahu 3-16 znaků!"},
    Entry{9, "První heslo se neshoduje s druhým, opravte je!"},
    Entry{10, "Zadané heslo není správné, opravte jej!"},
    Entry{11, "Došlo k chybě při zápisu do souboru nastavení!"},
    Entry{12, "Zadané vstupní heslo není správné, opravte jej!"},
    Entry{13, "Nezadali jste název vemolu, doplňte jej!"},
    Entry{14, "Vemol se zadaným názvem již existuje, zadejte jiný nebo stávající přejmenujte!"},
    Entry{15, "Při práci s číselníkem vemolů došlo k nečekané databázové chybě!\nPokuste se operaci opakovat po restartování programu!"},
    Entry{16, "Nezvolili jste žádný vemol. Vyberte nějaký anebo akci stornujte!"},
    Entry{17, "Při práci s číselníkem vemolů byla zjištěna chyba integrity dat.\nZkuste program restartovat a opakovat akci!"},
    Entry{18, "Není zadán kód klienta, doplňte jej!"},
    Entry{19, "Není zadáno křestní jméno klienta, doplňte jej!"},
    Entry{20, "Není zadáno příjmení klinta, doplňte jej!"},
    Entry{21, "Klient se zadaným kódem již v tomto vemolu existuje, musíte zadat nějaký jiný!"},
    Entry{22, "Při práci s číselníkem klientů došlo k nečekané databázové chybě.\nZkuste restartovat program a akci opakovat!"},
    Entry{23, "Nezvolili jste žádného klienta. Vyberte některého anebo akci stornujte!"},
    Entry{24, "Klient se zadaným kódem kdysi v minulosti již v tomto vemolu existoval, musíte zadat jiný!"},
    Entry{25, "Není vybrán žádný klient v horním seznamu. Zvolte si některého a pak pokus opakujte!"},
    Entry{26, "Není vybrán žádný klient ve spodním seznamu. Zvolte si některého a pak pokus opakujte!"},
    Entry{27, "Při rušení vemolu došlo k nečekané databázové chybě. Rušení vemolu je operace\nnáročná na paměť. Zkuste uzavřít ostatní běžící aplikace a pokus\nopakujte anebo zkuste restartovat program nebo i počítač."},
    Entry{28, "Není zadán kód zboží, doplňte jej!"},
    Entry{29, "Není zadán název zboží, doplňte jej!"},
    Entry{30, "Není zadán počet nakoupených kusů zboží, doplňte jej!"},
    Entry{31, "Není zadána cena nakoupeného zboží, doplňte ji!"},
    Entry{32, "Počet kusů nakoupeného zboží není platný, opravte jej!"},
    Entry{33, "Cena nakoupeného zboží není platná, opravte ji!"},
    Entry{34, "Zboží se zadaným kódem nebylo nalezeno! Pokud chcete pouze navýšit počet již\nexistujícího zboží, zkontrolujte zadaný kód a opravte ho anebo ho nalistujte.\nPokud chcete přidat úplně nové zboží, musíte zrušit zaškrtnutí políčka navýšení."},
    Entry{35, "Snažíte se přidat nové zboží s kódem, které je již přidělené jinému zboží ve vemolu.\nPokud chcete zadat toto zboží jako úplně nové, musíte zadat kód, který ještě\nneexistuje. Pokud chcete pouze navýšit počet již existujícího zboží, musíte\nzaškrtnout políčko navýšení!"},
    Entry{36, "Při přidávání nového zboží došlo k nečekané databázové chybě. Pokuste se uzavřít\nostatní běžící aplikace a pokus opakujte, popřípadě zkuste restartovat program\n nebo i počítač!"},
    Entry{37, "Není vybrána žádná položka pro odebrání ze seznamu. Nejprve musíte nějaké vybrat!"},
    Entry{38, "Není zadán datum nákupu zboží, doplňte jej!"},
    Entry{39, "Datum nákupu zboží není platný, opravte jej!"},
    Entry{40, "Seznam přidávaného zboží je prázdný, musíte ho do něj nejprve přidat!"},
    Entry{41, "Zboží se zadaným kódem je již v seznamu. Změňte jeho kód anebo existující\nzboží odeberte ze seznamu!"},
    Entry{42, "Při generování seznamu zboží na vemolě došlo k nečekané databázové chybě!\nZkuste ukončit ostatní aplikace, restartovat program anebo i počítač!"},
    Entry{43, "Nezvolili jste žádné zboží ze seznamu. Vyberte si nějaké anebo akci stornujte!"},
    Entry{44, "Při načítání informací o zboží byla zjištěna chyba integrity dat.\nZkuste restartovat program nebo i počítač!"},
    Entry{45, "Při načítání informací o zboží došlo k nečekané databázové chybě.\nZkuste restartovat program nebo i počítač!"},
    Entry{46, "Zadané datum není platné, opravte jej nebo ho nezadávejte!"},
    Entry{47, "Klient se zadaným kódem nebyl nalezen, zkontrolujte svoje zadání!"},
    Entry{48, "Při generování seznamu výdejů byla zjištěna chyba integrity dat!"},
    Entry{49, "Při generování seznamu výdejů došlo k nečekané databázové chybě!"},
    Entry{50, "Zboží se zadaným kódem a z vybraného nákupu je již v seznamu!"},
    Entry{51, "Není vybrán konkrétní nákup zboží, vyberte nějaký ze seznamu!"},
    Entry{52, "Při načítání informací o zboží došlo k databázevé chybě, zkuste program restartovat!"},
    Entry{53, "Zboží se zadaným kódem nebylo nalezeno, zkontrolujte svoje zadání\nnebo zboží nalistujte!"},
    Entry{54, "Při ověřování dostupného počtu kusů vybraného zboží na vemolě došlo k nečekané\ndatabázové chybě. Zkuste restartovat program nebo i počítač a akci opakujte!"},
    Entry{55, "Při ověřování dostupnosti vybraného zboží při již provedených výdejích došlo k nečekané\ndatabázové chybě. Zkuste restartovat program nebo i počítač a akci opakujte!"},
    Entry{56, "Není vybráno žádné zboží, zadejte jeho kód a stiskněte OK nebo ho nalistujte!"},
    Entry{57, "Počet vydávaných kusů není platný, opravte ho!"},
    Entry{58, "Datum výdeje zboží není platné, opravte ho!"},
    Entry{59, "K zadanému dni není na vemolě požadovaný počet kusů vybraného zboží!"},
    Entry{60, "Již byly provedeny výdeje vybraného zboží v pozdější den, než je zadané datum.\nV případě, že by byl nyní proveden výdej požadovaného počtu kusů by byla narušena\nintegrita dat, protože na dříve provedené výdeje by již zboží nezbylo. Zkontrolujte\n datum výdeje a počet vydávaných kusů!"},
    Entry{61, "Klient se zadaným kódem nebyl nalezen!"},
    Entry{62, "Při výdeji zboží došlo k nečekané databázové chybě. Zkuste restartovat program!"},
    Entry{63, "Seznam zboží připraveného k výdeji je prázdný, nejprve do něj musíte něco přidat!"},
    Entry{64, "Při výdeji zboží ze vemolu byla zjištěna chyba integrity dat. Zkuste program restartovat!"},
    Entry{65, "Není vyplněn počet vydávaných kusů, zadejte nějaký!"},
    Entry{66, "Vybrané zboží je již všechno vydáno. Nelze jej proto dále vydávat!"},
    Entry{67, "Kód zboží, které chcete opravovat, není zadán, doplňte ho!"},
    Entry{68, "Při načítání informací o zboží došlo k nečekané databázové chybě.\nZkuste restartovat program a akci opakujte!"},
    Entry{69, "Zadaná nová hodnota ceny není platná, opravte ji!"},
    Entry{70, "Zadaný nový počet kusů není platný, opravte ho!"},
    Entry{71, "Nelze provést požadované snížení počtu kusů na vemolě, protože by tím byla narušena\nintegrita dat. V den nákupu není dostatečný počet zboží na vemolě!"},
    Entry{72, "Nezadali jste nový kód zboží, doplňte jej nebo ho neměňte!"},
    Entry{73, "Nezadali jste nový nazev zboží, doplňte jej nebo ho neměňte!"},
    Entry{74, "Nový kód je již přidělen jinému zboží, zadejte jiný anebo ponechte původní!"},
    Entry{75, "Při opravách údajů o zboží došlo k nečekané databázové chybě. Zkuste restartovat program!"},
    Entry{76, "Při otevírání datasetu došlo k nečekané databázové chybě, prohlížení nebude umožněno!"},
    Entry{77, "Při navigaci v datasetu došlo k nečekané databázové chybě, prohlížení nebude umožněno!"},
    Entry{78, "Při aktualizaci ovládacích prvků došlo k chybě, prohlížení nebude umožněno!"},
    Entry{79, "Zboží se zadaným kódem nebylo nalezeno, zkontrolujte svoje zadání!"},
    Entry{80, "Při vyhledávání zboží došlo k nečekané chybě! Zkuste restartovat počítač!"},
    Entry{81, "Zadané datum není platné. Opravte ho anebo ho nezadávajte!"},
    Entry{82, "Zboží se zadaným kódem nikdy neexistovalo. Opravte ho anebo ho nezadávajte!"},
    Entry{83, "Při kontrole integrity v dialogu sestavy došlo k nečekané databázové chybě!"},
    Entry{84, "Při generování sestavy došlo k nečekané databázové chybě, zkuste program restartovat!"},
    Entry{85, "Při generování sestavy byla zjištěna chyba integrity dat. Zkuste program restartovat!"},
    Entry{86, "Klient se zadaným kódem nikdy neexistoval. Opravte ho anebo ho nezadávajte!"},
    Entry{87, "Některá zadaná hodnota je nesmyslná, opravte ji anebo ji nezadávejte!"},
    Entry{88, "Nelze otevřít databázový soubor pro export dat!"},
    Entry{89, "Při exportu dat došlo k souborové chybě, proces bude ukončen! Zkontrolujte, zda adresář existuje."},
    Entry{90, "Nelze otevřít přechodný soubor pro import dat.\nZkontrolujte místo na disku!"},
    Entry{91, "Při importu dat došlo k souborové chybě, proces bude ukončen! Zkontrolujte, zda soubor a adresář existuje."},
    Entry{92, "Při exportu vybraných vemolů došlo k nečekané databázové chybě, proces bude ukončen!"},
    Entry{93, "Seznam exportovaných vemolů je prázdný, vyberte si nějaké!"},
    Entry{94, "Záložní soubor nelze vytvořit. Zkontrolujte jeho název a místo na disku!"},
    Entry{95, "Do záložního souboru nelze zapisovat. Zkontrolujte místo na disku!"},
    Entry{96, "Příprava importu vybraných dat selhala, zkontrolujte místo na disku a správnost jména souboru!"},
    Entry{97, "Čtení záložního souboru selhalo, zkontrolujte zda není poškozen a zda je přístupný!"},
    Entry{98, "Některé editační pole obsahují nepovolené znaky, odstraňte je!"},
    Entry{99, "Při importu vybraných vemolů došlo k vážné chybě. Je velmi pravděpodobné, že nemůžete\n zapisovat na disk (možná máte málo místa). Přesvědčte se a chybu opravte.\nProgram nyní skončí, protože databáze je poškozená!"},
    Entry{100, "Při importu došlo k chybě, protože nemohl být vytvořen záložní soubor.\nZkontrolujte místo na disku a pokus opakujte!"},
    Entry{101, "Některý z datumů není platný. Opravte ho anebo jej nezadávajte!"},
    Entry{102, "Při tisku příjemky došlo k nečekané databázové chybě. Zkuste program restartovat!"},
    Entry{103, "Není vybrán žádný příjem do vemolu, zvolte si nějaký anebo akci stornujte!"},
    Entry{104, "Při tisku výdejky byla zjištěna chyba integrity dat. Zkuste program restartovat!"},
    Entry{105, "Při tisku výdejky došlo k nečekané databázové chybě. Zkuste program restartovat!"},
    Entry{106, "Není vybrán žádný výdej ze vemolu, zvolte si nějaký anebo akci stornujte!"},
    Entry{107, "Při tisku příjemky byla zjištěna chyba integrity dat. Zkuste program restartovat!"},
    Entry{108, "Byla zjištěna nevyhovující velikost papíru pro zvolené písmo. Nelze pokračovat v tisku!"},
    Entry{109, kText109},
    Entry{110, "Při stornování výdeje byla zjištěna chyba integrity dat. Zkuste program restartovat!"},
    Entry{111, kText111},
    Entry{112, "Při stornování příjmu byla zjištěna chyba integrity dat. Zkuste program restartovat!"},
    Entry{113, "Musíte si vybrat ze seznamu výdej, který chcete stornovat!"},
    Entry{114, kText109},
    Entry{115, "Při stornování výdeje byla zjištěna chyba integrity dat, zkuste program restartovat!"},
    Entry{116, "Musíte si vybrat ze seznamu příjem, který chcete stornovat!"},
    Entry{117, "Již byl proveden výdej nějakého zboží, jehož příjem chcete stornovat. Pokud chcete\nstornování příjmu provést, musíte nejprve stornovat tento výdej!"},
    Entry{118, "Při stornování příjmu byla zjištěna chyba integrity dat, zkuste program restartovat!"},
    Entry{119, kText111},
    Entry{120, "Byla zjištěna nevyhovující velikost papíru pro tisk karet. Nelze pokračovat v tisku!"},
    Entry{121, "Některý z datumů není platný. Opravte ho anebo ho nezadávejte!"},
    Entry{122, "V zadaném rozsahu datumů nebylo do vemolu přijato žádné zboží!"},
    Entry{123, "Při tisku karet došlo k databázové chybě. Zkuste program restartovat!"},
    Entry{124, "Není vybráno žádné zboží pro tisk karet. Zvolne si nějaké nebo akci stornujte!"},
    Entry{125, "Při tisku karet byla zjištěna chyba integrity dat. Zkuste program restartovat!"},
    Entry{126, "Při přípravě optimalizace došlo k nečekané chybě. Zkontrolujte místo na disku!"},
    Entry{127, "Při optimalizaci databáze došlo k vážné chybě. Je velmi pravděpodobné, že nemůžete zapisovat\nna disk (možná máte málo místa). Přesvědčte se a chybu opravte. Program nyní skončí,\nprotože databáze je poškozená!"},
    Entry{128, "Při optimalizaci databáze došlo k chybě, protože nemohl být vytvožen záložní soubor.\nZkontrolujte místo na disku a pokus opakujte!"},
    Entry{129, "Zadané datum není platné, opravte jej nebo jej nezadávejte!"},
    Entry{130, "Zboží se zadaným kódem nebylo nalezeno, opravte jej neho ho nezadávejte!"},
    Entry{131, "Při databázové operaci na kartě vrácení došlo k nečekané chybě!"},
    Entry{132, "Klient se zadaným kódem nebyl nalezen, opravte jej nebo ho nezadávejte!"},
    Entry{134, "V seznamu vydaného zboží není žádné vybrané, vyberte si nějaké!"},
    Entry{135, "V seznamu vraceného zboží není žádné vybrané, vyberte si nějaké!"},
    Entry{136, "Při operaci na kartě vracení došlo k porušení integrity dat!"},
    Entry{137, "Nezadali jste počet vracených kusů, doplňte jej!"},
    Entry{138, "Zadaný počet kusů není platný, opravte jej!"},
    Entry{139, "Zadali jste větší počet vracených kusů než bylo vydáno, opravte ho!"},
    Entry{140, "Zboží vybraného výdeje je již v seznamu vráceného zboží!"},
    Entry{141, "Seznam vraceného zboží je prázdný, musíte nejprve do něj nějaké zboží přidat!"},
    Entry{142, "Limitní množství není zadané anebo není platné, opravte jej!"},
    Entry{143, "Selhalo generování sestavy do HTML, zkontrolujte prosím místo na disku."},
    Entry{144, "Nelze provést přidání uvedeného zboží do již existující příjemky,\nprotože některé přidávané zboží již v této příjemce existuje!"},
    Entry{145, "Změnili jste kód zboží bez aktualizace názvu zboží!\nToto není povoleno z důvodu zachování integrity dat!"},
    Entry{146, "Selhalo generování sestavy do Excelu, zkontrolujte prosím místo na disku."},
    Entry{147, "Počet přaváděných kusů není uveden nebo není platný. Opravte jej!"},
    Entry{148, "Některé z převáděného zboží není na vemolě v dostatečném množství!"},
    Entry{149, "Seznam převáděného zboží je prázdný!"},
    Entry{150, "Datum vrácení není platné, opravte jej nebo ho nezadávejte!"},
    Entry{151, "Datum vrácení není platné, opravte jej!"},
    Entry{152, "Nelze vrátit zboží dříve, než bylo vydáno, opravte datum!"},
    Entry{153, "Datum vrácení nemůže být před datem výdeje. Opravte jej nebo ho nezadávejte!"},
    Entry{154, "Zadané datum není platné, opravte jej!"},
};

}  // namespace

const char* CatalogueText(int number) {
    for (const Entry& entry : kCatalogue) {
        if (entry.number == number) return entry.text;
    }
    return nullptr;
}

std::vector<std::pair<int, const char*>> CatalogueEntries() {
    std::vector<std::pair<int, const char*>> entries;
    entries.reserve(kCatalogue.size());
    for (const Entry& entry : kCatalogue) entries.emplace_back(entry.number, entry.text);
    return entries;
}

void ShowMessage(Interaction& interaction, int number) {
    const char* text = CatalogueText(number);
    if (text == nullptr) return;
    interaction.MessageBox(text, number == 3 ? MsgKind::Information : MsgKind::Error, MsgButtons::Ok);
}

Refusal Refuse(int number, int field) {
    const char* text = CatalogueText(number);
    return Refusal{number, text ? text : "", field};
}

Refusal RefuseWithText(std::string text, int field) { return Refusal{0, std::move(text), field}; }

void ShowRefusal(Interaction& interaction, const Refusal& refusal) {
    if (refusal.number != 0) {
        ShowMessage(interaction, refusal.number);
    } else if (!refusal.text.empty()) {
        ShowError(interaction, refusal.text);
    }
}

}  // namespace vemoly
