#pragma once
// The output side of our deflate encoder: collects literals and matches, and writes them as
// deflate blocks, each as a dynamic, fixed or stored block, whichever is smallest.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zn::archive {

class DeflateBlockWriter {
 public:
  // Symbols per block: enough for good codes, small enough to follow changes in the data.
  static constexpr size_t kBlockSymbols = 16383;

  // Starts a new output; what was written before is dropped.
  void Reset();

  void Literal(uint8_t byte) {
    litLen_[count_] = byte;
    dist_[count_++] = 0;
    ++litLenFrequency_[byte];
  }
  // length 3..258, distance 1..32768
  void Match(unsigned length, unsigned distance);
  bool Full() const { return count_ == kBlockSymbols; }

  // Writes the collected symbols as one block; input is the data they stand for (a stored block
  // copies it).
  void FlushBlock(const uint8_t* input, size_t inputSize, bool final);
  // An empty stored block: ends the output byte-aligned so that another deflate output can follow.
  void SyncFlush();
  // Pads the last byte after the final block.
  void Finish();

  const uint8_t* data() const { return out_.data(); }
  size_t size() const { return bytes_; }

 private:
  void Put(uint64_t value, unsigned bits) {
    pending_ |= value << pendingBits_;
    pendingBits_ += bits;
    if (pendingBits_ >= 32) {
      for (int i = 0; i < 4; ++i) out_[bytes_++] = static_cast<uint8_t>(pending_ >> (8 * i));
      pending_ >>= 32;
      pendingBits_ -= 32;
    }
  }
  void AlignToByte();
  void Reserve(size_t bytes);
  void WriteStored(const uint8_t* input, size_t size, bool final);
  void WriteSymbols(const uint8_t* litLenLengths, const uint16_t* litLenCodes, const uint8_t* distLengths,
                    const uint16_t* distCodes);
  void ClearSymbols();

  std::vector<uint8_t> out_;
  size_t bytes_ = 0;
  uint64_t pending_ = 0;
  unsigned pendingBits_ = 0;

  size_t count_ = 0;
  std::array<uint16_t, kBlockSymbols> litLen_;  // the byte, or the match length
  std::array<uint16_t, kBlockSymbols> dist_;    // 0 for a literal
  std::array<uint32_t, 286> litLenFrequency_{};
  std::array<uint32_t, 30> distFrequency_{};
};

}  // namespace zn::archive
