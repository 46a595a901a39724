/*
 * Test helpers over the Registry port. They read a key's whole tree into a map by relative subkey
 * path, write fixture values (throwing when that fails), build raw and patterned values, and print
 * RegValue for gtest messages.
 */
#include "regfile/RegTree.h"

#include <cstdio>
#include <stdexcept>

namespace zn::test {

using namespace platform;

namespace {

// Walks depth-first, with the empty relative path standing for the top key. A key that cannot be
// opened adds nothing, so a missing top key gives an empty tree.
void ReadInto(RegTree& tree, Registry& registry, RegRoot root, const std::u16string& top,
              const std::u16string& relative) {
  auto key = registry.OpenKey(root, relative.empty() ? top : top + u"\\" + relative, kKeyRead);
  if (!key) return;
  // The entry is created even for a key without values, so empty subkeys still appear in the tree.
  auto& values = tree[relative];
  for (auto& [name, value] : key->Values()) values[name] = value;
  for (const auto& sub : key->SubKeyNames()) {
    // The relative paths grow one name at a time: below subkey "a" with subkey "b" come "a" and
    // then "a\b".
    ReadInto(tree, registry, root, top, relative.empty() ? sub : relative + u"\\" + sub);
  }
}

}  // namespace

RegTree ReadTree(Registry& registry, RegRoot root, const std::u16string& path) {
  RegTree tree;
  ReadInto(tree, registry, root, path, u"");
  return tree;
}

void WriteValues(Registry& registry, RegRoot root, const std::u16string& path,
                 const std::vector<NamedRegValue>& values) {
  // A failure throws rather than returning, so a test cannot run on a fixture that was not
  // written.
  auto key = registry.CreateKey(root, path, kKeyAllAccess);
  if (!key) throw std::runtime_error("cannot create a fixture key");
  for (const auto& [name, value] : values) {
    if (!key->WriteValue(name, value)) throw std::runtime_error("cannot write a fixture value");
  }
}

RegValue RawValue(uint32_t type, std::vector<uint8_t> bytes) {
  return RegValue{type, std::move(bytes)};
}

std::vector<uint8_t> PatternBytes(size_t n) {
  std::vector<uint8_t> bytes(n);
  // Byte i is i*7+3, kept to 8 bits: 3, 10, 17, … and i=37 gives 262, which wraps to 6.
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  return bytes;
}

}  // namespace zn::test

namespace zn::platform {

// gtest finds this PrintTo by argument-dependent lookup in RegValue's namespace. It prints the
// type number and then each byte as two hex digits, for example "type 4: 20 00 00 00".
void PrintTo(const RegValue& value, std::ostream* os) {
  *os << "type " << value.type << ":";
  char hex[4];
  for (uint8_t b : value.data) {
    std::snprintf(hex, sizeof hex, " %02x", b);
    *os << hex;
  }
}

}  // namespace zn::platform
