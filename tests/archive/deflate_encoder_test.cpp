// Our deflate compressor against zlib's inflate: every level on data that exercises literals, the
// longest and farthest matches, stored, fixed and dynamic blocks and the block limit; blocks primed
// with a dictionary and joined after a sync flush; Huffman codes limited in length and complete.
#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "ArchiveTestSupport.h"
#include "archive/BlockDeflater.h"
#include "archive/HuffmanCode.h"

namespace zn::archive::test {
namespace {

// Inflates a raw deflate stream; the stream must end exactly after its final block.
std::string Inflate(const std::vector<uint8_t>& stream, const std::string& dictionary = {}) {
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
  if (!dictionary.empty()) {
    inflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary.data()),
                         static_cast<uInt>(dictionary.size()));
  }
  std::string out;
  std::vector<uint8_t> buffer(1 << 16);
  z.next_in = const_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = buffer.data();
    z.avail_out = static_cast<uInt>(buffer.size());
    rc = inflate(&z, Z_NO_FLUSH);
    out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - z.avail_out);
    if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
  }
  EXPECT_EQ(rc, Z_STREAM_END) << z.msg;
  EXPECT_EQ(z.avail_in, 0u) << "bytes after the final block";
  inflateEnd(&z);
  return out;
}

std::vector<uint8_t> Compress(int level, const std::string& data, const std::string& dictionary = {},
                              bool last = true) {
  BlockDeflater deflater(level);
  std::vector<uint8_t> out;
  deflater.Compress(reinterpret_cast<const uint8_t*>(data.data()), data.size(), dictionary, last, out);
  return out;
}

std::string Random(size_t size, uint32_t seed) {
  std::mt19937 rng(seed);
  std::string out(size, '\0');
  for (char& c : out) c = static_cast<char>(rng());
  return out;
}

struct Sample {
  const char* what;
  std::string data;
};

std::vector<Sample> Samples() {
  std::string allBytes;
  for (int i = 0; i < 256; ++i) allBytes.push_back(static_cast<char>(i));
  std::string far = Random(32767, 7);
  far += far.substr(0, 5000);
  return {
      {"empty", ""},
      {"one byte", "x"},
      {"three bytes", "abc"},
      {"four equal bytes", "aaaa"},
      {"one byte longer than the longest match", std::string(259, 'z')},
      {"a long run (longest matches at distance 1)", std::string(300000, '\0')},
      {"every byte value", allBytes + allBytes + allBytes},
      {"incompressible, more than one stored block", Random(200000, 1)},
      {"words and noise (many dynamic blocks)", SampleData(3 << 20, 2)},
      {"a match at the farthest distance", far},
      {"text ending in a short tail", SampleData(70001, 3) + "ab"},
  };
}

TEST(DeflateEncoderTest, EveryLevelInflatesBackToItsInput) {
  for (const Sample& sample : Samples()) {
    for (int level = 1; level <= 9; ++level) {
      SCOPED_TRACE(std::string(sample.what) + ", level " + std::to_string(level));
      std::vector<uint8_t> packed = Compress(level, sample.data);
      EXPECT_EQ(Inflate(packed), sample.data);
      // Never more than a stored block's header per block above the data itself.
      EXPECT_LE(packed.size(),
                sample.data.size() + (sample.data.size() / DeflateBlockWriter::kBlockSymbols + 1) * 5 + 8);
    }
  }
}

// Random bytes repeated 32767 bytes later: only the farthest match deflate allows us finds them.
TEST(DeflateEncoderTest, FindsMatchesAtTheEdgeOfTheWindow) {
  std::string data = Random(32767, 7);
  data += data.substr(0, 5000);
  EXPECT_LT(Compress(5, data).size(), 32767u + 100);
}

// Three-byte words, each followed by a random byte: only three-byte matches repeat. From level 6 on
// they are taken.
TEST(DeflateEncoderTest, HigherLevelsTakeThreeByteMatches) {
  std::mt19937 rng(31);
  std::string data;
  while (data.size() < 100000) {
    const unsigned word = rng() % 16;
    data += {static_cast<char>('a' + word), static_cast<char>('A' + word), static_cast<char>('0' + word),
             static_cast<char>(rng())};
  }
  const std::vector<uint8_t> level5 = Compress(5, data), level6 = Compress(6, data);
  EXPECT_EQ(Inflate(level6), data);
  EXPECT_LT(level6.size(), level5.size() * 0.95) << level5.size() << " bytes at level 5";
}

TEST(DeflateEncoderTest, CompressesAboutAsWellAsZlibAtTheSameLevel) {
  const std::string data = SampleData(2 << 20, 5);
  for (int level : {1, 5, 9}) {
    uLongf zlibSize = compressBound(static_cast<uLong>(data.size()));
    std::vector<Bytef> zlibOut(zlibSize);
    ASSERT_EQ(compress2(zlibOut.data(), &zlibSize, reinterpret_cast<const Bytef*>(data.data()),
                        static_cast<uLong>(data.size()), level),
              Z_OK);
    EXPECT_LT(Compress(level, data).size(), zlibSize * 1.02) << "level " << level;
  }
}

