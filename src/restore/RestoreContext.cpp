#include "restore/RestoreContext.h"

#include "text/Format.h"

namespace zn::restore {

std::u16string NotRestoredText(std::u16string_view what) {
  return text::Format(u"Datei(en) %s konnte(n) nicht wiederhergestellt werden!", {std::u16string(what)});
}

}  // namespace zn::restore
