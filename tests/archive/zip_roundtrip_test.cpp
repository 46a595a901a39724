// Archives written by the engine read back identically by the engine and, natively, by Info-ZIP
// unzip, Python's zipfile and 7-Zip; sizes at and around the buffer, block and AES boundaries.
#include <gtest/gtest.h>

#include <zlib.h>

#include <map>

#include "ArchiveTestSupport.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::archive::test {
namespace {

constexpr size_t kMiB = 1 << 20;
// The sizes sit at and one byte around 16, 32, 32768 and 1 MiB; 0 gives an empty entry, and the
// last two exceed 4 MiB, so they get segment tables.
const size_t kSizes[] = {0,          1,       15,      16,      17,       31,          32,
                         33,         4095,    32767,   32768,   32769,    65536 + 7,   kMiB - 1,
                         kMiB,       kMiB + 1, 2 * kMiB, 5 * kMiB + 3, 9 * kMiB + 17};

// For example, 17 becomes u"Größe\\17.bin": a subfolder with non-ASCII letters, so each reader
// must handle such names as well.
std::u16string EntryName(size_t size) { return u"Größe\\" + text::FromAscii(std::to_string(size)) + u".bin"; }

// The archive's path and the expected bytes under each entry name, for the readers to compare
// against.
struct Written {
  std::u16string path;
  std::map<std::u16string, std::string> content;
};

Written WriteSample(const Scratch& dir, std::u16string_view file, int level, const std::string& password) {
  TestPorts ports;
  Written w{dir / file, {}};
  WriterOptions options;
  options.level = level;
  options.password = password;
  ZipWriter writer(ports.ports(), w.path, options);
  writer.SetComment("[Zentrova]\r\nVersion=11.20\r\n");
  // The seed rises with each size, so entries of different sizes hold different data.
  uint32_t seed = 1;
  for (size_t size : kSizes) {
    std::string data = SampleData(size, seed++);
    writer.AddFromMemory(EntryName(size), data);
    w.content[EntryName(size)] = data;
  }
  writer.Close();
  return w;
}

void ExpectOwnReaderGivesBack(const Written& w, const std::string& password) {
  TestPorts ports;
  // Comment and Entries are read before SetPassword, so both must be available without the
  // password.
  ZipReader reader(ports.ports(), w.path);
  EXPECT_EQ(reader.Comment(), "[Zentrova]\r\nVersion=11.20\r\n");
  ASSERT_EQ(reader.Entries().size(), w.content.size());
  reader.SetPassword(password);
  // CheckPassword must pass with the empty password on plain archives too.
  EXPECT_TRUE(reader.CheckPassword());
  for (size_t i = 0; i < reader.Entries().size(); ++i) {
    const EntryInfo& e = reader.Entries()[i];
    ASSERT_TRUE(w.content.count(e.name)) << zn::test::PrintToString(e.name);
    EXPECT_EQ(e.encrypted, !password.empty());
    EXPECT_TRUE(reader.ReadToMemory(i) == w.content.at(e.name)) << zn::test::PrintToString(e.name);
  }
  OperationResult tested = reader.Test();
  EXPECT_TRUE(tested.ok());
  EXPECT_EQ(tested.done, w.content.size());
}

#ifndef _WIN32
// zlib's crc32 as an unsigned decimal string, the same form Python's zlib.crc32 prints.
std::string Crc(const std::string& data) {
  return std::to_string(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

void ExpectOutsideReadersAgree(const Written& w, const std::string& password, const Scratch& dir) {
  std::string archive = text::ToUtf8(w.path);
  // Empty for plain archives; otherwise the password is attached directly to -p.
  std::string p = password.empty() ? "" : " -p" + password;
  ToolResult sevenZip = RunTool("7zz t" + p + " " + Quote(archive));
  EXPECT_EQ(sevenZip.exitCode, 0) << sevenZip.output;
  EXPECT_NE(sevenZip.output.find("Everything is Ok"), std::string::npos) << sevenZip.output;
  EXPECT_EQ(sevenZip.output.find("WARNING"), std::string::npos) << sevenZip.output;
  std::string out = dir.Native(u"7z-out");
  ToolResult extracted = RunTool("7zz x -y" + p + " -o" + Quote(out) + " " + Quote(archive));
  ASSERT_EQ(extracted.exitCode, 0) << extracted.output;
  TestPorts ports;
  for (const auto& [name, data] : w.content) {
    std::string back;
    std::u16string slashed = name;
    // Stored names use backslashes; the extracted files are found with slashes.
    for (auto& c : slashed) c = c == u'\\' ? u'/' : c;
    ports.files().ReadAll(text::FromUtf8(out) + u"/" + slashed, back);
    EXPECT_TRUE(back == data) << "7-Zip gives back " << zn::test::PrintToString(name);
  }
  // The remaining readers get no password, so they are run only on plain archives.
  if (!password.empty()) return;
  ToolResult unzip = RunTool("unzip -t " + Quote(archive));
  EXPECT_EQ(unzip.exitCode, 0) << unzip.output;
  ToolResult python = RunTool(
      "python3 -c 'import sys,zipfile,zlib\nz=zipfile.ZipFile(sys.argv[1])\nprint(z.comment.decode())\n"
      "for i in z.infolist():\n  d=z.read(i)\n  print(i.filename, len(d), zlib.crc32(d))' " +
      Quote(archive));
  ASSERT_EQ(python.exitCode, 0) << python.output;
  for (const auto& [name, data] : w.content) {
    std::u16string slashed = name;
    for (auto& c : slashed) c = c == u'\\' ? u'/' : c;
    std::string line = text::ToUtf8(slashed) + " " + std::to_string(data.size()) + " " + Crc(data);
    EXPECT_NE(python.output.find(line), std::string::npos) << line << "\n" << python.output;
  }
}
#endif

struct Mode {
  int level;
  const char* password;
};

class RoundTrip : public ::testing::TestWithParam<Mode> {};

TEST_P(RoundTrip, EveryReaderGivesBackTheBytes) {
  Scratch dir;
  const Mode mode = GetParam();
  Written w = WriteSample(dir, u"probe.zip", mode.level, mode.password);
  EXPECT_FALSE(dir.Exists(u"probe.zip.part")) << "the temporary name is gone";
  ExpectOwnReaderGivesBack(w, mode.password);
#ifndef _WIN32
  ExpectOutsideReadersAgree(w, mode.password, dir);
#endif
}

// Levels 0, 1, 5 and 9 without a password, and levels 0 and 5 with one.
INSTANTIATE_TEST_SUITE_P(Modes, RoundTrip,
                         ::testing::Values(Mode{0, ""}, Mode{1, ""}, Mode{5, ""}, Mode{9, ""}, Mode{0, "geheim"},
                                           Mode{5, "geheim"}));

TEST(RoundTrip, LargeEntriesCarrySegmentTablesAndSmallOnesNot) {
  Scratch dir;
  Written w = WriteSample(dir, u"segments.zip", 5, "");
  TestPorts ports;
  ZipReader reader(ports.ports(), w.path);
  for (const auto& e : reader.Entries()) {
    // Above 4 MiB means only 5 MiB + 3 and 9 MiB + 17; an entry of exactly 2 MiB or 1 MiB has no
    // table.
    bool large = e.size > 4 * kMiB;
    EXPECT_EQ(e.segments.has_value(), large) << zn::test::PrintToString(e.name);
    if (large) {
      // Ceiling division gives one segment per started 4 MiB: 5 MiB + 3 needs 2 and 9 MiB + 17
      // needs 3.
      EXPECT_EQ(e.segments->compressedSizes.size(), (e.size + 4 * kMiB - 1) / (4 * kMiB));
    }
  }
}

TEST(RoundTrip, IncompressibleSmallEntriesAreStored) {
  Scratch dir;
  TestPorts ports;
  std::string noise;
  for (int i = 0; i < 5000; ++i) noise.push_back(static_cast<char>((i * 7919u) ^ (i >> 3) ^ (i * i)));
  {
    ZipWriter writer(ports.ports(), dir / u"n.zip", {});
    writer.AddFromMemory(u"noise.bin", SampleData(0) + std::string(1, '\x01') + noise);
    writer.Close();
  }
  ZipReader reader(ports.ports(), dir / u"n.zip");
  const EntryInfo& e = reader.Entries()[0];
  // The entry must not grow: its compressed size is at most its size, as when it is stored.
  EXPECT_LE(e.compressedSize, e.size);
}

// A one-entry archive around a deflate stream of another writer.
std::string ForeignArchive(const std::string& deflated, const std::string& data) {
  // Little-endian 16- and 32-bit fields; u32 is built from two u16 halves.
  auto u16 = [](uint32_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
  auto u32 = [&](uint32_t v) { return u16(v & 0xffff) + u16(v >> 16); };
  const std::string name = "a.bin";
  const uint32_t crc = static_cast<uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
  const std::string sizes = u32(crc) + u32(static_cast<uint32_t>(deflated.size())) +
                            u32(static_cast<uint32_t>(data.size())) + u16(static_cast<uint32_t>(name.size()));
  // Local header: signature, version 20, flags 0, method 8 (deflate), time and date 0, CRC, both
  // sizes, name length, extra length 0, name.
  const std::string local = u32(0x04034b50) + u16(20) + u16(0) + u16(8) + u32(0) + sizes + u16(0) + name;
  // Central record: the same fields plus version made by, comment length, start disk, internal
  // attributes, external attributes and local offset, all zero; the offset is 0 because the one
  // entry starts the file.
  const std::string central = u32(0x02014b50) + u16(20) + u16(20) + u16(0) + u16(8) + u32(0) + sizes +
                              u16(0) + u16(0) + u16(0) + u16(0) + u32(0) + u32(0) + name;
  // The central directory follows the single local header and its data directly.
  const uint32_t centralAt = static_cast<uint32_t>(local.size() + deflated.size());
  // End record: disks 0 and 0, one entry on this disk, one in total, central size, central offset,
  // no comment.
  return local + deflated + central + u32(0x06054b50) + u16(0) + u16(0) + u16(1) + u16(1) +
         u32(static_cast<uint32_t>(central.size())) + u32(centralAt) + u16(0);
}

std::string DeflatedZeros(size_t count) {
  z_stream z{};
  // windowBits -15 gives raw deflate without a zlib header; level 1, memLevel 8.
  deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  std::string zeros(count, '\0'), out(count + 1024, '\0');
  z.next_in = reinterpret_cast<Bytef*>(zeros.data());
  z.avail_in = static_cast<uInt>(zeros.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  // Z_FULL_FLUSH aligns the output to a byte without ending the stream, so stored blocks can
  // follow the prefix.
  deflate(&z, Z_FULL_FLUSH);
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  return out;
}

// The reader takes 256 KiB of input at a time into a 256 KiB output buffer. A stream in which one
// such input ends exactly where the output buffer is full again must read on, not fail.
TEST(RoundTrip, InputAndOutputBuffersEndingTogetherAreNoDefect) {
  constexpr size_t kChunk = 256 * 1024, kBlocks = 4;
  // Zeros first, then stored blocks: the first input ends where the output reaches 2 x kChunk.
  size_t zeros = kChunk + 5 * kBlocks;
  std::string prefix;
  for (;; ++zeros) {
    prefix = DeflatedZeros(zeros);
    if (zeros - prefix.size() - 5 * kBlocks == kChunk) break;
    // Stops the search if no zero count within 5000 bytes fits.
    ASSERT_LT(zeros, kChunk + 5000);
  }
  const std::string stored = SampleData(2 * kChunk - zeros, 7);
  std::string deflated = prefix;
  for (size_t b = 0, at = 0; b < kBlocks; ++b) {
    // Splits the rest evenly. stored is at most kChunk - 20 = 262124 bytes, so each n is at most
    // 65531 and fits the 16-bit LEN field.
    const size_t n = (stored.size() - at) / (kBlocks - b);
    // A stored block header: byte 0 (not final, type stored), then LEN and its complement NLEN,
    // both little-endian.
    deflated += std::string{'\0', static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(~n),
                            static_cast<char>(~n >> 8)} +
                stored.substr(at, n);
    at += n;
  }
  // The first 256 KiB input therefore ends right after the last stored block, where the output
  // reaches exactly 2 × kChunk.
  ASSERT_EQ(deflated.size(), kChunk);
  // An empty final stored block: BFINAL set, LEN 0, NLEN 0xffff.
  deflated += std::string("\x01\x00\x00\xff\xff", 5);
  const std::string data = std::string(zeros, '\0') + stored;

  Scratch dir;
  dir.Write(u"foreign.zip", ForeignArchive(deflated, data));
  TestPorts ports;
  ZipReader reader(ports.ports(), dir / u"foreign.zip");
  EXPECT_TRUE(reader.ReadToMemory(0) == data);
  EXPECT_TRUE(reader.Test().ok());
}

}  // namespace
}  // namespace zn::archive::test
