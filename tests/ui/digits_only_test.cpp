/*
 * Checks DigitsOnly, which strips non-digits from edit text and moves the caret left by the number
 * of characters removed before it.
 */
#include "ui/portable/DigitsOnly.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

// In these cases at most one comma survives when commas are allowed, so "1,4,4" keeps only the
// first one. Other characters such as the dot are removed. In "1a2b3" with caret 5, two removals
// before the caret leave it at 3.
TEST(DigitsOnly, RemovesOtherCharactersAndKeepsTheCaretAmongTheRest) {
  struct Case {
    const char16_t* text;
    size_t caret;
    bool allowComma;
    EditText expected;
  } cases[] = {
      {u"12a3", 3, false, {u"123", 2}},  {u"1a2b3", 5, false, {u"123", 3}}, {u"a12", 0, false, {u"12", 0}},
      {u" 99 ", 3, false, {u"99", 2}},   {u"1,44", 2, false, {u"144", 1}},  {u"1,44", 4, true, {u"1,44", 4}},
      {u"1,4,4", 5, true, {u"1,44", 4}}, {u",,5", 2, true, {u",5", 1}},     {u"4.7", 3, true, {u"47", 2}},
      {u"abc", 2, false, {u"abc", 2}},                                    // no digit: left as it is
      {u"", 0, true, {u"", 0}},          {u"12x", 9, false, {u"12", 2}},  // a caret beyond the text counts as
                                                                          // its end
  };
  for (const Case& c : cases)
    EXPECT_EQ(DigitsOnly(c.text, c.caret, c.allowComma), c.expected) << std::u16string(c.text).size();
}

}  // namespace
}  // namespace zn::ui
