#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "frontends/qt/qt_game.h"
#include "frontends/qt/units.h"
#include "game/form2.h"
#include "tests/qt/player.h"

namespace qt_ui::testing {

// A game started on the title screen, played through its windows.
class QtGameTest : public ::testing::Test {
 protected:
  QtGameTest() { game_.Start(); }

  game::Form2& Form2() { return static_cast<game::Form2&>(game_.App().Get("Form2")); }
  QColor ButtonFace(std::string_view form) const {
    return player_.Window(form)->palette().color(QPalette::Button);
  }

  QtGame game_;
  Player player_{game_};
};

// A point of a window given in twips, as the stored layouts place controls.
struct Probe {
  const char* what;
  int left;
  int top;
  QColor expected;
};

inline QColor PixelAt(const QImage& image, int left, int top) {
  return image.pixelColor(ToPixels(left), ToPixels(top));
}

inline void ExpectProbes(const QImage& image, const std::vector<Probe>& probes) {
  for (const Probe& probe : probes) {
    EXPECT_EQ(PixelAt(image, probe.left, probe.top).name(), probe.expected.name()) << probe.what;
  }
}

}  // namespace qt_ui::testing
