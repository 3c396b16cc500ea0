#pragma once
// The toolkit side of windows and controls, shared by the framework layer's Qt sources.

#include <QColor>
#include <QMainWindow>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/AppWindow.h"
#include "platform/ColorGroup.h"
#include "platform/Controls.h"

namespace platform {

struct VisualControl::Native {
  explicit Native(QWidget* w) : widget(w), naturalFocus(w->focusPolicy()) {}
  QPointer<QWidget> widget;
  Qt::FocusPolicy naturalFocus;  // the widget's own focus policy, restored when it is a tab stop again
  bool tabStop = true;
  bool changingByProgram = false;  // set while the framework itself moves the widget's value
};

struct AppWindow::Native {
  explicit Native(AppWindow& owner);
  std::unique_ptr<QMainWindow> frame;
  QWidget* content;          // the central widget: the content area of Width x Height
  bool constructed = false;  // the framework's construction has finished
  bool dragRefused = false;  // the window's DragEnter refused the drag under way
};

namespace qt {

inline QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }
int ClampToInt(int64_t value);

// A property's current value, of the type it is declared with.
template <class T>
T Get(const PropertyHolder& holder, const char* name) {
  return std::get<T>(holder.Property(name));
}

// The colour of a colour group; its top byte is the transparency, 0 meaning opaque.
QColor ToQColor(const ColorGroup& color);
// Sets a role in the active, inactive and disabled groups alike, so the colour stands in
// every theme and on disabled widgets.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

// The widget behind a control; raises RuntimeException when its window is gone.
inline QWidget& WidgetOf(const VisualControl& control) {
  QWidget* widget = control.native().widget.data();
  if (!widget) throw RuntimeException("The control " + control.Name() + " has lost its window.");
  return *widget;
}
template <class Widget>
Widget& As(const VisualControl& control) {
  return static_cast<Widget&>(WidgetOf(control));
}
// Creates the widget of a new control as a child of the window's content area, which owns
// it from then on. It stays hidden until the control is added to the window.
template <class Widget>
std::unique_ptr<VisualControl::Native> NewNative(AppWindow& window) {
  RequireUiThread();
  auto* widget = new Widget(window.native().content);
  widget->hide();
  return std::make_unique<VisualControl::Native>(widget);
}

// A kind's own properties followed by the font's, for the kinds that show text.
std::vector<PropertyDescriptor> WithFont(std::vector<PropertyDescriptor> own);
// Horizontal alignment of a text: 0 (the default) and 1 left, 2 centre, 3 right.
Qt::Alignment HorizontalAlignment(int64_t value);

// The registered control whose widget this is, or nothing.
VisualControl* ControlOfWidget(const AppWindow& window, const QWidget* widget);
// Orders keyboard focus by TabIndex among the controls of each parent, equal values in
// the order the controls were added; a container's children follow the container.
void RefreshTabOrder(AppWindow& window);

}  // namespace qt
}  // namespace platform
