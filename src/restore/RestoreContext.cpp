/*
 * Builds two report and message lines that restore steps share, putting the file name or
 * description into the German text through text::Format.
 */
#include "restore/RestoreContext.h"

#include "text/Format.h"

namespace zn::restore {

std::u16string NotRestoredText(std::u16string_view what) {
  return text::Format(u"Datei(en) %s konnte(n) nicht wiederhergestellt werden!", {std::u16string(what)});
}

std::u16string NothingSavedText(std::u16string_view file) {
  return text::Format(u"Die Sicherung enthält keine Datei %s, es gibt nichts wiederherzustellen.",
                      {std::u16string(file)});
}

}  // namespace zn::restore
