#include "bench/offlinefigures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "bench/drive.h"
#include "bench/serverfigures.h"
#include "data/folder.h"
#include "data/shopsettings.h"
#include "data/till/till.h"
#include "data/till/tillfile.h"
#include "data/upkeep/serversetup.h"
#include "entry/saleentry.h"

namespace bench {

namespace {

constexpr int kSentSales = 10000;
const QString kSubmitted = QStringLiteral("The Item Detail has submitted. Press Escape to exit.");
// Where no server answers: the loopback's discard port refuses at once.
const QString kNoServer = QStringLiteral("postgresql://shop@127.0.0.1:9/shop");

// The program folder of a till of the shop on the server, whose settings can name a server that
// does not answer, as a till finds its server when the network is down, and the shop's again.
class TillFolder {
 public:
  explicit TillFolder(const QString& uri) : uri_(uri) {
    data::upkeep::writeServerSettings(dir_.path(), uri);
  }
  ~TillFolder() { data::till::Till::forgetAll(); }
  void use() const { data::setProgramFolder(dir_.path()); }
  QString tillFile() const { return data::till::tillFileOf(data::ShopSettings::of(dir_.path())); }

  // Waits until the till has read the shop from its server.
  void waitUntilRead() const {
    data::till::Till::of(data::ShopSettings::of(dir_.path()));
    const bool read = QTest::qWaitFor(
        [this] {
          if (!QFileInfo::exists(tillFile())) return false;
          data::Connection file;
          data::till::openTillFile(file, tillFile(), false);
          return data::till::lastRead(file).has_value();
        },
        600000);
    require(read, QStringLiteral("the till did not read the shop from its server"));
  }
  int kept() const {
    data::Connection file;
    data::till::openTillFile(file, tillFile(), false);
    return data::till::keptCount(file);
  }
  void serverAway() const { name(kNoServer); }
  // The server back: the till, made anew, sends what it kept at once.
  void serverBack() const {
    name(uri_);
    data::till::Till::of(data::ShopSettings::of(dir_.path()));
  }

 private:
  void name(const QString& uri) const {
    data::till::Till::forgetAll();
    QFile settings(QDir(dir_.path()).filePath(QStringLiteral("tarvello.ini")));
    require(settings.open(QIODevice::ReadOnly), QStringLiteral("the till's settings are missing"));
    QString text = QString::fromUtf8(settings.readAll());
    settings.close();
    text.replace(QRegularExpression(QStringLiteral("(?m)^server = .*$")),
                 QStringLiteral("server = ") + uri);
    require(settings.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                settings.write(text.toUtf8()) == text.toUtf8().size(),
            QStringLiteral("the till's settings could not be written"));
  }

  QTemporaryDir dir_;
  QString uri_;
};

// One sale saved on the screen; its milliseconds.
double saveSale(frame::Screen* screen, const SoldItem& item) {
  typeSale(screen, item);
  takeMessageBoxes();
  const double ms = timeMs([screen] { control<QPushButton>(screen, "cmdSubmitEnquiry")->click(); });
  takeMessageBoxes();
  require(screen->status() == kSubmitted,
          QStringLiteral("the sale screen did not save: ") + screen->status());
  return ms;
}

}  // namespace

void runOfflineFigures(const ShopFolder& server, const QString& uri, int repetitions,
                       Report& report) {
  const SoldItem item = soldItem(server.size());
  // A shop on its file of the same items, for the save on the file.
  ShopSize fileSize = server.size();
  fileSize.sales = 0;
  const ShopFolder file(fileSize, {});

  TillFolder till(uri);
  till.use();
  till.waitUntilRead();
  till.serverAway();
  auto* kept = openShown<entry::Saleentry>();
  saveSale(kept, item);  // the first looks for the server; the others are kept at once
  require(till.kept() == 1, QStringLiteral("the till did not keep its sale"));
  file.use();
  auto* onFile = openShown<entry::Saleentry>();

  Figure save = sizedFigure(QStringLiteral("server away: sale save kept on the till"),
                            server.size().sales, 1.1, true, Growth::OneSize);
  save.reference = QStringLiteral("the same save on a file shop");
  measurePairs(
      save, repetitions * 3,
      [&] {
        return Sample{saveSale(kept, item), 0};
      },
      [&] {
        return Sample{saveSale(onFile, item), 0};
      });
  report.add(save);
  closeScreen(onFile);

  // As many kept sales as are sent, against as many saved on the server one by one.
  for (int waiting = till.kept(); waiting < kSentSales; ++waiting) saveSale(kept, item);
  closeScreen(kept);
  server.use();
  auto* online = openShown<entry::Saleentry>();
  const double onlineMs = timeMs([&] {
    for (int i = 0; i < kSentSales; ++i) saveSale(online, item);
  });
  closeScreen(online);

  till.use();
  const double sendMs = timeMs([&] {
    till.serverBack();
    require(QTest::qWaitFor([&till] { return till.kept() == 0; }, 3600000),
            QStringLiteral("the till did not send what it kept"));
  });
  Figure send = sizedFigure(QStringLiteral("server back: %1 kept sales sent").arg(kSentSales),
                            server.size().sales, 1.5, true, Growth::OneSize);
  send.reference = QStringLiteral("the same sales saved on the server one by one");
  send.oursMs.push_back(sendMs);
  send.rawMs.push_back(onlineMs);
  send.peakMb.push_back(0);
  report.add(send);
}

}  // namespace bench
