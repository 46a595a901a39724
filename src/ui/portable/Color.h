#pragma once
// Colours as Windows stores them (0x00BBGGRR), plus two that the form's style decides: "the
// default" (the style's or the system's colour for that place) and "notice" (the style's red).

#include <cstdint>

namespace zn::ui {

struct Color {
  uint32_t value = 0xFF000000;  // the default colour
  constexpr bool IsDefault() const { return value == 0xFF000000; }
  constexpr uint8_t red() const { return value & 0xFF; }
  constexpr uint8_t green() const { return (value >> 8) & 0xFF; }
  constexpr uint8_t blue() const { return (value >> 16) & 0xFF; }
  bool operator==(const Color&) const = default;
};

constexpr Color Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return Color{r | (g << 8) | (static_cast<uint32_t>(b) << 16)};
}

inline constexpr Color kDefaultColor{};
inline constexpr Color kNoticeColor{0xFE000000};
inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kRed = Rgb(255, 0, 0);
inline constexpr Color kYellow = Rgb(255, 255, 0);
inline constexpr Color kMaroon = Rgb(128, 0, 0);
inline constexpr Color kGreen = Rgb(0, 128, 0);
inline constexpr Color kNavy = Rgb(0, 0, 128);
inline constexpr Color kGray = Rgb(128, 128, 128);

}  // namespace zn::ui
