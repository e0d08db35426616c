/*
 * Holds the one description of the tables, columns and indexes, and looks tables up in it. The
 * list is built on the first call of schema() and stays unchanged until the program ends, so the
 * pointers findTable gives out stay valid. Column types matter per table: itemSize is text in
 * itemmaster but a number in purchase, sale and Bill.
 */
#include "data/schema.h"

#include <strings.h>

#include <QtGlobal>
#include <cstring>

namespace data {

namespace {

constexpr ColumnType T = ColumnType::Text;
constexpr ColumnType N = ColumnType::Number;
constexpr ColumnType D = ColumnType::Date;

// sale and Bill hold the same nine columns.
std::vector<ColumnDef> saleColumns() {
  return {{"sDate", D},    {"cname", T}, {"caddress", T}, {"itemgroup", T},  {"itemname", T},
          {"itemSize", N}, {"price", N}, {"qty", N},      {"totalamount", N}};
}

}  // namespace

const std::vector<TableDef>& schema() {
  static const std::vector<TableDef> tables = {
      {table::userlog, {{"Name", T}, {"password", T}}, {}},
      {table::itemmaster,
       {{"serial_no", T},
        {"itemname", T},
        {"groupname", T},
        {"codeno", T},
        {"itemSize", T},
        {"whitestd", N},
        {"Redstd", N},
        {"spstd", N},
        {"Deluxstd", N},
        {"qty", N}},
       {{"itemmaster_serial_no", "serial_no", true},
        {"itemmaster_item", "groupname, itemname, itemSize"},
        {"itemmaster_group_qty", "groupname, qty"},
        // The groups in order, each group's rows in the order they were added: the pickers'
        // group list seeks through it, one seek a group.
        {"itemmaster_group_first", "groupname"}}},
      {table::purchase,
       {{"pDate", D},
        {"dealername", T},
        {"itemgroup", T},
        {"itemname", T},
        {"itemSize", N},
        {"price", N},
        {"qty", N},
        {"totalamount", N}},
       {{"purchase_pDate", "pDate"}}},
      {table::sale, saleColumns(), {{"sale_sDate", "sDate"}}},
      {table::expense, {{"edate", D}, {"detail", T}, {"amount", N}}, {{"expense_edate", "edate"}}},
      {table::bill, saleColumns(), {}},
  };
  return tables;
}

// Compares ASCII letters without case, so "bill" finds Bill. An unknown name gives null, which the
// caller must check; the name itself must not be null.
const TableDef* findTable(const char* name) {
  for (const TableDef& table : schema())
    if (strcasecmp(table.name, name) == 0) return &table;
  return nullptr;
}

// The macro only marks the words for translation; the plain English literal is returned. Text
// leaves the switch for the last return, which also gives an answer for a value outside the enum.
const char* kindName(ColumnType type) {
  switch (type) {
    case ColumnType::Number:
      return QT_TRANSLATE_NOOP("tarvello-admin", "numbers");
    case ColumnType::Date:
      return QT_TRANSLATE_NOOP("tarvello-admin", "dates");
    case ColumnType::Text:
      break;
  }
  return QT_TRANSLATE_NOOP("tarvello-admin", "text");
}

}  // namespace data
