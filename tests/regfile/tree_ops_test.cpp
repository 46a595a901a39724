// Walking, copying and moving subtrees, typed writes and the remote root.
#include <gtest/gtest.h>

#include "foundation/RegistryHelpers.h"
#include "foundation/regfile/ERegistryException.h"
#include "foundation/regfile/RegCopyKey.h"
#include "regfile/MessageOf.h"
#include "regfile/RegFileFixture.h"

namespace zn::foundation {
namespace {

using namespace platform;
using test::RawValue;

// SetUp builds Tree with a default string and a binary, its child Kind with a DWORD, and Kind's
// empty child Leer.
class TreeOps : public test::RegFileTest {
 protected:
  void SetUp() override {
    test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnSrc\\Tree",
                      {{u"", RegString(u"oben")}, {u"bin", RegBinary({1, 2, 3})}});
    test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnSrc\\Tree\\Kind", {{u"n", RegDword(9)}});
    ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, u"Software\\ZnSrc\\Tree\\Kind\\Leer", kKeyAllAccess),
              nullptr);
    // The snapshot is taken after every write, so copy and move results can be compared against
    // exactly this tree.
    original_ = Tree(u"Software\\ZnSrc\\Tree");
  }

  test::RegTree original_;
};

// hasData stores only whether a pointer was passed, so the comparison does not depend on buffer
// addresses.
struct WalkCall {
  std::u16string key, name;
  uint32_t size, type;
  bool hasData;
  bool operator==(const WalkCall&) const = default;
};

TEST_P(TreeOps, WalkVisitsValuesThenSubkeysAndEmptyKeysOnce) {
  TExRegistry ex = Ex();
  ASSERT_TRUE(ex.OpenKey(u"Software\\ZnSrc", false));
  std::vector<WalkCall> calls;
  ex.Walk(false, [&](std::u16string_view key, std::u16string_view name, uint32_t size, const uint8_t* data,
                     uint32_t type) {
    calls.push_back({std::u16string(key), std::u16string(name), size, type, !!data});
  });
  // ZnSrc and Leer have no values, so each gets one call with an empty name, size 0 and kRegNone.
  // "oben" is 10 bytes: 4 UTF-16 units plus the NUL, 2 bytes each. Tree's values come before Kind,
  // so a key's values are visited before its subkeys.
  const std::vector<WalkCall> expected = {
      {u"Software\\ZnSrc", u"", 0, kRegNone, false},
      {u"Software\\ZnSrc\\Tree", u"", 10, kRegSz, false},
      {u"Software\\ZnSrc\\Tree", u"bin", 3, kRegBinary, false},
      {u"Software\\ZnSrc\\Tree\\Kind", u"n", 4, kRegDword, false},
      {u"Software\\ZnSrc\\Tree\\Kind\\Leer", u"", 0, kRegNone, false},
  };
  EXPECT_EQ(calls, expected);
}

TEST_P(TreeOps, WalkGoesOnAfterAValueItCannotHandle) {
  TExRegistry ex = Ex();
  ASSERT_TRUE(ex.OpenKey(u"Software\\ZnSrc\\Tree", false));
  std::vector<std::u16string> seen;
  ex.Walk(true,
          [&](std::u16string_view, std::u16string_view name, uint32_t size, const uint8_t* data, uint32_t) {
            EXPECT_TRUE(size == 0 || data != nullptr) << "values are required";
            // Throwing for the default value must not stop the walk: bin and Kind's n still
            // arrive.
            if (name.empty()) throw ERegistryException(u"nicht verwendbar");
            seen.emplace_back(name);
          });
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"bin", u"n"}));
}

