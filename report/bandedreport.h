#pragma once
// A small banded report of our own: a layout of sections (report header, page header, detail,
// page footer, report footer) holding controls placed in twips; laid out over the rows it is fed
// into pages of positioned texts and lines, which one painter draws on the screen, the printer
// and a PDF file alike.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "data/value.h"

class QFont;
class QPainter;
class QRectF;

namespace report {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;

struct FontSettings {
  QString family;
  double points;
  bool bold = false;
};
// The font in twip units (its pixel size is its size in twips), for a painter that draws in twips.
QFont twipFont(const FontSettings& settings);

enum class SectionKind { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };
enum class ControlKind { Label, TextBox, Function, Line };
enum class Aggregate { None, Sum, Count };

struct Control {
  QString name;
  ControlKind kind;
  QRect place{};      // twips from the top left of its section; a line: its length as the width
  QString caption{};  // a label's text
  QString field{};    // the field a text box shows or a function runs over
  Aggregate aggregate = Aggregate::None;
  std::optional<FontSettings> font{};  // none: the report's default font
  Qt::Alignment align = Qt::AlignLeft;
};

struct Section {
  QString name;
  SectionKind kind;
  int height;  // twips
  std::vector<Control> controls;
};

struct Layout {
  QString name;
  QString windowTitle;
  int width;         // twips
  QSize paper;       // twips
  QMargins margins;  // twips
  FontSettings defaultFont;
  std::vector<Section> sections;

  const Section* section(SectionKind kind) const;
};

// The rows a report is fed, with their column names. Fields bind to columns without regard to
// case.
struct Rows {
  QStringList columns;
  std::vector<std::vector<data::Value>> values;

  int column(const QString& field) const;  // -1 when no column has that name
};

// One text or line of a laid-out page.
struct PageItem {
  enum class Kind { Text, Line };
  Kind kind;
  QString section;
  QString control;
  QRect place;  // twips inside the margins, from the top left of the page's printable area
  QString text;
  FontSettings font;
  Qt::Alignment align = Qt::AlignLeft;
};

struct Page {
  std::vector<PageItem> items;
};

struct Document {
  QString name;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  QString windowTitle;
  QSize paper;
  QMargins margins;
  std::vector<Page> pages;
};

// Lays the rows out into pages: the report header once at the top of the first page, the page
// header at the top of every page, one detail band per row (a band is never split over two
// pages), the report footer after the last row (on a new page when it does not fit), and the page
// footer at the foot of every page. A field that names no column throws EngineError NoSuchColumn.
// The labels are shown in the shop's language, looked up in the layout's context (its name). A
// layout laid out from right to left is mirrored: each control's place within the report's width,
// and its alignment.
Document layOut(const Layout& layout, const Rows& rows,
                Qt::LayoutDirection direction = Qt::LeftToRight);

// Paints one page so that its paper fills `target` (device coordinates), keeping its proportions.
void paintPage(QPainter& painter, const Document& document, int pageIndex, const QRectF& target);

}  // namespace report
