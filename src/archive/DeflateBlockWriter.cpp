/*
 * Encodes the literals and matches a compressor collects into deflate blocks. Literal and Match
 * append symbols and count their frequencies. FlushBlock builds Huffman lengths from the counts,
 * prices dynamic, fixed and stored encodings in bits, writes the cheapest and clears the counts.
 * SyncFlush or Finish ends the output. Bits go into a 64-bit accumulator that Put drains four
 * bytes at a time into out_ without bounds checks, so each writing path calls Reserve first.
 * CodeTables maps lengths and distances to deflate codes once, at static initialization.
 */
#include "archive/DeflateBlockWriter.h"

#include <algorithm>
#include <cstring>

#include "archive/HuffmanCode.h"

namespace zn::archive {
namespace {

constexpr unsigned kEndOfBlock = 256;
constexpr unsigned kMaxCodeBits = 15;
constexpr unsigned kMaxCodeLengthBits = 7;
constexpr size_t kMaxStored = 65535;

// Length code c is literal/length symbol 257 + c; a length is its base plus the value of its extra
// bits.
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                    33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block sends the lengths of the code-length code.
constexpr uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Lookup tables built once from the base and extra-bit tables, plus the fixed Huffman codes.
struct CodeTables {
  uint8_t lengthCode[259];    // by match length
  uint8_t distCodeNear[256];  // by distance - 1, for distances up to 256
  uint8_t distCodeFar[256];   // by (distance - 1) >> 7, for longer ones
  uint8_t fixedLitLenLengths[288];
  uint16_t fixedLitLenCodes[288];
  uint8_t fixedDistLengths[30];
  uint16_t fixedDistCodes[30];

