#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/layout.h"

namespace forms {

class Application;

// A window with a stored layout. The form object lives from its creation to
// the end of the process; its controls exist only while the window is loaded.
// Subclasses add the window's handlers and its own fields.
class Form {
 public:
  Form(Application& app, FormLayout layout);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const FormLayout& Layout() const { return layout_; }
  const std::string& Name() const { return layout_.name; }
  bool IsLoaded() const { return loaded_; }
  bool IsShown() const { return shown_; }

  // Loads the window where it is not loaded, then shows it (modeless).
  void Show();
  // Closes the window and discards its controls; the form object lives on.
  void Unload();

  // A control as the rules name it. Touching a control of a window that is
  // not loaded loads it first.
  Control& operator()(std::string_view name);
  Control& operator()(std::string_view name, std::int16_t index);

  // The loaded controls in layout order; empty while not loaded.
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  // A loaded control, or null; never loads the window.
  Control* Find(std::string_view name, std::optional<std::int16_t> index) const;
  // The loaded buttons that can take the focus, in tab-index order.
  std::vector<Control*> TabOrder() const;

  // Whether the window has a Click handler for controls of this name.
  virtual bool HandlesClick(std::string_view /*name*/) const { return false; }

 protected:
  Application& App() { return app_; }

  virtual void OnInitialize() {}
  virtual void OnLoad() {}
  virtual void OnClick(std::string_view /*name*/, std::optional<std::int16_t> /*index*/) {}

 private:
  friend class Application;
  friend class Control;

  void Initialize();
  void Load();
  void Click(std::string_view name, std::optional<std::int16_t> index);
  Control& Touch(std::string_view name, std::optional<std::int16_t> index);

  Application& app_;
  FormLayout layout_;
  bool loaded_ = false;
  bool shown_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace forms
