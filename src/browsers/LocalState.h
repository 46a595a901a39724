#pragma once
// The profile list of a Chromium-style browser: the member names of "profile" -> "info_cache" in
// the JSON file "Local State" of its user-data folder. The reader checks the whole text against
// the JSON grammar and knows nothing else of the file.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zn::browsers {

// "Local State" is not well-formed JSON.
class ELocalStateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The profile folder names in file order, each once. Names that are not a single plain folder
// name (empty, "." or "..", with a path separator, drive colon or wild card) are left out, so
// that the file cannot point the backup outside the user-data folder. A file without the member
// gives no names. Throws ELocalStateError.
std::vector<std::u16string> LocalStateProfiles(std::string_view json);

}  // namespace zn::browsers
