// "&Testen": every entry of the shown backup is read and checked; each defective one is reported
// and the test goes on.
#include "app/viewer/BackupViewer.h"
#include "app/viewer/ViewerMessages.h"
#include "archive/ArchiveError.h"
#include "backup/OutcomeTexts.h"
#include "foundation/MessageBox.h"
#include "text/Format.h"
#include "text/Numbers.h"
#include "text/Visible.h"

namespace zn::app::viewer {
namespace {

class TestProgress : public archive::ArchiveEvents {
 public:
  TestProgress(platform::Prompter& prompter, ViewerView& view, ViewerViewState& state)
      : prompter_(prompter), view_(view), state_(state) {}

  bool failed = false;

  void OnFileStart(std::u16string_view name, uint64_t) override {
    current_ = name;
    state_.progressPosition = ++counter_;
    state_.progressText =
        text::Format(kTesting, {text::IntText(counter_), text::IntText(state_.progressMax)});
    view_.Refresh();
    view_.ProcessMessages();
  }
  bool OnProgress(const archive::Progress&) override {
    view_.ProcessMessages();
    return true;
  }
  archive::FailureAnswer OnFileFailure(const archive::ArchiveError&) override {
    foundation::ShowMessageBox(
        prompter_, text::Format(backup::kDefectiveEntry, {text::Visible(current_, text::kNameQuoteLimit)}),
        u"", foundation::kMsgError, foundation::kBtnOk);
    failed = true;
    return archive::FailureAnswer::Skip;
  }

 private:
  platform::Prompter& prompter_;
  ViewerView& view_;
  ViewerViewState& state_;
  std::u16string current_;
  int counter_ = 0;
};

bool HasEncryptedEntries(const archive::ZipReader& reader) {
  for (const archive::EntryInfo& entry : reader.Entries())
    if (entry.encrypted) return true;
  return false;
}

int FileCount(const archive::ZipReader& reader) {
  int files = 0;
  for (const archive::EntryInfo& entry : reader.Entries())
    if (!entry.folder) ++files;
  return files;
}

// Why an encrypted backup was not tested: the prompt was cancelled or the password was wrong.
std::u16string NotTestedMessage(PasswordAnswer answer) {
  const std::u16string why = answer == PasswordAnswer::Wrong
                                 ? archive::ErrorText(archive::ErrorCode::WrongPassword)
                                 : std::u16string(kNoPasswordGiven);
  return why + u" " + kNotTested;
}

}  // namespace

// An encrypted backup is tested with its password only: without it the entries could not be
// checked, and the success message would claim what was never read. The user is told why nothing
// was tested.
void BackupViewer::TestClick() {
  if (state_.selected < 0) return;
  state_.testing = true;
  state_.progressText = kPleaseWait;
  state_.progressPosition = 0;
  state_.progressMax = 0;
  view_.Refresh();
  TestProgress progress(platform_.prompter, view_, state_);
  bool checked = false;
  PasswordAnswer password = PasswordAnswer::Opens;
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(platform_), ArchivePath(), &progress);
    state_.progressMax = FileCount(reader);
    if (HasEncryptedEntries(reader)) password = view_.AskPassword(reader);
    if (password == PasswordAnswer::Opens) {
      reader.Test();
      checked = true;
    }
  } catch (const std::exception&) {
    Error(kArchiveDefect);
    progress.failed = true;
  }
  state_.testing = false;
  state_.progressPosition = 0;
  view_.Refresh();
  if (password != PasswordAnswer::Opens)
    foundation::ShowMessageBox(platform_.prompter, NotTestedMessage(password), u"", foundation::kMsgWarning,
                               foundation::kBtnOk);
  else if (checked && !progress.failed)
    foundation::ShowMessageBox(platform_.prompter, kAllSound, u"", foundation::kMsgInformation,
                               foundation::kBtnOk);
}

}  // namespace zn::app::viewer
