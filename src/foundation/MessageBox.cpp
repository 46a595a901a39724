/*
 * Maps a message kind and button bits to message-box flags and a default caption, and shows the
 * box through the Prompter port.
 */
#include "foundation/MessageBox.h"

#include <iterator>

namespace zn::foundation {

namespace {

struct KindStyle {
  const char16_t* caption;
  uint32_t icon;
};

constexpr KindStyle kKinds[] = {
    {u"Fehler", platform::kMbIconExclamation},
    {u"Information", platform::kMbIconInformation},
    {u"Frage", platform::kMbIconQuestion},
    {u"Warnung", platform::kMbIconHand},
    {u"Bestätigung", platform::kMbIconQuestion},
};

constexpr struct {
  uint32_t bit;
  uint32_t flags;
} kButtonSets[] = {
    {kBtnAbortRetryIgnore, platform::kMbAbortRetryIgnore}, {kBtnOk, platform::kMbOk},
    {kBtnOkCancel, platform::kMbOkCancel},                 {kBtnRetryCancel, platform::kMbRetryCancel},
    {kBtnYesNo, platform::kMbYesNo},                       {kBtnYesNoCancel, platform::kMbYesNoCancel},
};

// A kind outside the table gets no icon and an empty default caption.
bool KnownKind(int kind) { return kind >= 0 && kind < static_cast<int>(std::size(kKinds)); }

}  // namespace

uint32_t MessageBoxFlags(int kind, uint32_t buttons) {
  uint32_t flags = platform::kMbSetForeground;
  if (KnownKind(kind)) flags |= kKinds[kind].icon;
  for (const auto& set : kButtonSets) {
    // Each set bit adds its flags with +, not |; bits that are not in the table add nothing.
    if (buttons & set.bit) flags += set.flags;
  }
  return flags;
}

std::u16string DefaultCaption(int kind) { return KnownKind(kind) ? kKinds[kind].caption : u""; }

int ShowMessageBox(platform::Prompter& prompter, const std::u16string& text, const std::u16string& caption,
                   int kind, uint32_t buttons) {
  // An empty caption takes the kind's default, so an unknown kind with an empty caption shows a
  // box with no caption.
  return prompter.Show(text, caption.empty() ? DefaultCaption(kind) : caption, MessageBoxFlags(kind, buttons));
}

}  // namespace zn::foundation
