/*
 * Creates forms lazily from registered factories, passes the front end's start, clicks and closes
 * to them one at a time, and ends the run once no form is loaded after a handler. Click and Close
 * refuse input after the end and while a click handler is running. AfterHandler runs after every
 * start, accepted click and accepted close to check whether any form is still loaded.
 */
#include "forms/application.h"

#include <stdexcept>
#include <utility>

namespace forms {
namespace {

// Marks a handler as running for as long as the scope lasts.
class HandlerScope {
 public:
  // Sets the flag on entry and clears it on exit, also when the handler throws and the scope
  // unwinds.
  explicit HandlerScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~HandlerScope() { flag_ = false; }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

Application::Application(FrontEnd& front_end) : front_end_(front_end) {}

Application::~Application() = default;

void Application::Register(std::string name, Factory factory) {
  factories_[std::move(name)] = std::move(factory);
}

Form& Application::Get(std::string_view name) {
  if (Form* form = Existing(name)) return *form;
  auto factory = factories_.find(name);
  if (factory == factories_.end()) {
    throw std::logic_error("no form named " + std::string(name));
  }
  // The form is stored before Initialize runs, so an Initialize handler that calls Get with this
  // name finds it through Existing instead of creating it a second time.
  Form& form = *forms_.emplace(std::string(name), factory->second(*this)).first->second;
  form.Initialize();
  return form;
}

Form* Application::Existing(std::string_view name) const {
  auto found = forms_.find(name);
  return found == forms_.end() ? nullptr : found->second.get();
}

void Application::Start(std::string_view form) {
  Get(form).Show();
  AfterHandler();
}

bool Application::Click(std::string_view form_name, std::string_view control_name,
                        std::optional<std::int16_t> index) {
  if (ended_ || in_handler_) return false;
  Form* form = Existing(form_name);
  if (form == nullptr || !form->IsLoaded() || !form->IsShown()) return false;
  const Control* control = form->Find(control_name, index);
  // A control hidden through SetVisible(false), or one whose window has no Click handler for that
  // name, takes no click.
  if (control == nullptr || !control->Visible() || !form->HandlesClick(control_name)) {
    return false;
  }
  {
    HandlerScope scope(in_handler_);
    form->Click(control_name, index);
  }
  AfterHandler();
  return true;
}

bool Application::Close(std::string_view form_name) {
  if (ended_ || in_handler_) return false;
  Form* form = Existing(form_name);
  if (form == nullptr || !form->IsLoaded()) return false;
  form->Unload();
  AfterHandler();
  return true;
}

void Application::AfterHandler() {
  for (const auto& [name, form] : forms_) {
    // Any loaded form keeps the run going; forms never created count as not loaded, and with none
    // loaded ended_ is set and the front end is told.
    if (form->IsLoaded()) return;
  }
  ended_ = true;
  front_end_.Ended();
}

}  // namespace forms
