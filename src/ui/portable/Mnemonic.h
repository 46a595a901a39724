#pragma once
// Captions with "&" before the accelerator letter ("Daten &sichern"); "&&" stands for a plain "&".

#include <string>
#include <string_view>

namespace zn::ui {

// The accelerator letter in upper case, or 0 when the caption has none.
char16_t MnemonicOf(std::u16string_view caption);
// The caption as shown, without accelerator marks ("Daten sichern", "Favoriten & Co").
std::u16string StripMnemonic(std::u16string_view caption);

}  // namespace zn::ui
