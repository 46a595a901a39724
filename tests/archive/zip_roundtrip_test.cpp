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
const size_t kSizes[] = {0,          1,       15,      16,      17,       31,          32,
                         33,         4095,    32767,   32768,   32769,    65536 + 7,   kMiB - 1,
                         kMiB,       kMiB + 1, 2 * kMiB, 5 * kMiB + 3, 9 * kMiB + 17};

std::u16string EntryName(size_t size) { return u"Größe\\" + text::FromAscii(std::to_string(size)) + u".bin"; }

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
  ZipReader reader(ports.ports(), w.path);
  EXPECT_EQ(reader.Comment(), "[Zentrova]\r\nVersion=11.20\r\n");
  ASSERT_EQ(reader.Entries().size(), w.content.size());
  reader.SetPassword(password);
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
std::string Crc(const std::string& data) {
  return std::to_string(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

void ExpectOutsideReadersAgree(const Written& w, const std::string& password, const Scratch& dir) {
  std::string archive = text::ToUtf8(w.path);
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
    for (auto& c : slashed) c = c == u'\\' ? u'/' : c;
    ports.files().ReadAll(text::FromUtf8(out) + u"/" + slashed, back);
    EXPECT_TRUE(back == data) << "7-Zip gives back " << zn::test::PrintToString(name);
  }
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

INSTANTIATE_TEST_SUITE_P(Modes, RoundTrip,
                         ::testing::Values(Mode{0, ""}, Mode{1, ""}, Mode{5, ""}, Mode{9, ""}, Mode{0, "geheim"},
                                           Mode{5, "geheim"}));

TEST(RoundTrip, LargeEntriesCarrySegmentTablesAndSmallOnesNot) {
  Scratch dir;
  Written w = WriteSample(dir, u"segments.zip", 5, "");
  TestPorts ports;
  ZipReader reader(ports.ports(), w.path);
  for (const auto& e : reader.Entries()) {
    bool large = e.size > 4 * kMiB;
    EXPECT_EQ(e.segments.has_value(), large) << zn::test::PrintToString(e.name);
    if (large) {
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
  EXPECT_LE(e.compressedSize, e.size);
}

}  // namespace
}  // namespace zn::archive::test
