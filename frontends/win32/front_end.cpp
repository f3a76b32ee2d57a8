#include "frontends/win32/front_end.h"

#include <algorithm>
#include <string>

#include "frontends/win32/wide_text.h"

namespace win32 {

FrontEnd::~FrontEnd() = default;

void FrontEnd::Click(const forms::Form& form, const std::string& control,
                     std::optional<std::int16_t> index) {
  app_->Click(form.Name(), control, index);
  DestroyRetired();
}

void FrontEnd::Close(const forms::Form& form) {
  app_->Close(form.Name());
  DestroyRetired();
}

void FrontEnd::Discard(const FormWindow& window) {
  std::erase_if(retired_,
                [&window](const Retired& retired) { return retired.window.get() == &window; });
}

void FrontEnd::DestroyRetired() {
  for (Retired& retired : retired_) {
    if (retired.destruction_asked) continue;
    retired.window->DestroyLater();
    retired.destruction_asked = true;
  }
}

void FrontEnd::FormCreated(forms::Form&) {}

void FrontEnd::FormLoaded(forms::Form& form) {
  windows_[&form] = std::make_unique<FormWindow>(instance_, *this, form);
}

void FrontEnd::FormShown(forms::Form& form) { windows_.at(&form)->Show(); }

void FrontEnd::FormUnloaded(forms::Form& form) {
  auto found = windows_.find(&form);
  if (found == windows_.end()) return;
  found->second->Hide();
  retired_.push_back({std::move(found->second)});
  windows_.erase(found);
}

void FrontEnd::ControlChanged(forms::Form& form, forms::Control& control) {
  auto found = windows_.find(&form);
  if (found != windows_.end()) found->second->ControlChanged(control);
}

// Task-modal with no owner: every window of the program is disabled until
// the player dismisses the box, so no click reaches one meanwhile.
void FrontEnd::MessageBox(std::string_view text) {
  ::MessageBoxW(nullptr, Widen(text).c_str(), L"ZORVANTE", MB_OK | MB_TASKMODAL);
}

void FrontEnd::Beep() { MessageBeep(MB_OK); }

void FrontEnd::Ended() { PostQuitMessage(0); }

}  // namespace win32
