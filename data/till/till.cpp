#include "data/till/till.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>
#include <cstdlib>
#include <map>

#include "data/convert.h"
#include "data/folder.h"
#include "data/schema.h"
#include "data/serveruri.h"
#include "data/till/sent.h"
#include "data/till/side.h"

namespace data::till {

namespace {

// How long the sending waits before it looks again: for the server while it is away, to send
// again after a save could not be sent, and to read the shop anew while all is well.
constexpr int kLookForServerMs = 2000;
constexpr int kTryAgainMs = 1000;
constexpr int kReadAgainMs = 60000;
// Kept saves read from the till's file at a time, and sent before those sent are forgotten there.
constexpr int kSendBatch = 200;

std::atomic<quint64> savesKept{0};

std::mutex& tillsMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<QString, std::unique_ptr<Till>>& tills() {
  static std::map<QString, std::unique_ptr<Till>> made;
  return made;
}

bool isBill(const QString& table) {
  return table.compare(QLatin1String(data::table::bill), Qt::CaseInsensitive) == 0;
}

// The values of a row as the engines store them: a text handed to a number or a date column is
// converted now, in the regional setting the save is made in, as the engine would convert it.
ColumnValues storedForm(const QString& table, const ColumnValues& columns) {
  const TableDef* def = findTable(table.toLatin1().constData());
  if (!def)
    throw EngineError(err::NoSuchTable, QStringLiteral("The database has no table %1.").arg(table));
  ColumnValues stored;
  for (const auto& [name, value] : columns) {
    const ColumnDef* column = nullptr;
    for (const ColumnDef& candidate : def->columns)
      if (name.compare(QLatin1String(candidate.name), Qt::CaseInsensitive) == 0)
        column = &candidate;
    if (!column)
      throw EngineError(err::NoSuchColumn,
                        QStringLiteral("The table %1 has no column %2.").arg(table, name));
    stored.emplace_back(QLatin1String(column->name), forColumn(value, column->type, name));
  }
  return stored;
}

EngineError serverNeeded(const QString& why) {
  return EngineError(err::ServerGone, why);
}

}  // namespace

namespace {

// The side of a connection a till opened.
class TillSide : public Side {
 public:
  TillSide(Till& till, const QString& connectionText)
      : till_(till), connectionText_(connectionText) {}
  Till& till() const { return till_; }
  const QString& connectionText() const { return connectionText_; }
  // On the till's own file, keeping the saves.
  virtual bool alone() const = 0;

 protected:
  Till& till_;
  QString connectionText_;
};

// On the server: the till's file follows what each save stored.
class FollowingSide final : public TillSide {
 public:
  using TillSide::TillSide;
  bool alone() const override { return false; }

  void saveBegun() override { pending_.clear(); }
  void saveStored() override { till_.followLater(std::exchange(pending_, {})); }
  void saveDropped() override { pending_.clear(); }
  bool addingRow(Connection&, const QString& table, const ColumnValues& columns) override {
    if (isBill(table))
      pending_.push_back({Followed::Kind::BillLine, {}, 0, storedForm(table, columns)});
    return false;
  }
  void stockSet(Connection&, const items::ItemKey& item, double, double to) override {
    pending_.push_back({Followed::Kind::Stock, item, to, {}});
  }
  void billEmptied(Connection&) override {
    pending_.push_back({Followed::Kind::NewBill, {}, 0, {}});
  }
  void loggedIn(const QString& name, const QString& hash) override {
    till_.keepUserLater(name, hash);
  }
  void loginRefused(Connection&, const QString&) override {}
  void requireServer(ServerWork) override {}

 private:
  std::vector<Followed> pending_;
};

// On the till's file: each save is kept there, to be sent.
class KeepingSide final : public TillSide {
 public:
  using TillSide::TillSide;
  bool alone() const override { return true; }

