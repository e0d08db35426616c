/*
 * Lays a report out in one pass down the page. PageBuilder keeps a running height y_, and place()
 * turns a band's controls into page items at that height and then moves it down. Detail rows and
 * the report footer first pass through placeKeptTogether(), which closes the page and starts
 * another when the band would reach into the page footer.
 */
#include "report/bandedreport.h"

#include <QCoreApplication>
#include <QStyle>

#include "data/convert.h"
#include "data/error.h"

namespace report {

// The first section of the kind wins; a second one of the same kind is not laid out.
const Section* Layout::section(SectionKind kind) const {
  for (const Section& s : sections)
    if (s.kind == kind) return &s;
  return nullptr;
}

int Rows::column(const QString& field) const {
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

namespace {

QString valueText(const data::Value& value) {
  return data::textForm(value).value_or(QString());
}

// Throws instead of handing back -1, so callers can index a row with the result. The check happens
// only when a control is laid out: a detail text box with a wrong field goes unnoticed while there
// are no rows.
int boundColumn(const Rows& rows, const Control& control) {
  int column = rows.column(control.field);
  if (column < 0)
    throw data::EngineError(data::err::NoSuchColumn,
                            QStringLiteral("The field %1 of %2 is not in the report's data")
                                .arg(control.field, control.name));
  return column;
}

QString aggregateText(const Rows& rows, const Control& control) {
  // Count counts rows, whatever they hold, and needs no field. Any other aggregate is summed.
  if (control.aggregate == Aggregate::Count) return data::plainDecimal(double(rows.values.size()));
  int column = boundColumn(rows, control);
  double sum = 0;
  // Values that are not numbers are passed over, so a report with no rows sums to 0.
  for (const auto& row : rows.values)
    if (row[column].isNumber()) sum += row[column].number();
  return data::plainDecimal(sum);
}

class PageBuilder {
 public:
  PageBuilder(const Layout& layout, const Rows& rows, Document& document)
      : layout_(layout), rows_(rows), document_(document), context_(layout.name.toUtf8()) {
    const Section* footer = layout.section(SectionKind::PageFooter);
    int printable = layout.paper.height() - layout.margins.top() - layout.margins.bottom();
    // Paper 15840 high with margins of 1440 leaves 12960 printable; a footer of 360 then starts at
    // 12600.
    footerTop_ = printable - (footer ? footer->height : 0);
  }

  void run() {
    startPage();
    if (const Section* header = layout_.section(SectionKind::ReportHeader)) place(*header, nullptr);
    if (pageHeader()) place(*pageHeader(), nullptr);
    if (const Section* detail = layout_.section(SectionKind::Detail))
      for (const auto& row : rows_.values) placeKeptTogether(*detail, &row);
    if (const Section* footer = layout_.section(SectionKind::ReportFooter))
      placeKeptTogether(*footer, nullptr);
    endPage();
  }

 private:
  const Section* pageHeader() const { return layout_.section(SectionKind::PageHeader); }

  void startPage() {
    document_.pages.emplace_back();
    y_ = 0;
  }

  void endPage() {
    if (const Section* footer = layout_.section(SectionKind::PageFooter)) {
      y_ = footerTop_;
      place(*footer, nullptr);
    }
  }

  // A band that does not fit above the page footer goes whole to the next page.
  void placeKeptTogether(const Section& section, const std::vector<data::Value>* row) {
    // With the footer at 12600, a band of 300 at 12300 still fits, at 12301 it does not. The
    // second test keeps a band taller than the page from leaving a page with headers alone:
    // directly below the headers it is placed even if it runs over.
    if (y_ + section.height > footerTop_ && y_ > pageHeaderBottom()) {
      endPage();
      startPage();
      if (pageHeader()) place(*pageHeader(), nullptr);
    }
    place(section, row);
  }

  int pageHeaderBottom() const {
    int header = pageHeader() ? pageHeader()->height : 0;
    // The report header stands on the first page only, so it counts only while there is one page.
    if (document_.pages.size() == 1)
      if (const Section* top = layout_.section(SectionKind::ReportHeader)) header += top->height;
    return header;
  }

  void place(const Section& section, const std::vector<data::Value>* row) {
    Page& page = document_.pages.back();
    for (const Control& control : section.controls) {
      PageItem item;
      item.kind = control.kind == ControlKind::Line ? PageItem::Kind::Line : PageItem::Kind::Text;
      item.section = section.name;
      item.control = control.name;
      item.place = control.place.translated(0, y_);
      item.font = control.font.value_or(layout_.defaultFont);
      item.align = control.align;
      if (document_.direction == Qt::RightToLeft) {
        // In a width of 9000, a control 2000 wide at left 600 moves to left 6400.
        item.place.moveLeft(layout_.width - item.place.left() - item.place.width());
        // AlignAbsolute marks the side as final, so that painting right to left does not swap it
        // back.
        item.align = QStyle::visualAlignment(Qt::RightToLeft, item.align) | Qt::AlignAbsolute;
      }
      switch (control.kind) {
        case ControlKind::Label:
          item.text = QCoreApplication::translate(context_.constData(), control.caption.toUtf8());
          break;
        case ControlKind::TextBox:
          // Outside the detail band there is no row: the text stays empty and the field is not
          // looked up.
          item.text = row ? valueText((*row)[boundColumn(rows_, control)]) : QString();
          break;
        case ControlKind::Function:
          // Runs over all the rows wherever the control stands, so in a page footer it gives the
          // report's total, not the page's.
          item.text = aggregateText(rows_, control);
          break;
        case ControlKind::Line:
          break;
      }
      page.items.push_back(item);
    }
    y_ += section.height;
  }

  const Layout& layout_;
  const Rows& rows_;
  Document& document_;
  QByteArray context_;
  int footerTop_ = 0;
  int y_ = 0;
};

}  // namespace

Document layOut(const Layout& layout, const Rows& rows, Qt::LayoutDirection direction) {
  Document document;
  document.name = layout.name;
  document.direction = direction;
  document.windowTitle = layout.windowTitle;
  document.paper = layout.paper;
  document.margins = layout.margins;
  // The direction must be in the document by now, as place() reads it for each control.
  PageBuilder(layout, rows, document).run();
  return document;
}

}  // namespace report
