// Times the clear screen's picture as the front end shows it (decoded at its
// box's size, then drawn into the box) against a full-size decode and the
// decoder's own quarter-size decode, in alternating rounds; prints the medians
// and the ratios.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "frontends/qt/assets.h"
#include "screens/form3.h"

namespace {

const QString kPath = QStringLiteral(":/pictures/") + screens::kClearPicture;
const QSize kBox(416, 276);  // the image control's 6240 x 4140 twips

QImage Shown() {
  QImage surface(kBox, QImage::Format_RGB32);
  QPainter painter(&surface);
  painter.drawImage(QRect(QPoint(0, 0), kBox), qt_ui::LoadPicture(screens::kClearPicture, kBox));
  return surface;
}

QImage FullSize() { return QImageReader(kPath).read(); }

QImage QuarterSize() {
  QImageReader reader(kPath);
  const QSize full = reader.size();
  reader.setScaledSize(QSize((full.width() + 3) / 4, (full.height() + 3) / 4));
  return reader.read();
}

double Milliseconds(const std::function<QImage()>& work) {
  const auto start = std::chrono::steady_clock::now();
  const QImage image = work();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  if (image.isNull()) std::fprintf(stderr, "no picture decoded\n");
  return took.count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  constexpr int kRounds = 21;
  std::vector<double> shown, full, quarter;
  Milliseconds(Shown);  // warms the decoder's plugin up
  for (int round = 0; round < kRounds; ++round) {
    shown.push_back(Milliseconds(Shown));
    full.push_back(Milliseconds(FullSize));
    quarter.push_back(Milliseconds(QuarterSize));
  }
  const double a = Median(shown), b = Median(full), c = Median(quarter);
  std::printf("picture, median of %d rounds:\n", kRounds);
  std::printf("  shown at its box (decode + stretch): %7.2f ms\n", a);
  std::printf("  full-size decode:                    %7.2f ms  (shown / full = %.2f)\n", b, a / b);
  std::printf(
      "  quarter-size decode:                 %7.2f ms  (shown / quarter = %.2f, target <= 2)\n", c,
      a / c);
  return 0;
}
