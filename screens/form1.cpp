/*
 * Builds the stored layout of the title screen: a green window holding the Start button, a label
 * with the rule text and a credit line made from the team name in the credits header.
 */
#include "screens/form1.h"

#include <string>

#include "screens/credits.h"

namespace screens {

using forms::ButtonStyle;
using forms::ControlKind;

forms::FormLayout Form1Layout() {
  return {
      .name = "Form1",
      .caption = "ボルネッタ",
      .back = 0x00008000,
      .client_width = 4785,
      .client_height = 3255,
      .font_points = forms::kDefaultFontPoints,
      .controls =
          {
              {.name = "Command1",
               .kind = ControlKind::kButton,
               .rect = {1800, 600, 1695, 855},
               .caption = "Start",
               .back = 0x00C0FFC0,  // shows only in the graphical style
               .style = ButtonStyle::kStandard,
               .font_points = 24,
               .tab_index = 0},
              {.name = "Label1",
               .kind = ControlKind::kLabel,
               .rect = {720, 1680, 3495, 615},
               .caption = "縦・横・斜めにそろえて青または赤の帯を出そう。同じ数で終了すれば得点。",
               .back = 0x00FFC0C0,
               .tab_index = 1},
              {.name = "Label2",
               .kind = ControlKind::kLabel,
               .rect = {1080, 2400, 3015, 255},
               .caption = std::string("制作：") + kTeam,
               .back = 0x00C0FFFF,
               .tab_index = 2},
          },
  };
}

}  // namespace screens
