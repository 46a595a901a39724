#pragma once
// The text of an INI file as a list of lines, read and changed the way Windows' profile
// functions do: sections and keys match without case, values are trimmed, a value in double
// quotes loses them. Lines the program does not understand (comments, junk) stay as they are.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zn::foundation {

class IniText {
 public:
  IniText() = default;
  explicit IniText(std::u16string_view text);

  // The lines joined with CR LF, each line ended.
  std::u16string Text() const;

  std::optional<std::u16string> Get(std::u16string_view section, std::u16string_view key) const;
  // Replaces the value of the first matching key in place, or adds the key at the end of its
  // section; a missing section is added at the end of the file.
  void Set(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  bool DeleteKey(std::u16string_view section, std::u16string_view key);
  // Removes the section header and all its lines.
  bool EraseSection(std::u16string_view section);
  std::vector<std::u16string> Keys(std::u16string_view section) const;
  std::vector<std::pair<std::u16string, std::u16string>> Entries(std::u16string_view section) const;
  std::vector<std::u16string> Sections() const;
  void AppendLine(std::u16string_view line);

 private:
  enum class Kind { Other, Section, Entry };
  struct Line {
    Kind kind = Kind::Other;
    std::u16string raw;
    std::u16string name;  // section name or key
    std::u16string value;
  };
  static Line ParseLine(std::u16string_view raw);
  // [first, last) line indexes of the body of a section; nullopt when it does not exist.
  std::optional<std::pair<size_t, size_t>> Body(std::u16string_view section) const;
  std::optional<size_t> FindKey(std::u16string_view section, std::u16string_view key) const;

  std::vector<Line> lines_;
};

}  // namespace zn::foundation
