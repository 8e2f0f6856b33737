#pragma once
// Every text of the browse card, the goods chooser and details, the issue history and the
// receipt and issue lists besides the numbered messages.

namespace vemoly::lookup_texts {

// Browse card and lot display
constexpr const char* kBrowseTitle = "  Prohlížení vemolu  ";
constexpr const char* kGoodsCode = "&Kód zboží";
constexpr const char* kGoodsName = "&Název";
constexpr const char* kLots = "Ú&daje o nákupech, počtech a cenách";
constexpr const char* kLotDate = "Datum koupě";
constexpr const char* kLotDocument = "Doklad";
constexpr const char* kLotBought = "Koupeno ks.";
constexpr const char* kLotPrice = "v ceně";
constexpr const char* kLotRemaining = "Zůstatek ks.";
constexpr const char* kLotUnitPrice = "Cena ks.";
constexpr const char* kLotNote = "Poznámka";
constexpr const char* kTotalRemaining = "Zbývá celkem kusů:";
constexpr const char* kTotalValue = "V hodnotě [Kč]:";
constexpr const char* kHistoryGroup = "Historie výdejů zboží";
constexpr const char* kHistoryAll = "Výdeje zboží celkem (bez rozlišení nákupů)";
constexpr const char* kHistoryLot = "Výdeje vybraného zboží (s rozlišením nákupů)";
constexpr const char* kGoTo = "   Jdi na...";

// Goods code form
constexpr const char* kCodeTitle = "Zadání kódu hledaného zboží";
constexpr const char* kLookUp = "Nalistovat...";

// Goods chooser and details
constexpr const char* kChooserTitle = "Výběr zboží";
constexpr const char* kChooserHeading = "Vyberte zboží ze seznamu";
constexpr const char* kChooserList = "&Zboží ve vemolu";
constexpr const char* kChooserCode = "Kód";
constexpr const char* kChooserName = "Název";
constexpr const char* kChooserCount = "Počet na vemolě";
constexpr const char* kChooserNonZero = "Zobrazit pouze zboží s nenulovým zůstatkem na vemolu";
constexpr const char* kDetails = "Detaily";
constexpr const char* kGoodsDetailsTitle = "Podrobné informace o zboží";

// Stock chart of a goods item
constexpr const char* kChartButton = "&Graf...";
constexpr const char* kChartWindowTitle = "Graf stavu zboží";
constexpr const char* kChartTitle = "Stav zboží na vemolu:  %s  ( %s )";
constexpr const char* kChartStockSeries = "Kusů na vemolu";
constexpr const char* kChartReceipts = "Příjem";
constexpr const char* kChartIssues = "Výdej";
constexpr const char* kChartReturns = "Vrácení";
constexpr const char* kChartDateFormat = "d.M.yyyy";
constexpr const char* kChartSavePng = "&Uložit jako PNG...";
constexpr const char* kChartResetZoom = "&Původní velikost";
constexpr const char* kChartHint = "Kolečkem myši graf zvětšíte nebo zmenšíte.";
constexpr const char* kChartPngTitle = "Uložit graf do souboru PNG";
constexpr const char* kChartPngFilter = "Obrázky PNG (*.png)";
constexpr const char* kChartPngNotWritten = "Obrázek grafu se nepodařilo zapsat do souboru, zkontrolujte jeho jméno a místo na disku!";
constexpr const char* kChartPeriodReversed = "Počáteční datum grafu je až po koncovém datu, opravte je!";
constexpr const char* kChartDbError = "Při načítání stavu zboží pro graf došlo k nečekané databázové chybě!";

// Issue history
constexpr const char* kPeriodTitle = "Určení období a klienta";
constexpr const char* kPeriodHeading =
    "Zadejte rozsah datumů, mezi kterými chcete zobrazit výdeje zboží a kód klienta";
constexpr const char* kPeriodFrom = "Zobrazit výdeje provedené &od";
constexpr const char* kPeriodTo = "&do";
constexpr const char* kPeriodClient = "&klientovi s kódem";
constexpr const char* kPeriodChoose = "...";
constexpr const char* kPeriodFromText = "od  %s";
constexpr const char* kPeriodToText = "do  %s";
constexpr const char* kNoLimit = "bez omezení";
constexpr const char* kHistoryClientText = "%s  ( %s %s )";
constexpr const char* kHistoryGoodsText = "%s  ( %s )";
constexpr const char* kHistoryTitle = "Seznam výdejů";
constexpr const char* kHistoryHeading = "Seznam výdejů zvoleného zboží ze vemolu podle zadaných kritérií";
constexpr const char* kHistoryGoodsLabel = "Vydávané zboží:";
constexpr const char* kHistoryPeriodLabel = "Za období:";
constexpr const char* kHistoryClientLabel = "Klientovi:";
constexpr const char* kHistoryDate = "Datum výdeje";
constexpr const char* kHistoryCount = "Počet kusů";
constexpr const char* kHistoryClient = "Vydáno klientovi";
constexpr const char* kHistoryRowClient = "%s  (%s %s)";
constexpr const char* kHistoryNote = "Poznámka";

// Receipt and issue lists
constexpr const char* kReceiptsFrom = "Zobrazit příjmy provedené &od";
constexpr const char* kIssuesFrom = "Zobrazit výdeje provedené &od";
constexpr const char* kListTo = "&do";
constexpr const char* kReceiptToEditTitle = "Seznam příjmů na vemol";
constexpr const char* kReceiptToEditHeading =
    "Zvolte si příjem, který chcete editovat (přidávat do něj další zboží)";
constexpr const char* kReceiptSlipTitle = "Tisk příjemky";
constexpr const char* kIssueSlipTitle = "Tisk výdejky";
constexpr const char* kCancelReceiptTitle = "Stornování příjmu";
constexpr const char* kCancelReceiptHeading = "Zvolte si příjem, který chcete stornovat";
constexpr const char* kCancelIssueTitle = "Stornování výdeje";
constexpr const char* kCancelIssueHeading = "Zvolte si výdej, který chcete stornovat";
constexpr const char* kReceiptNumber = "Číslo příjemky";
constexpr const char* kReceiptDate = "Datum příjmu";
constexpr const char* kReceiptDocument = "Doklad";
constexpr const char* kIssueNumber = "Číslo výdejky";
constexpr const char* kIssueDate = "Datum výdeje";
constexpr const char* kIssueClient = "Klient";
constexpr const char* kListClientText = "%s (%s %s)";
constexpr const char* kNoReceipts = "V zadaném období nebylo do vemolu přijato žádné zboží.";
constexpr const char* kNoIssues = "V zadaném období nebylo ze vemolu vydáno žádné zboží.";

// Details forms
constexpr const char* kDetailsTitle = "Detaily";
constexpr const char* kReceiptDetailsHeading = "Detailní rozpis příjmu zboží do vemolu";
constexpr const char* kIssueDetailsHeading = "Detailní rozpis výdeje zboží ze vemolu";
constexpr const char* kReceiptDetailsDate = "Datum příjmu:";
constexpr const char* kReceiptDetailsDocument = "Doklad:";
constexpr const char* kIssueDetailsDate = "Datum výdeje:";
constexpr const char* kIssueDetailsClient = "Klient:";
constexpr const char* kDetailsCode = "Kód";
constexpr const char* kDetailsName = "Název";
constexpr const char* kDetailsTotalPrice = "Cena celkem";
constexpr const char* kDetailsCount = "Počet";
constexpr const char* kDetailsNote = "Poznámka";
constexpr const char* kDetailsIssued = "Vydáno kusů";
constexpr const char* kDetailsValue = "V ceně";
constexpr const char* kDetailsIssueNote = "Poznámka k výdeji";
constexpr const char* kCancelIssueLineQuestion =
    "Pozor, skutečně si přejete stornovat výdej vybraného zboží?";
constexpr const char* kCancelReceiptLineQuestion =
    "Pozor, skutečně si přejete stornovat příjem vybraného zboží?";

}  // namespace vemoly::lookup_texts
