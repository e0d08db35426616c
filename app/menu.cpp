#include "app/menu.h"

#include <QMouseEvent>

namespace app {

MenuEntry::MenuEntry(QWidget* parent, const QString& name, const QString& caption, int leftTwips,
                     int topTwips)
    : QLabel(caption, parent) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setFont(frame::msSansSerif(13.5, true));
  setGeometry(frame::twips(leftTwips, topTwips, 2775, 495));
  setAutoFillBackground(true);
  setMouseTracking(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(frame::bgr(frame::colour::menuBack)));
  setPalette(palette);
  setHot(false);
}

void MenuEntry::setHot(bool hot) {
  hot_ = hot;
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText,
                   QColor(frame::bgr(hot ? frame::colour::menuHover : frame::colour::menuRest)));
  setPalette(palette);
}

void MenuEntry::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  emit hovered();
}

void MenuEntry::mousePressEvent(QMouseEvent* event) {
  event->accept();
  pressed_ = event->button() == Qt::LeftButton;
}

void MenuEntry::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

frame::FrameSettings menuSettings(const QString& name, bool previewKeys) {
  frame::FrameSettings settings;
  settings.name = name;
  settings.layout = frame::Layout::Menu;
  settings.ownsConnection = false;
  settings.previewKeys = previewKeys;
  return settings;
}

Menu::Menu(const frame::FrameSettings& settings) : frame::Screen(settings) {
  // Mouse moves over the screen's own surface (and the outlines on it) reach the menu.
  setMouseTracking(true);
}

MenuEntry* Menu::addEntry(const QString& name, const QString& caption, int leftTwips, int topTwips,
                          const QString& opens, const QString& hint) {
  auto* label = new MenuEntry(this, name, caption, leftTwips, topTwips);
  entries_.push_back({label, opens, hint});
  const std::size_t index = entries_.size() - 1;
  connect(label, &MenuEntry::hovered, this, [this, index] { hover(entries_[index]); });
  connect(label, &MenuEntry::clicked, this, [this, index] {
    const QString opens = entries_[index].opens;
    run([&] { frame::openScreen(opens); });
  });
  return label;
}

void Menu::pair(MenuEntry* first, MenuEntry* second) {
  for (Entry& entry : entries_) {
    if (entry.label == first) entry.partner = second;
    if (entry.label == second) entry.partner = first;
  }
}

void Menu::hover(const Entry& entry) {
  setStatus(entry.hint);
  entry.label->setHot(true);
  if (entry.partner) entry.partner->setHot(false);
}

void Menu::mouseMoveEvent(QMouseEvent* event) {
  setStatus(QString());
  for (const Entry& entry : entries_) entry.label->setHot(false);
  frame::Screen::mouseMoveEvent(event);
}

}  // namespace app
