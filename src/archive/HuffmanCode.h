#pragma once
// Huffman codes for deflate's dynamic blocks: code lengths limited to a maximum, and the canonical
// codes that belong to them, bit-reversed because deflate sends a code's first bit in the lowest
// bit of the stream.

#include <cstddef>
#include <cstdint>

namespace zn::archive {

// Gives every symbol with a frequency a length of at most maxBits and every other symbol 0. At least
// two symbols always get a length (unused ones are added), so that the code is complete: some
// readers refuse incomplete codes.
void BuildCodeLengths(const uint32_t* frequencies, size_t count, unsigned maxBits, uint8_t* lengths);

void BuildCanonicalCodes(const uint8_t* lengths, size_t count, uint16_t* codes);

}  // namespace zn::archive
