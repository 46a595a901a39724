#pragma once
// The parts of the demo environment, each written as a user's computer would have it. Each part
// can be written again: it replaces what an earlier run left.

#include <string>
#include <string_view>

#include "demo/DemoLayout.h"
#include "demo/DemoWriter.h"

namespace zn::demo {

// OUTLOOK.EXE (the test stand-in of version 16) in the Click-to-Run folder, registered under App
// Paths and Click-to-Run, 64 bit.
void WriteOutlookInstallation(DemoWriter& out, const DemoLayout& layout, std::u16string_view outlookDouble);

// The profiles "Büro" (default) and "Privat" with their stores, AutoArchive file and one mail
// account each, the passwords protected with DPAPI.
void WriteMailProfiles(DemoWriter& out, const DemoLayout& layout);

// Outlook's option keys and the Word and Excel keys.
void WriteOfficeSettings(DemoWriter& out);

// The files of Outlook and Office in the user's folders: navigation pane, printer and send/receive
// settings, templates, signatures, ribbons, jump lists and the Internet Explorer favourites.
void WriteOfficeFiles(DemoWriter& out, const DemoLayout& layout);

// Firefox with two profiles (the databases come from the Linux side) and Chrome with two.
void WriteBrowsers(DemoWriter& out, const DemoLayout& layout);

// A few own files in Documents.
void WriteOwnDocuments(DemoWriter& out, const DemoLayout& layout);

// The task file for the unattended backup of "Büro": every data file, every element, the given
// password, compression 5, test after the backup, three backups kept.
void WriteDemoTask(DemoWriter& out, const DemoLayout& layout, std::u16string_view password);

}  // namespace zn::demo
