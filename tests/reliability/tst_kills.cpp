// A shop keeper's sales, bill lines and purchases, made through the real screens by a child
// process that is killed (SIGKILL, as a power cut ends a program) at random moments, again and
// again on one database. After every kill the file must pass SQLite's integrity check, every save
// the screen reported as saved must be there exactly once, the stock of every item must have moved
// exactly once for every sale, bill line and purchase in the file, and a bill line must be in both
// sale and Bill or in neither: no half save.
//
// On a server, a till's shop keeper is also killed while its network is down (its saves kept on
// the till) and while it sends what it kept: after every kill each save reported saved is stored
// once on the server or kept once on the till, never both, and the stock agrees on each.
//
// TARVELLO_KILLS sets how many kills (default 200; TARVELLO_AWAY_KILLS those of the till, default
// 100); TARVELLO_KILL_SEED replays a run (the seed is printed).

#include <signal.h>
#include <sys/types.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <set>

#include "data/database.h"
#include "data/till/sent.h"
#include "data/till/tillfile.h"
#include "data/upkeep/serversetup.h"
#include "tests/reliability/cutproxy.h"
#include "tests/reliability/figures.h"
#include "tests/reliability/shop.h"
#include "tests/support/programfolder.h"
#include "tests/support/spelling.h"
#include "tests/support/testserver.h"

using reliability::kItemCount;
using reliability::kItems;

namespace {

const QList<reliability::SaveKind> kAllKinds = {
    reliability::SaveKind::Sale, reliability::SaveKind::Bill, reliability::SaveKind::Purchase};

qint64 idOf(const QString& tag) {
  return tag.mid(1).toLongLong();
}

// What one child told before it was killed.
struct ChildRun {
  qint64 firstId = 0;
  bool ready = false;
  QStringList saved;
  QString begun;  // the last save begun and not yet reported, if any
  QStringList problems;
  qint64 lastId = -1;  // the highest save number begun
  // A till whose network goes: its saves are kept, and a save whose commit the network took
  // along is told as such (stored whole or not at all) and not reported saved.
  bool networkGoes = false;

  void take(const QString& line) {
    if (line == QLatin1String("ready")) {
      ready = true;
    } else if (line.startsWith(QLatin1String("begin "))) {
      begun = line.mid(6);
      lastId = qMax(lastId, idOf(begun));
    } else if (line.startsWith(QLatin1String("saved "))) {
      saved << line.mid(6);
      begun.clear();
    } else if (line == QLatin1String("box item qty updated")) {
    } else if (networkGoes && (line.contains(QLatin1String("so this save is kept on this till")) ||
                               line.contains(QLatin1String("stored whole or not at all")))) {
    } else if (networkGoes && line.startsWith(QLatin1String("failed "))) {
      // It ended on the box above: stored whole or not at all.
      begun.clear();
    } else if (!line.isEmpty()) {
      problems << line;  // a failed save, an error box, or anything else unexpected
    }
  }
};

// The saves a till keeps that wait to be sent: not those the server has stored already (the till
// was ended before it forgot them; it drops them when it next sends).
std::vector<data::till::KeptSave> waitingOn(const QString& tillFile, data::Connection* server) {
  data::Connection file;
  data::till::openTillFile(file, tillFile, false);
  std::vector<data::till::KeptSave> saves = data::till::keptSaves(file, 1 << 30);
  if (!server || !data::till::hasSentTable(*server)) return saves;
  std::erase_if(saves, [server](const data::till::KeptSave& save) {
    data::Recordset found;
    found.openWhole(
        testsupport::spelled(*server, "select count(*) from kept_saves where save_key = ?"),
        *server, {save.key});
    return found.field(0).number() > 0;
  });
  return saves;
}

// How often each tag stands in the rows a till keeps to send, by the table it is kept for.
std::map<QString, std::map<QString, int>> keptTags(const QString& tillFile,
                                                   data::Connection* server = nullptr,
                                                   double* stockChange = nullptr) {
  std::map<QString, std::map<QString, int>> tags;
  for (const data::till::KeptSave& save : waitingOn(tillFile, server)) {
    for (const data::till::Step& step : save.steps) {
      if (step.kind == data::till::Step::Kind::Stock && stockChange) *stockChange += step.change;
      if (step.kind != data::till::Step::Kind::Row) continue;
      for (const auto& [column, value] : step.values)
        if (column.compare("cname", Qt::CaseInsensitive) == 0 ||
            column.compare("dealername", Qt::CaseInsensitive) == 0)
          ++tags[step.table.toLower()][value.text()];
    }
  }
  return tags;
}

class Child {
 public:
  Child(const QString& folder, qint64 firstId, int checkpointPages, bool networkGoes = false) {
    run_.firstId = firstId;
    run_.networkGoes = networkGoes;
    process_.setProgram(QStringLiteral(TARVELLO_SHOPPER));
    process_.setArguments({folder, QString::number(firstId), QStringLiteral("0"),
                           QStringLiteral("sale,bill,purchase")});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (checkpointPages > 0)
      environment.insert(QStringLiteral("TARVELLO_SHOPPER_CHECKPOINT"),
                         QString::number(checkpointPages));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start();
  }
  ~Child() {
    if (process_.state() != QProcess::NotRunning) kill();
  }

