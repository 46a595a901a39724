// ui_gallery.exe: shows the gallery of the UI library, or saves pictures of its windows.
//   ui_gallery.exe                 the gallery, to try by hand
//   ui_gallery.exe --capture DIR   PNG pictures of the gallery's pages in DIR

#include <windows.h>

#include <string>

#include "gallery/Captures.h"
#include "gallery/GalleryForm.h"
#include "platform/win32/Win32Prompter.h"
#include "ui/MessageLoop.h"
#include "ui/UiSession.h"

int wmain(int argc, wchar_t** argv) {
  zn::ui::UiSession session;
  zn::platform::Win32Prompter prompter(u"Zentrova");
  if (argc == 3 && std::wstring(argv[1]) == L"--capture") {
    std::u16string folder(argv[2], argv[2] + wcslen(argv[2]));
    return zn::gallery::CaptureGallery(prompter, folder) ? 0 : 1;
  }
  zn::gallery::GalleryForm gallery(prompter);
  gallery.SetQuitOnClose(true);
  gallery.Show();
  return zn::ui::RunMessageLoop();
}
