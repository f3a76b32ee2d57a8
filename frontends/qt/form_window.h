#pragma once

#include <QImage>
#include <QWidget>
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void AddButton(const forms::Control& control);
  void AddPicture(const forms::Control& image);
  void ApplyTabOrder();

  forms::Form& form_;
  forms::Application& app_;
  std::unordered_map<const forms::Control*, FormButton*> buttons_;
  std::unordered_map<const forms::Control*, QImage> pictures_;
};

}  // namespace qt_ui
