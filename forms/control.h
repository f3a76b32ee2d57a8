#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "forms/layout.h"

namespace forms {

class Form;

// A button, label or image of a loaded window. It starts with the values of
// its stored layout; the setters keep exactly what was set and tell the front
// end, so a read gives back the value last set or stored.
class Control {
 public:
  Control(Form& form, const ControlLayout& layout);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const ControlLayout& Layout() const { return layout_; }
  const std::string& Name() const { return layout_.name; }
  std::optional<std::int16_t> Index() const { return layout_.index; }
  ControlKind Kind() const { return layout_.kind; }
  std::string Id() const { return ControlId(layout_.name, layout_.index); }
  // The font size the control is drawn with: its own, or its window's.
  double FontPoints() const;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  Colour BackColor() const { return back_; }
  void SetBackColor(Colour colour);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

 private:
  void Changed();

  Form& form_;
  const ControlLayout& layout_;
  std::string caption_;
  Colour back_;
  bool visible_ = true;
};

}  // namespace forms
