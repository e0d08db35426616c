// Eight programs selling the last units of three items at the same moment, each as a shop
// keeper does it on the sale screen, with a purchase now and then, while each also sells an item
// of its own and adds new items: every sale either goes through or is refused with the stock
// rule's message, no change of stock is lost and no serial number is given twice. At the end
// each item's stock is its start plus every purchase minus every sale reported as saved, and
// every save reported as saved is stored once.

#include <QProcess>
#include <QTest>
#include <map>
#include <memory>

#include "entry/messages.h"
#include "tests/reliability/screens.h"
#include "tests/reliability/shop.h"

using reliability::PlannedSave;
using reliability::SaveKind;

namespace {

constexpr int kPrograms = 8;
constexpr int kSavesEach = 40;
constexpr double kStartQty = 30;  // far less than the programs sell together
const QString kKinds = QStringLiteral("sale,sale,purchase,sale,item");

// A program's items: the three every program sells the last units of, and one of its own.
QString itemsOf(int program) {
  return QStringLiteral("1,2,3,") + QLatin1String(reliability::kOtherItems[program].serial);
}

qint64 firstId(int program) {
  return (program + 1) * 1000;
}

}  // namespace

class LastUnitsTest : public QObject {
  Q_OBJECT

 private slots:
  void lastUnitsSoldAtOnce() {
    testsupport::ProgramFolder folder;
    reliability::addShopItems(folder);
    folder.exec(QStringLiteral("update itemmaster set qty = ?"), {kStartQty});
    reliability::addOtherItems(folder);

    std::vector<std::unique_ptr<QProcess>> programs;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (int p = 0; p < kPrograms; ++p) {
      auto program = std::make_unique<QProcess>();
      program->setProcessEnvironment(environment);
      program->start(QStringLiteral(TARVELLO_SHOPPER),
                     {folder.path(), QString::number(firstId(p)), QString::number(kSavesEach),
                      kKinds, itemsOf(p)});
      programs.push_back(std::move(program));
    }

    const QList<SaveKind> kinds = reliability::kindsFromText(kKinds);
    std::map<QString, double> expected;  // item name -> stock
    for (const reliability::ShopItem& item : reliability::kItems)
      expected[QString::fromUtf8(item.name)] = kStartQty;
    for (const reliability::ShopItem& item : reliability::kOtherItems)
      expected[QString::fromUtf8(item.name)] = reliability::kStartStock;
    int sold = 0, refused = 0, added = 0, takenMeanwhile = 0;
    for (int p = 0; p < kPrograms; ++p) {
      QProcess& program = *programs[size_t(p)];
      QVERIFY(program.waitForFinished(300000));
      QCOMPARE(program.exitCode(), 0);
      const QStringList lines =
          QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
      const auto items = reliability::itemsFromText(itemsOf(p));
      for (qint64 id = firstId(p); id < firstId(p) + kSavesEach; ++id) {
        const PlannedSave save = reliability::plannedSave(id, kinds, items);
        const qsizetype begun = lines.indexOf("begin " + save.tag);
        QVERIFY2(begun >= 0, qPrintable(save.tag));
        const bool saved = lines.contains("saved " + save.tag);
        const QString name = QString::fromUtf8(save.item->name);
        if (save.kind == SaveKind::Item) {
          QVERIFY2(saved, qPrintable(lines.mid(begun, 3).join(" / ")));
          QCOMPARE(folder.scalar("select count(*) from itemmaster where itemname = ?", {save.tag}),
                   data::Value(1.0));
          takenMeanwhile +=
              int(lines.filter(QRegularExpression("^again " + save.tag + " ")).size());
          ++added;
          continue;
        }
        const QString table = save.kind == SaveKind::Purchase ? "purchase" : "sale";
        const QString tagColumn = save.kind == SaveKind::Purchase ? "dealername" : "cname";
        const double stored =
            folder
                .scalar("select count(*) from " + table + " where " + tagColumn + " = ?",
                        {save.tag})
                .number();
        if (saved) {
          QCOMPARE(stored, 1.0);
          expected[name] += save.kind == SaveKind::Purchase ? save.qty : -save.qty;
          if (save.kind == SaveKind::Sale) ++sold;
          continue;
        }
        // Refused: only a sale, only for want of stock, and said so; nothing stored.
        QCOMPARE(int(save.kind), int(SaveKind::Sale));
        QVERIFY2(lines.value(begun + 1) == "box " + QLatin1String(entry::msg::kNotEnoughStock),
                 qPrintable(lines.mid(begun, 3).join(" / ")));
        QCOMPARE(stored, 0.0);
        ++refused;
      }
    }
    // How often the sale book passes from one program's sales to another's: the saves overlapped.
    const QString order =
        folder
            .scalar(folder.onServer()
                        ? QStringLiteral("select string_agg(substr(cname, 2, 1), '' order by "
                                         "rowid) from sale")
                        : QStringLiteral("select group_concat(substr(cname, 2, 1), '') from "
                                         "(select cname from sale order by rowid)"))
            .text();
    int switches = 0;
    for (qsizetype i = 1; i < order.size(); ++i) switches += order[i] != order[i - 1];
    qInfo(
        "%d sales saved, %d refused for want of stock, %d items added (%d serial numbers taken "
        "meanwhile); the programs took turns %d times",
        sold, refused, added, takenMeanwhile, switches);
    QVERIFY2(refused > 0, "the stock never ran out");
    QVERIFY(sold > 0);
    for (const auto& [name, qty] : expected) {
      QCOMPARE(folder.scalar("select qty from itemmaster where itemname = ?", {name}),
               data::Value(qty));
      QVERIFY(qty > 0);
    }
    QCOMPARE(folder.count("sale"), qint64(sold));
    QCOMPARE(folder.scalar("select count(*) from (select serial_no from itemmaster group by "
                           "serial_no having count(*) > 1) as twice"),
             data::Value(0.0));
    QCOMPARE(folder.scalar("select count(*) from itemmaster where serial_no is null"),
             data::Value(0.0));
  }
};

QTEST_MAIN(LastUnitsTest)
#include "tst_lastunits.moc"
