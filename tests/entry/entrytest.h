#pragma once
// What the entry screens' tests share: a shop with items, screens opened as the menu opens them,
// picks made as a user makes them, and the rows of a table to compare before and after a save.

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <memory>

#include "data/database.h"
#include "frame/screen.h"
#include "tests/support/controls.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

namespace entrytest {

// A program folder with a fresh database, a log that answers every message box, and the one
// screen under test, closed again at the end.
class Shop {
 public:
  Shop();
  ~Shop();

  testsupport::ProgramFolder& folder() { return *folder_; }
  testsupport::MessageLog& boxes() { return *boxes_; }

  void addItem(const QString& serial, const QString& group, const QString& name,
               const QString& size, double qty);
  double stock(const QString& serial);
  // Every row of the table, each as its values' text forms joined by "|", in stored order.
  QStringList rows(const QString& table);

  // Opens the screen as the menu does and waits until it is the active window.
  template <class T>
  T* open() {
    auto* screen = frame::open<T>();
    screen_ = screen;
    if (!QTest::qWaitForWindowActive(screen)) qWarning("the screen did not become active");
    return screen;
  }
  void closeScreen();

 private:
  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;
  QPointer<frame::Screen> screen_;
};

template <class T = QLineEdit>
T* control(QWidget* screen, const char* name) {
  return testsupport::control<T>(screen, name);
}

// Types into a box that has the focus given by a click, as a user does.
void typeInto(QWidget* box, const QString& text);

// Picks an entry of a combo box's list with the mouse: opens the list and clicks the entry.
void pickWithMouse(QComboBox* box, const QString& entry);
// Picks with the arrow keys: Down on the box until its text is the entry (each step is a pick).
void pickWithKeys(QComboBox* box, const QString& entry);

QStringList entries(const QComboBox* box);

void clickSave(QWidget* screen);
void clickRefresh(QWidget* screen);

}  // namespace entrytest
