#pragma once
// The texts the entry screens show, as the shop's users know them (blanks and spellings kept),
// written in the program's English and shown in the shop's language (context "EntryScreens").

#include <QCoreApplication>
#include <QString>

namespace entry::msg {

// What a save says when a required field is empty. The wording is the shop's old one and is kept,
// so each constant is named after its text rather than after the field that shows it.
inline constexpr char kName[] =
    QT_TRANSLATE_NOOP("EntryScreens", "The field name cannot be left empty. Please enter the name");
inline constexpr char kAddress[] = QT_TRANSLATE_NOOP(
    "EntryScreens", "The field address cannot be left empty. Please enter the address");
inline constexpr char kQualification[] = QT_TRANSLATE_NOOP(
    "EntryScreens", "The field qualification cannot be left empty. Please enter the qualification");
inline constexpr char kCourseId[] = QT_TRANSLATE_NOOP(
    "EntryScreens", "The field Courese ID cannot be left empty. Please select the course");
inline constexpr char kAge[] =
    QT_TRANSLATE_NOOP("EntryScreens", "The field age cannot be left empty. Please enter the age");
inline constexpr char kCourseDescription[] =
    QT_TRANSLATE_NOOP("EntryScreens", "The Course Description not given.");
inline constexpr char kCounceller[] =
    QT_TRANSLATE_NOOP("EntryScreens", "Please Enter the Counceller Name");
inline constexpr char kFees[] = QT_TRANSLATE_NOOP("EntryScreens", "Please enter the fees.");
inline constexpr char kQuantity[] =
    QT_TRANSLATE_NOOP("EntryScreens", "Please enter the Quantity atleast 0");

// The end of every save.
inline constexpr char kSubmitted[] =
    QT_TRANSLATE_NOOP("EntryScreens", "The Item Detail has submitted. Press Escape to exit.");

// The item entry screen's proposed serial number was given to another item meanwhile (by another
// screen or program); the screen now shows the next free one, and saves nothing until SAVE is
// pressed again.
inline QString serialTaken(const QString& proposed, const QString& next) {
  return QCoreApplication::translate(
             "EntryScreens",
             "Serial Number %1 was taken meanwhile. Press SAVE to save the item as %2.")
      .arg(proposed, next);
}

// Message boxes of the stock step.
inline constexpr char kNotAvailable[] =
    QT_TRANSLATE_NOOP("EntryScreens", "THAT ITEM IS NOT AVIALABLE");
inline constexpr char kQtyUpdated[] = QT_TRANSLATE_NOOP("EntryScreens", "item qty updated");
inline constexpr char kNotEnoughStock[] =
    QT_TRANSLATE_NOOP("EntryScreens", "Sorry Not Enough Stock ");

// The quantity box's hint, on every entry screen that has one.
inline constexpr char kQuantityHint[] =
    QT_TRANSLATE_NOOP("EntryScreens", "Please Enter the Item's Quantity , At least 0 is must ");

// A message above as the shop's language words it.
inline QString shown(const char* message) {
  return QCoreApplication::translate("EntryScreens", message);
}

}  // namespace entry::msg
