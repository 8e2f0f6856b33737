#pragma once
// Texts without a catalogue number of the transfer to another store.

namespace vemoly::transfer_texts {

// A goods code names one goods item in a store: a lot whose code the target store gives
// to other goods, or whose goods the target store keeps under another code, would leave
// two goods with one code or one goods with two.
constexpr const char* kCodeClash =
    "Zboží s kódem %s nelze převést, protože ve vybraném vemolu je pod tímto kódem vedeno jiné zboží\n"
    "nebo je toto zboží vedeno pod jiným kódem. Sjednoťte kódy zboží na kartě 'Opravy v datech'\n"
    "a převod opakujte!";

}  // namespace vemoly::transfer_texts
