#include "tests/reliability/tillfolder.h"

#include <QFileInfo>
#include <QTest>

#include "data/folder.h"
#include "data/password.h"
#include "data/till/tillfile.h"
#include "data/upkeep/serversetup.h"

namespace reliability {

OwnServer& OwnServer::get() {
  static OwnServer server;
  return server;
}

OwnServer::OwnServer() {
  data::setFastPasswordHashingForTesting(true);
  server_.create(dir_.filePath(QStringLiteral("server")));
  // A save the server confirmed outlives its stop, as on a shop's server (the tests' servers
  // confirm before they write, being never stopped while a test works).
  testsupport::serverCommand(server_.uri(),
                             QStringLiteral("alter system set synchronous_commit = on"));
  testsupport::serverCommand(server_.uri(), QStringLiteral("select pg_reload_conf()"));
}

QString OwnServer::newShop() {
  const QString name = QStringLiteral("shop_%1").arg(++shops_);
  testsupport::serverCommand(server_.uri(),
                             QStringLiteral("create database %1 template shop_template").arg(name));
  return server_.uri(name);
}

void OwnServer::stop() {
  server_.stop(true);
}

void OwnServer::start() {
  server_.start(server_.folder());
}

TillFolder::TillFolder(const QString& uri) {
  data::upkeep::writeServerSettings(dir_.path(), uri);
  use();
}

TillFolder::~TillFolder() {
  // Its till ends before its folder goes.
  data::till::Till::forgetAll();
}

void TillFolder::use() const {
  data::setProgramFolder(dir_.path());
}

data::till::Till& TillFolder::till() const {
  return data::till::Till::of(data::ShopSettings::of(dir_.path()));
}

QString TillFolder::tillFile() const {
  return data::till::tillFileOf(data::ShopSettings::of(dir_.path()));
}

bool TillFolder::waitUntilRead(int waitMs) const {
  return waitUntilTillRead(path(), waitMs);
}

int TillFolder::kept() const {
  return keptOnTill(path());
}

bool waitUntilTillRead(const QString& folder, int waitMs) {
  const data::ShopSettings shop = data::ShopSettings::of(folder);
  const QString path = data::till::tillFileOf(shop);
  const auto read = [&path] {
    if (!QFileInfo::exists(path)) return false;
    data::Connection file;
    data::till::openTillFile(file, path, false);
    return data::till::lastRead(file).has_value();
  };
  data::till::Till::of(shop);  // the till begins to read the shop as soon as it is made
  return QTest::qWaitFor(read, waitMs);
}

int keptOnTill(const QString& folder) {
  const QString path = data::till::tillFileOf(data::ShopSettings::of(folder));
  if (!QFileInfo::exists(path)) return 0;
  data::Connection file;
  data::till::openTillFile(file, path, false);
  return data::till::keptCount(file);
}

}  // namespace reliability
