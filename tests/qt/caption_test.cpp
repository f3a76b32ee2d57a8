#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <string>

#include "frontends/qt/fonts.h"
#include "frontends/qt/label_painting.h"
#include "tests/qt/fixture.h"

namespace qt_ui::testing {
namespace {

// Room around a box for ink that runs past its edges; a label's lines may
// run on below it for three more box heights.
constexpr int kMargin = 40;
constexpr int kRunOnBoxes = 3;

// A caption drawn as its window draws it, but without the clip at its box's
// edges, measured from the box's top left.
struct DrawnCaption {
  QRect ink;     // the pixels it covers
  qreal widest;  // its widest line
};

QRect InkBounds(const QImage& canvas) {
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (qAlpha(canvas.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// A label's caption is laid out as its window paints it; a button's stands
// centred, a graphical one's wrapping between words, a standard one's on one
// line. Qt clips a label's text to its frame itself, so the label's frame
// runs on downwards and keeps its width, and its widest line is measured.
DrawnCaption Draw(const forms::ControlLayout& control, double points) {
  const QSize box = ToPixelRect(control.rect).size();
  QImage canvas(box.width() + 2 * kMargin, (1 + kRunOnBoxes) * box.height() + 2 * kMargin,
                QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setFont(FormFont(points));
  const QString caption = QString::fromStdString(control.caption);
  qreal widest = 0;
  if (control.kind == forms::ControlKind::kLabel) {
    const QTextOption option = LabelTextOption();
    const QRectF frame(kMargin, kMargin, box.width(), (1 + kRunOnBoxes) * box.height());
    painter.drawText(frame, caption, option);
    widest = painter.boundingRect(frame, caption, option).width();
  } else {
    const int wrap = control.style == forms::ButtonStyle::kGraphical ? Qt::TextWordWrap : 0;
    QRectF lines;
    painter.drawText(QRectF(QPointF(kMargin, kMargin), box),
                     Qt::AlignCenter | wrap | Qt::TextDontClip, caption, &lines);
    widest = lines.width();
  }
  painter.end();
  return {InkBounds(canvas).translated(-kMargin, -kMargin), widest};
}

std::string Describe(const QRect& rect) {
  return std::to_string(rect.left()) + "," + std::to_string(rect.top()) + " " +
         std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

// Whether the whole caption shows inside its box; the reason where it does not.
::testing::AssertionResult ShowsWhole(const forms::ControlLayout& control, double points) {
  const QRect box(QPoint(0, 0), ToPixelRect(control.rect).size());
  const DrawnCaption drawn = Draw(control, points);
  if (box.contains(drawn.ink) && drawn.widest <= box.width()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << forms::ControlId(control.name, control.index) << " \"" << control.caption << "\" at "
         << points << " pt is cut off: ink " << Describe(drawn.ink) << ", widest line "
         << drawn.widest << " px, box " << Describe(box);
}

// The check itself catches both ways a caption is cut off: a line wrapped
// below a box one line high, and a glyph wider than a narrow box.
TEST_F(QtGameTest, CaptionTooLongForItsBoxIsCutOff) {
  const forms::ControlLayout fits{.name = "Label4",
                                  .index = 15,
                                  .kind = forms::ControlKind::kLabel,
                                  .rect = {0, 0, 3255, 375},
                                  .caption = "3Fテーブル(3スコア/帯）"};
  ASSERT_TRUE(ShowsWhole(fits, 15.75));

  forms::ControlLayout wraps = fits;
  wraps.rect.width = 2700;
  EXPECT_FALSE(ShowsWhole(wraps, 15.75));

  forms::ControlLayout too_narrow = fits;
  too_narrow.caption = "帯";
  too_narrow.rect.width = 150;
  EXPECT_FALSE(ShowsWhole(too_narrow, 15.75));

  forms::ControlLayout button = fits;
  button.kind = forms::ControlKind::kButton;
  button.style = forms::ButtonStyle::kGraphical;
  button.caption = "ATTACK";
  button.rect.height = 225;
  EXPECT_FALSE(ShowsWhole(button, 20.25));
}

// Every stored caption of the three windows, labels and buttons, shows whole
// at its stored size in the face the windows are drawn in.
TEST_F(QtGameTest, EveryStoredCaptionShowsWholeInItsBox) {
  // Qt would fall back silently to another face, whose widths the stored
  // layouts were not drawn for.
  ASSERT_EQ(QFontInfo(FormFont(9)).family().toStdString(), kStandInFace)
      << "the stand-in face is not installed";

  for (const char* name : {"Form1", "Form2", "Form3"}) {
    forms::Form& form = game_.App().Get(name);
    if (!form.IsLoaded()) form.Show();
    ASSERT_FALSE(form.Controls().empty()) << name;
    for (const auto& control : form.Controls()) {
      if (control->Layout().caption.empty()) continue;
      EXPECT_TRUE(ShowsWhole(control->Layout(), control->FontPoints())) << name;
    }
  }
}

}  // namespace
}  // namespace qt_ui::testing