TEST_P(TreeOps, WalkOfAMissingKeyCallsNothing) {
  TExRegistry ex = Ex();
  ex.SetRoot(RegRoot::LocalMachine);
  ASSERT_TRUE(ex.OpenKey(u"Software", true));
  // The key is deleted after it was opened, so Walk finds no key and must not call back even once.
  reg_.DeleteKey(RegRoot::LocalMachine, u"Software", kKeyAllAccess);
  int calls = 0;
  // The generic lambda accepts any argument list and only counts calls.
  ex.Walk(true, [&](auto...) { ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST_P(TreeOps, CopyKeepsTheSourceAndMoveRemovesIt) {
  // The copy runs first and leaves the source intact, so the move that follows still has a
  // complete Tree to take.
  for (bool move : {false, true}) {
    SCOPED_TRACE(move ? "move" : "copy");
    TExRegistry source = Ex(), dest = Ex();
    ASSERT_TRUE(source.OpenKey(u"Software\\ZnSrc", false));
    ASSERT_TRUE(dest.OpenKey(move ? u"Software\\ZnMoved" : u"Software\\ZnCopied", true));
    // Copies source's subkey Tree beneath dest's open key. With move set, the source subtree is
    // removed afterwards.
    dest.CopyKeyFromReg(u"Tree", source, move);
    EXPECT_EQ(Tree(move ? u"Software\\ZnMoved\\Tree" : u"Software\\ZnCopied\\Tree"), original_);
    EXPECT_EQ(Tree(u"Software\\ZnSrc\\Tree"), move ? test::RegTree{} : original_);
  }
  // The move removes only Tree, so its parent ZnSrc must still open.
  EXPECT_NE(reg_.OpenKey(RegRoot::CurrentUser, u"Software\\ZnSrc", kKeyRead), nullptr)
      << "only the named key moves";
}

TEST_P(TreeOps, CopiesBetweenRoots) {
  TExRegistry source = Ex(), dest = Ex();
  ASSERT_TRUE(source.OpenKey(u"Software\\ZnSrc", false));
  // The source stays on the current user while the destination switches to LocalMachine, so the
  // copy crosses roots.
  dest.SetRoot(RegRoot::LocalMachine);
  ASSERT_TRUE(dest.OpenKey(u"Software\\ZnSrc", true));
  dest.CopyKeyFromReg(u"Tree", source, false);
  EXPECT_EQ(test::ReadTree(reg_, RegRoot::LocalMachine, u"Software\\ZnSrc\\Tree"), original_);
}

// A key copied into itself would grow without end, and moved onto itself would lose its values.
TEST_P(TreeOps, RefusesToCopyOrMoveAKeyIntoItself) {
  struct Case {
    const char* label;
    std::u16string sourceKey, destKey;
  };
  // In each case the destination lies at or under Software\ZnSrc\Tree, the key being copied. The
  // third case spells the path in other letter case, so the inside check has to ignore case just
  // as registry names do.
  const Case cases[] = {
      {"onto itself", u"Software\\ZnSrc", u"Software\\ZnSrc"},
      {"below itself", u"Software\\ZnSrc", u"Software\\ZnSrc\\Tree"},
      {"case differs", u"Software\\ZnSrc", u"SOFTWARE\\znsrc\\tree\\KIND"},
  };
  for (const auto& c : cases) {
    for (bool move : {false, true}) {
      SCOPED_TRACE(c.label);
      TExRegistry source = Ex(), dest = Ex();
      ASSERT_TRUE(source.OpenKey(c.sourceKey, false));
      // The destination keys all exist from SetUp, so they open without being created.
      ASSERT_TRUE(dest.OpenKey(c.destKey, false));
      EXPECT_EQ(test::PrintToString(test::MessageOf([&] { dest.CopyKeyFromReg(u"Tree", source, move); })),
                "Unable to copy a key into itself: Software\\ZnSrc\\Tree");
      // The refusal comes before anything is written, for both copy and move.
      EXPECT_EQ(Tree(u"Software\\ZnSrc\\Tree"), original_);
    }
  }
}

TEST_P(TreeOps, AMissingSourceIsAnError) {
  TExRegistry source = Ex(), dest = Ex();
  ASSERT_TRUE(source.OpenKey(u"Software\\ZnSrc", false));
  ASSERT_TRUE(dest.OpenKey(u"Software\\ZnDest", true));
  // The message names the full source path, and no empty Fehlt key may be left at the destination.
  EXPECT_EQ(test::MessageOf([&] { dest.CopyKeyFromReg(u"Fehlt", source, false); }),
            u"Unable to open source Software\\ZnSrc\\Fehlt");
  EXPECT_EQ(reg_.OpenKey(RegRoot::CurrentUser, u"Software\\ZnDest\\Fehlt", kKeyRead), nullptr);
}

TEST_P(TreeOps, WriteTypedBinaryDataStoresAnyType) {
  TExRegistry ex = Ex();
  ASSERT_TRUE(ex.OpenKey(u"Software\\ZnTyped", true));
  const uint8_t bytes[] = {1, 0, 2};
  // 0x1234 is no standard type number, yet the bytes are stored under it unchanged. Size 0 with a
  // null pointer stores an empty REG_SZ.
  ex.WriteTypedBinaryData(u"Eigen", 0x1234, 3, bytes);
  ex.WriteTypedBinaryData(u"Leer", kRegSz, 0, nullptr);
  auto key = reg_.OpenKey(RegRoot::CurrentUser, u"Software\\ZnTyped", kKeyRead);
  EXPECT_EQ(key->ReadValue(u"Eigen"), RawValue(0x1234, {1, 0, 2}));
  EXPECT_EQ(key->ReadValue(u"Leer"), RawValue(kRegSz, {}));
}

TEST_P(TreeOps, RegCopyKeyHelperCopiesMovesAndNamesWhatIsMissing) {
  ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, u"Software\\ZnDst", kKeyAllAccess), nullptr);
  EXPECT_EQ(RegCopyKey(reg_, codePage_, kRootCurrentUser, u"Software\\ZnSrc", u"Software\\ZnDst", false, u"Tree"),
            kRegCopyDone);
  EXPECT_EQ(Tree(u"Software\\ZnDst\\Tree"), original_);
  EXPECT_EQ(Tree(u"Software\\ZnSrc\\Tree"), original_);
  EXPECT_EQ(RegCopyKey(reg_, codePage_, kRootCurrentUser, u"Software\\ZnSrc", u"Software\\ZnMoved", true, u"Tree"),
            kRegCopyDestinationMissing);
  ASSERT_NE(reg_.CreateKey(RegRoot::CurrentUser, u"Software\\ZnMoved", kKeyAllAccess), nullptr);
  EXPECT_EQ(RegCopyKey(reg_, codePage_, kRootCurrentUser, u"Software\\ZnSrc", u"Software\\ZnMoved", true, u"Tree"),
            kRegCopyDone);
  EXPECT_EQ(Tree(u"Software\\ZnMoved\\Tree"), original_);
  EXPECT_EQ(reg_.OpenKey(RegRoot::CurrentUser, u"Software\\ZnSrc\\Tree", kKeyRead), nullptr);
  // After the move the source is gone, so a copy from it reports the source as missing.
  EXPECT_EQ(RegCopyKey(reg_, codePage_, kRootCurrentUser, u"Software\\ZnSrc", u"Software\\ZnDst", false, u"Tree"),
            kRegCopySourceMissing);
  // Software\ZnDst\Tree exists under the current user, yet root number 7 still reports the source
  // missing, so the root number takes part in the lookup.
  EXPECT_EQ(RegCopyKey(reg_, codePage_, 7, u"Software\\ZnDst", u"Software\\ZnMoved", false, u"Tree"),
            kRegCopySourceMissing);
}

INSTANTIATE_TEST_SUITE_P(Adapters, TreeOps, testing::ValuesIn(test::RegistryFactories()), test::FactoryName);

// The in-memory registry stands in for keys that cannot be opened and for other machines.
class MemoryTreeOps : public testing::Test {
 protected:
  // Without a file system, only the string export and the ImportRegFile overload that takes bytes
  // are used here.
  TExRegistry Ex() { return TExRegistry(reg_, codePage_, nullptr); }
  MemoryRegistry reg_;
  Windows1252 codePage_;
};

TEST_F(MemoryTreeOps, KeysThatCannotBeOpenedAreLeftOutOfTheExport) {
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnDeny\\Offen", {{u"a", RegDword(1)}});
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnDeny\\Zu", {{u"b", RegDword(2)}});
  // Deny makes the key fail to open. The export then drops Zu entirely while still writing the
  // header of ZnDeny, which has no values.
  reg_.Deny(RegRoot::CurrentUser, u"Software\\ZnDeny\\Zu");
  TExRegistry ex = Ex();
  ASSERT_TRUE(ex.OpenKey(u"Software\\ZnDeny", false));
  std::string text;
  ex.ExportKey(text);
  EXPECT_EQ(text,
            "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\ZnDeny]\r\n"
            "\r\n[HKEY_CURRENT_USER\\Software\\ZnDeny\\Offen]\r\n\"a\"=dword:00000001\r\n\r\n");
}

TEST_F(MemoryTreeOps, CopyReportsADestinationThatCannotBeOpened) {
  test::WriteValues(reg_, RegRoot::CurrentUser, u"Software\\ZnSrc\\Tree", {{u"a", RegDword(1)}});
  // Only the destination subkey is denied, so the source opens and the failure comes when the
  // destination is opened.
  reg_.Deny(RegRoot::CurrentUser, u"Software\\ZnDest\\Tree");
  TExRegistry source = Ex(), dest = Ex();
  ASSERT_TRUE(source.OpenKey(u"Software\\ZnSrc", false));
  ASSERT_TRUE(dest.OpenKey(u"Software\\ZnDest", false));
  EXPECT_EQ(test::MessageOf([&] { dest.CopyKeyFromReg(u"Tree", source, true); }),
            u"Unable to open destination");
  EXPECT_NE(reg_.OpenKey(RegRoot::CurrentUser, u"Software\\ZnSrc\\Tree", kKeyRead), nullptr)
      << "a failed move deletes nothing";
}

TEST_F(MemoryTreeOps, RemoteRootReadsAndWritesTheOtherMachine) {
  // Machine gives a separate in-memory registry that stands for another computer.
  MemoryRegistry& server = reg_.Machine(u"SERVER1");
  test::WriteValues(server, RegRoot::LocalMachine, u"Software\\ZnRemote", {{u"dort", RegDword(7)}});
  TExRegistry ex = Ex();
  // The server is named in lower case while it was created as SERVER1, so the machine lookup
  // ignores case. Server() returns the name exactly as it was given.
  ex.SetRoot(RegRoot::LocalMachine, u"server1");
  EXPECT_EQ(ex.Server(), u"server1");
  ASSERT_TRUE(ex.OpenKey(u"Software\\ZnRemote", false));
  std::string text;
  ex.ExportKey(text);
  EXPECT_EQ(text,
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\ZnRemote]\r\n\"dort\"=dword:00000007\r\n\r\n");

  // Key lines of the import keep the connected machine, also when they name another root.
  ex.ImportRegFile(u"remote.reg",
                   "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Software\\ZnImported]\r\n\"a\"=dword:00000001\r\n"
                   "[HKEY_USERS\\S-1-5-21\\Software\\ZnImported]\r\n\"b\"=dword:00000002\r\n");
  EXPECT_NE(server.OpenKey(RegRoot::LocalMachine, u"Software\\ZnImported", kKeyRead), nullptr);
  EXPECT_NE(server.OpenKey(RegRoot::Users, u"S-1-5-21\\Software\\ZnImported", kKeyRead), nullptr);
  // The local registry must not receive the imported key.
  EXPECT_EQ(reg_.OpenKey(RegRoot::LocalMachine, u"Software\\ZnImported", kKeyRead), nullptr);
  EXPECT_EQ(ex.Server(), u"server1");

  // A copy between the machines.
  TExRegistry local = Ex();
  ASSERT_TRUE(local.OpenKey(u"Software", true));
  // ex is pointed at the remote LocalMachine again and reopened at Software, so the copy's source
  // is the server's Software\ZnRemote. local writes to the current user.
  ex.SetRoot(RegRoot::LocalMachine, u"server1");
  ASSERT_TRUE(ex.OpenKey(u"Software", false));
  local.CopyKeyFromReg(u"ZnRemote", ex, false);
  EXPECT_EQ(test::ReadTree(reg_, RegRoot::CurrentUser, u"Software\\ZnRemote"),
            test::ReadTree(server, RegRoot::LocalMachine, u"Software\\ZnRemote"));
}

TEST_F(MemoryTreeOps, AnUnreachableMachineKeepsTheRootAsItWas) {
  TExRegistry ex = Ex();
  ex.SetRoot(RegRoot::LocalMachine);
  EXPECT_EQ(test::MessageOf([&] { ex.SetRoot(RegRoot::Users, u"nirgendwo"); }),
            u"Unable to connect to the registry on nirgendwo (53)");
  EXPECT_EQ(ex.RootKey(), RegRoot::LocalMachine);
  EXPECT_EQ(ex.Server(), u"");
}

}  // namespace
}  // namespace zn::foundation
