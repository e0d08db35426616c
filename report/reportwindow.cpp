/*
 * Shows a laid-out Document in a scrolled preview and paints the same pages to a printer or a PDF
 * file. The window owns the document and the preview refers to it. Page changes go through
 * showPage() and zoom changes through setZoom(), which keep preview and toolbar in step. zoom_
 * holds what was asked for, a factor or a fitting mode, while the preview holds the factor in use;
 * on a resize a fitting mode is worked out anew. Printing and PDF export meet in paintPages().
 */
#include "report/reportwindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "frame/dialogfocus.h"
#include "frame/language.h"
#include "frame/messagebox.h"
#include "frame/screen.h"
#include "report/flowlayout.h"
#include "report/pagepreview.h"

namespace report {

namespace {

QPageSize pageSizeOf(const Document& document) {
  QSizeF inches = QSizeF(document.paper) / kTwipsPerInch;
  // The twips of A4 come to 8.268 by 11.693 inches; the fuzzy match lets this count as A4 and not
  // as a custom size.
  return QPageSize(inches, QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
}

QPushButton* toolButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tip) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setAutoDefault(false);
  return button;
}

struct ZoomChoice {
  const char* caption;
  double factor;
};
// "Page width" shows the page as wide as the window shows it whole across, never larger than its
// real size; "Fit" shows the whole page.
constexpr double kPageWidth = -1;
// The factors are also the items' data in the zoom box. 0 and kPageWidth are modes, not sizes;
// applyZoom() works out a factor for them.
const ZoomChoice kZooms[] = {{QT_TRANSLATE_NOOP("report::ReportWindow", "Fit"), 0},
                             {QT_TRANSLATE_NOOP("report::ReportWindow", "Page width"), kPageWidth},
                             {"50%", 0.5},
                             {"75%", 0.75},
                             {"100%", 1.0},
                             {"150%", 1.5},
                             {"200%", 2.0}};

}  // namespace

