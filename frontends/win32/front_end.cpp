/*
 * Implements the front end's side of the run time. Clicks and closes go to the application with
 * the handled form recorded, each loaded form gets one FormWindow in windows_, and unloading moves
 * that window into retired_ still alive. After each handler returns, each retired window is asked
 * once to destroy itself, and Discard drops it when that destruction arrives. Message boxes get an
 * owner window and the other form windows to disable.
 */
#include "frontends/win32/front_end.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frontends/win32/message_box.h"

namespace win32 {

FrontEnd::~FrontEnd() = default;

void FrontEnd::Click(const forms::Form& form, const std::string& control,
                     std::optional<std::int16_t> index) {
  // Saves the outer handled form so that a nested call restores it on return instead of clearing
  // it.
  const forms::Form* outer = std::exchange(handling_, &form);
  app_->Click(form.Name(), control, index);
  handling_ = outer;
  // Runs only after handling_ is restored, so windows the handler unloaded are asked to go only
  // once it has returned.
  DestroyRetired();
}

void FrontEnd::Close(const forms::Form& form) {
  const forms::Form* outer = std::exchange(handling_, &form);
  app_->Close(form.Name());
  handling_ = outer;
  DestroyRetired();
}

void FrontEnd::ReachedFor() {
  if (box_owner_ != nullptr) BringMessageBoxForward(box_owner_);
}

void FrontEnd::Discard(const FormWindow& window) {
  // Matches by address; erasing the entry deletes the FormWindow through its unique_ptr.
  std::erase_if(retired_,
                [&window](const Retired& retired) { return retired.window.get() == &window; });
}

void FrontEnd::DestroyRetired() {
  for (Retired& retired : retired_) {
    // Keeps a window that a later handler also sees from being asked twice before Discard removes
    // it.
    if (retired.destruction_asked) continue;
    retired.window->DestroyLater();
    retired.destruction_asked = true;
  }
}

void FrontEnd::FormCreated(forms::Form&) {}

void FrontEnd::FormLoaded(forms::Form& form) {
  // A second load of the same form replaces and deletes the earlier window.
  windows_[&form] = std::make_unique<FormWindow>(instance_, *this, form);
}

// at() throws std::out_of_range for a form that was never loaded.
void FrontEnd::FormShown(forms::Form& form) { windows_.at(&form)->Show(); }

void FrontEnd::FormUnloaded(forms::Form& form) {
  auto found = windows_.find(&form);
  if (found == windows_.end()) return;
  found->second->Hide();
  // Hidden now but kept alive, since the unloading handler may still be inside one of its
  // messages.
  retired_.push_back({std::move(found->second)});
  windows_.erase(found);
}

void FrontEnd::ControlChanged(forms::Form& form, forms::Control& control) {
  auto found = windows_.find(&form);
  if (found != windows_.end()) found->second->ControlChanged(control);
}

void FrontEnd::MessageBox(std::string_view text) {
  std::vector<HWND> others;
  for (const auto& [form, window] : windows_) others.push_back(window->Handle());
  // Kept set while the box is up so ReachedFor can find it, and restored afterwards for an
  // enclosing box.
  const HWND outer = std::exchange(box_owner_, MessageBoxOwner());
  ShowMessageBox(text, box_owner_, others);
  box_owner_ = outer;
}

// The shown window whose click or close the rules are handling; when that
// one has left the screen, the active form window.
HWND FrontEnd::MessageBoxOwner() const {
  if (handling_ != nullptr) {
    auto found = windows_.find(handling_);
    if (found != windows_.end() && IsWindowVisible(found->second->Handle())) {
      return found->second->Handle();
    }
  }
  HWND active = GetActiveWindow();
  // Null here makes ShowMessageBox choose a task-modal box.
  return active != nullptr && FormWindow::IsFormWindow(active) ? active : nullptr;
}

void FrontEnd::Beep() { MessageBeep(MB_OK); }

void FrontEnd::Ended() { PostQuitMessage(0); }

}  // namespace win32
