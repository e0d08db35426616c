#pragma once
// The screens that save, driven as a user drives them, for the fault and bad-input tests: how to
// open each, fill it for one save, click its save button and see whether it reported the save;
// and the shop's whole file as text, to see that a failed save wrote nothing.

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "frame/screen.h"
#include "tests/support/controls.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

class QLineEdit;

namespace reliability {

// One screen's save: the texts it types, where they land, and how it says it saved.
struct SavingScreen {
  QString name;         // "Saleentry"
  QString table;        // the table its save writes: "sale"
  QString tagColumn;    // the column that holds the tag typed into tagBox: "cname"
  QString tagBox;       // "txtcname"
  QString saveButton;   // "cmdSubmitEnquiry", or "cmdupdate" on the item browser
  QString savedStatus;  // the status line after a save
  std::function<frame::Screen*()> open;
  // Types one save into the screen; the tag goes into tagBox, the rest is a sale, purchase, item,
  // expense or item change of the shop's first item.
  std::function<void(frame::Screen*, const QString& tag)> fill;
};

// Item entry, purchase, sale, bill, daily expense and the item browser's update.
const std::vector<SavingScreen>& savingScreens();
const SavingScreen& savingScreen(const QString& name);

// Puts the shop's three items into the folder's item master, each with a large stock.
void addShopItems(testsupport::ProgramFolder& folder);
// And the items of their own that tills sell beside them (kOtherItems), each with a large stock.
void addOtherItems(testsupport::ProgramFolder& folder);

// Types text into a box as a keyboard (or an input method, for characters outside the basic
// plane) does: a click into the box, everything selected, one key for each character; "\r\n" and
// "\n" are the Enter key.
void typeInto(QWidget* box, const QString& text);

template <class T = QLineEdit>
T* control(QWidget* screen, const QString& name) {
  return testsupport::control<T>(screen, name);
}

// Opens a screen as the menu does and waits until it is in front.
frame::Screen* openScreen(const SavingScreen& screen);
// Clicks the save button; true when the screen then reports the save.
bool clickSave(frame::Screen* screen, const SavingScreen& saving);
// Closes a screen with Escape, as a user does, and lets it go.
void closeWithEscape(frame::Screen* screen);

// The text of every box, list and memo box of a screen, by object name.
QMap<QString, QString> boxTexts(QWidget* screen);

// Every row of every table, as text, in stored order: what a failed save must leave as it was.
QStringList fileContents(const QString& databasePath);
// The statements that make the tables and indexes: what no input may change.
QStringList schemaOf(const QString& databasePath);
// PRAGMA integrity_check on a connection of its own.
QString integrity(const QString& databasePath);

// How many rows of the screen's table carry the tag.
qint64 rowsTagged(testsupport::ProgramFolder& folder, const SavingScreen& saving,
                  const QString& tag);
// Empty when the stock of the shop's first item moved once for every sale, bill line and
// purchase of it in the file, and every bill line is a sale; else what disagrees.
QString stockDisagreement(testsupport::ProgramFolder& folder);

// Closes every window left and lets them go, as the end of a test.
void closeEveryWindow();

// What a test of saving screens under a fault derives from: for each case a fresh shop holding
// the shop's items and the log of message boxes; the screen the case opens into screen_ is
// closed with Escape when the case ends.
class SavingScreenTest : public QObject {
  Q_OBJECT

 protected:
  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;
  QPointer<frame::Screen> screen_;

 protected slots:
  void init();
  void cleanup();
};

}  // namespace reliability