ReportWindow::ReportWindow(Document document, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(std::move(document)) {
  setObjectName(document_.name);
  setWindowTitle(document_.windowTitle);
  // The window deletes itself when closed, so it must be made with new, and a pointer to it goes
  // stale then.
  setAttribute(Qt::WA_DeleteOnClose);
  frame::watchDialogs();

  auto* column = new QVBoxLayout(this);
  auto* bar = new FlowLayout;
  column->addLayout(bar);
  buildToolbar(bar);

  preview_ = new PagePreview(document_);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("pageArea");
  // The scroll area takes ownership and leaves the preview at the size it gives itself.
  scroll_->setWidget(preview_);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  column->addWidget(scroll_, 1);

  // As large as the screen it opens on allows; a window manager keeps its frame on the screen.
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  // Preview and scroll area must stand by now: a resize leads to applyZoom(), which uses both.
  setGeometry(screen->availableGeometry());
  setWindowState(Qt::WindowMaximized);
  updatePageControls();
}

void ReportWindow::buildToolbar(FlowLayout* bar) {
  auto* printButton = toolButton(this, "cmdPrint", tr("&Print..."), tr("Print the report"));
  auto* exportButton =
      toolButton(this, "cmdExport", tr("&Export to PDF..."), tr("Save the report as a PDF file"));
  first_ = toolButton(this, "cmdFirstPage", frame::readingArrows(QStringLiteral("|<")),
                      tr("First page"));
  previous_ = toolButton(this, "cmdPreviousPage", frame::readingArrows(QStringLiteral("<")),
                         tr("Previous page"));
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName("lblPage");
  next_ =
      toolButton(this, "cmdNextPage", frame::readingArrows(QStringLiteral(">")), tr("Next page"));
  last_ =
      toolButton(this, "cmdLastPage", frame::readingArrows(QStringLiteral(">|")), tr("Last page"));
  zoomBox_ = new QComboBox(this);
  zoomBox_->setObjectName("cmbZoom");
  for (const ZoomChoice& choice : kZooms) zoomBox_->addItem(tr(choice.caption), choice.factor);
  // Setting the index from code does not emit activated, so no zoom is applied here, where the
  // preview does not exist yet.
  zoomBox_->setCurrentIndex(zoomBox_->findData(kPageWidth));
  auto* closeButton = toolButton(this, "cmdClose", tr("&Close"), tr("Close the report"));
  // Their captions are signs; a screen reader says what they do.
  for (QPushButton* button : {first_, previous_, next_, last_})
    button->setAccessibleName(button->toolTip());

  for (QWidget* w : std::initializer_list<QWidget*>{printButton, exportButton, first_, previous_,
                                                    pageLabel_, next_, last_, zoomBox_})
    bar->addWidget(w);
  bar->addStretch();
  bar->addWidget(closeButton);

  connect(printButton, &QPushButton::clicked, this, &ReportWindow::print);
  connect(exportButton, &QPushButton::clicked, this, &ReportWindow::exportPdf);
  connect(first_, &QPushButton::clicked, this, [this] { showPage(0); });
  connect(previous_, &QPushButton::clicked, this, [this] { showPage(current_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { showPage(current_ + 1); });
  connect(last_, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
  connect(zoomBox_, &QComboBox::activated, this,
          [this](int index) { setZoom(zoomBox_->itemData(index).toDouble()); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void ReportWindow::showPage(int index) {
  // The buttons pass current_ - 1 or current_ + 1 unchecked and rely on this clamp, which needs a
  // document of at least one page.
  current_ = std::clamp(index, 0, pageCount() - 1);
  preview_->setPage(current_);
  updatePageControls();
}

void ReportWindow::updatePageControls() {
  pageLabel_->setText(tr("Page %1 of %2").arg(current_ + 1).arg(pageCount()));
  first_->setEnabled(current_ > 0);
  previous_->setEnabled(current_ > 0);
  next_->setEnabled(current_ < pageCount() - 1);
  last_->setEnabled(current_ < pageCount() - 1);
}

void ReportWindow::setZoom(double factor) {
  zoom_ = factor;
  // A factor the box does not list, such as 1.25, still applies; the box then keeps its former
  // choice.
  int index = zoomBox_->findData(factor);
  if (index >= 0) zoomBox_->setCurrentIndex(index);
  applyZoom();
}

double ReportWindow::shownZoom() const {
  return preview_->zoom();
}

void ReportWindow::applyZoom() {
  if (zoom_ > 0) {
    preview_->setZoom(zoom_);
    return;
  }
  // The room the page area has without its scroll bars; a page taller than it leaves room for
  // the vertical one.
  QSize room = scroll_->maximumViewportSize();
  // Only the width limits here, as the height passed is as good as endless. A page 800 pixels wide
  // in a room of 624 shows at (624 - 24) / 800 = 0.75; if it is then too tall, a scroll bar of 16
  // narrows the room to 608 and the factor to 0.73.
  if (zoom_ == kPageWidth) {
    const auto across = [&] {
      return std::min(1.0, preview_->fittingZoom(QSize(room.width(), QWIDGETSIZE_MAX)));
    };
    if (preview_->heightAt(across()) > room.height())
      room.rwidth() -= scroll_->verticalScrollBar()->sizeHint().width();
    preview_->setZoom(across());
    return;
  }
  preview_->setZoom(preview_->fittingZoom(room));
}

void ReportWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Without a window manager nothing else would: the keys would reach no window.
  if (QWidget* opener = parentWidget(); opener && event->isAccepted())
    frame::bringToFront(opener->window());
}

void ReportWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A fixed factor does not depend on the window's size.
  if (zoom_ <= 0) applyZoom();
}

bool ReportWindow::paintPages(QPainter& painter, QPagedPaintDevice& device, int first, int last) {
  // The page fills the device's whole area, so the callers turn the device's own margins off;
  // paintPage() adds the document's.
  QRectF paper(0, 0, device.width(), device.height());
  for (int i = first; i <= last; ++i) {
    // begin() has opened the first page already.
    if (i > first) device.newPage();
    paintPage(painter, document_, i, paper);
  }
  // Ended here so that a failure on finishing the output counts as well.
  return painter.end();
}

bool ReportWindow::writePdf(const QString& path) {
  QPdfWriter writer(path);
  writer.setPageSize(pageSizeOf(document_));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(1200);
  writer.setTitle(document_.windowTitle);
  writer.setCreator(QStringLiteral("Tarvello Automation System"));
  QPainter painter;
  if (!painter.begin(&writer) || !paintPages(painter, writer, 0, pageCount() - 1)) {
    frame::MessageBox::show(
        this, tr("The report could not be saved as %1.").arg(QDir::toNativeSeparators(path)));
    return false;
  }
  return true;
}

bool ReportWindow::printOn(QPrinter& printer) {
  int first = 0, last = pageCount() - 1;
  // The printer counts pages from 1, and 0 means no range was set. Pages 2 to 9 of a document of 5
  // become indexes 1 to 4.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(first, printer.fromPage() - 1);
    last = std::min(last, printer.toPage() - 1);
  } else if (printer.printRange() == QPrinter::CurrentPage) {
    first = last = current_;
  }
  // A range past the end, such as 7 to 9 of 5 pages, gives first 6 and last 4: nothing to print,
  // and no failure.
  if (first > last) return true;
  // Set again for a printer that does not come from print().
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer) || !paintPages(painter, printer, first, last)) {
    frame::MessageBox::show(this, tr("The report could not be printed."));
    return false;
  }
  return true;
}

void ReportWindow::print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(pageSizeOf(document_));
  printer.setFullPage(true);
  printer.setFromTo(1, pageCount());
  printer.setDocName(document_.windowTitle);
  QPrintDialog dialog(&printer, this);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
  dialog.setMinMax(1, pageCount());
  if (dialog.exec() == QDialog::Accepted) printOn(printer);
}

void ReportWindow::exportPdf() {
  QString path = QFileDialog::getSaveFileName(this, tr("Export to PDF"),
                                              QDir::home().filePath(QStringLiteral("Bill.pdf")),
                                              tr("PDF files (*.pdf)"));
  if (path.isEmpty()) return;
  // "Bill" becomes "Bill.pdf", while a name with a suffix of its own stays as chosen.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  writePdf(path);
}

}  // namespace report
