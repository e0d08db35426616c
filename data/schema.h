#pragma once
// The six tables of the shop's database and their columns, declared once. The set-up tool builds
// the file from this; the engine and the checks read it.

#include <vector>

namespace data {

enum class ColumnType { Text, Number, Date };

// The kind as messages name it: "text", "numbers" or "dates", in the English the set-up tool
// looks up in its language (context "tarvello-admin").
const char* kindName(ColumnType type);

struct ColumnDef {
  const char* name;
  ColumnType type;
};

struct IndexDef {
  const char* name;
  const char* columns;  // "sDate" or "groupname, itemname, itemSize"
  // No two rows hold the same value. New shops get it; a shop made before may lack it.
  bool unique = false;
};

struct TableDef {
  const char* name;
  std::vector<ColumnDef> columns;
  std::vector<IndexDef> indexes;
};

const std::vector<TableDef>& schema();
const TableDef* findTable(const char* name);  // without regard to case

// Table names as the statements use them.
namespace table {
inline constexpr char userlog[] = "userlog";
inline constexpr char itemmaster[] = "itemmaster";
inline constexpr char purchase[] = "purchase";
inline constexpr char sale[] = "sale";
inline constexpr char expense[] = "expense";
inline constexpr char bill[] = "Bill";
}  // namespace table

}  // namespace data
