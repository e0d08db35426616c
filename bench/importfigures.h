#pragma once
// `tarvello-admin import-items` of a spreadsheet of many items into an empty shop, against raw
// SQLite inserting the same rows in one transaction.

#include "bench/measure.h"

namespace bench {

struct ImportRun {
  int lines = 1000000;
  int groups = 200;
  int pairs = 5;
  QString folder;  // where the shops and the file are made
};

void runImportFigure(const ImportRun& run, Report& report);

}  // namespace bench
