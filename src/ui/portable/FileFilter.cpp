/*
 * Converts between the bar-separated filter text and the NUL-delimited strings of the Windows file
 * dialogs, both for the filter a dialog is given and for the file list it returns.
 */
#include "ui/portable/FileFilter.h"

#include <algorithm>
#include <vector>

namespace zn::ui {

std::u16string FilterForDialog(std::u16string_view filter) {
  std::vector<std::u16string_view> parts;
  size_t start = 0;
  for (size_t bar = filter.find(u'|'); bar != std::u16string_view::npos; bar = filter.find(u'|', start)) {
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  parts.push_back(filter.substr(start));
  std::u16string result;
  // Takes the parts two at a time, so "A|*.a|B" gives the single pair A and *.a, and the lone B is
  // dropped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    result.append(parts[i]).push_back(u'\0');
    result.append(parts[i + 1]).push_back(u'\0');
  }
  result.push_back(u'\0');
  return result;
}

std::u16string PlainExtension(std::u16string_view defaultExtension) {
  size_t dot = defaultExtension.rfind(u'.');
  return std::u16string(dot == std::u16string_view::npos ? defaultExtension
                                                         : defaultExtension.substr(dot + 1));
}

std::vector<std::u16string> ChosenFiles(std::u16string_view buffer) {
  std::vector<std::u16string_view> parts;
  // Stops at the first empty part, where two NULs meet, or at the buffer's end; min turns a
  // missing NUL into the end.
  for (size_t start = 0; start < buffer.size() && buffer[start] != u'\0';) {
    const size_t end = std::min(buffer.find(u'\0', start), buffer.size());
    parts.push_back(buffer.substr(start, end - start));
    start = end + 1;
  }
  // With no part or a single one, the buffer held one full path, and it is returned as it stands.
  if (parts.size() <= 1) return {parts.begin(), parts.end()};
  std::u16string folder(parts.front());
  if (!folder.ends_with(u'\\')) folder += u'\\';
  std::vector<std::u16string> files;
  for (size_t i = 1; i < parts.size(); ++i) files.push_back(folder + std::u16string(parts[i]));
  return files;
}

}  // namespace zn::ui
