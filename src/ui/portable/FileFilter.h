#pragma once
// File-type filters of the file dialogs, written as "Zentrova Dateien|*.zentrova|Alle Dateien|*.*".

#include <string>
#include <string_view>
#include <vector>

namespace zn::ui {

// The filter as the Windows file dialogs take it: pairs separated and ended by NUL characters,
// the whole list ended by a second NUL. An odd last part is ignored.
std::u16string FilterForDialog(std::u16string_view filter);

// The extension of a default-extension text ("*.prefs", ".prefs" or "prefs" give "prefs").
std::u16string PlainExtension(std::u16string_view defaultExtension);

// The files of an open dialog that allowed several: its buffer holds either one full path, or the
// folder followed by the bare names, each ended by NUL, the list by a second NUL.
std::vector<std::u16string> ChosenFiles(std::u16string_view buffer);

}  // namespace zn::ui
