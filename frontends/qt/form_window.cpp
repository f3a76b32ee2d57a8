#include "frontends/qt/form_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <functional>
#include <string>

#include "frontends/qt/assets.h"
#include "frontends/qt/colours.h"
#include "frontends/qt/label_painting.h"
#include "frontends/qt/units.h"

namespace qt_ui {

FormWindow::FormWindow(forms::Form& form, forms::Application& app) : form_(form), app_(app) {
  const forms::FormLayout& layout = form.Layout();
  setObjectName(QString::fromStdString(layout.name));
  setWindowTitle(QString::fromStdString(layout.caption));
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(ToPixels(layout.client_width), ToPixels(layout.client_height));
  for (const auto& control : form.Controls()) {
    if (control->Kind() == forms::ControlKind::kButton) AddButton(*control);
    if (control->Kind() == forms::ControlKind::kImage) AddPicture(*control);
  }
  ApplyTabOrder();
}

// A handler that unloads this window leaves it to be destroyed later, so the
// window outlives the event.
void FormWindow::Handle(const std::function<void()>& event) {
  handling_event_ = true;
  event();
  handling_event_ = false;
}

// Each button clicks its own control by name and index through the run time.
void FormWindow::AddButton(const forms::Control& control) {
  auto* button = new FormButton(control, this);
  connect(button, &QPushButton::clicked, button,
          [this, name = control.Name(), index = control.Index()] {
            Handle([&] { app_.Click(form_.Name(), name, index); });
          });
  buttons_.emplace(&control, button);
}

// Decoded once per load, at the size the picture is shown.
void FormWindow::AddPicture(const forms::Control& image) {
  const qreal ratio = devicePixelRatioF();
  QImage picture =
      LoadPicture(image.Layout().picture, ToPixelRect(image.Layout().rect).size() * ratio);
  picture.setDevicePixelRatio(ratio);
  pictures_.emplace(&image, std::move(picture));
}

void FormWindow::Mirror(const forms::Control& control) {
  if (auto button = buttons_.find(&control); button != buttons_.end()) {
    button->second->Mirror(control);
  } else {
    update(ToPixelRect(control.Layout().rect));
  }
}

// Every button is shown while the window is being built, so the chain holds
// them all by their stored tab indices; Tab then passes over the hidden ones
// and wraps from the last shown to the first, and a button shown later (the
// ATTACK button) takes its place in the order.
void FormWindow::ApplyTabOrder() {
  const std::vector<forms::Control*> order = form_.TabOrder();
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(buttons_.at(order[i - 1]), buttons_.at(order[i]));
  }
}

void FormWindow::ShowWithFocus() {
  show();
  raise();
  activateWindow();
  const std::vector<forms::Control*> order = form_.TabOrder();
  if (!order.empty()) buttons_.at(order.front())->setFocus(Qt::TabFocusReason);
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), ToQColor(form_.Layout().back, palette()));
  for (const auto& control : form_.Controls()) {
    if (!control->Visible()) continue;
    if (control->Kind() == forms::ControlKind::kLabel) {
      PaintLabel(painter, *control, palette());
    } else if (auto picture = pictures_.find(control.get()); picture != pictures_.end()) {
      painter.drawImage(QRectF(ToPixelRect(control->Layout().rect)), picture->second);
    }
  }
}

// Only the run time destroys windows: it unloads the form and ends the
// process once no window is loaded.
void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  Handle([&] { app_.Close(form_.Name()); });
}

}  // namespace qt_ui
