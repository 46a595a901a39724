#pragma once
// Overwriting secrets (passwords, the readable password list of a backup) in memory before the
// memory is given back, so that they do not linger in freed blocks. The writes cannot be left out
// by the compiler as stores to memory that is about to be freed.

#include <cstdint>
#include <string>
#include <vector>

namespace zn::foundation {

void Wipe(std::u16string& text);
void Wipe(std::string& bytes);
void Wipe(std::vector<uint8_t>& bytes);

}  // namespace zn::foundation
