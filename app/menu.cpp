#include "app/menu.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/menuaccessible.h"

namespace app {
namespace {

// Focus that a user moved from one entry to another with the keyboard, as against the focus
// coming back to the menu when the screen it opened closes.
bool movedByKey(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::OtherFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace

MenuEntry::MenuEntry(QWidget* parent, const QString& name, const QString& caption,
                     const QString& hint, int leftTwips, int topTwips)
    : QLabel(caption, parent), hint_(hint) {
  installMenuEntryAccessibility();
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setFont(frame::msSansSerif(13.5, true));
  frame::place(this, {leftTwips, topTwips, 2775, 495});
  setAutoFillBackground(true);
  setMouseTracking(true);
  // The keyboard's way in; a click opens the entry without moving the focus, as it always has.
  setFocusPolicy(Qt::TabFocus);
  frame::setColours(this, frame::bgr(frame::colour::menuBack), frame::bgr(frame::colour::menuRest));
  setHot(false);
}

void MenuEntry::setHot(bool hot) {
  hot_ = hot;
  frame::setTextColour(this, frame::bgr(hot ? frame::colour::menuHover : frame::colour::menuRest));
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

void MenuEntry::keyPressEvent(QKeyEvent* event) {
  // The menu handles the keys of its entries.
  event->ignore();
}

void MenuEntry::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  if (movedByKey(event->reason())) emit focusedByKey();
}

void MenuEntry::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  // The focus moved on to another entry: this one no longer looks chosen. A screen opened over
  // the menu leaves it as it is, as a click does.
  if (movedByKey(event->reason())) setHot(false);
}

frame::FrameSettings menuSettings(const QString& name, bool previewKeys, frame::Layout layout) {
  frame::FrameSettings settings;
  settings.name = name;
  settings.layout = layout;
  settings.ownsConnection = false;
  settings.previewKeys = previewKeys;
  return settings;
}

Menu::Menu(const frame::FrameSettings& settings) : frame::Screen(settings) {
  // Mouse moves over the screen's own surface (and the outlines on it) reach the menu.
  setMouseTracking(true);
  // The menu itself holds the focus until a key moves it to an entry, so that it opens with no
  // entry chosen.
  setFocus(Qt::OtherFocusReason);
}

MenuEntry* Menu::addEntry(const QString& name, const char* caption, int leftTwips, int topTwips,
                          const QString& opens, const char* hint) {
  const QByteArray context = objectName().toUtf8();
  auto* label = new MenuEntry(this, name, QCoreApplication::translate(context, caption),
                              QCoreApplication::translate(context, hint), leftTwips, topTwips);
  label->sourceCaption = QString::fromUtf8(caption);
  label->opens = opens;
  entries_.push_back({label});
  const std::size_t index = entries_.size() - 1;
  connect(label, &MenuEntry::hovered, this, [this, index] { hover(entries_[index]); });
  connect(label, &MenuEntry::focusedByKey, this, [this, index] { hover(entries_[index]); });
  connect(label, &MenuEntry::clicked, this,
          [this, label] { run([label] { frame::openScreen(label->opens); }); });
  giveAccessKeys();
  return label;
}

void Menu::pair(MenuEntry* first, MenuEntry* second) {
  for (Entry& entry : entries_) {
    if (entry.label == first) entry.partner = second;
    if (entry.label == second) entry.partner = first;
  }
}

namespace {

// The letter that Alt opens an entry with: its caption's first, or, where the caption does not
// begin with a letter of the Latin keyboard (Hindi, Arabic), the first of its English caption.
QChar accessLetter(const MenuEntry* entry) {
  const QChar first = entry->text().isEmpty() ? QChar() : entry->text().at(0).toUpper();
  if (first >= QLatin1Char('A') && first <= QLatin1Char('Z')) return first;
  if (first.isLetter() && first.unicode() < 0x250) return first;  // Ä, É, Ñ ...
  return entry->sourceCaption.isEmpty() ? first : entry->sourceCaption.at(0).toUpper();
}

}  // namespace

void Menu::giveAccessKeys() {
  for (Entry& entry : entries_) {
    const QChar letter = accessLetter(entry.label);
    int sharing = 0;
    for (const Entry& other : entries_) sharing += accessLetter(other.label) == letter;
    entry.label->setAccessKey(sharing == 1 ? letter : QChar());
  }
}

void Menu::hover(const Entry& entry) {
  setStatus(entry.label->hint());
  entry.label->setHot(true);
  if (entry.partner) entry.partner->setHot(false);
}

int Menu::focusedEntry() const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].label->hasFocus()) return int(i);
  return -1;
}

void Menu::focusEntry(int index, Qt::FocusReason reason) {
  const int count = int(entries_.size());
  if (count == 0) return;
  entries_[std::size_t(((index % count) + count) % count)].label->setFocus(reason);
}

void Menu::step(int by, Qt::FocusReason reason) {
  const int current = focusedEntry();
  // From no entry, forward leads to the first and back to the last.
  if (current < 0)
    focusEntry(by > 0 ? 0 : -1, reason);
  else
    focusEntry(current + by, reason);
}

bool Menu::menuKey(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::AltModifier) {
    if (event->key() > 0xFFFF) return false;  // not a letter
    const QChar letter = QChar(event->key()).toUpper();
    for (Entry& entry : entries_) {
      if (entry.label->accessKey().isNull() || entry.label->accessKey() != letter) continue;
      entry.label->setFocus(Qt::ShortcutFocusReason);
      entry.label->press();
      return true;
    }
    return false;
  }
  if (modifiers & ~Qt::ShiftModifier) return false;
  const bool shift = modifiers == Qt::ShiftModifier;
  switch (event->key()) {
    case Qt::Key_Tab:
      step(shift ? -1 : 1, shift ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return true;
    case Qt::Key_Backtab:
      step(-1, Qt::BacktabFocusReason);
      return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
      step(1, Qt::OtherFocusReason);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
      step(-1, Qt::OtherFocusReason);
      return true;
    case Qt::Key_Home:
    case Qt::Key_F10:
      focusEntry(0, Qt::OtherFocusReason);
      return true;
    case Qt::Key_End:
      focusEntry(-1, Qt::OtherFocusReason);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (const int current = focusedEntry(); current >= 0) {
        entries_[std::size_t(current)].label->press();
        return true;
      }
      return false;
    default:
      return false;
  }
}

void Menu::mouseMoveEvent(QMouseEvent* event) {
  setStatus(QString());
  for (const Entry& entry : entries_) entry.label->setHot(false);
  frame::Screen::mouseMoveEvent(event);
}

void Menu::keyPressEvent(QKeyEvent* event) {
  if (!menuKey(event)) frame::Screen::keyPressEvent(event);
}

bool Menu::focusNextPrevChild(bool next) {
  step(next ? 1 : -1, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace app
