/*
 * Parses the decoded account password list into blocks, each starting at a "Mailkonto: " line, and
 * hands each block out once. Heads and lines are views into text_, so Load rebuilds both together
 * and text_ must stay unchanged while blocks exist; the destructor drops the views before wiping
 * the text.
 */
#include "restore/AccountPasswordList.h"

#include "backup/AccountPasswordFile.h"
#include "foundation/SecretWipe.h"
#include "text/Lines.h"
#include "text/Utf.h"

namespace zn::restore {

namespace {

constexpr std::u16string_view kHeadStart = u"Mailkonto: ";

}  // namespace

AccountPasswordList::~AccountPasswordList() {
  blocks_.clear();
  foundation::Wipe(text_);
}

void AccountPasswordList::Load(std::string& bytes, const platform::CodePage& codePage) {
  blocks_.clear();
  foundation::Wipe(text_);
  const std::string_view view(bytes);
  // The byte-order mark is cut off before decoding; without it the bytes go through the given code
  // page.
  text_ = view.starts_with(text::kUtf16LeBom) ? text::FromUtf16Le(view.substr(text::kUtf16LeBom.size()))
                                              : codePage.Decode(view);
  // The caller's buffer is wiped as soon as it is decoded, so it no longer holds the passwords.
  foundation::Wipe(bytes);
  for (std::u16string_view line : text::SplitLines(text_)) {
    if (line.starts_with(kHeadStart)) {
      blocks_.push_back({line, {}});
    } else if (!line.empty() && !blocks_.empty()) {
      blocks_.back().lines.push_back(line);
    }
  }
}

std::optional<size_t> AccountPasswordList::TakeBlock(std::u16string_view head) {
  for (size_t i = 0; i < blocks_.size(); ++i) {
    // Equal heads are handed out in order: two accounts with the same head get the first and then
    // the second such block.
    if (blocks_[i].taken || blocks_[i].head != head) continue;
    blocks_[i].taken = true;
    return i;
  }
  return std::nullopt;
}

std::optional<std::u16string_view> AccountPasswordList::Password(size_t block, std::u16string_view protocol,
                                                                 std::u16string_view user) const {
  const std::u16string start = backup::AccountPasswordLineStart(protocol, user);
  for (std::u16string_view line : blocks_.at(block).lines) {
    if (!line.starts_with(start)) continue;
    const std::u16string_view password = line.substr(start.size());
    if (password.empty() || password == backup::kUnreadablePassword) return std::nullopt;
    return password;
  }
  return std::nullopt;
}

std::vector<std::u16string_view> AccountPasswordList::UntakenHeads() const {
  std::vector<std::u16string_view> heads;
  for (const auto& block : blocks_)
    if (!block.taken) heads.push_back(block.head);
  return heads;
}

}  // namespace zn::restore
