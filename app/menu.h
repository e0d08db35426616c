#pragma once
// The two menus: entries are coloured captions that act as buttons. Moving over an entry shows its
// hint and turns it red; moving over the bare surface clears the status line and puts every entry
// back to its rest colour; a click opens the entry's screen by its name (frame/screennames.h): a
// program built without that screen's folder opens nothing (tests/app/tst_screennames checks
// that the whole program opens every one).
//
// The keyboard reaches the same entries: Tab, Shift+Tab and the arrow keys move the focus through
// them in their order on the screen (Home and End to the first and last, F10 to the first), the
// entry with the focus shows its hint and looks as it does under the mouse, Enter or Space opens
// it, and Alt with an entry's first letter opens it at once where no other entry starts with that
// letter. The menu opens with no entry focused, so it looks as it always has until a key is used.

#include <QLabel>
#include <vector>

#include "frame/screen.h"

namespace app {

class MenuEntry : public QLabel {
  Q_OBJECT
 public:
  MenuEntry(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
            int leftTwips, int topTwips);
  // The caption as the program writes it, before translation.
  QString sourceCaption;
  void setHot(bool hot);  // red under the mouse, else the rest colour
  bool isHot() const { return hot_; }
  const QString& hint() const { return hint_; }
  // The letter that opens the entry with Alt, or none (0) when another entry shares it.
  QChar accessKey() const { return accessKey_; }
  void setAccessKey(QChar key) { accessKey_ = key; }
  // Opens the entry as a click does.
  void press() { emit clicked(); }
  // The name of the screen the entry opens (frame/screennames.h).
  QString opens;

 signals:
  void hovered();
  void clicked();
  void focusedByKey();  // the focus came by Tab, an arrow or the entry's access key

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QString hint_;
  QChar accessKey_;
  bool hot_ = false;
  bool pressed_ = false;
};

// A menu's frame: the main menu's layout (or the details menu's), no connection.
frame::FrameSettings menuSettings(const QString& name, bool previewKeys,
                                  frame::Layout layout = frame::Layout::Menu);

class Menu : public frame::Screen {
  Q_OBJECT
 public:
  explicit Menu(const frame::FrameSettings& settings);

 protected:
  // The caption and the hint are the program's English, shown in the language chosen (looked up in
  // the menu's context, its name).
  MenuEntry* addEntry(const QString& name, const char* caption, int leftTwips, int topTwips,
                      const QString& opens, const char* hint);
  // Moving over one of the two also gives the other its rest colour.
  void pair(MenuEntry* first, MenuEntry* second);

  // The menu's keys (focus moves, Enter and Space, access keys). Returns false for a key that
  // is not one of them, which the screen then handles as before.
  bool menuKey(QKeyEvent* event);

  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  struct Entry {
    MenuEntry* label;
    MenuEntry* partner = nullptr;
  };
  void hover(const Entry& entry);
  int focusedEntry() const;  // the entries' index of the one with the focus, or -1
  void focusEntry(int index, Qt::FocusReason reason);
  void step(int by, Qt::FocusReason reason);
  void giveAccessKeys();

  std::vector<Entry> entries_;
};

}  // namespace app