  void saveBegun() override {
    key_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    madeAt_ = QDateTime::currentDateTimeUtc();
    keptAny_ = false;
  }
  void saveStored() override {
    if (std::exchange(keptAny_, false)) till_.kept();
  }
  void saveDropped() override { keptAny_ = false; }
  bool addingRow(Connection& connection, const QString& table,
                 const ColumnValues& columns) override {
    Step step;
    step.table = table;
    step.values = storedForm(table, columns);
    keep(connection, step);
    // The till's bill is its own: it holds the line to print it; the rest waits in kept.
    return !isBill(table);
  }
  void stockSet(Connection& connection, const items::ItemKey& item, double from,
                double to) override {
    Step step;
    step.kind = Step::Kind::Stock;
    step.item = item;
    step.change = to - from;
    keep(connection, step);
  }
  void billEmptied(Connection& connection) override {
    Step step;
    step.kind = Step::Kind::NewBill;
    keep(connection, step);
  }
  void loggedIn(const QString&, const QString&) override {}
  void loginRefused(Connection& connection, const QString& name) override {
    Recordset rows;
    rows.openWhole(QStringLiteral("select count(*) from userlog where Name = ?"), connection,
                   {name});
    if (rows.field(0).isNumber() && rows.field(0).number() > 0) return;
    throw serverNeeded(QCoreApplication::translate(
        "Till",
        "The shop's server cannot be reached. While it is away, only users who have logged in "
        "on this till before can log in."));
  }
  void requireServer(ServerWork work) override {
    switch (work) {
      case ServerWork::NewItem:
        throw serverNeeded(QCoreApplication::translate(
            "Till",
            "New items are added on the shop's server, which cannot be reached now; nothing "
            "was saved. Sales, purchases, bill lines and expenses are kept on this till until "
            "the server is back."));
      case ServerWork::ChangeItem:
        throw serverNeeded(QCoreApplication::translate(
            "Till",
            "Items are changed and deleted on the shop's server, which cannot be reached now; "
            "nothing was changed."));
    }
  }

 private:
  void keep(Connection& connection, const Step& step) {
    keepStep(connection, key_, madeAt_, step);
    keptAny_ = true;
  }

  QString key_;
  QDateTime madeAt_;
  bool keptAny_ = false;
};

TillSide* sideOf(Connection& connection) {
  return dynamic_cast<TillSide*>(connection.till());
}

// --- the program's use of a till ---

Till* tillOf(const QString& connectionText) {
  const ShopSettings shop = ShopSettings::of(connectionFolder(connectionText));
  if (!shop.onServer()) return nullptr;
  return &Till::of(shop);
}

}  // namespace

void openShop(Connection& connection, const QString& connectionText, Standing standing) {
  if (Till* till = tillOf(connectionText)) {
    till->open(connection, connectionText, standing);
    return;
  }
  connection.open(connectionText);
}

void saveOrKeep(Connection& connection, const std::function<void()>& save) {
  if (TillSide* side = sideOf(connection)) {
    side->till().save(connection, save);
    return;
  }
  save();
}

void serverLost(Connection& connection, const EngineError& error, Standing standing) {
  if (TillSide* side = sideOf(connection)) side->till().lost(connection, error, standing);
}

quint64 keptSoFar() {
  return savesKept;
}

// --- the till ---

Till& Till::of(const ShopSettings& shop) {
  const QString file = tillFileOf(shop);
  std::lock_guard lock(tillsMutex());
  if (tills().empty()) {
    // The sending ends with the program, before what it uses goes.
    static std::once_flag once;
    std::call_once(once, [] {
      if (QCoreApplication::instance()) qAddPostRoutine(&Till::forgetAll);
      std::atexit(&Till::forgetAll);
    });
  }
  auto& made = tills()[file];
  if (!made) made.reset(new Till(shop));
  return *made;
}

std::vector<Till*> Till::all() {
  std::lock_guard lock(tillsMutex());
  std::vector<Till*> list;
  for (auto& [file, till] : tills()) list.push_back(till.get());
  return list;
}

Till::Till(const ShopSettings& shop) : shop_(shop), file_(tillFileOf(shop)) {
  // Saves kept before the program started go first: until they are sent, new ones are kept too.
  if (QFileInfo::exists(file_)) {
    try {
      Connection file;
      openTillFile(file, file_, false);
      keeping_ = keptCount(file) > 0;
      waiting_ = keeping_.load();
    } catch (const EngineError&) {
      // The sending says what is wrong with the file when it first needs it.
    }
  }
  thread_ = std::thread([this] { run(); });
}

void Till::forgetAll() {
  std::map<QString, std::unique_ptr<Till>> gone;
  {
    std::lock_guard lock(tillsMutex());
    gone.swap(tills());
  }
}

Till::~Till() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Till::serverAway() {
  gone_ = true;
  keeping_ = true;
  lookNow();
}

void Till::lookNow() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  wake_.notify_all();
}

void Till::open(Connection& connection, const QString& connectionText, Standing standing) {
  const bool toFile =
      standing == Standing::Sells ? keeping_ && !nothingWaits(connection) : gone_.load();
  if (standing == Standing::NeedsServer) {
    if (gone_)
      throw serverNeeded(QCoreApplication::translate(
          "Till",
          "The shop's server cannot be reached; this list is shown again when "
          "it is back. What this till sells meanwhile is kept on it."));
    try {
      connection.open(connectionText);
    } catch (const EngineError& error) {
      if (error.number() == err::ServerGone) serverAway();
      throw;
    }
    return;
  }
  if (!toFile) {
    try {
      openOnServer(connection, connectionText);
      return;
    } catch (const EngineError& error) {
      if (error.number() != err::ServerGone) throw;
      serverAway();
      openAlone(connection, connectionText, &error);
      return;
    }
  }
  openAlone(connection, connectionText, nullptr);
}

