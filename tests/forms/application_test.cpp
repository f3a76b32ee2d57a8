/*
 * Tests the run time's window life cycle and its click dispatch. Each test reads the front end's
 * event log with Take, which also forgets it, so a test calls Take after its setup to check only
 * the events its own steps cause. Lifecycle tests fix when a window is initialized, loaded, shown
 * and unloaded and when the process ends; click tests list the ways a click is refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/forms/run_time.h"

namespace forms_test {
namespace {

using Events = std::vector<std::string>;

// Start must raise initialize, load and show for the start-up window, in that order and once each.
TEST(LifecycleTest, StartCreatesLoadsAndShowsTheStartUpWindow) {
  RunTime rt;
  rt.Register("Main");
  rt.app.Start("Main");
  EXPECT_EQ(rt.front.Take(), (Events{"initialize Main", "load Main", "show Main"}));
  ProbeForm& main = rt.Probe("Main");
  EXPECT_EQ(main.initializations, 1);
  EXPECT_EQ(main.loads, 1);
  EXPECT_TRUE(main.IsLoaded());
  EXPECT_TRUE(main.IsShown());
  EXPECT_FALSE(rt.app.HasEnded());
}

TEST(LifecycleTest, ScreenSwitchesInitializeOnceAndLoadAtEveryShow) {
  RunTime rt;
  RegisterSwitchingPair(rt);
  rt.app.Start("Main");
  rt.front.Take();

  ASSERT_TRUE(rt.app.Click("Main", "Go", std::nullopt));
  // The first switch to Other initializes it; the switch back to Main loads Main again with no
  // second initialize, because the form object outlives its unload.
  EXPECT_EQ(rt.front.Take(),
            (Events{"unload Main", "initialize Other", "load Other", "show Other"}));
  ASSERT_TRUE(rt.app.Click("Other", "Go", std::nullopt));
  EXPECT_EQ(rt.front.Take(), (Events{"unload Other", "load Main", "show Main"}));
  ASSERT_TRUE(rt.app.Click("Main", "Go", std::nullopt));
  EXPECT_EQ(rt.front.Take(), (Events{"unload Main", "load Other", "show Other"}));

  EXPECT_EQ(rt.Probe("Main").initializations, 1);
  EXPECT_EQ(rt.Probe("Main").loads, 2);
  EXPECT_EQ(rt.Probe("Other").initializations, 1);
  EXPECT_EQ(rt.Probe("Other").loads, 2);
  EXPECT_FALSE(rt.app.HasEnded());
}

// The game screen's Initialize handler touches a control first: the window
// loads there, its Load handler runs whole, then Initialize goes on, and the
// Show that follows only shows.
TEST(LifecycleTest, TouchingAControlInInitializeLoadsTheWindowThere) {
  RunTime rt;
  std::vector<std::string> steps;
  rt.Register("Main");
  rt.Register("Other", [&steps](ProbeForm& form) {
    form.on_initialize = [&steps](ProbeForm& self) {
      steps.push_back("initialize begins");
      self("Plain").SetCaption("set by initialize");
      steps.push_back("initialize ends");
    };
    form.on_load = [&steps](ProbeForm&) { steps.push_back("load"); };
  });
  rt.app.Start("Main");
  rt.front.Take();

  rt.Probe("Other").Show();
  EXPECT_EQ(steps, (std::vector<std::string>{"initialize begins", "load", "initialize ends"}));
  EXPECT_EQ(rt.front.Take(), (Events{"initialize Other", "load Other", "show Other"}));
  // The caption set during Initialize survives, because the window was loaded before it and Show
  // does not load it again.
  EXPECT_EQ(rt.Probe("Other")("Plain").Caption(), "set by initialize");
}

TEST(LifecycleTest, TouchingAControlOfAnUnloadedFormLoadsButDoesNotShowIt) {
  RunTime rt;
  rt.Register("Main");
  rt.Register("Other");
  rt.app.Start("Main");
  ProbeForm& other = rt.Probe("Other");
  rt.front.Take();

  // Reading a caption is enough to load the window; the value comes from the stored layout.
  EXPECT_EQ(other("Go").Caption(), "Go");
  EXPECT_EQ(rt.front.Take(), (Events{"load Other"}));
  EXPECT_TRUE(other.IsLoaded());
  EXPECT_FALSE(other.IsShown());
  // A loaded but hidden window takes no clicks.
  EXPECT_FALSE(rt.app.Click("Other", "Go", std::nullopt));

  other.Show();
  EXPECT_EQ(rt.front.Take(), (Events{"show Other"}));
  EXPECT_EQ(other.loads, 1);
  EXPECT_TRUE(rt.app.Click("Other", "Go", std::nullopt));
}

// Changes made while loaded are lost at unload, and the next load rebuilds every control from the
// stored layout, while the form object and its plain fields stay.
TEST(LifecycleTest, UnloadDiscardsTheControlsAndKeepsTheFormObjectAndItsFields) {
  RunTime rt;
  RegisterSwitchingPair(rt);
  rt.app.Start("Main");
  ProbeForm& main = rt.Probe("Main");
  main("Tint").SetCaption("changed");
  main("Tint").SetBackColor(0x000000FF);
  main("Go").SetVisible(false);
  main("Go").SetVisible(true);
  ASSERT_TRUE(rt.app.Click("Main", "Go", std::nullopt));

  EXPECT_FALSE(main.IsLoaded());
  EXPECT_FALSE(main.IsShown());
  EXPECT_TRUE(main.Controls().empty());
  EXPECT_EQ(main.Find("Tint", std::nullopt), nullptr);
  // The application still hands out the same form object after its unload.
  EXPECT_EQ(rt.app.Existing("Main"), &main);
  EXPECT_EQ(main.last_click, "Go");
  EXPECT_EQ(main.loads, 1);

  ASSERT_TRUE(rt.app.Click("Other", "Go", std::nullopt));
  // Caption and colour are back to their layout values, and all six controls exist again.
  EXPECT_EQ(main("Tint").Caption(), "tint");
  EXPECT_EQ(main("Tint").BackColor(), 0x00C0FFC0u);
  EXPECT_EQ(main.Controls().size(), 6u);
}

// The end follows the last unload at once, and an ended application refuses clicks and closes and
// reports nothing more.
TEST(LifecycleTest, AHandlerThatLeavesNoWindowLoadedEndsTheProcess) {
  RunTime rt;
  rt.Register("Main", [](ProbeForm& form) {
    form.on_click = [](ProbeForm& self, auto, auto) { self.Unload(); };
  });
  rt.app.Start("Main");
  rt.front.Take();

  ASSERT_TRUE(rt.app.Click("Main", "Go", std::nullopt));
  EXPECT_EQ(rt.front.Take(), (Events{"unload Main", "end"}));
  EXPECT_TRUE(rt.app.HasEnded());
  EXPECT_FALSE(rt.app.Click("Main", "Go", std::nullopt));
  EXPECT_FALSE(rt.app.Close("Main"));
  EXPECT_TRUE(rt.front.Take().empty());
}

// Closing one of two shown windows unloads only that one, and closing it again is refused; the
// process ends only when the last window closes.
TEST(LifecycleTest, ClosingTheLastWindowEndsTheProcess) {
  RunTime rt;
  rt.Register("Main");
  rt.Register("Other");
  rt.app.Start("Main");
  rt.Probe("Other").Show();
  rt.front.Take();

  EXPECT_TRUE(rt.app.Close("Other"));
  EXPECT_EQ(rt.front.Take(), (Events{"unload Other"}));
  EXPECT_FALSE(rt.app.Close("Other"));
  EXPECT_TRUE(rt.app.Close("Main"));
  EXPECT_EQ(rt.front.Take(), (Events{"unload Main", "end"}));
  EXPECT_TRUE(rt.app.HasEnded());
}

// Array elements reach the handler with their index, which the probe records as Cell(2); single
// controls pass no index.
TEST(ClickTest, AClickReachesItsHandlerWithTheElementIndex) {
  RunTime rt;
  rt.Register("Main");
  rt.app.Start("Main");
  EXPECT_TRUE(rt.app.Click("Main", "Cell", 2));
  EXPECT_EQ(rt.Probe("Main").last_click, "Cell(2)");
  EXPECT_TRUE(rt.app.Click("Main", "Go", std::nullopt));
  EXPECT_EQ(rt.Probe("Main").last_click, "Go");
}

// Each case starts from a fresh run time with Main shown and Other registered but not created; a
// refused click returns false, reports no event and leaves every last_click empty.
TEST(ClickTest, ClicksThatReachNoHandlerAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(RunTime&)> prepare;
    const char* form;
    const char* control;
    std::optional<std::int16_t> index;
  };
  const auto nothing = [](RunTime&) {};
  const std::vector<Case> cases = {
      {"form never created", nothing, "Other", "Go", std::nullopt},
      {"no such form", nothing, "Nowhere", "Go", std::nullopt},
      {"no such control", nothing, "Main", "Gone", std::nullopt},
      {"button without a handler", nothing, "Main", "Mute", std::nullopt},
      {"label", nothing, "Main", "Tint", std::nullopt},
      {"array element without its index", nothing, "Main", "Cell", std::nullopt},
      {"single control with an index", nothing, "Main", "Go", 1},
      {"index outside the array", nothing, "Main", "Cell", 3},
      {"hidden button", [](RunTime& rt) { rt.Probe("Main")("Go").SetVisible(false); }, "Main", "Go",
       std::nullopt},
      {"form loaded but not shown", [](RunTime& rt) { rt.Probe("Other")("Go"); }, "Other", "Go",
       std::nullopt},
      {"form unloaded",
       [](RunTime& rt) {
         // Other is shown first so that unloading Main still leaves a window loaded and the
         // process does not end.
         rt.Probe("Other").Show();
         rt.Probe("Main").Unload();
       },
       "Main", "Go", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunTime rt;
    rt.Register("Main");
    rt.Register("Other");
    rt.app.Start("Main");
    c.prepare(rt);
    rt.front.Take();

    EXPECT_FALSE(rt.app.Click(c.form, c.control, c.index));
    EXPECT_TRUE(rt.front.Take().empty());
    EXPECT_EQ(rt.Probe("Main").last_click, "");
    // Existing gives null for a form not yet created, so Other's field is checked only where the
    // case made it.
    if (rt.app.Existing("Other")) {
      EXPECT_EQ(rt.Probe("Other").last_click, "");
    }
  }
}

// While a handler waits in MessageBox, the hook tries a click and a close; both are refused, Main
// stays loaded, and once the hook is cleared clicks are taken again.
TEST(ClickTest, NoClickOrCloseIsTakenWhileAHandlerWaitsOnItsMessageBox) {
  RunTime rt;
  rt.Register("Main", [](ProbeForm& form) {
    form.on_click = [](ProbeForm& self, std::string_view name, auto) {
      if (name == "Go") self.App().MessageBox("wait");
    };
  });
  rt.app.Start("Main");
  std::vector<bool> taken;
  rt.front.while_message_box_open = [&] {
    taken.push_back(rt.app.Click("Main", "Cell", 1));
    taken.push_back(rt.app.Close("Main"));
  };

  ASSERT_TRUE(rt.app.Click("Main", "Go", std::nullopt));
  EXPECT_EQ(taken, (std::vector<bool>{false, false}));
  EXPECT_EQ(rt.Probe("Main").last_click, "Go");
  EXPECT_TRUE(rt.Probe("Main").IsLoaded());

  rt.front.while_message_box_open = nullptr;
  EXPECT_TRUE(rt.app.Click("Main", "Cell", 1));
  EXPECT_EQ(rt.Probe("Main").last_click, "Cell(1)");
}

}  // namespace
}  // namespace forms_test
