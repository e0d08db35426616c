// The shop's item texts found without regard to case on either engine, folded by the shop's
// rule: a name stored in small letters is found typed in capitals and back, in every alphabet,
// by the pickers' lists, the stock lookup, the reorder report and the item browser's serial
// numbers; an index serves each; a shop made before folds from its first start; the rule is
// the shop's, the same for every connection, and changes only where serial numbers stay apart.

#include <QTest>
#include <memory>

#include "data/database.h"
#include "data/engine/engine.h"
#include "data/store/items.h"
#include "tests/data/expect_error.h"
#include "tests/support/programfolder.h"

using data::CaseRule;
using data::Connection;
using data::Recordset;
namespace err = data::err;
namespace items = data::items;

Q_DECLARE_METATYPE(data::CaseRule)

namespace {

void addItem(testsupport::ProgramFolder& folder, const QString& serial, const QString& group,
             const QString& name, const QString& size, double qty) {
  folder.exec(
      "insert into itemmaster (serial_no, itemname, groupname, itemSize, qty) values (?, ?, ?, "
      "?, ?)",
      {serial, name, group, size, qty});
}

std::unique_ptr<Connection> connected() {
  auto connection = std::make_unique<Connection>();
  connection->open(data::screenConnectionText());
  return connection;
}

void useRule(CaseRule rule) {
  connected()->setCaseRule(rule);
}

int shortInGroup(Connection& connection, const QString& group, double threshold) {
  Recordset rows;
  items::openShortInGroup(rows, connection, group, threshold);
  return int(rows.rowCount());
}

// The plan the engine has for a statement, in its own words.
QString plan(Connection& connection, const QString& sql, const data::Params& params) {
  data::Transaction save(connection);
  if (connection.onServer())
    connection.execute("set local enable_seqscan = off");  // an index wherever one can serve
  Recordset rows;
  rows.openWhole((connection.onServer() ? "explain " : "explain query plan ") + sql, connection,
                 params);
  QStringList lines;
  for (; !rows.eof(); rows.moveNext()) lines << rows.field(rows.fieldCount() - 1).text();
  return lines.join('\n');
}

}  // namespace

class FoldedTextsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder;

 private slots:
  void init() { folder = std::make_unique<testsupport::ProgramFolder>(); }
  void cleanup() { folder.reset(); }

  // An item stored with one spelling, looked up with another: its group, its name and its size
  // each the same text or another.
  void foundInEitherCase_data() {
    QTest::addColumn<CaseRule>("rule");
    QTest::addColumn<QStringList>("stored");  // group, name, size
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<bool>>("same");
    const CaseRule general = CaseRule::General, turkish = CaseRule::Turkic;
    const struct {
      const char* name;
      CaseRule rule;
      const char* stored[3];
      const char* typed[3];
      bool same[3];
    } cases[] = {
        {"Turkish typed in capitals",
         turkish,
         {"iç boya", "kırmızı", "ılık"},
         {"İÇ BOYA", "KIRMIZI", "ILIK"},
         {true, true, true}},
        {"Turkish stored in capitals",
         turkish,
         {"ŞİŞE", "KIRMIZI", "İNCE"},
         {"şişe", "kırmızı", "ince"},
         {true, true, true}},
        {"Turkish capitals, general rule",
         general,
         {"iç boya", "kırmızı", "ılık"},
         {"İÇ BOYA", "KIRMIZI", "ILIK"},
         {false, false, false}},
        {"English I, general rule",
         general,
         {"inks", "indigo", "1l"},
         {"INKS", "INDIGO", "1L"},
         {true, true, true}},
        {"English I, Turkish rule",
         turkish,
         {"inks", "indigo", "1l"},
         {"INKS", "INDIGO", "1L"},
         {false, false, true}},
        {"German sharp s as SS",
         general,
         {"Farbe", "Straßenfarbe", "groß"},
         {"FARBE", "STRASSENFARBE", "GROSS"},
         {true, true, true}},
        {"German capital sharp s",
         general,
         {"Farbe", "Straßenfarbe", "groß"},
         {"farbe", "STRAẞENFARBE", "GROẞ"},
         {true, true, true}},
        {"Greek with a final sigma",
         general,
         {"χρώματα", "λαδομπογιάς", "μεσαίος"},
         {"ΧΡΏΜΑΤΑ", "ΛΑΔΟΜΠΟΓΙΆΣ", "ΜΕΣΑΊΟΣ"},
         {true, true, true}},
        {"Greek sigma either way",
         general,
         {"ΧΡΏΜΑΤΑ", "ΛΑΔΟΜΠΟΓΙΆΣ", "ΜΕΣΑΊΟΣ"},
         {"χρώματα", "λαδομπογιάσ", "μεσαίοσ"},
         {true, true, true}},
        {"Greek accents count",
         general,
         {"χρώματα", "λαδομπογιάς", "μεσαίος"},
         {"ΧΡΩΜΑΤΑ", "ΛΑΔΟΜΠΟΓΙΑΣ", "ΜΕΣΑΙΟΣ"},
         {false, false, false}},
        {"Russian",
         general,
         {"краска", "эмаль ёлочная", "большой"},
         {"КРАСКА", "ЭМАЛЬ ЁЛОЧНАЯ", "БОЛЬШОЙ"},
         {true, true, true}},
        {"Russian yo is not ye",
         general,
         {"краска", "эмаль ёлочная", "большой"},
         {"КРАСКА", "ЭМАЛЬ ЕЛОЧНАЯ", "БОЛЬШОЙ"},
         {true, false, true}},
        {"French accents count",
         general,
         {"Peinture", "émail", "moyen"},
         {"PEINTURE", "EMAIL", "MOYEN"},
         {true, false, true}},
    };
    for (const auto& c : cases) {
      QStringList stored, typed;
      QList<bool> same;
      for (int i = 0; i < 3; ++i) {
        stored << QString::fromUtf8(c.stored[i]);
        typed << QString::fromUtf8(c.typed[i]);
        same << c.same[i];
      }
      QTest::newRow(c.name) << c.rule << stored << typed << same;
    }
  }
  void foundInEitherCase() {
    QFETCH(CaseRule, rule);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, typed);
    QFETCH(QList<bool>, same);
    useRule(rule);
    addItem(*folder, "1", stored[0], stored[1], stored[2], 4);
    addItem(*folder, "2", "Other", "Other", "1", 4);
    auto connection = connected();
    QCOMPARE(connection->caseRule(), rule);
    const bool group = same[0], name = group && same[1], item = name && same[2];

    QCOMPARE(items::namesOfGroup(*connection, typed[0]),
             group ? QStringList{stored[1]} : QStringList{});
    QCOMPARE(items::sizesOf(*connection, typed[0], typed[1]),
             name ? QStringList{stored[2]} : QStringList{});
    QCOMPARE(items::StockRow(*connection, {typed[0], typed[1], typed[2]}).found(), item);
    QCOMPARE(shortInGroup(*connection, typed[0], 5), group ? 1 : 0);
    // The group typed anew is the same group: listed once, as the item added first spells it.
    addItem(*folder, "3", typed[0], "Second", "1", 9);
    const QStringList groups = items::groups(*connection);
    QCOMPARE(groups.count(stored[0]), 1);
    QCOMPARE(groups.contains(typed[0]), !group);
    QCOMPARE(groups.size(), group ? 2 : 3);
  }

  // The browsers find an item by its serial number folded too, and the shop holds each serial
  // number once.
  void serialNumbersFoldedAndUnique_data() {
    QTest::addColumn<CaseRule>("rule");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("same");
    QTest::newRow("Turkish") << CaseRule::Turkic << QString("A-ı7") << QString("a-I7") << true;
    QTest::newRow("Turkish, general rule")
        << CaseRule::General << QString("A-ı7") << QString("a-I7") << false;
    QTest::newRow("Greek") << CaseRule::General << QString("ΣΩ-1") << QString("σω-1") << true;
  }
  void serialNumbersFoldedAndUnique() {
    QFETCH(CaseRule, rule);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, same);
    useRule(rule);
    addItem(*folder, stored, "Paint", "Enamel", "1", 4);
    auto connection = connected();
    const items::ItemValues shown{"Enamel", "Paint", "1", {}, {}, {}, {}, 4.0};
    const items::ItemValues changed{"Enamel", "Paint", "4L", 0.0, 0.0, 0.0, 0.0, 9.0};
    QVERIFY(!items::update(*connection, typed, changed, shown));
    QCOMPARE(folder->scalar("select qty from itemmaster").number(), same ? 9.0 : 4.0);
    if (same) {
      EXPECT_ENGINE_ERROR(addItem(*folder, typed, "Paint", "Primer", "1", 1), err::Duplicate);
      QCOMPARE(items::remove(*connection, typed), 1);
    } else {
      addItem(*folder, typed, "Paint", "Primer", "1", 1);
      QCOMPARE(folder->count("itemmaster"), 2);
    }
  }

  // Each comparison of the store is served by one of the shop's indexes, on either engine.
  void anIndexServesEachComparison_data() {
    QTest::addColumn<QString>("columns");  // compared with the typed texts, in order
    QTest::addColumn<QString>("rest");     // the next value's mark as %1
    QTest::newRow("a group's names") << "groupname"
                                     << "";
    QTest::newRow("an item's sizes, the stock") << "groupname itemname itemsize"
                                                << "";
    QTest::newRow("the reorder report") << "groupname"
                                        << " and qty < %1";
    QTest::newRow("a serial number") << "serial_no"
                                     << "";
  }
  void anIndexServesEachComparison() {
    QFETCH(QString, columns);
    QFETCH(QString, rest);
    auto connection = connected();
    QStringList conditions;
    data::Params params;
    for (const QString& column : columns.split(' ')) {
      params.push_back(QString("ÇİÇEK"));
      conditions << connection->dialect().textEquals(column, int(params.size()));
    }
    if (!rest.isEmpty()) params.push_back(5.0);
    const QString found = plan(
        *connection,
        "select * from itemmaster where " + conditions.join(" and ") +
            (rest.isEmpty() ? rest : rest.arg(connection->dialect().parameter(int(params.size())))),
        params);
    QVERIFY2(found.contains(connection->onServer() ? "Index Scan" : "USING INDEX"),
             qPrintable(found));
  }

  // A shop made before, whose indexes fold ASCII letters only (on a server: with no folding
  // of its own), finds what it found before, and after its first start every alphabet through
  // its folded indexes.
  void anOlderShopFoldsFromItsFirstStart() {
    addItem(*folder, "1", "boya", "Straße", "ΜΕΣΑΊΟΣ", 4);
    if (folder->onServer()) {
      for (const char* index : {"itemmaster_item", "itemmaster_group_qty", "itemmaster_serial_no",
                                "itemmaster_group_first"})
        folder->exec(QString("drop index ") + index);
      folder->exec("drop function tarvello_fold(text)");
      folder->exec("create index itemmaster_item on itemmaster (groupname, itemname, itemsize)");
      folder->exec("create index itemmaster_group_qty on itemmaster (groupname, qty)");
    } else {
      for (const char* index :
           {"itemmaster_item", "itemmaster_group_qty", "itemmaster_group_first"})
        folder->exec(QString("drop index ") + index);
      folder->exec(
          "create index itemmaster_item on itemmaster (groupname collate nocase, "
          "itemname collate nocase, itemSize collate nocase)");
      folder->exec("create index itemmaster_group_qty on itemmaster (groupname, qty)");
    }
    auto before = connected();
    QCOMPARE(items::namesOfGroup(*before, "BOYA"), QStringList{"Straße"});
    QCOMPARE(items::groups(*before), QStringList{"boya"});
    before->close();

    connected()->foldTextsOfOlderShop();
    auto after = connected();
    QCOMPARE(items::sizesOf(*after, "BOYA", "STRASSE"), QStringList{"ΜΕΣΑΊΟΣ"});
    QVERIFY(items::StockRow(*after, {"Boya", "STRAẞE", "μεσαίοσ"}).found());
    const QString found = plan(
        *after, "select * from itemmaster where " + after->dialect().textEquals("groupname", 1),
        {"x"});
    QVERIFY2(found.contains(after->onServer() ? "Index Scan" : "USING INDEX"), qPrintable(found));
    const QString indexes = folder->onServer()
                                ? "select count(*) from pg_indexes where tablename = 'itemmaster'"
                                : "select count(*) from sqlite_master where type = 'index' and "
                                  "tbl_name = 'itemmaster'";
    QCOMPARE(folder->scalar(indexes).number(), folder->onServer() ? 5.0 : 4.0);
    // Once done, a later start changes nothing.
    connected()->foldTextsOfOlderShop();
    QCOMPARE(items::namesOfGroup(*after, "boya"), QStringList{"Straße"});
  }

  // The rule is the shop's: every connection folds by it once it is set, and it is not set
  // where serial numbers would be held twice.
  void theRuleIsTheShops() {
    addItem(*folder, "i-1", "kış", "Işık", "1", 4);
    addItem(*folder, "İ-1", "kış", "Ilık", "1", 4);
    auto till = connected();
    QCOMPARE(till->caseRule(), CaseRule::General);
    EXPECT_ENGINE_ERROR(till->setCaseRule(CaseRule::Turkic), err::TypeMismatch);
    QCOMPARE(connected()->caseRule(), CaseRule::General);
    QCOMPARE(items::namesOfGroup(*till, "KIŞ"), QStringList{});
    // A sale's lookup, spelled once for the connection, is spelled again by the new rule.
    QVERIFY(!items::stockOf(*till, {"KIŞ", "IŞIK", "1"}).found);

    QCOMPARE(items::remove(*till, "İ-1"), 1);
    till->setCaseRule(CaseRule::Turkic);
    QCOMPARE(items::stockOf(*till, {"KIŞ", "IŞIK", "1"}).qty(), 4.0);
    auto other = connected();
    QCOMPARE(other->caseRule(), CaseRule::Turkic);
    QCOMPARE(items::namesOfGroup(*other, "KIŞ"), QStringList{"Işık"});
    QCOMPARE(items::sizesOf(*till, "KIŞ", "IŞIK"), QStringList{"1"});
    other->setCaseRule(CaseRule::General);
    QCOMPARE(items::namesOfGroup(*connected(), "KIŞ"), QStringList{});
  }
};

QTEST_MAIN(FoldedTextsTest)
#include "tst_foldedtexts.moc"
