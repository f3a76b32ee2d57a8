/*
 * Writes one form's state. When the form is a game::Form2, its game counters come first. A loaded
 * form then gets one line per non-image control, sorted by name and then index, with its caption,
 * its background colour as eight hex digits and its visibility.
 */
#include "tools/session/dump.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/form2.h"

namespace session {

void Dump(const forms::Application& app, std::string_view name, std::ostream& out) {
  const forms::Form* form = app.Existing(name);
  if (name == "Form2") {
    if (const auto* game = dynamic_cast<const game::Form2*>(form)) {
      out << "Form2 MarkCount=" << game->MarkCount() << " TurnClicks=" << game->TurnClicks()
          << " ClearedBands=" << game->ClearedBands() << " RedBands=" << game->RedBands()
          << " BlueBands=" << game->BlueBands() << '\n';
    } else {
      out << "Form2 not created\n";
    }
  }
  // Form2 also reaches this check, so a Form2 that was never created prints both its own line and
  // "not loaded".
  if (form == nullptr || !form->IsLoaded()) {
    out << name << " not loaded\n";
    return;
  }
  std::vector<const forms::Control*> controls;
  for (const auto& control : form->Controls()) {
    if (control->Kind() != forms::ControlKind::kImage) controls.push_back(control.get());
  }
  std::sort(controls.begin(), controls.end(), [](const forms::Control* a, const forms::Control* b) {
    if (a->Name() != b->Name()) return a->Name() < b->Name();
    // A control with no index sorts as -1, ahead of indices 0 and up under the same name.
    return a->Index().value_or(-1) < b->Index().value_or(-1);
  });
  for (const forms::Control* control : controls) {
    char back[16];
    std::snprintf(back, sizeof back, "0x%08X", static_cast<unsigned>(control->BackColor()));
    out << name << '.' << control->Id() << " caption=\"" << control->Caption() << "\" back=" << back
        << " visible=" << (control->Visible() ? 1 : 0) << '\n';
  }
}

}  // namespace session
