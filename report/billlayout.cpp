/*
 * Holds the bill's layout and data source as plain values; nothing here reads the database or
 * draws. Small helpers turn names, twips and fonts into controls, makeBillLayout() gathers them
 * into sections, and billLayout() keeps the finished result. Text boxes and functions name their
 * column as text, so it must match a column of the table behind Command1.
 */
#include "report/billlayout.h"

#include <QCoreApplication>

#include "data/folder.h"
#include "data/schema.h"

namespace report {

namespace {

// Sizes are in points of 20 twips: the title's 20.25 points are 405 twips in a label 435 high, the
// grand total's 12 points are 240 in one 285 high.
const FontSettings kDefault{QStringLiteral("Arial"), 8.25};
const FontSettings kTitle{QStringLiteral("Arial"), 20.25, true};
const FontSettings kHeading{QStringLiteral("Arial"), 9.75, true};
const FontSettings kGrandTotal{QStringLiteral("Arial"), 12, true};

Control label(const char* name, const char* caption, int left, int top, int width, int height,
              const FontSettings& font, Qt::Alignment align = Qt::AlignLeft) {
  return {.name = QLatin1String(name),
          .kind = ControlKind::Label,
          .place = QRect(left, top, width, height),
          .caption = QLatin1String(caption),
          .font = font,
          .align = align};
}

Control textBox(const char* name, const char* field, int left, int top, int width, int height) {
  return {.name = QLatin1String(name),
          .kind = ControlKind::TextBox,
          .place = QRect(left, top, width, height),
          .field = QLatin1String(field)};
}

Control function(const char* name, Aggregate aggregate, const char* field, int left, int top,
                 int width, int height) {
  return {.name = QLatin1String(name),
          .kind = ControlKind::Function,
          .place = QRect(left, top, width, height),
          .field = QLatin1String(field),
          .aggregate = aggregate};
}

// The height is 0: the page painter draws along the top edge, from the left over the width.
Control line(const char* name, int left, int top, int length) {
  return {
      .name = QLatin1String(name), .kind = ControlKind::Line, .place = QRect(left, top, length, 0)};
}

Layout makeBillLayout() {
  Layout bill;
  bill.name = QStringLiteral("BIll");
  bill.windowTitle = QStringLiteral("DataReport1");
  // The margins leave 11906 - 2 * 1440 = 9026 twips, so this width fits; the last text box ends
  // exactly at it, at 6336 + 1305.
  bill.width = 7641;
  bill.paper = QSize(11906, 16838);  // A4, the shop's paper
  bill.margins = QMargins(1440, 1440, 1440, 1440);
  bill.defaultFont = kDefault;
  // The columns line up by hand across sections: the quantity's box and its sum in Section5 both
  // start at 5328, the amount's both at 6336. Move one and the other must follow. In Section1 the
  // boxes end at 432 or 444 of 675; the rest is blank below each line of the bill.
  bill.sections = {
      {QStringLiteral("Section4"),
       SectionKind::ReportHeader,
       780,
       {label("Label1", QT_TRANSLATE_NOOP("BIll", "Customer Bill"), 2304, 0, 3750, 435, kTitle,
              Qt::AlignHCenter),
        line("Line2", 0, 432, 7632)}},
      {QStringLiteral("Section2"),
       SectionKind::PageHeader,
       480,
       {label("Label2", QT_TRANSLATE_NOOP("BIll", "Item Group"), 0, 0, 1296, 288, kHeading),
        label("Label3", QT_TRANSLATE_NOOP("BIll", "Item Name"), 1440, 0, 1290, 285, kHeading),
        label("Label4", QT_TRANSLATE_NOOP("BIll", "Item Size"), 2880, 0, 1008, 285, kHeading),
        label("Label5", QT_TRANSLATE_NOOP("BIll", "Price"), 4176, 0, 720, 285, kHeading),
        label("Label6", QT_TRANSLATE_NOOP("BIll", "Qty"), 5184, 0, 720, 285, kHeading),
        label("Label7", QT_TRANSLATE_NOOP("BIll", "Total Amount"), 6048, 0, 1440, 285, kHeading),
        line("Line1", 0, 432, 7632)}},
      {QStringLiteral("Section1"),
       SectionKind::Detail,
       675,
       {textBox("Text1", "ItemGroup", 0, 144, 1296, 288),
        textBox("Text2", "ItemName", 1440, 144, 1296, 288),
        textBox("Text3", "ItemSize", 3024, 144, 864, 288),
        textBox("Text4", "Price", 4320, 144, 720, 288),
        textBox("Text5", "Qty", 5328, 144, 720, 288),
        textBox("Text6", "TotalAmount", 6336, 144, 1305, 300)}},
      {QStringLiteral("Section3"), SectionKind::PageFooter, 360, {}},
      {QStringLiteral("Section5"),
       SectionKind::ReportFooter,
       438,
       {function("Function1", Aggregate::Sum, "TotalAmount", 6336, 0, 1296, 288),
        function("Function2", Aggregate::Sum, "Qty", 5328, 0, 570, 300),
        function("Function3", Aggregate::Count, "ItemName", 1584, 0, 1440, 288),
        label("Label8", QT_TRANSLATE_NOOP("BIll", "Grand Total"), 0, 0, 1440, 285, kGrandTotal),
        line("Line3", 0, 0, 7635)}},
  };
  return bill;
}

}  // namespace

// Built on the first call and kept to the program's end, so the reference may be held.
const Layout& billLayout() {
  static const Layout bill = makeBillLayout();
  return bill;
}

DataEnvironment billDataEnvironment() {
  return {QStringLiteral("DataEnvironment1"),
          QStringLiteral("Connection1"),
          data::reportConnectionText(),
          {{QStringLiteral("Command1"), QLatin1String(data::table::bill)}}};
}

}  // namespace report
