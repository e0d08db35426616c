// The row keys of a result set held small: every key reads back at its position, whatever its
// order, and keys in runs take next to no room.

#include <QTest>
#include <algorithm>
#include <limits>
#include <random>

#include "data/engine/keyset.h"

using data::KeySet;

namespace {

using Keys = std::vector<qint64>;

KeySet keySetOf(const Keys& keys) {
  KeySet set;
  for (qint64 key : keys) set.push_back(key);
  return set;
}

Keys ascending(qint64 first, qint64 count) {
  Keys keys;
  for (qint64 i = 0; i < count; ++i) keys.push_back(first + i);
  return keys;
}

qint64 runAt(const Keys& keys, qint64 position, qint64 limit) {
  qint64 n = 0;
  while (position + n < qint64(keys.size()) && n < limit &&
         quint64(keys[size_t(position + n)]) == quint64(keys[size_t(position)]) + quint64(n))
    ++n;
  return n;
}

}  // namespace

Q_DECLARE_METATYPE(Keys)

class KeySetTest : public QObject {
  Q_OBJECT

 private slots:
  void everyKeyReadsBack_data() {
    QTest::addColumn<Keys>("keys");
    constexpr qint64 block = KeySet::kBlockKeys;
    const qint64 lowest = std::numeric_limits<qint64>::min();
    const qint64 highest = std::numeric_limits<qint64>::max();
    QTest::newRow("empty") << Keys{};
    QTest::newRow("one row") << Keys{42};
    QTest::newRow("one block less one") << ascending(1, block - 1);
    QTest::newRow("one block") << ascending(1, block);
    QTest::newRow("one block and one") << ascending(1, block + 1);
    QTest::newRow("a run of many blocks") << ascending(7, block * 9 + 5);
    Keys gaps;  // rows deleted here and there
    for (qint64 key = 1; key < block * 5; ++key)
      if (key % 7 != 0 && key % 101 != 0) gaps.push_back(key);
    QTest::newRow("ascending with gaps") << gaps;
    Keys descending = ascending(1, block * 3 + 17);
    std::reverse(descending.begin(), descending.end());
    QTest::newRow("descending") << descending;
    Keys shuffled = ascending(1, block * 6 + 3);
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(11));
    QTest::newRow("random order") << shuffled;
    Keys runs;  // a day's rows, the next day's, an added row far off, and a back-dated run
    for (Keys part : {ascending(1000, 300), ascending(5000, 700), Keys{90}, ascending(1300, 40)})
      runs.insert(runs.end(), part.begin(), part.end());
    QTest::newRow("runs") << runs;
    Keys blockRuns;  // runs of whole blocks, broken and taken up again at a block's edge
    for (Keys part : {ascending(1, block * 3), ascending(block * 3 + 6, block * 2),
                      ascending(1, block), ascending(block * 5 + 6, block + 9)})
      blockRuns.insert(blockRuns.end(), part.begin(), part.end());
    QTest::newRow("runs of whole blocks") << blockRuns;
    Keys extremes = ascending(highest - block, block + 1);
    for (qint64 key : {lowest, qint64(0), highest, lowest + 1, qint64(-1)}) extremes.push_back(key);
    extremes.insert(extremes.end(), block, lowest);
    QTest::newRow("the lowest and highest keys") << extremes;
  }
  void everyKeyReadsBack() {
    QFETCH(Keys, keys);
    const KeySet set = keySetOf(keys);
    QCOMPARE(set.size(), qint64(keys.size()));
    QCOMPARE(set.empty(), keys.empty());
    for (size_t i = 0; i < keys.size(); ++i)
      if (set.at(qint64(i)) != keys[i])
        QFAIL(qPrintable(QStringLiteral("position %1 holds %2, not %3")
                             .arg(i)
                             .arg(set.at(qint64(i)))
                             .arg(keys[i])));
    if (keys.empty()) return;
    // Both ends, as moveFirst and moveLast read them.
    QCOMPARE(set.front(), keys.front());
    QCOMPARE(set.back(), keys.back());
    QCOMPARE(set.indexOf(keys.back()),
             qint64(std::find(keys.begin(), keys.end(), keys.back()) - keys.begin()));
    QCOMPARE(set.indexOf(-12345), qint64(-1));
    for (qint64 position : {qint64(0), qint64(keys.size()) / 2, qint64(keys.size()) - 1})
      for (qint64 limit : {qint64(1), qint64(100), KeySet::kBlockKeys * 4})
        QCOMPARE(set.ascendingRun(position, limit), runAt(keys, position, limit));
  }

  void addedKeysAfterSealedBlocks() {
    // Rows added to a result set whose keys were read: the new keys stand last.
    KeySet set = keySetOf(ascending(1, KeySet::kBlockKeys * 2));
    set.push_back(900000);
    set.push_back(3);
    QCOMPARE(set.size(), KeySet::kBlockKeys * 2 + 2);
    QCOMPARE(set.at(KeySet::kBlockKeys * 2 - 1), KeySet::kBlockKeys * 2);
    QCOMPARE(set.back(), qint64(3));
    QCOMPARE(set.at(set.size() - 2), qint64(900000));
    QCOMPARE(set.ascendingRun(0, set.size()), KeySet::kBlockKeys * 2);
    set.clear();
    QVERIFY(set.empty());
  }

  void keysInRunsTakeNextToNoRoom() {
    // A sale table read in the order of its dates: one run of ten million keys, a few gaps.
    KeySet run;
    for (qint64 key = 1; key <= 10000000; ++key)
      if (key % 1000000 != 0) run.push_back(key);
    QVERIFY2(run.heapBytes() < 64 * 1024, qPrintable(QString::number(run.heapBytes())));
    QCOMPARE(run.at(999998), qint64(999999));
    QCOMPARE(run.at(999999), qint64(1000001));
    // Keys in no order still take well under eight bytes each.
    KeySet shuffled;
    Keys keys = ascending(1, 1000000);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(3));
    for (qint64 key : keys) shuffled.push_back(key);
    QVERIFY2(shuffled.heapBytes() < keys.size() * 4,
             qPrintable(QString::number(shuffled.heapBytes())));
  }
};

QTEST_GUILESS_MAIN(KeySetTest)
#include "tst_keyset.moc"