void Till::save(Connection& connection, const std::function<void()>& save) {
  const TillSide* side = sideOf(connection);
  if (!side) {
    save();
    return;
  }
  const QString connectionText = side->connectionText();
  const bool alone = side->alone();
  // While nothing waits, each save looks for the server first: it may be back, and a till that
  // cannot sell alone has nowhere else to save.
  const bool toServer = !keeping_ || nothingWaits(connection);
  if (alone && toServer) {
    try {
      openOnServer(connection, connectionText);
    } catch (const EngineError& error) {
      if (error.number() != err::ServerGone) throw;
      serverAway();
      openAlone(connection, connectionText, &error);
    }
  } else if (!alone && !toServer) {
    openAlone(connection, connectionText, nullptr);
  }
  if (sideOf(connection)->alone()) {
    save();
    return;
  }
  try {
    save();
  } catch (const EngineError& error) {
    if (error.number() != err::ServerGone) throw;
    serverAway();
    // Stored whole or not at all: keeping it as well could store it twice.
    if (error.outcomeUnknown()) throw;
    openAlone(connection, connectionText, &error);
    save();
  }
}

bool Till::nothingWaits(Connection& connection) const {
  // Saves kept since the sending last found none are still there, or on their way.
  if (waiting_) return false;
  try {
    if (const TillSide* side = sideOf(connection); side && side->alone())
      return !anyKept(connection);
    if (!QFileInfo::exists(file_)) return true;
    Connection file;
    openTillFile(file, file_, false);
    return !anyKept(file);
  } catch (const EngineError&) {
    return true;  // a till file that cannot keep anything holds nothing to send first
  }
}

void Till::lost(Connection& connection, const EngineError& error, Standing standing) {
  const TillSide* side = sideOf(connection);
  if (!side || side->alone() || error.number() != err::ServerGone) return;
  serverAway();
  if (standing != Standing::Sells) return;
  try {
    openAlone(connection, side->connectionText(), &error);
  } catch (const EngineError&) {
    // The till cannot sell alone: the screen waits for the server, as the user was told.
  }
}

void Till::openOnServer(Connection& connection, const QString& connectionText) {
  connection.open(connectionText);
  connection.setTill(std::make_shared<FollowingSide>(*this, connectionText));
}

QString Till::troubleAlone() const {
  if (shop_.offlineDays() == 0) return notAlone();
  if (!QFileInfo::exists(file_))
    return QCoreApplication::translate(
        "Till",
        "This till has never read the shop from its server, so it holds nothing to sell "
        "from until the server is back.");
  try {
    Connection file;
    openTillFile(file, file_, false);
    return whyNotAlone(file);
  } catch (const EngineError& error) {
    return QCoreApplication::translate("Till", "This till cannot keep its saves: %1")
        .arg(error.text());
  }
}

void Till::openAlone(Connection& connection, const QString& connectionText,
                     const EngineError* why) {
  // Where the till cannot sell alone, the connection stays as it was: the next save tries the
  // server again.
  if (const QString reason = troubleAlone(); !reason.isEmpty()) {
    const QString first =
        why ? why->text()
            : QCoreApplication::translate("Till", "The shop's server cannot be reached.");
    throw serverNeeded(first + QLatin1Char(' ') + reason);
  }
  openTillFile(connection, file_, false);
  // What the till stored on the server before it went, for the stock it sells from.
  follow(connection, takeFollowed());
  connection.setTill(std::make_shared<KeepingSide>(*this, connectionText));
}

QString Till::notAlone() const {
  return QCoreApplication::translate(
             "Till",
             "The shop lets its tills sell only while the server answers (offline days = 0 in %1).")
      .arg(shownPath(shop_.file()));
}

QString Till::whyNotAlone(Connection& file) const {
  const QString settings = shownPath(shop_.file());
  const std::optional<QDateTime> read = lastRead(file);
  if (!read)
    return QCoreApplication::translate(
        "Till",
        "This till has never read the shop from its server, so it holds nothing to sell "
        "from until the server is back.");
  if (shop_.offlineDays() == 0) return notAlone();
  if (read->addDays(shop_.offlineDays()) < QDateTime::currentDateTimeUtc())
    return QCoreApplication::translate(
               "Till",
               "What this till holds of the shop was read from the server on %1, more than %2 "
               "days ago (offline days in %3): it sells again when the server is back.")
        .arg(QLocale().toString(read->toLocalTime(), QLocale::ShortFormat))
        .arg(shop_.offlineDays())
        .arg(settings);
  return {};
}

