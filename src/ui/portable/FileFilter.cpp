#include "ui/portable/FileFilter.h"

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

}  // namespace zn::ui
