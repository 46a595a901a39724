#pragma once
// What a browser backup or restore answers, and where its report lines go.

#include <functional>
#include <string_view>

namespace zn::browsers {

enum BrowserResult : int {
  kBrowserFailed = 0,  // the archive engine failed, or no file was stored or extracted
  kBrowserDone = 1,
  kBrowserNotFound = 2,     // the browser or its profile folder is missing
  kProfileListMissing = 3,  // "Local State" is missing (Edge)
};

// Receives the lines a browser step adds to the run's report.
using BrowserReport = std::function<void(std::u16string_view line)>;

}  // namespace zn::browsers
