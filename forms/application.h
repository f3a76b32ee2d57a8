#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/form.h"
#include "forms/front_end.h"

namespace forms {

// The forms run time: owns the form objects, runs one event at a time and
// ends the process when no window is loaded once a handler has returned.
class Application {
 public:
  using Factory = std::function<std::unique_ptr<Form>(Application&)>;

  explicit Application(FrontEnd& front_end);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Makes a form known by name; its object is created at its first use.
  void Register(std::string name, Factory factory);
  // The form of that name, created (its Initialize handler run) at first use.
  Form& Get(std::string_view name);
  // The form of that name if its object exists; never creates it.
  Form* Existing(std::string_view name) const;

  // What a front end calls.
  // Opens the start-up window, as the process does at start.
  void Start(std::string_view form);
  // The player clicks a control. Returns false, changing nothing, unless the
  // window is loaded and shown and the control exists, is visible and has a
  // Click handler.
  bool Click(std::string_view form, std::string_view control, std::optional<std::int16_t> index);
  // The player closes a window by its frame. Returns false if not loaded.
  bool Close(std::string_view form);
  bool HasEnded() const { return ended_; }

  // Services the rules use.
  void MessageBox(std::string_view text) { front_end_.MessageBox(text); }
  void Beep() { front_end_.Beep(); }

  FrontEnd& Front() { return front_end_; }

 private:
  void AfterHandler();

  FrontEnd& front_end_;
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, std::unique_ptr<Form>, std::less<>> forms_;
  bool ended_ = false;
  // A click or close that arrives while a handler runs (behind its modal
  // message box) is not taken.
  bool in_handler_ = false;
};

}  // namespace forms
