// Basic value types of the toolkit layer: geometry, colours, fonts, keys.
#pragma once

#include <cstdint>

namespace ui {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool contains(Point p) const {
    return p.x >= left && p.y >= top && p.x < right() && p.y < bottom();
  }
  bool operator==(const Rect&) const = default;
};

// Colours are stored the way the game's rules speak of them: 0x00BBGGRR, lowest byte red.
// Values with the top byte 0xFF name a system colour that the host resolves.
using Color = std::uint32_t;

namespace colors {
inline constexpr Color Black = 0x000000;
inline constexpr Color Maroon = 0x000080;
inline constexpr Color Green = 0x008000;
inline constexpr Color Olive = 0x008080;
inline constexpr Color Navy = 0x800000;
inline constexpr Color Purple = 0x800080;
inline constexpr Color Teal = 0x808000;
inline constexpr Color Gray = 0x808080;
inline constexpr Color Silver = 0xC0C0C0;
inline constexpr Color Red = 0x0000FF;
inline constexpr Color Blue = 0xFF0000;
inline constexpr Color White = 0xFFFFFF;
// System colours.
inline constexpr Color BtnFace = 0xFF00000F;
inline constexpr Color Window = 0xFF000005;
inline constexpr Color WindowText = 0xFF000008;
inline constexpr Color BtnShadow = 0xFF000010;
inline constexpr Color BtnHighlight = 0xFF000014;
inline constexpr Color GrayText = 0xFF000011;
// No colour of its own: the control lets its parent show through.
inline constexpr Color None = 0xFE000000;

inline constexpr bool isSystem(Color c) {
  return (c >> 24) == 0xFF;
}
inline constexpr int red(Color c) {
  return static_cast<int>(c & 0xFF);
}
inline constexpr int green(Color c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int blue(Color c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
}  // namespace colors

// The two type faces of the game: the dialog sans ("MS Sans Serif") and the serif
// ("Times New Roman"). Hosts map them to the fonts bundled with the game.
enum class Face { Sans, Serif };

struct Font {
  Face face = Face::Sans;
  int pixels = 11;  // em height in pixels; the era's 8-point dialog font is 11
  bool bold = false;
  bool italic = false;
  Color color = colors::WindowText;
  bool operator==(const Font&) const = default;
  // The same font in another colour.
  constexpr Font in(Color c) const { return {face, pixels, bold, italic, c}; }
  constexpr Font ofSize(int px) const { return {face, px, bold, italic, color}; }
};

enum class Bevel { None, Raised, Lowered };

// Tab and BackTab (Shift+Tab) move the focus; Menu is the menu key or Shift+F10.
enum class Key {
  Enter,
  Escape,
  Tab,
  BackTab,
  Space,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  F10,
  Menu,
  Other
};

enum class MouseButton { Left, Right, Middle };

}  // namespace ui