// Blocks compressed separately, each primed with the 32 KiB before it, join into one stream.
TEST(DeflateEncoderTest, PrimedBlocksJoinIntoOneStream) {
  const std::string data = SampleData(300000, 11) + std::string(70000, 'q') + Random(40000, 12);
  const size_t cuts[] = {0, 1, 32768, 100000, 100001, 250000, data.size()};
  for (int level : {1, 4, 9}) {
    SCOPED_TRACE("level " + std::to_string(level));
    BlockDeflater deflater(level);
    std::vector<uint8_t> stream;
    for (size_t i = 0; i + 1 < std::size(cuts); ++i) {
      const size_t from = cuts[i], to = cuts[i + 1];
      const size_t keep = std::min<size_t>(from, 32768);
      const bool last = i + 2 == std::size(cuts);
      const size_t before = stream.size();
      deflater.Compress(reinterpret_cast<const uint8_t*>(data.data()) + from, to - from,
                        std::string_view(data).substr(from - keep, keep), last, stream);
      if (!last) {
        ASSERT_GE(stream.size(), before + 4);
        EXPECT_EQ(std::vector<uint8_t>(stream.end() - 4, stream.end()),
                  (std::vector<uint8_t>{0, 0, 0xFF, 0xFF}))
            << "a block ends with a sync flush";
      }
    }
    EXPECT_EQ(Inflate(stream), data);
  }
}

TEST(DeflateEncoderTest, TheDictionaryIsUsedForMatches) {
  const std::string dictionary = Random(32768, 21);
  const std::string block = dictionary.substr(1000, 20000);
  std::vector<uint8_t> primed = Compress(5, block, dictionary);
  EXPECT_LT(primed.size(), 200u);
  EXPECT_EQ(Inflate(primed, dictionary), block);
  // A longer dictionary is cut to the window deflate can reach.
  const std::string longer = Random(50000, 22) + dictionary;
  EXPECT_EQ(Inflate(Compress(5, block, longer), dictionary), block);
}

// The Kraft sum of a complete code is exactly 1 (in units of 2^-15).
uint64_t KraftSum(const uint8_t* lengths, size_t count) {
  uint64_t sum = 0;
  for (size_t s = 0; s < count; ++s) {
    if (lengths[s] > 0) sum += uint64_t{1} << (15 - lengths[s]);
  }
  return sum;
}

TEST(HuffmanCodeTest, LengthsStayWithinTheLimitAndTheCodeIsComplete) {
  struct Case {
    const char* what;
    std::vector<uint32_t> frequencies;
    unsigned maxBits;
  } cases[] = {
      {"one used symbol", {0, 0, 9, 0}, 15},
      {"no used symbol", {0, 0, 0}, 7},
      {"two symbols", {5, 0, 1}, 15},
      {"Fibonacci weights (a 29-deep tree unlimited)", {}, 15},
      {"Fibonacci weights for the code-length code", {}, 7},
  };
  for (int c = 3; c <= 4; ++c) {
    uint32_t a = 1, b = 1;
    for (int i = 0; i < 30; ++i) {
      cases[c].frequencies.push_back(a);
      uint32_t next = a + b;
      a = b;
      b = next;
    }
    if (cases[c].maxBits == 7) cases[c].frequencies.resize(19);
  }
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::vector<uint8_t> lengths(test.frequencies.size());
    BuildCodeLengths(test.frequencies.data(), test.frequencies.size(), test.maxBits, lengths.data());
    size_t used = 0;
    for (size_t s = 0; s < lengths.size(); ++s) {
      EXPECT_LE(lengths[s], test.maxBits);
      EXPECT_TRUE(test.frequencies[s] == 0 || lengths[s] > 0) << "symbol " << s;
      used += lengths[s] > 0;
    }
    EXPECT_GE(used, 2u);
    EXPECT_EQ(KraftSum(lengths.data(), lengths.size()), uint64_t{1} << 15);
  }
}

TEST(HuffmanCodeTest, CanonicalCodesFollowTheOrderOfLengthsAndSymbols) {
  // The example of the deflate format description: lengths (3,3,3,3,3,2,4,4) give
  // 010 011 100 101 110 00 1110 1111, sent first bit first (so stored reversed).
  const uint8_t lengths[8] = {3, 3, 3, 3, 3, 2, 4, 4};
  uint16_t codes[8];
  BuildCanonicalCodes(lengths, 8, codes);
  const uint16_t expected[8] = {0b010, 0b110, 0b001, 0b101, 0b011, 0b00, 0b0111, 0b1111};
  for (int s = 0; s < 8; ++s) EXPECT_EQ(codes[s], expected[s]) << "symbol " << s;
}

}  // namespace
}  // namespace zn::archive::test
