#include "data/store/expenses.h"

namespace data::expenses {

void add(Connection& connection, const QString& date, const QString& detail, double amount) {
  Transaction save(connection);
  Recordset rows;
  rows.openTable({QStringLiteral("EXPENSE")}, connection);
  rows.addNew();
  rows.setField(QStringLiteral("edate"), date);
  rows.setField(QStringLiteral("detail"), detail);
  rows.setField(QStringLiteral("amount"), amount);
  rows.update();
  rows.close();
  save.commit();
}

void openList(Recordset& rows, Connection& connection) {
  rows.openTable({QStringLiteral("expense"), QStringLiteral("*"), {}, QStringLiteral("edate")},
                 connection);
}

}  // namespace data::expenses