  CodeTables() {
    for (unsigned code = 0; code < 29; ++code) {
      for (unsigned i = 0; i < (1u << kLengthExtra[code]) && kLengthBase[code] + i <= 258; ++i) {
        lengthCode[kLengthBase[code] + i] = static_cast<uint8_t>(code);
      }
    }
    // Code 27's five extra bits reach 227 + 31 = 258, so the loop leaves 258 on code 27; length
    // 258 has its own code 28.
    lengthCode[258] = 28;
    for (unsigned code = 0; code < 30; ++code) {
      for (unsigned i = 0; i < (1u << kDistExtra[code]); ++i) {
        // Distances up to 256 are indexed directly. Beyond that, every code covers whole groups of
        // 128 zero-based distances, so d >> 7 picks it. Example: distance 1025 gives d 1024, and
        // distCodeFar[8] is code 20 (base 1025, 9 extra bits).
        unsigned d = kDistBase[code] + i - 1;
        if (d < 256) {
          distCodeNear[d] = static_cast<uint8_t>(code);
        } else {
          distCodeFar[d >> 7] = static_cast<uint8_t>(code);
        }
      }
    }
    // The fixed literal/length lengths are 8 bits for 0-143, 9 for 144-255, 7 for 256-279 and 8
    // for 280-287; all distance codes are 5 bits.
    for (unsigned s = 0; s < 288; ++s) fixedLitLenLengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    std::fill(std::begin(fixedDistLengths), std::end(fixedDistLengths), 5);
    BuildCanonicalCodes(fixedLitLenLengths, 288, fixedLitLenCodes);
    BuildCanonicalCodes(fixedDistLengths, 30, fixedDistCodes);
  }
  unsigned DistCode(unsigned distance) const {
    return distance <= 256 ? distCodeNear[distance - 1] : distCodeFar[(distance - 1) >> 7];
  }
};

const CodeTables kTables;

// The code-length sequence of one tree as deflate sends it: lengths with runs folded into the
// repeat symbols 16 (previous length 3-6 times), 17 (3-10 zeros) and 18 (11-138 zeros).
struct LengthRun {
  uint8_t symbol;
  uint8_t extra;
};

// Each tree is folded on its own, so no run crosses into the other tree's lengths. Runs of one or
// two lengths stay as plain lengths. A nonzero run sends the length once, because 16 repeats the
// previous one. Examples: five 8s become 8, then 16 with extra 1 (four repeats). 150 zeros become
// 18 with extra 127 (138 zeros), then 18 with extra 1 (12 zeros).
void FoldLengths(const uint8_t* lengths, size_t count, std::vector<LengthRun>& runs) {
  for (size_t i = 0; i < count;) {
    const uint8_t length = lengths[i];
    size_t run = 1;
    while (i + run < count && lengths[i + run] == length) ++run;
    i += run;
    if (length == 0) {
      for (; run >= 11; run -= std::min<size_t>(run, 138)) {
        runs.push_back({18, static_cast<uint8_t>(std::min<size_t>(run, 138) - 11)});
      }
      if (run >= 3) {
        runs.push_back({17, static_cast<uint8_t>(run - 3)});
        run = 0;
      }
    } else {
      runs.push_back({length, 0});
      --run;
      for (; run >= 3; run -= std::min<size_t>(run, 6)) {
        runs.push_back({16, static_cast<uint8_t>(std::min<size_t>(run, 6) - 3)});
      }
    }
    for (; run > 0; --run) runs.push_back({length, 0});
  }
}

// Extra-bit widths of the repeat symbols; plain lengths 0-15 have none.
unsigned RepeatExtraBits(unsigned symbol) {
  return symbol == 16 ? 2 : symbol == 17 ? 3 : symbol == 18 ? 7 : 0;
}

}  // namespace

void DeflateBlockWriter::Reset() {
  bytes_ = 0;
  pending_ = 0;
  pendingBits_ = 0;
  ClearSymbols();
}

void DeflateBlockWriter::ClearSymbols() {
  count_ = 0;
  litLenFrequency_.fill(0);
  distFrequency_.fill(0);
}

// A nonzero distance is what marks an entry as a match for WriteSymbols.
void DeflateBlockWriter::Match(unsigned length, unsigned distance) {
  const CodeTables& t = kTables;
  litLen_[count_] = static_cast<uint16_t>(length);
  dist_[count_++] = static_cast<uint16_t>(distance);
  ++litLenFrequency_[257 + t.lengthCode[length]];
  ++distFrequency_[t.DistCode(distance)];
}

// Growing to at least double the size keeps repeated reservations amortized.
void DeflateBlockWriter::Reserve(size_t bytes) {
  // Put stores four bytes at a time, so a little more than the bits need.
  if (out_.size() < bytes_ + bytes + 16) out_.resize(std::max(bytes_ + bytes + 16, out_.size() * 2));
}

// Writes the pending bits as whole bytes, padding the last one with zero bits; for example, 11
// pending bits become two bytes.
void DeflateBlockWriter::AlignToByte() {
  while (pendingBits_ > 0) {
    out_[bytes_++] = static_cast<uint8_t>(pending_);
    pending_ >>= 8;
    pendingBits_ = pendingBits_ > 8 ? pendingBits_ - 8 : 0;
  }
  pending_ = 0;
}

void DeflateBlockWriter::WriteStored(const uint8_t* input, size_t size, bool final) {
  // Reserves the data plus five bytes per 65535-byte part and one more part, so an empty input
  // still fits.
  Reserve(size + (size / kMaxStored + 1) * 5 + 8);
  // A do/while, so that size 0 still writes one empty stored block, carrying the final bit when
  // asked.
  do {
    const size_t part = std::min(size, kMaxStored);
    Put((final && part == size) ? 1 : 0, 1);
    Put(0, 2);
    AlignToByte();
    // LEN and its ones' complement NLEN, both little-endian, follow the three header bits and byte
    // alignment.
    const uint8_t header[4] = {static_cast<uint8_t>(part), static_cast<uint8_t>(part >> 8),
                               static_cast<uint8_t>(~part), static_cast<uint8_t>(~part >> 8)};
    std::memcpy(out_.data() + bytes_, header, 4);
    if (part > 0) std::memcpy(out_.data() + bytes_ + 4, input, part);
    bytes_ += 4 + part;
    input += part;
    size -= part;
  } while (size > 0);
}

void DeflateBlockWriter::WriteSymbols(const uint8_t* litLenLengths, const uint16_t* litLenCodes,
                                      const uint8_t* distLengths, const uint16_t* distCodes) {
  const CodeTables& t = kTables;
  for (size_t i = 0; i < count_; ++i) {
    const unsigned value = litLen_[i];
    const unsigned distance = dist_[i];
    if (distance == 0) {
      Put(litLenCodes[value], litLenLengths[value]);
      continue;
    }
    const unsigned lc = t.lengthCode[value];
    // The code and its extra bits (length minus base) go out in one Put, with the extra bits above
    // the code bits. Example: length 20 is code 12 (symbol 269, base 19), with two extra bits
    // holding 1.
    Put(litLenCodes[257 + lc] | static_cast<uint64_t>(value - kLengthBase[lc]) << litLenLengths[257 + lc],
        litLenLengths[257 + lc] + kLengthExtra[lc]);
    const unsigned dc = t.DistCode(distance);
    Put(distCodes[dc] | static_cast<uint64_t>(distance - kDistBase[dc]) << distLengths[dc],
        distLengths[dc] + kDistExtra[dc]);
  }
  Put(litLenCodes[kEndOfBlock], litLenLengths[kEndOfBlock]);
}

void DeflateBlockWriter::FlushBlock(const uint8_t* input, size_t inputSize, bool final) {
  const CodeTables& t = kTables;
  // The end-of-block symbol is always sent once, so it is counted before the codes are built.
  ++litLenFrequency_[kEndOfBlock];

  uint8_t litLenLengths[286];
  uint16_t litLenCodes[286];
  uint8_t distLengths[30];
  uint16_t distCodes[30];
  BuildCodeLengths(litLenFrequency_.data(), 286, kMaxCodeBits, litLenLengths);
  BuildCodeLengths(distFrequency_.data(), 30, kMaxCodeBits, distLengths);
  size_t litLenCount = 286, distCount = 30;
  while (litLenCount > 257 && litLenLengths[litLenCount - 1] == 0) --litLenCount;
  while (distCount > 1 && distLengths[distCount - 1] == 0) --distCount;

  std::vector<LengthRun> runs;
  FoldLengths(litLenLengths, litLenCount, runs);
  FoldLengths(distLengths, distCount, runs);
  uint32_t runFrequency[19] = {};
  for (const LengthRun& run : runs) ++runFrequency[run.symbol];
  uint8_t runLengths[19];
  uint16_t runCodes[19];
  BuildCodeLengths(runFrequency, 19, kMaxCodeLengthBits, runLengths);
  size_t runCount = 19;
  while (runCount > 4 && runLengths[kCodeLengthOrder[runCount - 1]] == 0) --runCount;

  // Sizes in bits of the three ways to write the block.
  uint64_t extra = 0;
  for (unsigned c = 0; c < 29; ++c) extra += uint64_t{litLenFrequency_[257 + c]} * kLengthExtra[c];
  for (unsigned c = 0; c < 30; ++c) extra += uint64_t{distFrequency_[c]} * kDistExtra[c];
  // Both estimates start from 3 header bits and the extra bits, which cost the same either way.
  // Dynamic adds 14 bits of counts and 3 bits per code-length length sent.
  uint64_t dynamicBits = 3 + 14 + 3 * runCount + extra, fixedBits = 3 + extra;
  for (unsigned s = 0; s < 19; ++s)
    dynamicBits += uint64_t{runFrequency[s]} * (runLengths[s] + RepeatExtraBits(s));
  for (unsigned s = 0; s < 286; ++s) {
    dynamicBits += uint64_t{litLenFrequency_[s]} * litLenLengths[s];
    fixedBits += uint64_t{litLenFrequency_[s]} * t.fixedLitLenLengths[s];
  }
  for (unsigned s = 0; s < 30; ++s) {
    dynamicBits += uint64_t{distFrequency_[s]} * distLengths[s];
    fixedBits += uint64_t{distFrequency_[s]} * 5;
  }
  // Five header bytes per 65535-byte part, plus a byte for alignment. Example: 100000 bytes is 2
  // parts, giving (100000 + 10) * 8 + 8 = 800088 bits.
  const uint64_t storedBits = (inputSize + (inputSize / kMaxStored + 1) * 5) * 8 + 8;

  // On a tie, stored beats fixed, and fixed beats dynamic.
  if (storedBits <= std::min(dynamicBits, fixedBits)) {
    WriteStored(input, inputSize, final);
  } else if (fixedBits <= dynamicBits) {
    Reserve(fixedBits / 8 + 8);
    Put(final ? 1 : 0, 1);
    Put(1, 2);
    WriteSymbols(t.fixedLitLenLengths, t.fixedLitLenCodes, t.fixedDistLengths, t.fixedDistCodes);
  } else {
    Reserve(dynamicBits / 8 + 8);
    Put(final ? 1 : 0, 1);
    Put(2, 2);
    // The three counts are sent as offsets from their minimums: 257, 1 and 4.
    Put(litLenCount - 257, 5);
    Put(distCount - 1, 5);
    Put(runCount - 4, 4);
    for (size_t i = 0; i < runCount; ++i) Put(runLengths[kCodeLengthOrder[i]], 3);
    BuildCanonicalCodes(runLengths, 19, runCodes);
    for (const LengthRun& run : runs) {
      Put(runCodes[run.symbol], runLengths[run.symbol]);
      if (unsigned bits = RepeatExtraBits(run.symbol)) Put(run.extra, bits);
    }
    BuildCanonicalCodes(litLenLengths, 286, litLenCodes);
    BuildCanonicalCodes(distLengths, 30, distCodes);
    WriteSymbols(litLenLengths, litLenCodes, distLengths, distCodes);
  }
  // Only the symbols are cleared; out_ and the pending bits carry on into the next block.
  ClearSymbols();
}

// Three zero bits (not final, stored type), alignment, then LEN 0 and NLEN 0xFFFF. This empty
// stored block leaves the output on a byte boundary.
void DeflateBlockWriter::SyncFlush() {
  Reserve(8);
  Put(0, 3);
  AlignToByte();
  const uint8_t marker[4] = {0x00, 0x00, 0xFF, 0xFF};
  std::memcpy(out_.data() + bytes_, marker, 4);
  bytes_ += 4;
}

// Writes out the partial last byte; no block header is added.
void DeflateBlockWriter::Finish() {
  Reserve(8);
  AlignToByte();
}

}  // namespace zn::archive
