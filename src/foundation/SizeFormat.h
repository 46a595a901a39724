#pragma once
// Byte counts as text for the user ("1,00 KB"), with the locale's decimal separator.

#include <cstdint>
#include <optional>
#include <string>

namespace zn::foundation {

// "1023 Bytes", "1,00 KB", "1,00 MB", "1,00 GB".
std::u16string FormatSize(int64_t bytes, char16_t decimalSeparator);
// The size in one unit: 'B', 'K', 'M' or 'G'; nullopt for any other unit.
std::optional<std::u16string> FormatSizeInUnit(char16_t unit, int64_t bytes, char16_t decimalSeparator);
// The compact form of the viewer and the reports: "1024 Bytes", "1,50 kB", "3,00 MB".
std::u16string FormatSizeCompact(int64_t bytes, char16_t decimalSeparator);

}  // namespace zn::foundation
