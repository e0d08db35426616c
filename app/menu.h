#pragma once
// The two menus: entries are coloured captions that act as buttons. Moving over an entry shows its
// hint and turns it red; moving over the bare surface clears the status line and puts every entry
// back to its rest colour; a click opens the entry's screen by name.

#include <QLabel>
#include <vector>

#include "frame/screen.h"

namespace app {

class MenuEntry : public QLabel {
  Q_OBJECT
 public:
  MenuEntry(QWidget* parent, const QString& name, const QString& caption, int leftTwips,
            int topTwips);
  void setHot(bool hot);  // red under the mouse, else the rest colour
  bool isHot() const { return hot_; }

 signals:
  void hovered();
  void clicked();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool hot_ = false;
  bool pressed_ = false;
};

// A menu's frame: the menu layout, no connection.
frame::FrameSettings menuSettings(const QString& name, bool previewKeys);

class Menu : public frame::Screen {
  Q_OBJECT
 public:
  explicit Menu(const frame::FrameSettings& settings);

 protected:
  MenuEntry* addEntry(const QString& name, const QString& caption, int leftTwips, int topTwips,
                      const QString& opens, const QString& hint);
  // Moving over one of the two also gives the other its rest colour.
  void pair(MenuEntry* first, MenuEntry* second);

  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  struct Entry {
    MenuEntry* label;
    QString opens;
    QString hint;
    MenuEntry* partner = nullptr;
  };
  void hover(const Entry& entry);

  std::vector<Entry> entries_;
};

}  // namespace app
