/*
 * Holds a control's live caption, back colour and visibility on top of its stored layout, and
 * reports every change to the front end through the owning form's application.
 */
#include "forms/control.h"

#include <utility>

#include "forms/application.h"
#include "forms/form.h"

namespace forms {

Control::Control(Form& form, const ControlLayout& layout)
    : form_(form),
      layout_(layout),
      caption_(layout.caption),
      back_(layout.back.value_or(kButtonFace)) {}

double Control::FontPoints() const {
  return layout_.font_points.value_or(form_.Layout().font_points);
}

void Control::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Changed();
}

void Control::SetBackColor(Colour colour) {
  back_ = colour;
  Changed();
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  Changed();
}

// Called on every set, even when the new value equals the old one; it reaches the application
// through Form's friendship.
void Control::Changed() { form_.app_.Front().ControlChanged(form_, *this); }

}  // namespace forms
