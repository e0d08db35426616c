#pragma once
// The texts the entry screens show, as the shop's users know them (blanks and spellings kept).

#include <QString>

namespace entry::msg {

// What a save says when a required field is empty. The wording is the shop's old one and is kept,
// so each constant is named after its text rather than after the field that shows it.
inline constexpr char kName[] = "The field name cannot be left empty. Please enter the name";
inline constexpr char kAddress[] =
    "The field address cannot be left empty. Please enter the address";
inline constexpr char kQualification[] =
    "The field qualification cannot be left empty. Please enter the qualification";
inline constexpr char kCourseId[] =
    "The field Courese ID cannot be left empty. Please select the course";
inline constexpr char kAge[] = "The field age cannot be left empty. Please enter the age";
inline constexpr char kCourseDescription[] = "The Course Description not given.";
inline constexpr char kCounceller[] = "Please Enter the Counceller Name";
inline constexpr char kFees[] = "Please enter the fees.";
inline constexpr char kQuantity[] = "Please enter the Quantity atleast 0";

// The end of every save.
inline constexpr char kSubmitted[] = "The Item Detail has submitted. Press Escape to exit.";

// The item entry screen's proposed serial number was given to another item meanwhile (by another
// screen or program); the screen now shows the next free one, and saves nothing until SAVE is
// pressed again.
inline QString serialTaken(const QString& proposed, const QString& next) {
  return QStringLiteral("Serial Number %1 was taken meanwhile. Press SAVE to save the item as %2.")
      .arg(proposed, next);
}

// Message boxes of the stock step.
inline constexpr char kNotAvailable[] = "THAT ITEM IS NOT AVIALABLE";
inline constexpr char kQtyUpdated[] = "item qty updated";
inline constexpr char kNotEnoughStock[] = "Sorry Not Enough Stock ";

// The quantity box's hint, on every entry screen that has one.
inline constexpr char kQuantityHint[] = "Please Enter the Item's Quantity , At least 0 is must ";

}  // namespace entry::msg
