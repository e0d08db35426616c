#include "browse/gridexport.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelection>
#include <QPointer>
#include <QProgressDialog>
#include <algorithm>
#include <limits>
#include <vector>

#include "data/csv.h"
#include "data/database.h"
#include "data/folder.h"
#include "frame/messagebox.h"
#include "frame/translate.h"

namespace browse {

namespace {

// The progress box shows once an export has taken this long, or sooner when it will; once shown
// it is told how far the export is at most this often.
constexpr int kProgressAfterMs = 500;
constexpr int kTellEveryMs = 100;

ExportPathHook& exportPathHook() {
  static ExportPathHook hook;
  return hook;
}

ExportProgressHook& exportProgressHook() {
  static ExportProgressHook hook;
  return hook;
}

void appendCell(QString& text, const QString& cell) {
  const bool quoted = std::any_of(cell.begin(), cell.end(), [](QChar c) {
    return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
           c == QLatin1Char('"');
  });
  if (!quoted) {
    text += cell;
    return;
  }
  text += QLatin1Char('"');
  for (const QChar c : cell) {
    if (c == QLatin1Char('"')) text += QLatin1Char('"');
    text += c;
  }
  text += QLatin1Char('"');
}

// The rows or columns the selection touches, below count, as runs of first and last in order.
std::vector<std::pair<int, int>> touched(const QItemSelection& selection, int count, bool rows) {
  std::vector<std::pair<int, int>> spans;
  for (const QItemSelectionRange& range : selection) {
    const int first = std::max(rows ? range.top() : range.left(), 0);
    const int last = std::min(rows ? range.bottom() : range.right(), count - 1);
    if (first <= last) spans.emplace_back(first, last);
  }
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<int, int>> merged;
  for (const auto& span : spans) {
    if (!merged.empty() && span.first <= merged.back().second + 1)
      merged.back().second = std::max(merged.back().second, span.second);
    else
      merged.push_back(span);
  }
  return merged;
}

}  // namespace

QString selectedCellsText(const QAbstractItemModel& model, const QItemSelection& selection) {
  const auto rows = touched(selection, model.rowCount(), true);
  std::vector<int> columns;
  for (const auto& [first, last] : touched(selection, model.columnCount(), false))
    for (int column = first; column <= last; ++column) columns.push_back(column);
  if (rows.empty() || columns.empty()) return {};
  // One block of cells, as a drag or Ctrl+A selects, needs no look at each cell.
  const bool whole = selection.size() == 1;

  QString text;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) text += QLatin1Char('\t');
    appendCell(text, model.headerData(columns[i], Qt::Horizontal).toString());
  }
  text += QLatin1Char('\n');
  for (const auto& [first, last] : rows)
    for (int row = first; row <= last; ++row) {
      for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) text += QLatin1Char('\t');
        const QModelIndex cell = model.index(row, columns[i]);
        if (whole || selection.contains(cell)) appendCell(text, model.data(cell).toString());
      }
      text += QLatin1Char('\n');
    }
  return text;
}

QString askExportPath(QWidget* parent, const QString& suggestedPath) {
  if (exportPathHook()) return exportPathHook()(suggestedPath);
  QFileDialog dialog(parent, frame::translate("Grid", "Export to CSV"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(
      {frame::translate("Grid", "CSV files (*.csv)"), frame::translate("Grid", "All files (*)")});
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
  dialog.selectFile(QFileInfo(suggestedPath).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool exportRows(QWidget* parent, std::shared_ptr<const data::RowSource> rows, const QString& path) {
  const qint64 total = rows->rowCount();
  // On the heap and watched: the box belongs to the window it stands over.
  QPointer<QProgressDialog> progress = new QProgressDialog(parent);
  progress->setWindowTitle(QString::fromLatin1(frame::kAppTitle));
  progress->setLabelText(frame::translate("Grid", "Exporting %1 rows to %2 ...")
                             .arg(total)
                             .arg(QDir::toNativeSeparators(path)));
  progress->setCancelButtonText(frame::translate("Grid", "Cancel"));
  progress->setWindowModality(Qt::WindowModal);  // the screen takes no keys while it writes
  progress->setMinimumDuration(kProgressAfterMs);
  progress->setAutoReset(false);
  progress->setAutoClose(false);
  progress->setRange(0, int(std::min<qint64>(total, std::numeric_limits<int>::max())));
  progress->setValue(0);

  QElapsedTimer told;  // since the box was last told how far the export is
  auto report = [&](qint64 done, qint64) {
    // Rows that end early would make a short file that looks whole.
    if (rows->rowCount() != total)
      throw data::EngineError(
          data::err::Failed,
          frame::translate("Grid", "The list was closed while it was exported; %1 was not written.")
              .arg(QDir::toNativeSeparators(path)));
    if (!progress) return false;
    // Once the box shows, each telling repaints it and lets the screen repaint and the Cancel
    // button be clicked: a few times a second is enough for that.
    if (progress->isVisible() && told.isValid() && told.elapsed() < kTellEveryMs)
      return !progress->wasCanceled();
    told.start();
    progress->setValue(int(std::min<qint64>(done, progress->maximum())));
    if (progress && exportProgressHook()) exportProgressHook()(*progress);
    return progress && !progress->wasCanceled();
  };

  data::csv::Outcome outcome = data::csv::Outcome::Cancelled;
  try {
    data::refuseDatabaseTarget(path, data::databaseFileIn(data::programFolder()));
    outcome = data::csv::writeFile(path, *rows, report);
  } catch (...) {
    delete progress.data();
    throw;
  }
  delete progress.data();
  return outcome == data::csv::Outcome::Written;
}

void setExportPathHookForTesting(ExportPathHook hook) {
  exportPathHook() = std::move(hook);
}

void setExportProgressHookForTesting(ExportProgressHook hook) {
  exportProgressHook() = std::move(hook);
}

}  // namespace browse
