#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "frontends/qt/message_box_window.h"
#include "frontends/qt/qt_game.h"
#include "tests/qt/x11_events.h"

namespace qt_ui::testing {
namespace {

// The game on the title screen, its message boxes left open for a test to
// look at: nothing answers them but the test itself.
class MessageBoxTest : public ::testing::Test {
 protected:
  MessageBoxTest() { game_.Start(); }

  FormWindow* Window(const char* form) { return game_.Front().Window(form); }

  void Click(const char* form, const char* button) {
    QTest::mouseClick(Window(form)->findChild<QPushButton*>(button), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Does what opens a box, looks at the box while it is open, then answers
  // it with a key that presses OK. A box left open is closed all the same,
  // so that a failure never leaves the game waiting.
  void WhileOpen(const std::function<void()>& open,
                 const std::function<void(MessageBoxWindow&)>& look,
                 Qt::Key answer = Qt::Key_Return) {
    bool opened = false;
    bool focused = false;
    bool dismissed = false;
    QTimer::singleShot(0, [&] {
      auto* box = dynamic_cast<MessageBoxWindow*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      opened = true;
      focused =
          QTest::qWaitForWindowActive(box) && box->focusWidget() == box->button(QMessageBox::Ok);
      look(*box);
      if (box->focusWidget() != nullptr) QTest::keyClick(box->focusWidget(), answer);
      dismissed = !box->isVisible();
      if (!dismissed) box->done(QMessageBox::Ok);
    });
    open();
    EXPECT_TRUE(opened) << "no message box opened";
    EXPECT_TRUE(focused) << "the box's OK button did not take the focus";
    EXPECT_TRUE(dismissed) << "the key left the box open";
  }

  // The floor rule refuses a 2F cell over an empty 1F cell with a box.
  void RefuseA2FCell() {
    Click("Form1", "Command1");
    WhileOpen([&] { Click("Form2", "Command2(1)"); }, look_);
  }

  QtGame game_;
  std::function<void(MessageBoxWindow&)> look_;
};

TEST_F(MessageBoxTest, BelongsToTheWindowWhoseRuleOpenedIt) {
  look_ = [&](MessageBoxWindow& box) {
    EXPECT_EQ(box.parentWidget(), Window("Form2"));
    EXPECT_TRUE(box.isWindow());
    EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box.text(), QString("下のテーブルに○か×が無いと、置けません"));
    EXPECT_FALSE(box.windowIcon().isNull());
  };
  RefuseA2FCell();
}

// Opened by no window's event, the box belongs to the window on top.
TEST_F(MessageBoxTest, OpenedOutsideAnyEventBelongsToTheActiveWindow) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window("Form1")));
  WhileOpen([&] { game_.Front().MessageBox("Game-Over"); },
            [&](MessageBoxWindow& box) { EXPECT_EQ(box.parentWidget(), Window("Form1")); });
}

TEST_F(MessageBoxTest, AsksForATitleAndCloseButtonOnly) {
  look_ = [](MessageBoxWindow& box) {
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(
        flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testAnyFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  };
  RefuseA2FCell();
}

TEST_F(MessageBoxTest, ComesStraightBackWhenMinimised) {
  look_ = [](MessageBoxWindow& box) {
    box.setWindowState(Qt::WindowMinimized);
    QTest::qWait(20);
    EXPECT_FALSE(box.isMinimized());
    EXPECT_TRUE(box.isVisible());
  };
  RefuseA2FCell();
}

class DismissKeyTest : public MessageBoxTest, public ::testing::WithParamInterface<Qt::Key> {};

// The key dismisses the box and the game goes on: the next click on 1F
// places a mark.
TEST_P(DismissKeyTest, DismissesTheBox) {
  Click("Form1", "Command1");
  WhileOpen([&] { Click("Form2", "Command2(1)"); }, [](MessageBoxWindow&) {}, GetParam());
  Click("Form2", "Command1(1)");
  EXPECT_EQ(Window("Form2")->findChild<QPushButton*>("Command1(1)")->text(), QString("○"));
}

INSTANTIATE_TEST_SUITE_P(ReturnAndSpace, DismissKeyTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Space));

// A key, click or focus reaching the game window brings a minimised box
// back at once and to the front with the focus; the box's own key does not
// (it comes back on its own a moment later).
TEST_F(MessageBoxTest, ReachForTheGameWindowBringsTheBoxBack) {
  look_ = [&](MessageBoxWindow& box) {
    const auto game = static_cast<std::uint32_t>(Window("Form2")->internalWinId());
    const auto own = static_cast<std::uint32_t>(box.internalWinId());
    const struct {
      const char* what;
      X11Event event;
      bool brings_back;
    } reaches[] = {
        {"key on the game window", X11Input(XCB_KEY_PRESS, game), true},
        {"click on the game window", X11Input(XCB_BUTTON_PRESS, game), true},
        {"focus on the game window", X11FocusIn(XCB_NOTIFY_DETAIL_NONLINEAR, game), true},
        {"key on the box", X11Input(XCB_KEY_PRESS, own), false},
    };
    for (auto reach : reaches) {
      box.setWindowState(Qt::WindowMinimized);
      qintptr result = 0;
      QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t",
                                                              reach.event.data(), &result);
      EXPECT_EQ(!box.isMinimized(), reach.brings_back) << reach.what;
      EXPECT_TRUE(QTest::qWaitForWindowActive(&box)) << reach.what;
    }
  };
  RefuseA2FCell();
}

// A short text would make a narrow box, whose title the window manager
// would have to shorten: the box is as wide as its whole title needs, in a
// bold title face beside four square frame buttons.
TEST(MessageBoxWidthTest, HoldsItsWholeTitle) {
  QFont title_face = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  title_face.setBold(true);
  const QFontMetrics title(title_face);
  const int needed = title.horizontalAdvance("ZORVANTE") + 4 * title.height();
  for (const char* text : {"Game-Over", "Point Get!", "Game-Clear", "1"}) {
    MessageBoxWindow box(QString::fromUtf8(text), nullptr);
    box.show();
    EXPECT_GE(box.width(), needed) << text;
    EXPECT_GE(box.width(), MessageBoxWindow::TitleBarWidth("ZORVANTE")) << text;
    box.hide();
  }
}

}  // namespace
}  // namespace qt_ui::testing
