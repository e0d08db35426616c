#pragma once
// The printed customer bill: the lines of the table Bill with the number of lines, the total
// quantity and the grand total.

class QWidget;

namespace report {

class ReportWindow;

// Reads Bill and shows the bill in a window of its own above `parent`; returns at once. When the
// database or Bill cannot be read, a message box says so and no window opens (nullptr).
ReportWindow* showBill(QWidget* parent);

}  // namespace report
