#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <unordered_map>

#include "forms/application.h"
#include "forms/form.h"
#include "frontends/qt/form_button.h"

namespace qt_ui {

// The top-level window of one loaded form. Its client area is the stored
// size; labels and pictures are painted on its own surface, beneath the
// buttons, which are child widgets. Nothing moves or scales on resizing.
class FormWindow : public QWidget {
 public:
  FormWindow(forms::Form& form, forms::Application& app);

  // Updates the widget of a control whose caption, colour or visibility was set.
  void Mirror(const forms::Control& control);
  // Shows the window with the focus on its first button in tab order.
  void ShowWithFocus();
  // Whether the run time is handling a click or close of this window now: a
  // message box that the rules open meanwhile belongs to this window.
  bool HandlingEvent() const { return handling_event_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddButton(const forms::Control& control);
  void AddPicture(const forms::Control& image);
  void ApplyTabOrder();
  // Runs a click or close of this window through the run time.
  void Handle(const std::function<void()>& event);

  forms::Form& form_;
  forms::Application& app_;
  std::unordered_map<const forms::Control*, FormButton*> buttons_;
  std::unordered_map<const forms::Control*, QImage> pictures_;
  bool handling_event_ = false;
};

}  // namespace qt_ui
