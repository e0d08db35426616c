#pragma once
// The window a report shows in: its pages in a preview with zoom and page navigation, and the
// commands to print them or save them as a PDF file. It does not block the window beneath.

#include <QWidget>

#include "report/bandedreport.h"

class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace report {

class FlowLayout;
class PagePreview;

class ReportWindow : public QWidget {
  Q_OBJECT
 public:
  // A top-level window of its own; with a parent it stays above the parent and closes with it.
  explicit ReportWindow(Document document, QWidget* parent = nullptr);

  const Document& document() const { return document_; }
  int pageCount() const { return int(document_.pages.size()); }
  int currentPage() const { return current_; }  // 0-based
  void showPage(int index);

  // 0 fits the whole page into the window, -1 its width (at most its real size); otherwise a
  // factor of the page's real size. The window opens at -1.
  void setZoom(double factor);
  double zoom() const { return zoom_; }
  // The factor of the page's real size it is shown at.
  double shownZoom() const;

  // Writes every page to a PDF file; a file that cannot be written is reported in a message box.
  bool writePdf(const QString& path);
  // Prints the pages the printer's range asks for (all when it names none).
  bool printOn(QPrinter& printer);

  // The commands of the window's buttons.
  void print();      // the print dialog, then the printer
  void exportPdf();  // a file dialog, then the PDF file

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The window it was opened from takes the keyboard back.
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildToolbar(FlowLayout* bar);
  void updatePageControls();
  void applyZoom();
  bool paintPages(QPainter& painter, QPagedPaintDevice& device, int first, int last);

  Document document_;
  int current_ = 0;
  double zoom_ = -1;
  PagePreview* preview_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QPushButton* first_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* last_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
};

}  // namespace report
