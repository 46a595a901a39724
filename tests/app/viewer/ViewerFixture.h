#pragma once
// The backup viewer over the in-memory platform: a backup folder D:\Sicherungen\ with archives
// written by the product's own writer and comment, and a window that records what the viewer
// asks of it.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/viewer/BackupViewer.h"
#include "backup/ArchiveMetadata.h"
#include "support/FakePlatform.h"

namespace zn::app::viewer {

inline constexpr char16_t kFolder[] = u"D:\\Sicherungen\\";
inline constexpr uint64_t kDecember1 = 134405928000000000ull;  // 01.12.2026, 10:00:00 UTC
inline constexpr uint64_t kDecember5 = 134409330000000000ull;  // 05.12.2026, 08:30:00 UTC
inline constexpr int kWindows10 = 11;

inline void PrintTo(const DataFileRow& row, std::ostream* out) {
  *out << std::string(row.name.begin(), row.name.end()) << "|"
       << std::string(row.size.begin(), row.size.end());
}

class RecordingView : public ViewerView {
 public:
  platform::CodePage* codePage = nullptr;
  int refreshes = 0;
  int focusList = 0;
  std::deque<std::optional<std::u16string>> folderAnswers;
  std::deque<std::optional<std::u16string>> passwords;  // nullopt: the prompt is cancelled
  int passwordPrompts = 0;
  std::vector<std::u16string> progressTexts;  // as each refresh during a test shows them
  const ViewerViewState* state = nullptr;

  void Refresh() override {
    ++refreshes;
    if (state && state->testing) progressTexts.push_back(state->progressText);
  }
  void ProcessMessages() override {}
  void FocusList() override { ++focusList; }
  std::optional<std::u16string> AskFolder(std::u16string_view, std::u16string_view) override {
    if (folderAnswers.empty()) return std::nullopt;
    auto answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
  }
  PasswordAnswer AskPassword(archive::ZipReader& reader) override {
    ++passwordPrompts;
    if (passwords.empty() || !passwords.front()) {
      if (!passwords.empty()) passwords.pop_front();
      return PasswordAnswer::Cancelled;
    }
    reader.SetPassword(codePage->Encode(*passwords.front()));
    passwords.pop_front();
    return reader.CheckPassword() ? PasswordAnswer::Opens : PasswordAnswer::Wrong;
  }
};

// One backup as the backup run leaves it.
struct BackupSpec {
  uint64_t date = kDecember1;
  std::string password;
  uint64_t volumeSize = 0;
  int level = 5;
  bool log = true;
  backup::CommentInput comment = StandardComment();
  std::optional<std::string> commentBytes;  // replaces the built comment
  std::vector<std::pair<std::u16string, std::string>> entries = StandardEntries();

  // Stored in volumes of 256 KiB, with a fourth data file that makes it four volumes.
  static BackupSpec Split();
  static backup::CommentInput StandardComment();
  static std::vector<std::pair<std::u16string, std::string>> StandardEntries();
};

struct ViewerFixture {
  test::FakePlatform fake;
  RecordingView view;
  std::unique_ptr<BackupViewer> viewer;

  ViewerFixture();
  // Writes kFolder + name + ".zentrova" (and its volumes and log); returns the archive's path.
  std::u16string WriteBackup(const std::u16string& name, const BackupSpec& spec = {});
  // Opened as the main window opens it: constructed, shown, then the posted fill.
  BackupViewer& Open(std::u16string fileToShow = {});
  const ViewerViewState& State() const { return viewer->State(); }
  std::vector<std::u16string> Messages() const;
};

}  // namespace zn::app::viewer
