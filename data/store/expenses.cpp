/*
 * Opens the expense table ordered by edate, and adds a row through till::saveOrKeep. The
 * Transaction is built inside the closure passed there, so each run of it is a complete save
 * ending in commit().
 */
#include "data/store/expenses.h"

#include "data/store/rows.h"
#include "data/till/till.h"

namespace data::expenses {

void add(Connection& connection, const QString& date, const QString& detail, double amount) {
  till::saveOrKeep(connection, [&] {
    Transaction save(connection);
    addRow(connection, QStringLiteral("EXPENSE"),
           {{QStringLiteral("edate"), date},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("amount"), amount}});
    save.commit();
  });
}

void openList(Recordset& rows, Connection& connection) {
  rows.openTable({QStringLiteral("expense"), QStringLiteral("*"), {}, QStringLiteral("edate")},
                 connection);
}

}  // namespace data::expenses
