#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/colour.h"

namespace forms {

// Every text inside the windows uses this face; front ends ask for it by name.
inline constexpr const char* kFontFace = "ＭＳ Ｐゴシック";
// The size of a window's font where the window stores none.
inline constexpr double kDefaultFontPoints = 9.0;

enum class ControlKind { kButton, kLabel, kImage };
enum class ButtonStyle { kStandard, kGraphical };
enum class LabelBack { kOpaque, kTransparent };

// A rectangle in twips, measured from the top-left corner of the client area.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// One control of a stored layout, exactly as stored.
struct ControlLayout {
  std::string name;
  std::optional<std::int16_t> index;  // element index; none for a single control
  ControlKind kind = ControlKind::kLabel;
  Rect rect;
  std::string caption;
  std::optional<Colour> back;                  // none stored: the button face
  ButtonStyle style = ButtonStyle::kStandard;  // buttons only
  LabelBack back_style = LabelBack::kOpaque;   // labels only
  std::optional<double> font_points;           // none stored: the window's font
  std::optional<int> tab_index;                // the image has none
  std::string picture;                         // images only: the embedded picture's name
};

// A window's stored layout: the window itself and its controls.
struct FormLayout {
  std::string name;
  std::string caption;
  Colour back = 0;
  int client_width = 0;   // twips
  int client_height = 0;  // twips
  double font_points = kDefaultFontPoints;
  std::vector<ControlLayout> controls;
};

// "Label4(3)" for an array element, "Command5" for a single control.
std::string ControlId(const std::string& name, std::optional<std::int16_t> index);

}  // namespace forms
