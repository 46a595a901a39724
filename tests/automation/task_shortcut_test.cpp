/*
 * Checks CreateTaskShortcut over the in-memory platform. A run writes the task as a task file
 * under the roaming application data folder, named after the chosen shortcut, and saves a shortcut
 * that starts the program with that file. The fixture prepares the folders and the request, and
 * each test completes them with a chosen path. Results are read back through ReadTaskFile, the
 * shell's LoadShortcut and the prompter's list of shown messages.
 */
#include <gtest/gtest.h>

#include "automation/Messages.h"
#include "automation/TaskShortcut.h"
#include "support/FakePlatform.h"

namespace zn::automation {
namespace {

class TaskShortcutTest : public testing::Test {
 protected:
  // Both folders are set up because the shortcut is chosen on the desktop and the task file is
  // expected under the roaming folder.
  TaskShortcutTest() {
    fake_.files.AddFolder(u"C:\\Users\\Anna\\Desktop");
    fake_.files.AddFolder(u"C:\\Users\\Anna\\AppData\\Roaming");
    request_.program = u"C:\\Program Files\\Zentrova\\zentrova.exe";
    request_.backupFolder = u"C:\\Users\\Anna\\Documents\\zentrovas\\";
    task_.profileName = u"Outlook";
  }

  TaskShortcutRequest request_;
  TaskFile task_;
  test::FakePlatform fake_;
};

TEST_F(TaskShortcutTest, LinksTheProgramToTheTaskFile) {
  request_.chosenPath = u"C:\\Users\\Anna\\Desktop\\Wochensicherung.lnk";
  EXPECT_EQ(CreateTaskShortcut(fake_.platform, task_, request_), ShortcutResult::Created);
  // The task file takes the shortcut's base name with the .zvt extension, so Wochensicherung.lnk
  // becomes ...\parameter\Wochensicherung.zvt.
  std::u16string taskPath = u"C:\\Users\\Anna\\AppData\\Roaming\\Zentrova\\parameter\\Wochensicherung.zvt";
  auto saved = ReadTaskFile(fake_.platform, taskPath);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->profileName, u"Outlook");
  auto link = fake_.shell.LoadShortcut(request_.chosenPath);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->target, request_.program);
  // The task path is passed quoted, so a path with spaces stays one argument; the working folder
  // is the program's folder.
  EXPECT_EQ(link->arguments, u"\"" + taskPath + u"\"");
  EXPECT_EQ(link->workingFolder, u"C:\\Program Files\\Zentrova");
  EXPECT_EQ(link->description, u"Zentrova");
  // A successful run shows no message.
  EXPECT_TRUE(fake_.prompter.shown().empty());
}

TEST_F(TaskShortcutTest, TheProgramsOwnShortcutIsNotReplaced) {
  // A desktop shortcut named like the program is refused even though it differs in case and has an
  // upper-case extension: the result is NameRefused, the name-taken message is shown, and the
  // existing file is not turned into a shortcut.
  request_.chosenPath = u"C:\\Users\\Anna\\Desktop\\zentrova.LNK";
  fake_.files.AddFile(request_.chosenPath, "link");
  EXPECT_EQ(CreateTaskShortcut(fake_.platform, task_, request_), ShortcutResult::NameRefused);
  EXPECT_EQ(fake_.prompter.shown().back().text, messages::kShortcutNameTaken);
  EXPECT_FALSE(fake_.shell.LoadShortcut(request_.chosenPath));

  request_.chosenPath = u"C:\\Users\\Anna\\Documents\\Zentrova.lnk";  // elsewhere the name is free
  EXPECT_EQ(CreateTaskShortcut(fake_.platform, task_, request_), ShortcutResult::Created);
}

TEST_F(TaskShortcutTest, ShellFailure) {
  // When the shell fails to save, the run reports Failed and shows a message that points the user
  // to the task file.
  fake_.shell.failSaves = true;
  request_.chosenPath = u"C:\\Users\\Anna\\Desktop\\Sicherung.lnk";
  EXPECT_EQ(CreateTaskShortcut(fake_.platform, task_, request_), ShortcutResult::Failed);
  EXPECT_EQ(
      fake_.prompter.shown().back().text,
      u"Die Desktop-Verknüpfung konnte nicht angelegt werden!\r\nNutzen Sie daher bitte die ZNTask-Datei...");
}

}  // namespace
}  // namespace zn::automation
