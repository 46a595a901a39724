/*
 * Shared fixture for the preferences editor tests. RecordingPrefsView appends every page shown and
 * every field focused, so tests can compare the whole sequence after a call. PrefsFixture owns the
 * fake platform, a settings store over it, a recording launcher and a counter of Outlook version
 * choices. Editor builds a PrefsEditor over all of these, and Loaded also calls Load so the values
 * come from the store.
 */
#pragma once
// The preferences editor over the in-memory platform, with a view that records pages and focus.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/prefs/PrefsEditor.h"
#include "foundation/SettingsStore.h"
#include "support/FakePlatform.h"
#include "support/FakeShellLauncher.h"

namespace zn::app::prefs {

class RecordingPrefsView : public PrefsView {
 public:
  std::vector<PrefsPage> pages;
  std::vector<PrefsField> focused;
  void ShowPage(PrefsPage page) override { pages.push_back(page); }
  void Focus(PrefsField field) override { focused.push_back(field); }
};

class PrefsFixture : public ::testing::Test {
 protected:
  PrefsFixture() {
    // Drives C and D exist, so folders on them pass the drive check; any other letter, such as Q,
    // counts as missing.
    fake_.volumes.drives[u'C'] = {};
    fake_.volumes.drives[u'D'] = {};
  }

  std::unique_ptr<PrefsEditor> Editor(bool classicMenu = true, bool liveCopy = true) {
    // The opening carries the classic-menu flag, the style in use, the program path, Windows code
    // 11 and the live-copy flag, in that order.
    PrefsOpening opening{classicMenu, u"Windows", fake_.system.programPath, 11, liveCopy};
    return std::make_unique<PrefsEditor>(
        PrefsPorts{fake_.platform, settings_, launcher_, [this] { ++versionChoices_; }}, opening, view_);
  }
  std::unique_ptr<PrefsEditor> Loaded(bool classicMenu = true) {
    auto editor = Editor(classicMenu);
    editor->Load();
    return editor;
  }
  std::u16string Stored(std::u16string_view key) { return settings_.ReadSettingString(key); }
  size_t Messages() const { return fake_.prompter.shown().size(); }
  std::u16string LastMessage() const { return fake_.prompter.shown().back().text; }

  test::FakePlatform fake_;
  foundation::SettingsStore settings_{fake_.platform};
  test::FakeShellLauncher launcher_;
  RecordingPrefsView view_;
  // The count of Outlook version choices the editor requested through its callback.
  int versionChoices_ = 0;
};

}  // namespace zn::app::prefs
