#pragma once
// Getting a grid's rows out to a spreadsheet: the selected cells as tab-separated text for the
// clipboard, and every row of the grid's result set as a CSV file (data/csv.h), written with a
// progress box that can cancel it.

#include <QString>
#include <functional>
#include <memory>

class QAbstractItemModel;
class QItemSelection;
class QProgressDialog;
class QWidget;

namespace data {
class RowSource;
}

namespace browse {

// The selected cells as lines of tab-separated fields, the headings of their columns first. Only
// the rows and columns that hold a selected cell are given; a cell in them that is not selected is
// an empty field. A field holding a tab, a line break or a quote is quoted, its quotes doubled, as
// spreadsheets copy and paste such cells.
QString selectedCellsText(const QAbstractItemModel& model, const QItemSelection& selection);

// Asks for the file to export to, suggesting suggestedPath; empty when the user cancels.
QString askExportPath(QWidget* parent, const QString& suggestedPath);

// Writes every row of rows to path as CSV, with a progress box over parent that shows once the
// export takes a moment. True when the file is written; false when the user cancelled it, and
// then no file is left under that name. A failure throws data::EngineError, and no file is left
// either; rows that end while they are written (their connection closed) are a failure too.
bool exportRows(QWidget* parent, std::shared_ptr<const data::RowSource> rows, const QString& path);

// For tests: the file dialog answers with what the hook returns instead of opening (empty: the
// user cancelled); the hook is given the suggested path. An empty hook opens the dialog again.
using ExportPathHook = std::function<QString(const QString& suggestedPath)>;
void setExportPathHookForTesting(ExportPathHook hook);
// For tests: called with the progress box each time the export tells how far it is.
using ExportProgressHook = std::function<void(QProgressDialog& progress)>;
void setExportProgressHookForTesting(ExportProgressHook hook);

}  // namespace browse
