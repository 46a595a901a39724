// Archives made to harm the reader: central records that share or overlap local entries, names
// that differ between the headers, a segment table that does not fit its data, names that occur
// twice. Each is refused (or read correctly) without inflating more than the archive holds.
#include <gtest/gtest.h>

#include <functional>

#include "ArchiveTestSupport.h"
#include "CentralRecords.h"
#include "archive/SegmentTable.h"
#include "archive/ZipFormat.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::archive::test {
namespace {

// Writes the entries from memory at the given level into a scratch archive and returns its bytes,
// so callers can take them apart and join them again.
std::string Written(const std::vector<std::pair<std::u16string, std::string>>& entries, int level = 5) {
  Scratch dir;
  TestPorts ports;
  WriterOptions options;
  options.level = level;
  ZipWriter writer(ports.ports(), dir / u"w.zip", options);
  for (const auto& [name, data] : entries) writer.AddFromMemory(name, data);
  writer.Close();
  return dir.Read(u"w.zip");
}

// Replaces the last three characters of base with n as three digits: for n = 7,
// to_string(1007).substr(1) gives "007", and "big.bin" becomes "big.007". n must stay below 1000,
// or names repeat; n = 1000 also yields "000".
std::string Numbered(const std::string& base, int n) {
  std::string digits = std::to_string(1000 + n).substr(1);
  return base.substr(0, base.size() - digits.size()) + digits;
}

// One large entry of zeros that many central records claim.
std::string OverlapBomb(int copies, bool sameName) {
  // 32 MiB of zeros at level 9 shrink to a small stream, so each extra central record that points
  // at it would claim 32 MiB of output.
  TakenApart parts = TakenApart::Of(Written({{u"big.bin", std::string(32 << 20, '\0')}}, 9));
  CentralRecord original = parts.records[0];
  // Each added record copies the original, local offset included. With sameName false each copy
  // gets its own name, from big.001 up.
  for (int i = 1; i < copies; ++i) {
    parts.records.push_back(original);
    if (!sameName) parts.records.back().name = Numbered(original.name, i);
  }
  return parts.Joined();
}

// b.txt lies inside the stored data of a.bin: its local header is sound, but a.bin runs over it.
std::string HeaderInsideData() {
  // Level 0 stores bytes unchanged, so the local header and data of b.txt appear verbatim inside
  // the data of a.bin.
  TakenApart inner = TakenApart::Of(Written({{u"b.txt", "inneres"}}, 0));
  std::string outer = Written({{u"a.bin", inner.entries}}, 0);
  TakenApart parts = TakenApart::Of(outer);
  CentralRecord b = inner.records[0];
  // a.bin's data starts right after its local header at offset 0, and inner.entries begins with
  // b.txt's local header, so b.txt's header sits at LocalHeaderSize(outer, 0).
  b.SetLocalOffset(static_cast<uint32_t>(LocalHeaderSize(outer, 0)));
  parts.records.push_back(b);
  return parts.Joined();
}

// The central directory names the entry otherwise than its local header.
std::string RenamedInCentral() {
  TakenApart parts = TakenApart::Of(Written({{u"a.txt", "aaa"}, {u"b.txt", "bbb"}}));
  // records[1] is b.txt; its central name now reads x.txt while its local header still says b.txt.
  parts.records[1].name = "x.txt";
  return parts.Joined();
}

struct HostileCase {
  const char* what;
  std::function<std::string()> make;
  size_t sound;                         // entries that still test sound
  std::vector<std::u16string> refused;  // the names of the entries refused as damaged, in order
};

TEST(Hostile, EntriesThatShareOrOverlapTheirBytesAreRefusedBeforeInflating) {
  std::vector<std::u16string> copies;
  // The expected names for the renamed copies, big.001 to big.199, in the order the records were
  // added.
  for (int i = 1; i < 200; ++i) copies.push_back(text::FromAscii(Numbered("big.bin", i)));
  // Exactly one entry stays sound in each case: the first bomb record, b.txt inside a.bin, and
  // a.txt beside the renamed entry.
  const HostileCase cases[] = {
      {"200 records of one local entry", [] { return OverlapBomb(200, true); }, 1,
       std::vector<std::u16string>(199, u"big.bin")},
      {"200 records of one local entry under other names", [] { return OverlapBomb(200, false); }, 1, copies},
      {"a local header inside the data of another entry", HeaderInsideData, 1, {u"a.bin"}},
      {"a central name that differs from the local one", RenamedInCentral, 1, {u"x.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch dir;
    TestPorts ports;
    dir.Write(u"hostile.zip", c.make());
    RecordingEvents events;
    // With skipAll the reader goes on past each refused entry and collects the failures, instead
    // of stopping at the first.
    events.skipAll = true;
    ZipReader reader(ports.ports(), dir / u"hostile.zip", &events);
    OperationResult tested = reader.Test();
    EXPECT_EQ(tested.done, c.sound) << "each byte of the archive is inflated for one entry only";
    // Asserting the count first keeps the indexing in the loop within range.
    ASSERT_EQ(tested.failures.size(), c.refused.size());
    for (size_t i = 0; i < c.refused.size(); ++i) {
      EXPECT_EQ(tested.failures[i].code(), ErrorCode::Corrupt);
      EXPECT_EQ(tested.failures[i].fileName(), c.refused[i]);
    }
    // Extraction must refuse the same entries that Test refused.
    OperationResult extracted = ExtractTo(reader, dir / u"out");
    EXPECT_EQ(extracted.done, c.sound);
    EXPECT_EQ(extracted.failures.size(), c.refused.size());
  }
}

TEST(Hostile, TheSoundEntryOfAnOverlapStillReadsBack) {
  Scratch dir;
  TestPorts ports;
  dir.Write(u"inside.zip", HeaderInsideData());
  ZipReader reader(ports.ports(), dir / u"inside.zip");
  ASSERT_EQ(reader.Entries().size(), 2u);
  // b.txt has its own sound local header and data, so it reads back even though a.bin's range
  // covers it.
  EXPECT_EQ(reader.ReadToMemory(1), "inneres");
  try {
    reader.ReadToMemory(0);
    ADD_FAILURE() << "a.bin runs into the header of b.txt";
  } catch (const ArchiveError& e) {
    EXPECT_EQ(e.code(), ErrorCode::Corrupt);
    // The message names the entry in parentheses after the text.
    EXPECT_EQ(Describe(e), u"Das Archiv ist beschädigt. (a.bin)");
  }
}

// Our segment table is only a hint: when its parts are shifted (yet add up) the data is still sound,
// as every other reader finds.
TEST(Hostile, ASegmentTableThatDoesNotFitTheDataFallsBackToOneInflate) {
  const std::string data = SampleData(9 << 20, 3);
  const std::string sound = Written({{u"gross.bin", data}});
  const int64_t shifts[] = {1, -1, 1000, 70000};
  for (int64_t shift : shifts) {
    SCOPED_TRACE(shift);
    TakenApart parts = TakenApart::Of(sound);
    CentralRecord& record = parts.records[0];
    TestPorts ports;
    {
      Scratch probe;
      probe.Write(u"p.zip", sound);
      ZipReader reader(ports.ports(), probe / u"p.zip");
      const EntryInfo& e = reader.Entries()[0];
      ASSERT_TRUE(e.segments.has_value());
      SegmentTable table = *e.segments;
      ASSERT_GE(table.compressedSizes.size(), 3u);
      // Moving shift bytes from the second segment to the first keeps the sum. For a shift of
      // 1000, the first grows by 1000 and the second shrinks by 1000, so Decode still accepts the
      // table against the entry's sizes.
      table.compressedSizes[0] += shift;
      table.compressedSizes[1] -= shift;
      ASSERT_TRUE(SegmentTable::Decode(table.Encode(), e.size, e.compressedSize).has_value())
          << "the shifted table still adds up";
      // record is a reference into parts.records, so Joined below writes the shifted table into
      // the rebuilt archive.
      record.SetExtra(zip::kExtraSegments, table.Encode());
    }
    Scratch dir;
    dir.Write(u"shifted.zip", parts.Joined());
    ZipReader reader(ports.ports(), dir / u"shifted.zip", nullptr, 3);
    OperationResult tested = reader.Test();
    // The first failure is described only when the test failed, so an empty failures list is never
    // indexed.
    EXPECT_TRUE(tested.ok()) << (tested.ok() ? "" : zn::test::PrintToString(Describe(tested.failures[0])));
    EXPECT_TRUE(ExtractTo(reader, dir / u"out").ok());
    EXPECT_TRUE(dir.Read(u"out\\gross.bin") == data);
#ifndef _WIN32
    ToolResult unzip = RunTool("unzip -t " + Quote(dir.Native(u"shifted.zip")));
    EXPECT_EQ(unzip.exitCode, 0) << "other readers skip the field: " << unzip.output;
#endif
  }
}

TEST(Hostile, ASegmentTableOverDamagedDataStillFindsTheDamage) {
  const std::string data = SampleData(9 << 20, 4);
  std::string bytes = Written({{u"gross.bin", data}});
  // The entry's data fills almost the whole archive, so the byte at the local header size plus
  // half the archive length lies inside it. XOR 0x55 changes four of its bits.
  bytes[LocalHeaderSize(bytes, 0) + bytes.size() / 2] ^= 0x55;
  Scratch dir;
  TestPorts ports;
  dir.Write(u"damaged.zip", bytes);
  RecordingEvents events;
  events.skipAll = true;
  ZipReader reader(ports.ports(), dir / u"damaged.zip", &events, 3);
  OperationResult tested = reader.Test();
  // Reading by segments on three threads must still report the damage exactly once.
  ASSERT_EQ(tested.failures.size(), 1u);
  EXPECT_EQ(tested.failures[0].fileName(), u"gross.bin");
}

TEST(Hostile, NamesThatOccurTwiceNeverOverwriteWhatTheRunExtracted) {
  Scratch dir;
  TestPorts ports;
  dir.Write(
      u"dup.zip",
      Written(
          {{u"dup.txt", "erste"}, {u"dup.txt", "zweite"}, {u"DUP.TXT", "dritte"}, {u"sub\\ok.txt", "ok"}}));
  // This file comes from an earlier run; the first dup.txt of this run may replace it.
  dir.Write(u"out\\dup.txt", "vorher");
  RecordingEvents events;
  events.skipAll = true;
  ZipReader reader(ports.ports(), dir / u"dup.zip", &events);
  ExtractOptions options;
  options.baseFolder = dir / u"out";
  OperationResult result = reader.Extract(options);
  // Only the first dup.txt and sub\ok.txt are written; the two later names that collide are
  // refused in archive order.
  EXPECT_EQ(result.done, 2u);
  ASSERT_EQ(result.failures.size(), 2u);
  EXPECT_EQ(result.failures[0].code(), ErrorCode::DuplicateName);
  EXPECT_EQ(result.failures[0].fileName(), u"dup.txt");
  EXPECT_EQ(result.failures[1].code(), ErrorCode::DuplicateName);
  EXPECT_EQ(result.failures[1].fileName(), u"DUP.TXT");
  EXPECT_EQ(dir.Read(u"out\\dup.txt"), "erste")
      << "the file of an earlier run is replaced, this run's is kept";
  // A hook that maps two names onto one file meets the same rule.
  ExtractOptions flat = options;
  flat.baseFolder = dir / u"flat";
  // The hook maps all four entries onto eins.txt, so the first is written and the other three are
  // refused as duplicates.
  flat.createFolders = false;
  flat.nameHook = [](const EntryInfo&, ExtractTarget& target) {
    target.relative = u"eins.txt";
    return true;
  };
  OperationResult mapped = reader.Extract(flat);
  EXPECT_EQ(mapped.done, 1u);
  EXPECT_EQ(mapped.failures.size(), 3u);
  EXPECT_EQ(dir.Read(u"flat\\eins.txt"), "erste");
}

}  // namespace
}  // namespace zn::archive::test
