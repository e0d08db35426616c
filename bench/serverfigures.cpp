#include "bench/serverfigures.h"

#include <libpq-fe.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/drive.h"
#include "browse/saledetails.h"
#include "data/convert.h"
#include "data/engine/server/serverfold.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/upkeep/serversetup.h"
#include "entry/saleentry.h"
#include "frame/memobox.h"

namespace bench {

namespace {

constexpr int kSteps = 200;      // cmdprev clicks after cmdlast
constexpr int kTillSaves = 200;  // sales each till saves in the tills figure
const QString kSubmitted = QStringLiteral("The Item Detail has submitted. Press Escape to exit.");

// raw libpq: a connection as the program opens its own, and statements that must succeed.
class Pq {
 public:
  explicit Pq(const QString& uri) : conn_(PQconnectdb(uri.toUtf8().constData())) {
    if (PQstatus(conn_) != CONNECTION_OK)
      throw data::EngineError(data::err::ServerGone, QString::fromUtf8(PQerrorMessage(conn_)));
  }
  ~Pq() { PQfinish(conn_); }
  Pq(const Pq&) = delete;
  Pq& operator=(const Pq&) = delete;

  // Runs statements without values, as one request.
  void exec(const char* sql) {
    PGresult* result = PQexec(conn_, sql);
    const ExecStatusType status = PQresultStatus(result);
    PQclear(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
      throw data::EngineError(data::err::Failed, QString::fromUtf8(sql));
  }

  // Runs a statement with text values ($1, $2 ...); the result's rows, every value read.
  std::vector<std::vector<QString>> run(const char* sql,
                                        const std::vector<QByteArray>& values = {}) {
    std::vector<const char*> pointers;
    for (const QByteArray& value : values) pointers.push_back(value.constData());
    PGresult* result =
        PQexecParams(conn_, sql, int(values.size()), nullptr, pointers.data(), nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      const QString why = QString::fromUtf8(PQresultErrorMessage(result));
      PQclear(result);
      throw data::EngineError(data::err::Failed, why);
    }
    std::vector<std::vector<QString>> rows(size_t(PQntuples(result)));
    for (int r = 0; r < PQntuples(result); ++r)
      for (int c = 0; c < PQnfields(result); ++c)
        rows[size_t(r)].push_back(QString::fromUtf8(PQgetvalue(result, r, c)));
    PQclear(result);
    return rows;
  }

 private:
  PGconn* conn_;
};

const char* const kSaleKeys = "select row_key from sale order by sdate nulls first, row_key";
const char* const kSaleRow =
    "select sdate, cname, caddress, itemgroup, itemname, itemsize, price, qty, totalamount "
    "from sale where row_key = $1";

void openFigure(const QString& uri, const ShopFolder& folder, int repetitions, Report& report) {
  Figure f = sizedFigure(QStringLiteral("server: open sale browser"), folder.size().sales, 1.5,
                         true, Growth::OneSize);
  const Side ours = [&] {
    browse::Saledetails* screen = nullptr;
    const double ms = timeMs([&] { screen = openShown<browse::Saledetails>(); });
    require(!control<QLineEdit>(screen, "txtgtotal")->text().isEmpty(),
            QStringLiteral("Saledetails opened without its grand total"));
    closeScreen(screen);
    return Sample{ms, 0};
  };
  const Side raw = [&] {
    std::unique_ptr<Pq> pq;
    return Sample{timeMs([&] {
                    pq = std::make_unique<Pq>(uri);
                    const auto keys = pq->run(kSaleKeys);
                    if (!keys.empty()) pq->run(kSaleRow, {keys.front().front().toUtf8()});
                    pq->run("select sum(totalamount) from sale ");
                  }),
                  0};
  };
  measurePairs(f, repetitions, ours, raw);
  report.add(f);
}

void navigateFigure(const QString& uri, const ShopFolder& folder, int repetitions, Report& report) {
  Figure f = sizedFigure(QStringLiteral("server: navigate, cmdlast and %1 x cmdprev").arg(kSteps),
                         folder.size().sales, 2.0, true, Growth::OneSize);
  QWidget boxesWindow;
  std::vector<QLineEdit*> boxes;
  for (int i = 0; i < 9; ++i) boxes.push_back(new QLineEdit(&boxesWindow));
  boxesWindow.show();
  const Side ours = [&] {
    auto* screen = openShown<browse::Saledetails>();
    auto* last = control<QPushButton>(screen, "cmdlast");
    auto* previous = control<QPushButton>(screen, "cmdprev");
    const double ms = timeMs([&] {
      last->click();
      for (int step = 0; step < kSteps; ++step) previous->click();
    });
    closeScreen(screen);
    return Sample{ms, 0};
  };
  const Side raw = [&] {
    // A fresh connection that has read the keys, as the screen's has when it opens.
    Pq pq(uri);
    const auto keys = pq.run(kSaleKeys);
    return Sample{timeMs([&] {
                    for (qint64 at = qint64(keys.size()) - 1;
                         at >= 0 && at >= qint64(keys.size()) - 1 - kSteps; --at) {
                      const auto row = pq.run(kSaleRow, {keys[size_t(at)].front().toUtf8()});
                      for (size_t c = 0; c < row.front().size(); ++c)
                        boxes[c]->setText(row.front()[c]);
                    }
                  }),
                  0};
  };
  measurePairs(f, repetitions, ours, raw);
  report.add(f);
}

void typeSale(frame::Screen* screen, const SoldItem& item) {
  control<QLineEdit>(screen, "txtcname")->setText(QStringLiteral("Customer 7"));
  control<frame::MemoBox>(screen, "txtcaddress")->setText(QStringLiteral("7 Market Road\r\nTown"));
  control<QComboBox>(screen, "cmbgroup")->setEditText(item.group);
  control<QComboBox>(screen, "cmbitemname")->setEditText(item.name);
  control<QComboBox>(screen, "cmbsize")->setEditText(item.size);
  control<QLineEdit>(screen, "txtprice")->setText(QStringLiteral("12.5"));
  control<QLineEdit>(screen, "txtqty")->setText(QStringLiteral("2"));
  control<QLineEdit>(screen, "txttamount")->setText(QStringLiteral("25"));
}

void saveOnScreen(frame::Screen* screen, QPushButton* save, const SoldItem& item) {
  typeSale(screen, item);
  save->click();
  takeMessageBoxes();
  require(screen->status() == kSubmitted,
          QStringLiteral("the sale screen did not save: ") + screen->status());
}

void saveFigure(const QString& uri, const ShopFolder& folder, int repetitions, Report& report) {
  Figure f = sizedFigure(QStringLiteral("server: sale save"), folder.size().sales, 1.2, true,
                         Growth::OneSize);
  const SoldItem item = soldItem(folder.size());
  auto* screen = openShown<entry::Saleentry>();
  auto* save = control<QPushButton>(screen, "cmdSubmitEnquiry");
  Pq pq(uri);
  // The save and the shop's write lock in one round trip, as the program begins its saves.
  const QByteArray begin =
      "begin; select pg_advisory_xact_lock(" + QByteArray::number(qint64(7627384412)) + ")";
  const Side ours = [&] {
    typeSale(screen, item);
    takeMessageBoxes();
    const double ms = timeMs([&] { save->click(); });
    takeMessageBoxes();
    require(screen->status() == kSubmitted, QStringLiteral("the sale screen did not save"));
    return Sample{ms, 0};
  };
  const Side raw = timed([&] {
    pq.exec(begin.constData());
    const auto found = pq.run(
        "select row_key, qty from itemmaster where tarvello_fold(groupname) collate ucs_basic = "
        "tarvello_fold($1) collate ucs_basic and tarvello_fold(itemsize) collate ucs_basic = "
        "tarvello_fold($2) collate ucs_basic and tarvello_fold(itemname) collate ucs_basic = "
        "tarvello_fold($3) collate ucs_basic",
        {item.group.toUtf8(), item.size.toUtf8(), item.name.toUtf8()});
    if (!found.empty())
      pq.run("update itemmaster set qty = $1 where row_key = $2",
             {QByteArray::number(found.front()[1].toDouble() - 2), found.front()[0].toUtf8()});
    pq.run(
        "insert into sale (sdate, cname, caddress, itemgroup, itemname, itemsize, price, "
        "qty, totalamount) values ($1, $2, $3, $4, $5, $6, $7, $8, $9)",
        {data::today().toString(Qt::ISODate).toUtf8(), "Customer 7", "7 Market Road\r\nTown",
         item.group.toUtf8(), item.name.toUtf8(),
         QByteArray::number(data::numberFromText(item.size)), "12.5", "2", "25"});
    pq.run("commit");
  });
  measurePairs(f, repetitions, ours, raw);
  closeScreen(screen);
  report.add(f);
}

void groupFigure(const QString& uri, const ShopFolder& folder, int repetitions, Report& report) {
  Figure f = sizedFigure(QStringLiteral("server: open sale screen (group list)"),
                         folder.size().sales, 1.5, true, Growth::OneSize);
  f.sizeText += QStringLiteral(", %1 items").arg(grouped(folder.size().items));
  const Side ours = [&] {
    entry::Saleentry* screen = nullptr;
    const double ms = timeMs([&] { screen = openShown<entry::Saleentry>(); });
    require(control<QComboBox>(screen, "cmbgroup")->count() == folder.size().groups,
            QStringLiteral("the sale screen's group list is not whole"));
    closeScreen(screen);
    return Sample{ms, 0};
  };
  const Side raw = [&] {
    std::unique_ptr<Pq> pq;
    return Sample{
        timeMs([&] {
          pq = std::make_unique<Pq>(uri);
          // The same statement as the screen's: one seek a group.
          pq->run(data::server::groupsSql(QStringLiteral("itemmaster"), QStringLiteral("groupname"))
                      .toUtf8()
                      .constData());
        }),
        0};
  };
  measurePairs(f, repetitions, ours, raw);
  report.add(f);
}

// Saves per second of n tills at once, each a process of its own with the sale screen open.
double tillsSavesPerSecond(const ShopFolder& folder, int tills) {
  std::vector<std::unique_ptr<QProcess>> children;
  for (int i = 0; i < tills; ++i) {
    auto child = std::make_unique<QProcess>();
    child->start(QCoreApplication::applicationFilePath(),
                 {QLatin1String(kTillProbe), folder.path(), QString::number(kTillSaves),
                  QString::number(folder.size().items), QString::number(folder.size().groups)});
    require(child->waitForReadyRead(60000) && child->readLine().trimmed() == "ready",
            QStringLiteral("a till did not start: ") +
                QString::fromLocal8Bit(child->readAllStandardError()));
    children.push_back(std::move(child));
  }
  const double ms = timeMs([&] {
    for (auto& child : children) child->write("go\n");
    for (auto& child : children) {
      require(child->waitForFinished(600000) && child->exitCode() == 0,
              QStringLiteral("a till failed: ") +
                  QString::fromLocal8Bit(child->readAllStandardError()));
    }
  });
  return tills * kTillSaves / (ms / 1000.0);
}

}  // namespace

void moveShopToServer(const ShopFolder& folder, const QString& uri, Report& report) {
  const double ms = timeMs([&] { data::upkeep::migrateToServer(folder.path(), uri, {}); });
  report.note(QStringLiteral("moved the shop to the server in %1 s").arg(ms / 1000.0, 0, 'f', 1));
}

void runServerFigures(const ShopFolder& folder, const QString& uri, int repetitions,
                      Report& report) {
  folder.use();
  // The first screens of a process load fonts and styles: done once before anything is measured.
  closeScreen(openShown<browse::Saledetails>());
  closeScreen(openShown<entry::Saleentry>());
  openFigure(uri, folder, repetitions, report);
  navigateFigure(uri, folder, repetitions, report);
  saveFigure(uri, folder, repetitions * 3, report);
  groupFigure(uri, folder, repetitions, report);
  const double one = tillsSavesPerSecond(folder, 1);
  const double four = tillsSavesPerSecond(folder, 4);
  report.note(QStringLiteral("server: tills saving sales at once: one till %1 saves/s; four "
                             "tills %2 saves/s together (%3 x one till)")
                  .arg(one, 0, 'f', 0)
                  .arg(four, 0, 'f', 0)
                  .arg(four / one, 0, 'f', 2));
}

int runTillProbe(const QString& folder, int saves, const ShopSize& size) {
  data::setProgramFolder(folder);
  answerMessageBoxes();
  auto* screen = openShown<entry::Saleentry>();
  auto* save = control<QPushButton>(screen, "cmdSubmitEnquiry");
  std::puts("ready");
  std::fflush(stdout);
  char line[16];
  if (!std::fgets(line, sizeof line, stdin)) return 1;
  const SoldItem item = soldItem(size);
  for (int i = 0; i < saves; ++i) saveOnScreen(screen, save, item);
  closeScreen(screen);
  return 0;
}

}  // namespace bench
