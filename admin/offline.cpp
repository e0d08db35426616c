/*
 * Puts into words what tills kept while they could not reach the server, as lines ready to print;
 * an empty list means there is nothing to tell. One report opens the till's own file, while the
 * other two read through a connection the caller has already opened. All share the small
 * formatters for numbers, times and items, so the same thing reads alike in each. The two reports
 * that list single saves or sales stop at a common limit and close with the number left out.
 */
#include "admin/offline.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "data/numbertext.h"
#include "data/till/sent.h"
#include "data/till/tillfile.h"

namespace admin {

namespace {

constexpr int kMostListed = 20;

// A double holds 15 significant decimal digits for certain; more could show the tail of binary
// rounding, as in 0.30000000000000004 for 0.1 + 0.2.
QString number(double value) {
  return QString::fromLatin1(data::numbertext::general(value, 15));
}

// Given in UTC, so that times from tills with different clock settings can be compared. The inner
// quotes keep the letters UTC from being read as part of the format.
QString moment(const QDateTime& when) {
  return when.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
}

// Gives "Men / Shirt / 42", or "Men / Shirt" without a size. soldBeyondStock also compares these
// texts to see where the next item begins.
QString itemText(const data::items::ItemKey& item) {
  QStringList parts{item.group, item.itemName};
  if (!item.size.isEmpty()) parts << item.size;
  return parts.join(QLatin1String(" / "));
}

// A kept save's kind as the tool names it: the kind the till stores, in the shop's language.
QString kindShown(const QString& kind) {
  // The same English words serve as the stored value to compare with and as the source text to
  // translate. Code that tests a kind must therefore use the stored word, never the text returned
  // here.
  static const char* const kKinds[] = {QT_TRANSLATE_NOOP("tarvello-admin", "bill line"),
                                       QT_TRANSLATE_NOOP("tarvello-admin", "sale"),
                                       QT_TRANSLATE_NOOP("tarvello-admin", "purchase"),
                                       QT_TRANSLATE_NOOP("tarvello-admin", "expense"),
                                       QT_TRANSLATE_NOOP("tarvello-admin", "new bill"),
                                       QT_TRANSLATE_NOOP("tarvello-admin", "save")};
  for (const char* known : kKinds)
    if (kind == QLatin1String(known)) return QCoreApplication::translate("tarvello-admin", known);
  // A kind not in the list is shown as stored, so its save still gets a line.
  return kind;
}

}  // namespace

QStringList waitingOnTill(const QString& folder) {
  const data::ShopSettings shop = data::ShopSettings::of(folder);
  const QString path = data::till::tillFileOf(shop);
  // A till without a file has kept nothing, so the answer is given before any attempt to open one.
  if (!QFileInfo::exists(path)) return {};
  data::Connection file;
  data::till::openTillFile(file, path, false);
  // The full count, while the loop below fetches at most kMostListed saves. With 27 waiting, 20
  // are listed and the closing line says "and 7 more."
  const int waiting = data::till::keptCount(file);
  if (waiting == 0) return {};
  QStringList lines;
  lines << (waiting == 1 ? QCoreApplication::translate(
                               "tarvello-admin",
                               "Waiting on this till (%1) to be sent: %2 save, in the order they "
                               "were made:")
                         : QCoreApplication::translate(
                               "tarvello-admin",
                               "Waiting on this till (%1) to be sent: %2 saves, in the order they "
                               "were made:"))
               .arg(shop.till())
               .arg(waiting);
  for (const data::till::KeptSave& save : data::till::keptSaves(file, kMostListed)) {
    const data::till::KeptSummary summary = data::till::summaryOf(save);
    QString line = QStringLiteral("  %1  %2").arg(moment(save.madeAt), kindShown(summary.kind));
    // Each kind shows only what it has to tell: an expense its amount and detail, a new bill
    // nothing beyond time and kind, the others quantity, item, amount and detail.
    if (summary.kind == QLatin1String("expense"))
      line += QCoreApplication::translate("tarvello-admin", " of %1: %2")
                  .arg(number(summary.amount), summary.detail);
    else if (summary.kind != QLatin1String("new bill"))
      line += QCoreApplication::translate("tarvello-admin", " of %1 x %2 (%3), %4")
                  .arg(number(summary.qty), itemText(summary.item), number(summary.amount),
                       summary.detail);
    lines << line;
  }
  if (waiting > kMostListed)
    lines << QStringLiteral("  ") + QCoreApplication::translate("tarvello-admin", "and %1 more.")
                                        .arg(waiting - kMostListed);
  // Stands last and only when a trouble is recorded; it concerns the first save in the list above.
  if (const QString trouble = data::till::sendTrouble(file); !trouble.isEmpty())
    lines << QCoreApplication::translate("tarvello-admin",
                                         "The first of them could not be sent when last tried: %1")
                 .arg(trouble);
  return lines;
}

QStringList soldBeyondStock(data::Connection& connection) {
  QStringList lines;
  QString item;
  int listed = 0;
  for (const data::till::BeyondStock& sale : data::till::salesBeyondStock(connection)) {
    // A heading is written whenever the item differs from the one before, so the grouping relies
    // on the sales of an item arriving one after another.
    if (const QString now = itemText(sale.item); now != item) {
      item = now;
      lines << QStringLiteral("  %1:").arg(item);
    }
    // Counting goes on past the limit, because the closing line needs the full number: 26 sales
    // leave "and 6 more sales."
    if (++listed > kMostListed) continue;
    lines << QStringLiteral("    ") +
                 QCoreApplication::translate("tarvello-admin",
                                             "%1 sold %2 (kept %3, sent %4): stock %5 to %6%7")
                     .arg(sale.till, number(sale.qty), moment(sale.keptAt), moment(sale.sentAt),
                          number(sale.stockBefore), number(sale.stockAfter),
                          sale.beyond
                              ? QCoreApplication::translate("tarvello-admin", ", BEYOND THE STOCK")
                              : QString());
  }
  if (listed > kMostListed)
    lines << QStringLiteral("  ") +
                 QCoreApplication::translate("tarvello-admin", "and %1 more sales.")
                     .arg(listed - kMostListed);
  return lines;
}

// Has no limit, unlike the other two lists, since it holds one line for each till and not one for
// each save.
QStringList sentByTills(data::Connection& connection) {
  QStringList lines;
  for (const data::till::TillSent& till : data::till::sentByTill(connection))
    lines << QStringLiteral("  ") +
                 (till.saves == 1
                      ? QCoreApplication::translate("tarvello-admin", "%1: %2 save, the last on %3")
                      : QCoreApplication::translate("tarvello-admin",
                                                    "%1: %2 saves, the last on %3"))
                     .arg(till.till)
                     .arg(till.saves)
                     .arg(moment(till.last));
  return lines;
}

}  // namespace admin
