/*
 * Builds the stored layout of the clear screen: a picture found by kClearPicture, a congratulation
 * label, the control array Label2 with five credit lines and two advert lines, and the graphical
 * Command1 button. Two helpers fill in the fields the credit and advert elements share, so each
 * element differs only in index, position, text and tab index.
 */
#include "screens/form3.h"

#include <cstdint>
#include <string>

#include "screens/credits.h"

namespace screens {
namespace {

using forms::ButtonStyle;
using forms::ControlKind;
using forms::ControlLayout;

// Makes one credit element of Label2: a one-line label in the right-hand column whose caption is
// the role text followed by the team name.
ControlLayout Credit(std::int16_t index, int top, int width, const char* role, int tab) {
  return {.name = "Label2",
          .index = index,
          .kind = ControlKind::kLabel,
          .rect = {7320, top, width, 375},
          .caption = std::string(role) + kTeam,
          .back = 0x00FFC0C0,
          .tab_index = tab};
}

// Makes one advert element of Label2, 120 further left than the credits and wider, with its own
// height and a 15.75-point font.
ControlLayout Advert(std::int16_t index, int top, int height, const char* text, int tab) {
  return {.name = "Label2",
          .index = index,
          .kind = ControlKind::kLabel,
          .rect = {7200, top, 2895, height},
          .caption = text,
          .back = 0x00FF80FF,
          .font_points = 15.75,
          .tab_index = tab};
}

}  // namespace

// Controls are listed top to bottom as they stand on screen; the Label2 indices and tab indices do
// not follow that order, with element 1 above element 0.
forms::FormLayout Form3Layout() {
  return {
      .name = "Form3",
      .caption = "クリアおめでとう！",
      .back = 0x00FF00FF,
      .client_width = 10200,
      .client_height = 5685,
      .font_points = forms::kDefaultFontPoints,
      .controls =
          {
              {.name = "Image1",
               .kind = ControlKind::kImage,
               .rect = {840, 240, 6240, 4140},
               .picture = kClearPicture},
              {.name = "Label1",
               .kind = ControlKind::kLabel,
               .rect = {2040, 4560, 4455, 615},
               .caption = "クリア、おめでとう！！！",
               .back = 0x00FFC0FF,
               .font_points = 20.25,
               .tab_index = 0},
              Credit(1, 240, 2175, "企画　　　　　　　：", 3),
              Credit(0, 720, 2175, "メインプログラム：", 2),
              Credit(2, 1200, 2415, "レイアウトデザイン：", 4),
              Credit(3, 1680, 2415, "デバック　　　　　　：", 5),
              Credit(4, 2160, 2415, "スペシャルサンクス：", 6),
              Advert(5, 2640, 855, "毎日ボルネッタで頭の体操！", 7),
              Advert(6, 3600, 735, "次はハイスコアをねらおう！", 8),
              {.name = "Command1",
               .kind = ControlKind::kButton,
               .rect = {7920, 4440, 1335, 735},
               .caption = "ゲームに戻る",
               .back = 0x00FFFF80,
               .style = ButtonStyle::kGraphical,
               .tab_index = 1},
          },
  };
}

}  // namespace screens
