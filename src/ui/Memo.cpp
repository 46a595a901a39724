/*
 * Wraps a multi-line edit control and converts between its one CRLF-separated text and a vector of
 * lines. Lines splits on "\r\n" and SetLines joins with it. AppendLine inserts only at the end, so
 * the text already there is not sent again.
 */
#include "ui/Memo.h"

#include "platform/win32/Wide.h"

namespace zn::ui {

Memo::Memo(Control& parent, std::u16string name, const Rect& bounds, bool wordWrap)
    : Edit(parent, std::move(name), bounds,
           ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL |
               (wordWrap ? 0 : ES_AUTOHSCROLL | WS_HSCROLL),
           u"") {
  // Reports grow beyond the 30 000 characters a memo takes by default.
  SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
}

std::vector<std::u16string> Memo::Lines() const {
  std::vector<std::u16string> lines;
  std::u16string text = Text();
  size_t start = 0;
  while (true) {
    size_t end = text.find(u"\r\n", start);
    // npos as the length takes the rest of the text, so the last line needs no trailing separator.
    lines.push_back(text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
    if (end == std::u16string::npos) break;
    start = end + 2;
  }
  // An empty text gives no lines rather than one empty line; a trailing separator still gives a
  // final empty line, so "a\r\nb\r\n" gives {"a", "b", ""}.
  if (lines.size() == 1 && lines[0].empty()) lines.clear();
  return lines;
}

void Memo::SetLines(const std::vector<std::u16string>& lines) {
  std::u16string text;
  // The separator goes only between lines, so SetLines({"a", "b"}) writes "a\r\nb".
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? u"\r\n" : u"") + lines[i];
  SetText(text);
}

void Memo::AppendLine(std::u16string_view line) {
  int length = GetWindowTextLengthW(Handle());
  std::u16string added = (length > 0 ? u"\r\n" : u"") + std::u16string(line);
  // An empty selection at the end, replaced with the new text, appends without rewriting the
  // existing content.
  SendMessageW(Handle(), EM_SETSEL, length, length);
  SendMessageW(Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(platform::Wide(added).c_str()));
}

}  // namespace zn::ui
