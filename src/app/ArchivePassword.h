#pragma once
// How the archive password prompt of the main window ended.

namespace zn::app {

enum class PasswordAnswer {
  Opens,      // the typed password opens the archive's entries and is set on the reader
  Cancelled,  // the prompt was left without a password
  Wrong,      // the typed password does not open the entries
};

}  // namespace zn::app
