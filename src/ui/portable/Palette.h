#pragma once
// The program's visual styles: the system's own look ("Windows") and named colour schemes of our
// own. The application has one current style; every form paints with it.

#include <string>
#include <string_view>
#include <vector>

#include "ui/portable/Color.h"

namespace zn::ui {

struct Palette {
  std::u16string_view name;
  bool systemColors = false;  // window, text and input colours come from the system (themed controls)
  Color window, windowText;   // forms, panels, cards
  Color input, inputText;     // edits, memos, lists
  Color header, headerText;   // tool bar and title panels
  Color menu, menuText;       // side menus
  Color menuSelected, menuSelectedText;
  Color link;
  Color notice;                 // warnings in red, readable on the window colour
  bool lightHeaderIcon = true;  // the tool bar's picture is drawn white (else black)
};

// Every style the program offers, "Windows" first.
const std::vector<Palette>& Palettes();
// The style of that name (any case), or nullptr.
const Palette* FindPalette(std::u16string_view name);
// The style names, sorted, as a list to choose from.
std::vector<std::u16string> PaletteNames();
// The style used when none is stored or a stored one cannot be applied.
const Palette& DefaultPalette();

}  // namespace zn::ui
