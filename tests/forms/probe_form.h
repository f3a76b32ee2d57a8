#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/layout.h"

namespace forms_test {

// A small window whose handlers a test sets: buttons `Go`, `Cell(1)`,
// `Cell(2)` with a Click handler, `Mute` without one, and two labels,
// `Tint` with a back colour of its own and `Plain` without.
class ProbeForm : public forms::Form {
 public:
  using Handler = std::function<void(ProbeForm&)>;
  using ClickHandler =
      std::function<void(ProbeForm&, std::string_view, std::optional<std::int16_t>)>;

  ProbeForm(forms::Application& app, std::string name) : Form(app, Layout(std::move(name))) {}

  static forms::FormLayout Layout(std::string name) {
    using forms::ControlKind;
    return {.name = std::move(name),
            .caption = "probe",
            .back = 0x00000000,
            .client_width = 3000,
            .client_height = 2000,
            .font_points = 15.75,
            .controls = {
                {.name = "Cell", .index = 2, .kind = ControlKind::kButton, .tab_index = 3},
                {.name = "Go", .kind = ControlKind::kButton, .caption = "Go", .tab_index = 1},
                {.name = "Cell", .index = 1, .kind = ControlKind::kButton, .tab_index = 0},
                {.name = "Mute", .kind = ControlKind::kButton, .tab_index = 2},
                {.name = "Tint",
                 .kind = ControlKind::kLabel,
                 .caption = "tint",
                 .back = 0x00C0FFC0,
                 .font_points = 12,
                 .tab_index = 4},
                {.name = "Plain", .kind = ControlKind::kLabel, .tab_index = 5},
            }};
  }

  bool HandlesClick(std::string_view name) const override { return name == "Go" || name == "Cell"; }

  // Fields of the form object: they outlive its window.
  int initializations = 0;
  int loads = 0;
  std::string last_click;

  Handler on_initialize;
  Handler on_load;
  ClickHandler on_click;

  using Form::App;

 protected:
  void OnInitialize() override {
    ++initializations;
    if (on_initialize) on_initialize(*this);
  }
  void OnLoad() override {
    ++loads;
    if (on_load) on_load(*this);
  }
  void OnClick(std::string_view name, std::optional<std::int16_t> index) override {
    last_click = forms::ControlId(std::string(name), index);
    if (on_click) on_click(*this, name, index);
  }
};

}  // namespace forms_test
