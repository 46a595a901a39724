/*
 * Fills a TaskFile for the unattended backup of the office profile and ticks every element,
 * browser and option key. It then makes the backup and temp folders and writes the file, reporting
 * a nonzero error code as a problem.
 */
#include "automation/TaskFile.h"
#include "demo/DemoParts.h"
#include "text/Numbers.h"

namespace zn::demo {

void WriteDemoTask(DemoWriter& out, const DemoLayout& layout, std::u16string_view password) {
  automation::TaskFile task;
  task.profileName = kOfficeProfile;
  task.allDataFiles = true;
  task.tempPath = layout.TempFolder();
  task.savePath = layout.BackupFolder();
  task.password = password;
  for (auto key : automation::kElementKeys) task.SetTick(key, true);
  for (auto key : automation::kBrowserKeys) task.SetTick(key, true);
  for (auto key : automation::kOptionKeys) task.SetTick(key, true);
  task.maxBackups = 3;
  task.compression = 5;
  task.testBackup = true;
  // The folders the task names are made first. A failure there is recorded by Folder and does not
  // stop writing the task.
  out.Folder(layout.BackupFolder());
  out.Folder(layout.TempFolder());
  uint32_t error = automation::WriteTaskFile(out.platform(), layout.TaskFile(), task);
  if (error != 0)
    out.Problem(u"Aufgabendatei nicht geschrieben (Fehler " + text::IntText(static_cast<int>(error)) +
                u"): " + layout.TaskFile());
}

}  // namespace zn::demo