  bool started() { return process_.waitForStarted(10000); }
  QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

  // Reads what the child has told; waits up to waitMs for more. False when the child has gone.
  bool read(int waitMs) {
    if (!process_.canReadLine() && !process_.waitForReadyRead(waitMs))
      return process_.state() == QProcess::Running;
    while (process_.canReadLine()) {
      const QString line = QString::fromUtf8(process_.readLine()).trimmed();
      run_.take(line);
      if (line.startsWith(QLatin1String("begin "))) {
        beginSeen_.restart();
        ++begins_;
      } else if (line.startsWith(QLatin1String("saved ")) && beginSeen_.isValid()) {
        saveNs_ += beginSeen_.nsecsElapsed();
        ++timedSaves_;
      }
    }
    return true;
  }

  void kill() {
    ::kill(pid_t(process_.processId()), SIGKILL);
    process_.waitForFinished(10000);
    while (process_.canReadLine()) run_.take(QString::fromUtf8(process_.readLine()).trimmed());
  }

  bool killedBySignal() const {
    return process_.exitStatus() == QProcess::CrashExit && process_.state() == QProcess::NotRunning;
  }
  const ChildRun& run() const { return run_; }
  int begins() const { return begins_; }
  // How long a save took, as far as this side could see.
  qint64 meanSaveNs() const { return timedSaves_ ? saveNs_ / timedSaves_ : 0; }

 private:
  QProcess process_;
  ChildRun run_;
  QElapsedTimer beginSeen_;
  int begins_ = 0;
  qint64 saveNs_ = 0;
  int timedSaves_ = 0;
};

int envNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

}  // namespace

class KillTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;

  // Every tag in the table's name column, with how often it is there.
  std::map<QString, int> tags(data::Connection& connection, const QString& sql) {
    std::map<QString, int> found;
    data::Recordset rows;
    rows.openWhole(testsupport::spelled(connection, sql), connection);
    for (; !rows.eof(); rows.moveNext()) ++found[rows.field(0).text()];
    return found;
  }

  double number(data::Connection& connection, const QString& sql, const data::Params& params) {
    data::Recordset rows;
    rows.openWhole(testsupport::spelled(connection, sql), connection, params);
    return rows.field(0).number();
  }

  // The checks after a kill. Returns false (with a test failure) at the first that fails.
  bool fileIsSound(const ChildRun& run, std::set<QString>& reported) {
    data::Connection connection;
    connection.open(data::screenConnectionText());
    // The server keeps its own files whole; a file must pass SQLite's check.
    if (!connection.onServer()) {
      data::Recordset check;
      check.openWhole("PRAGMA integrity_check", connection);
      [&] { QCOMPARE(check.field(0).text(), QStringLiteral("ok")); }();
      if (QTest::currentTestFailed()) return false;
    }

    const auto sales = tags(connection, "select cname from sale");
    const auto bill = tags(connection, "select cname from Bill");
    const auto purchases = tags(connection, "select dealername from purchase");
    for (const QString& tag : run.saved) reported.insert(tag);

    for (const QString& tag : reported) {
      const auto& table = tag.startsWith(QLatin1Char('P')) ? purchases : sales;
      const auto found = table.find(tag);
      if (found == table.end() || found->second != 1) {
        qWarning("save %s was reported saved; it is in the file %d times", qPrintable(tag),
                 found == table.end() ? 0 : found->second);
        return false;
      }
    }
    for (const auto* table : {&sales, &bill, &purchases}) {
      for (const auto& [tag, times] : *table) {
        if (times != 1) {
          qWarning("save %s is in the file %d times", qPrintable(tag), times);
          return false;
        }
      }
    }
    // A bill line is a sale row and a Bill row, written together. Bill was emptied when this
    // child's bill screen opened, so it holds the bill lines of this child's saves.
    for (const auto& [tag, times] : bill) {
      if (!sales.count(tag)) {
        qWarning("bill line %s has no sale row", qPrintable(tag));
        return false;
      }
    }
    if (run.ready) {
      for (const auto& [tag, times] : sales) {
        if (tag.startsWith(QLatin1Char('B')) && idOf(tag) >= run.firstId && !bill.count(tag)) {
          qWarning("bill line %s is a sale without its Bill row", qPrintable(tag));
          return false;
        }
      }
    }
    // The stock moved once for every row of the file, and for nothing else.
    for (const auto& item : kItems) {
      const data::Params key = {QString::fromUtf8(item.group), QString::fromUtf8(item.name)};
      const double sold = number(
          connection, "select coalesce(sum(qty), 0) from sale where itemgroup = ? and itemname = ?",
          key);
      const double bought = number(
          connection,
          "select coalesce(sum(qty), 0) from purchase where itemgroup = ? and itemname = ?", key);
      const double stock = number(connection, "select qty from itemmaster where serial_no = ?",
                                  {QString::fromUtf8(item.serial)});
      if (stock != reliability::kStartStock - sold + bought) {
        qWarning("item %s: stock %.0f, but %.0f sold and %.0f bought since %.0f", item.name, stock,
                 sold, bought, reliability::kStartStock);
        return false;
      }
    }
    return true;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    for (const auto& item : kItems)
      folder_->exec(
          "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
          "Redstd, spstd, Deluxstd, qty) values (?, ?, ?, 'K1', ?, 1, 1, 1, 1, ?)",
          {QString::fromUtf8(item.serial), QString::fromUtf8(item.name),
           QString::fromUtf8(item.group), QString::fromUtf8(item.size), reliability::kStartStock});
  }
  void cleanup() { folder_.reset(); }

  void killedAtRandomMoments() {
    const int kills = envNumber("TARVELLO_KILLS", 200);
    const quint32 seed =
        quint32(envNumber("TARVELLO_KILL_SEED", int(QRandomGenerator::global()->bounded(1 << 30))));
    qInfo("kill seed %u (TARVELLO_KILL_SEED replays it), %d kills", seed, kills);
    QRandomGenerator random(seed);

    std::set<QString> reported;
    qint64 nextId = 1;
    qint64 meanSaveNs = 2'000'000;
    qint64 meanStartNs = 100'000'000;
    int survived = 0, interrupted = 0, interruptedKept = 0, duringLoad = 0;
    for (int kill = 0; kill < kills; ++kill) {
      // Every other child folds its journal back into the file after nearly every save.
      // Half the children fold the file's journal back often; a server has no such journal.
      Child child(folder_->path(), nextId, kill % 2 && !folder_->onServer() ? 2 : 0);
      QVERIFY(child.started());
      QElapsedTimer sinceStart;
      sinceStart.start();

      // Most kills fall inside a save: a few saves in, then a moment within the next save's
      // time. Some fall while the screens load (the bill screen empties Bill as it opens).
      const bool inLoad = random.bounded(10) == 0;
      if (inLoad) {
        const qint64 at = qint64(random.bounded(quint32(meanStartNs / 1000))) * 1000;
        while (sinceStart.nsecsElapsed() < at && child.read(0)) {
        }
      } else {
        const int begins = 1 + int(random.bounded(4));
        while (child.begins() < begins) {
          if (!child.read(10000))
            QFAIL(qPrintable(QStringLiteral("the shopper ended before it was killed: ") +
                             child.errors()));
        }
        if (child.begins() == 1) meanStartNs = (meanStartNs * 3 + sinceStart.nsecsElapsed()) / 4;
        const quint32 window = quint32(qMax<qint64>(meanSaveNs * 3 / 2 / 1000, 1));
        const qint64 waitUs = random.bounded(window);
        QElapsedTimer waited;
        waited.start();
        while (waited.nsecsElapsed() < waitUs * 1000) {
        }
      }
      child.kill();
      if (!child.run().ready) ++duringLoad;
      QVERIFY2(child.killedBySignal(), "the shopper ended by itself");
      if (child.meanSaveNs() > 0) meanSaveNs = (meanSaveNs * 3 + child.meanSaveNs()) / 4;

      const ChildRun& run = child.run();
      QVERIFY2(run.problems.isEmpty(), qPrintable(run.problems.join(QLatin1String(" | "))));
      if (!fileIsSound(run, reported))
        QFAIL(qPrintable(QStringLiteral("after kill %1, seed %2").arg(kill + 1).arg(seed)));
      ++survived;
      if (!run.begun.isEmpty()) {
        ++interrupted;
        if (folder_
                ->scalar(run.begun.startsWith(QLatin1Char('P'))
                             ? "select count(*) from purchase where dealername = ?"
                             : "select count(*) from sale where cname = ?",
                         {run.begun})
                .number() > 0)
          ++interruptedKept;
      }
      nextId = qMax(nextId, run.lastId + 1);
    }
    qInfo(
        "%d kills survived; %d of them interrupted a save (%d of those kept whole, %d undone "
        "whole); %zu saves reported; %d kills while the screens loaded",
        survived, interrupted, interruptedKept, interrupted - interruptedKept, reported.size(),
        duringLoad);
    const bool onServer = folder_->onServer();
    reliability::writeFigures(
        onServer ? QStringLiteral("kills-server") : QStringLiteral("kills"),
        QStringLiteral("kills survived%6: %1 (interrupting %2 saves: %3 kept whole, %4 undone "
                       "whole; %5 saves reported saved, all there)")
            .arg(survived)
            .arg(interrupted)
            .arg(interruptedKept)
            .arg(interrupted - interruptedKept)
            .arg(reported.size())
            .arg(onServer ? QStringLiteral(" on a server") : QString()));
  }

  // Every save reported saved on the till is on the server once or kept on the till once, never
  // both and nothing twice; the server's stock and the stock the kept saves change each agree.
  bool tillIsSound(const QString& tillFile, const ChildRun& run, std::set<QString>& reported) {
    data::Connection server;
    server.open(data::screenConnectionText());
    const auto sales = tags(server, "select cname from sale");
    const auto purchases = tags(server, "select dealername from purchase");
    double keptChange = 0;
    auto kept = keptTags(tillFile, &server, &keptChange);
    for (const QString& tag : run.saved) reported.insert(tag);
    std::map<QString, int> everywhere;
    const std::map<QString, int>* tables[] = {&sales, &purchases, &kept[QStringLiteral("sale")],
                                              &kept[QStringLiteral("purchase")]};
    for (const std::map<QString, int>* table : tables)
      for (const auto& [tag, times] : *table) everywhere[tag] += times;
    for (const auto& [tag, times] : everywhere) {
      if (times != 1) {
        qWarning("save %s is stored or kept %d times", qPrintable(tag), times);
        return false;
      }
    }
    for (const QString& tag : reported) {
      if (!everywhere.count(tag)) {
        qWarning("save %s was reported saved; it is neither stored nor kept", qPrintable(tag));
        return false;
      }
    }
    // A bill line is kept with its sale, and stored with it.
    for (const auto& [tag, times] : kept["bill"]) {
      if (!kept["sale"].count(tag)) {
        qWarning("bill line %s is kept without its sale", qPrintable(tag));
        return false;
      }
    }
    for (const auto& [tag, times] : tags(server, "select cname from bill_lines")) {
      if (!sales.count(tag)) {
        qWarning("bill line %s is stored without its sale", qPrintable(tag));
        return false;
      }
    }
    double stock = 0, sold = 0, bought = 0;
    for (const auto& item : kItems) {
      stock += number(server, "select qty from itemmaster where serial_no = ?",
                      {QString::fromUtf8(item.serial)});
    }
    sold = number(server, "select coalesce(sum(qty), 0) from sale", {});
    bought = number(server, "select coalesce(sum(qty), 0) from purchase", {});
    if (stock != kItemCount * reliability::kStartStock - sold + bought) {
      qWarning("the server's stock %.0f; %.0f sold and %.0f bought", stock, sold, bought);
      return false;
    }
    // The kept saves changed the till's stock by what they sold and bought, and nothing else.
    double keptSold = 0, keptBought = 0;
    {
      for (const data::till::KeptSave& save : waitingOn(tillFile, &server))
        for (const data::till::Step& step : save.steps)
          for (const auto& [column, value] : step.values)
            if (column.compare("qty", Qt::CaseInsensitive) == 0 &&
                step.table.compare("Bill", Qt::CaseInsensitive) != 0)
              (step.table.compare("purchase", Qt::CaseInsensitive) == 0 ? keptBought : keptSold) +=
                  value.number();
    }
    if (keptChange != keptBought - keptSold) {
      qWarning("the kept saves change the stock by %.0f; they sold %.0f and bought %.0f",
               keptChange, keptSold, keptBought);
      return false;
    }
    return true;
  }

  void killedWhileAwayAndSending() {
    if (!folder_->onServer()) QSKIP("a till's network: needs the test server of the server run");
    const int kills = envNumber("TARVELLO_AWAY_KILLS", 100);
    const quint32 seed =
        quint32(envNumber("TARVELLO_KILL_SEED", int(QRandomGenerator::global()->bounded(1 << 30))));
    qInfo("kill seed %u (TARVELLO_KILL_SEED replays it), %d kills of a till", seed, kills);
    QRandomGenerator random(seed);

    // The till reaches the shop over a network the test takes away and gives back.
    reliability::CutProxy network(testsupport::sharedServerFolder());
    QTemporaryDir till;
    QString uri = folder_->serverUri();
    uri.replace(
        QRegularExpression(QStringLiteral("^postgresql:///([^?]*)\\?.*$")),
        QStringLiteral("postgresql://tarvello@127.0.0.1:%1/\\1?sslmode=disable&gssencmode=disable")
            .arg(network.port()));
    data::upkeep::writeServerSettings(till.path(), uri);
    const QString tillFile = data::till::tillFileOf(data::ShopSettings::of(till.path()));
    {
      // Once on the server first: a till that never read the shop does not sell alone.
      Child first(till.path(), 1, 0, true);
      QVERIFY(first.started());
      while (first.begins() < 2)
        if (!first.read(10000)) QFAIL(qPrintable(first.errors()));
      QVERIFY(QTest::qWaitFor(
          [&] {
            if (!QFile::exists(tillFile)) return false;
            data::Connection file;
            data::till::openTillFile(file, tillFile, false);
            return data::till::lastRead(file).has_value();
          },
          30000));
      first.kill();
    }

    std::set<QString> reported;
    qint64 nextId = 1000;
    int whileAway = 0, whileSending = 0, networkCut = 0;
    for (int kill = 0; kill < kills; ++kill) {
      // Away, back, or going or coming back during the run.
      const int how = int(random.bounded(4));
      if (how == 0 || how == 2) network.cut();
      if (how == 1 || how == 3) network.restore();
      const int keptBefore = int(keptTags(tillFile)["sale"].size());
      Child child(till.path(), nextId, 0, true);
      QVERIFY(child.started());
      const int begins = 1 + int(random.bounded(4));
      while (child.begins() < begins) {
        if (!child.read(20000))
          QFAIL(qPrintable(QStringLiteral("the shopper ended before it was killed: ") +
                           child.errors()));
      }
      if (how == 2) network.restore();
      if (how == 3) {
        network.cut();
        ++networkCut;
      }
      // A moment within the next save, or within the sending of what the till kept.
      const qint64 waitUs = random.bounded(quint32(20000));
      QElapsedTimer waited;
      waited.start();
      while (waited.nsecsElapsed() < waitUs * 1000) child.read(0);
      child.kill();
      QVERIFY2(child.killedBySignal(), "the shopper ended by itself");
      const ChildRun& run = child.run();
      QVERIFY2(run.problems.isEmpty(), qPrintable(run.problems.join(QLatin1String(" | "))));
      if (!tillIsSound(tillFile, run, reported))
        QFAIL(qPrintable(QStringLiteral("after kill %1, seed %2").arg(kill + 1).arg(seed)));
      const int keptAfter = int(keptTags(tillFile)["sale"].size());
      if (how == 0) ++whileAway;
      if (how != 0 && keptBefore > 0 && keptAfter < keptBefore + begins) ++whileSending;
      nextId = qMax(nextId, run.lastId + 1);
    }
    // The network back for good: the till sends what it kept, and all is on the server once.
    network.restore();
    {
      Child last(till.path(), nextId, 0, true);
      QVERIFY(last.started());
      QVERIFY(QTest::qWaitFor(
          [&] {
            last.read(0);
            return keptTags(tillFile).empty() && last.begins() > 0;
          },
          60000));
      last.kill();
      QVERIFY(tillIsSound(tillFile, last.run(), reported));
    }
    qInfo(
        "%d kills of a till survived: %d with its network down, %d while it sent what it kept, "
        "%d with the network cut during the run; %zu saves reported, each once on the server",
        kills, whileAway, whileSending, networkCut, reported.size());
    reliability::writeFigures(
        QStringLiteral("kills-till"),
        QStringLiteral("kills of a till survived: %1 (%2 with its network down, %3 while it sent "
                       "what it kept, %4 with the network cut during the run; %5 saves reported "
                       "saved, each stored once)")
            .arg(kills)
            .arg(whileAway)
            .arg(whileSending)
            .arg(networkCut)
            .arg(reported.size()));
  }
};

QTEST_GUILESS_MAIN(KillTest)
#include "tst_kills.moc"
