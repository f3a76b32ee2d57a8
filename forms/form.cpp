/*
 * Runs a form's life cycle. Initialize runs once at creation, Load builds one Control per stored
 * control layout, and Show loads the window when it is not loaded. Unload tells the front end and
 * then drops the controls. At each step the front end is told before the subclass hook runs. The
 * call operators load the window on first touch, while Find never does.
 */
#include "forms/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "forms/application.h"

namespace forms {

Form::Form(Application& app, FormLayout layout) : app_(app), layout_(std::move(layout)) {}

Form::~Form() = default;

void Form::Show() {
  if (!loaded_) Load();
  shown_ = true;
  app_.Front().FormShown(*this);
}

void Form::Unload() {
  if (!loaded_) return;
  // The front end is told while the controls still exist, so it can still reach them.
  app_.Front().FormUnloaded(*this);
  shown_ = false;
  loaded_ = false;
  controls_.clear();
}

void Form::Initialize() {
  app_.Front().FormCreated(*this);
  OnInitialize();
}

void Form::Load() {
  controls_.reserve(layout_.controls.size());
  for (const ControlLayout& control : layout_.controls) {
    controls_.push_back(std::make_unique<Control>(*this, control));
  }
  // loaded_ is set before FormLoaded and OnLoad, so a Load handler that touches its own controls
  // does not start a second load.
  loaded_ = true;
  app_.Front().FormLoaded(*this);
  OnLoad();
}

void Form::Click(std::string_view name, std::optional<std::int16_t> index) { OnClick(name, index); }

Control& Form::operator()(std::string_view name) { return Touch(name, std::nullopt); }

Control& Form::operator()(std::string_view name, std::int16_t index) { return Touch(name, index); }

Control& Form::Touch(std::string_view name, std::optional<std::int16_t> index) {
  if (!loaded_) Load();
  // The index must match exactly: a single control has no index, so asking for its element 0 finds
  // nothing and throws.
  if (Control* control = Find(name, index)) return *control;
  // The rules only name controls of their own stored layout.
  throw std::logic_error(layout_.name + " has no control " + ControlId(std::string(name), index));
}

Control* Form::Find(std::string_view name, std::optional<std::int16_t> index) const {
  for (const auto& control : controls_) {
    if (control->Name() == name && control->Index() == index) return control.get();
  }
  return nullptr;
}

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> order;
  for (const auto& control : controls_) {
    // Only visible buttons are taken; labels and images never join the order.
    if (control->Kind() == ControlKind::kButton && control->Visible()) {
      order.push_back(control.get());
    }
  }
  // The stable sort keeps layout order among equal tab indices, and a missing tab index counts as
  // 0.
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    return a->Layout().tab_index.value_or(0) < b->Layout().tab_index.value_or(0);
  });
  return order;
}

}  // namespace forms
