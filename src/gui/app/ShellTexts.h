#pragma once
// Texts of the main window, the settings forms, the lock, the help and the about box
// (menu texts and prompts are in CommandTable.cpp, numbered messages in the catalogue).

namespace vemoly::gui::texts {

inline constexpr const char* kStartTitle = "Vemoly  ZEDRO 1.5C";
inline constexpr const char* kReady = "Připraven";
inline constexpr const char* kCapsLock = "CAP";
inline constexpr const char* kNumLock = "NUM";
inline constexpr const char* kScrollLock = "SCRL";

// Top menus and submenus.
inline constexpr const char* kMenuFile = "&Soubor";
inline constexpr const char* kMenuPrint = "&Tisk";
inline constexpr const char* kMenuPreview = "Ná&hled před tiskem";
inline constexpr const char* kMenuCards = "Vemolové &karty";
inline constexpr const char* kMenuBackup = "&Zálohování";
inline constexpr const char* kMenuMaintenance = "Ú&držba";
inline constexpr const char* kMenuEdit = "Úpr&avy";
inline constexpr const char* kMenuView = "&Zobrazení";
inline constexpr const char* kMenuDetailed = "&Podrobná Sestava";
inline constexpr const char* kMenuStandard = "&Standardní sestava";
inline constexpr const char* kMenuBrief = "&Stručná sestava";
inline constexpr const char* kMenuCodelists = "Čís&elníky";
inline constexpr const char* kMenuStores = "&Vemoly";
inline constexpr const char* kMenuClients = "&Klienti";
inline constexpr const char* kMenuNavigation = "&Navigace";
inline constexpr const char* kMenuHelp = "Nápo&věda";
inline constexpr const char* kMenuRelax = "&Relaxace";
inline constexpr const char* kToolbar = "Panel nástrojů";

// Settings forms.
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Storno";
inline constexpr const char* kInstallTitle = "Dokončení instalace";
inline constexpr const char* kInstallLine1 = "Vítejte v programu  -  Vemoly";
inline constexpr const char* kInstallLine2 =
    "K dokončení instalace, prosím, zadejte Vaše jméno, které bude použito";
inline constexpr const char* kInstallLine3 = "při tisku v hlavičkách sestav.";
inline constexpr const char* kName = "&Jméno";
inline constexpr const char* kSettingsTitle = "Nastavení programu";
inline constexpr const char* kSettingsHeading = "Zadejte, prosím, základní nastavení programu.";
inline constexpr const char* kSecurity = "Zabezpečení";
inline constexpr const char* kPasswordAtStart = "&Vyžadovat heslo při spuštění programu";
inline constexpr const char* kAllowLock = "&Povolit uzamykání programu za běhu";
inline constexpr const char* kPresentPassword = "Přístupové &heslo";
inline constexpr const char* kNewPassword = "&Nové heslo";
inline constexpr const char* kCopyPassword = "Pro jistotu &kopie";
inline constexpr const char* kChange = "Změnit";
inline constexpr const char* kChangeBack = "Zpět";
inline constexpr const char* kOriginal = "    Původní";
inline constexpr const char* kReportDisplay = "Zobrazení sestavy";
inline constexpr const char* kReportNormal = "V normální velikosti";
inline constexpr const char* kReportFull = "Vždy na celou obrazovku";
inline constexpr const char* kReceiptSlip = "Tisk příjemky";
inline constexpr const char* kIssueSlip = "Tisk výdejky";
inline constexpr const char* kSlipAutomatic = "Tisknout automaticky";
inline constexpr const char* kSlipAsk = "Zobrazit výzvu k tisku";
inline constexpr const char* kSlipNever = "Netisknout";
inline constexpr const char* kReceiptMode = "Předvolený způsob příjmu zboží";
inline constexpr const char* kModeNew = "Nové zboží";
inline constexpr const char* kModeTopUp = "Navýšení počtu";
inline constexpr const char* kDefaultStore = "Předvolený vemol";
inline constexpr const char* kNoDefault = "Není žádný, vždy se musí zvolit po startu";
inline constexpr const char* kDefaultFromList = "Vybraný ze seznamu";

// Identity check and lock.
inline constexpr const char* kIdentityTitle = "Kontrola identity";
inline constexpr const char* kIdentityHeading = "Zadejte prosím Vaše přístupové heslo";
inline constexpr const char* kPassword = "&Heslo";
inline constexpr const char* kIdentityCancel = "  Storno";
inline constexpr const char* kIdentityEnd = "  Konec";
inline constexpr const char* kLockOff =
    "Funkce zabezpečení za běhu není aktivována. Pokud ji chcete využívat,\n zapněte ji v nastavení "
    "programu.";

// Help and about box.
inline constexpr const char* kHelpTitle = "Nápověda pro Vemoly";
inline constexpr const char* kHelpContents = "Seznam témat";
inline constexpr const char* kAboutTitle = "O tomto programu...";
inline constexpr const char* kAboutText =
    "Vemoly\n\nVemoly ZEDRO 1.5.01C\n\nProgram pro vedení vemolů:\npříjem, výdej a vracení zboží,\nopravy v "
    "datech,"
    "\nprohlížení a vyhledávání,\nsestavy a tisk dokladů,\nzálohování dat.\n\nZEDRO";

}  // namespace vemoly::gui::texts
