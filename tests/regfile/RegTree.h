#pragma once
// Whole registry subtrees for comparisons: every key below a path with its values, and small
// builders for fixtures.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace zn::test {

// Key path relative to the subtree ("" for its top) -> value name -> value.
using RegTree = std::map<std::u16string, std::map<std::u16string, platform::RegValue>>;

// Empty when the top key does not open.
RegTree ReadTree(platform::Registry& registry, platform::RegRoot root, const std::u16string& path);

// Creates the key and writes the values into it.
void WriteValues(platform::Registry& registry, platform::RegRoot root, const std::u16string& path,
                 const std::vector<platform::NamedRegValue>& values);

// Raw value data from a byte list.
platform::RegValue RawValue(uint32_t type, std::vector<uint8_t> bytes);
// n bytes that differ from their neighbours, for binary values.
std::vector<uint8_t> PatternBytes(size_t n);

}  // namespace zn::test

namespace zn::platform {
// Readable failure messages: "type 3: 01 02 ff".
void PrintTo(const RegValue& value, std::ostream* os);
}  // namespace zn::platform
