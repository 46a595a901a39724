#pragma once
// The backup's readable list of the account passwords ("ACCPWDS.OLS"), held in memory only and
// overwritten when the object goes. Its blocks are found by their head line, which the restored
// account forms the same way ("Mailkonto: " + name + " <" + address + ">"), and a password by the
// start of its line up to the account's user and " / ": a " / " inside the password stays its own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CodePage.h"

namespace zn::restore {

class AccountPasswordList {
 public:
  AccountPasswordList() = default;
  ~AccountPasswordList();
  AccountPasswordList(const AccountPasswordList&) = delete;
  AccountPasswordList& operator=(const AccountPasswordList&) = delete;

  // Takes the file's bytes (UTF-16LE with byte-order mark, else the code page) and wipes them.
  void Load(std::string& bytes, const platform::CodePage& codePage);
  // The whole list, for the user to read.
  const std::u16string& Text() const { return text_; }

  // The first block of that head line not taken yet, now taken; nullopt when there is none.
  std::optional<size_t> TakeBlock(std::u16string_view head);
  // The password the block lists for the protocol ("POP3") and user; nullopt when it lists none
  // or one that did not decrypt on the backed-up computer.
  std::optional<std::u16string_view> Password(size_t block, std::u16string_view protocol,
                                              std::u16string_view user) const;
  // The head lines of the blocks nobody took.
  std::vector<std::u16string_view> UntakenHeads() const;

 private:
  struct Block {
    std::u16string_view head;
    std::vector<std::u16string_view> lines;
    bool taken = false;
  };
  std::u16string text_;
  std::vector<Block> blocks_;  // views into text_
};

}  // namespace zn::restore