void Till::kept() {
  ++savesKept;
  waiting_ = true;
  keptSince_ = true;
  lookNow();
}

void Till::followLater(std::vector<Followed> changes) {
  if (changes.empty()) return;
  {
    std::lock_guard lock(mutex_);
    followed_.insert(followed_.end(), std::make_move_iterator(changes.begin()),
                     std::make_move_iterator(changes.end()));
  }
  lookNow();
}

std::vector<Followed> Till::takeFollowed() {
  std::lock_guard lock(mutex_);
  return std::exchange(followed_, {});
}

void Till::keepUserLater(const QString& name, const QString& hash) {
  {
    std::lock_guard lock(mutex_);
    users_.emplace_back(name, hash);
  }
  lookNow();
}

// --- the sending ---

bool Till::waitToLook(int milliseconds) {
  std::unique_lock lock(mutex_);
  wake_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                 [this] { return woken_ || stopping_; });
  woken_ = false;
  return !stopping_;
}

void Till::run() {
  Connection file, server;
  do {
    try {
      sendAndRead(file, server);
    } catch (const EngineError& error) {
      if (error.number() == err::ServerGone) {
        server.close();
        gone_ = true;
        keeping_ = true;
      } else if (file.isOpen()) {
        try {
          setSendTrouble(file, error.message());
        } catch (const EngineError&) {
        }
      }
    } catch (...) {
    }
  } while (waitToLook(gone_ ? kLookForServerMs : keeping_ ? kTryAgainMs : kReadAgainMs));
}

void Till::applyFollowed(Connection& file) {
  std::vector<std::pair<QString, QString>> users;
  {
    std::lock_guard lock(mutex_);
    users.swap(users_);
  }
  follow(file, takeFollowed());
  for (const auto& [name, hash] : users) keepUser(file, name, hash);
}

void Till::sendAndRead(Connection& file, Connection& server) {
  if (file.isOpen() && !keeping_ && !gone_ && readAgain_.isValid() &&
      !readAgain_.hasExpired(kReadAgainMs)) {
    // Between its reads of the shop, the till's file follows what the till stores.
    applyFollowed(file);
    return;
  }
  if (shop_.offlineDays() == 0 && !QFileInfo::exists(file_)) {
    // A till that never sells alone keeps no file of its own: it only looks for its server while
    // it is away.
    if (gone_ || keeping_) {
      server.open(loginConnectionTextOf(shop_.folder()));
      server.close();
    }
    gone_ = false;
    keeping_ = false;
    return;
  }
  if (!server.isOpen()) {
    server.open(loginConnectionTextOf(shop_.folder()));
    makeSentTable(server);
  }
  gone_ = false;
  if (!file.isOpen()) {
    openTillFile(file, file_, true);
    // What the sending writes there is known to the server: a power cut may undo it, never harm.
    Recordset().openWhole(QStringLiteral("PRAGMA synchronous=NORMAL"), file);
  }
  applyFollowed(file);
  if (keeping_) {
    if (!sendAll(file, server)) return;
    if (!readFromServer(file, server, true)) return;  // another copy of the program kept one
    setSendTrouble(file, {});
    waiting_ = false;
    keeping_ = false;
    if (keptSince_.exchange(false))
      QMetaObject::invokeMethod(
          this, [this] { emit allSent(); }, Qt::QueuedConnection);
  } else if (!readFromServer(file, server, false)) {
    // Saves kept by another copy of the program on this till go first.
    keeping_ = true;
    return;
  }
  readAgain_.start();
  QMetaObject::invokeMethod(
      this, [this] { emit shopRead(); }, Qt::QueuedConnection);
  // Until it next looks, the till holds no connection of its own on the server.
  server.close();
}

bool Till::sendAll(Connection& file, Connection& server) {
  const QString till = shop_.till();
  for (;;) {
    const std::vector<KeptSave> saves = keptSaves(file, kSendBatch);
    if (saves.empty()) {
      // The next saves ask the file again: while nothing waits, they go to the server.
      waiting_ = false;
      return true;
    }
    QStringList sent;
    try {
      for (const KeptSave& save : saves) {
        sendKept(server, save, till);
        sent << save.key;
        keptSince_ = true;
      }
    } catch (...) {
      forgetKept(file, sent);
      throw;
    }
    forgetKept(file, sent);
  }
}

int keptOn(Connection& connection) {
  const TillSide* side = sideOf(connection);
  if (!side || !side->alone()) return -1;
  return keptCount(connection);
}

QString troubleOn(Connection& connection) {
  if (keptOn(connection) < 0) return {};
  return sendTrouble(connection);
}

}  // namespace data::till
