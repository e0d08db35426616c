/*
 * Runs PostgreSQL clusters for tests by calling the server's own programs (initdb, pg_ctl,
 * pg_basebackup) and talks to them through libpq over a unix socket. A TestServer holds just a
 * folder and two flags, so one process can start a server and another adopt and stop it. create()
 * leaves two template databases in the cluster, and ServerDatabase copies one of them for each
 * test, so it needs a server that create() made. ServerPair joins two TestServers by replication.
 * The shopServer functions choose between the pair and the shared server by environment variables.
 */
#include "tests/support/testserver.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <functional>
#include <stdexcept>

#include "data/upkeep/serversetup.h"
#include "tests/support/otheruser.h"

namespace testsupport {

namespace {

const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin");
// initdb makes this the cluster's superuser, and the connection URIs name it, so the two must stay
// the same.
const QString kSuperuser = QStringLiteral("tarvello");
constexpr char kEmptyTemplate[] = "empty_template";
constexpr char kShopTemplate[] = "shop_template";

QString program(const char* name) {
  return kBin + QLatin1Char('/') + QLatin1String(name);
}

// The cluster lies one level below the server's folder, which leaves that folder free for the
// socket and the log.
QString dataFolder(const QString& folder) {
  return folder + QStringLiteral("/data");
}

QString logFile(const QString& folder) {
  return folder + QStringLiteral("/server.log");
}

// Gives the last 2000 bytes, not characters, so the first character may come out damaged. A file
// that cannot be opened gives an empty text, since this only adds detail to another error.
QString tail(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray all = file.readAll();
  return QString::fromUtf8(all.right(2000));
}

// Runs a server program as the unprivileged user when we are root.
QString runAsServerUser(const QString& name, const QStringList& arguments, int timeoutMs) {
  QStringList line;
  // setpriv becomes the first word of the command line and the server program its argument.
  // --clear-groups drops the supplementary groups of root, which would otherwise stay with the
  // server.
  if (geteuid() == 0)
    line << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(kNobody)
         << QStringLiteral("--regid=%1").arg(kNobody) << QStringLiteral("--clear-groups");
  line << program(name.toLatin1().constData()) << arguments;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), QDir::tempPath());
  // A test may have set LC_ALL to a regional setting, which child programs inherit. A fixed one
  // keeps the programs' behaviour and messages the same in every test.
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  // With PGDATA gone, the -D argument alone decides which cluster is touched.
  environment.remove(QStringLiteral("PGDATA"));
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(line.first(), line.mid(1));
  // This is also false when the program could not be started at all, so "did not finish" covers
  // that case too. After the kill, the second wait collects the process before QProcess is
  // destroyed.
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished();
    throw std::runtime_error(QStringLiteral("%1 did not finish").arg(name).toStdString());
  }
  const QString output = QString::fromUtf8(process.readAll());
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    throw std::runtime_error(QStringLiteral("%1 failed: %2").arg(name, output).toStdString());
  return output;
}

// The folder the server works in: folder itself, or where the link of that name leads.
QString serverPlace(const QString& folder) {
  const QFileInfo info(folder);
  return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

// Without root the server runs as the caller, who owns the folder already, so there is nothing to
// hand over.
void giveToServerUser(const QString& path) {
  if (geteuid() != 0) return;
  if (chown(QFile::encodeName(path).constData(), kNobody, kNobody) != 0)
    throw std::runtime_error("cannot hand the server's folder to nobody");
}

// Makes the folder a server works in: folder itself, or, where the server's user cannot reach it
// (a folder only root may enter), a folder of its own in the temporary folder, with folder a
// link to it. Returns where the server works.
QString makeServerFolder(const QString& folder) {
  QString place = QDir(folder).absolutePath();
  // Only the parent is made here: the last name must still be free, because it may have to become
  // a link.
  QDir().mkpath(QFileInfo(place).absolutePath());
  if (geteuid() == 0 && !othersMayReach(place)) {
    // mkdtemp writes the chosen name over the X's in this buffer, so name holds the real path
    // afterwards.
    QByteArray name =
        QFile::encodeName(QDir::tempPath() + QStringLiteral("/tarvello-testserver-XXXXXX"));
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a folder for the server");
    if (!QFile::link(QFile::decodeName(name), place))
      throw std::runtime_error("cannot link the server's folder");
    place = QFile::decodeName(name);
    // mkdtemp lets only the owner in. Execute permission for the others lets them pass through to
    // the socket without listing the folder.
    QFile::setPermissions(place, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ExeGroup | QFile::ExeOther);
  }
  QDir().mkpath(place);
  giveToServerUser(place);
  return place;
}

// Asks until the answer is there; the server's own start and promotion take a moment.
void waitFor(const std::function<bool()>& ready, const char* what) {
  // 600 tries with 50 ms between them give about 30 seconds, plus the time the tries themselves
  // take. A runtime_error, such as a refused connection, counts as "not yet"; other exceptions end
  // the wait.
  for (int tries = 0; tries < 600; ++tries) {
    try {
      if (ready()) return;
    } catch (const std::runtime_error&) {
    }
    QThread::msleep(50);
  }
  throw std::runtime_error(std::string("the server did not ") + what);
}

}  // namespace

// An exception leaving a destructor would end the program, so a failed stop is swallowed.
TestServer::~TestServer() {
  if (running_ && !detached_) {
    try {
      stop(true);
    } catch (const std::exception&) {
    }
  }
}

QString TestServer::unavailableReason() {
  for (const char* name : {"initdb", "pg_ctl", "postgres"})
    if (!QFileInfo(program(name)).isExecutable())
      return QStringLiteral("PostgreSQL 15 is not installed (%1 is missing)").arg(program(name));
  return {};
}

void TestServer::create(const QString& folder, const QString& settings) {
  if (const QString why = unavailableReason(); !why.isEmpty())
    throw std::runtime_error(why.toStdString());
  // The order matters: the settings are appended after initdb has written the file and before the
  // start, because some, such as max_connections, are read only then. The templates need the
  // running server.
  const QString place = makeServerFolder(folder);
  runAsServerUser(QStringLiteral("initdb"),
                  {QStringLiteral("-D"), dataFolder(place), QStringLiteral("-U"), kSuperuser,
                   QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                   QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")},
                  120000);
  // Only this folder's socket; nothing on the network. The tests' data need not outlive a
  // power cut, so the server does not wait for the disk.
  QFile conf(dataFolder(place) + QStringLiteral("/postgresql.conf"));
  if (!conf.open(QIODevice::Append)) throw std::runtime_error("cannot write the server's settings");
  // PostgreSQL takes the last value given for a setting, so these lines override initdb's and the
  // caller's override these. ServerPair relies on it: its "synchronous_commit = on" comes after
  // the "off" here and wins.
  conf.write(QStringLiteral("listen_addresses = ''\n"
                            "unix_socket_directories = '%1'\n"
                            "unix_socket_permissions = 0777\n"
                            "max_connections = 300\n"
                            "shared_buffers = 32MB\n"
                            "fsync = off\n"
                            "synchronous_commit = off\n"
                            "full_page_writes = off\n"
                            "log_min_messages = warning\n")
                 .arg(place)
                 .toUtf8() +
             settings.toUtf8());
  conf.close();
  start(place);
  // Every test's database is a copy of one of these: with the extension for texts compared
  // without regard to case only, or with a shop made by the set-up tool's code. A copy of their
  // files costs the server far less than making the tables again.
  for (const char* name : {kEmptyTemplate, kShopTemplate}) {
    // template0 is the one that may be copied with an encoding of one's own choice. An extension
    // belongs to a single database, so citext is created in both templates.
    serverCommand(uri(), QStringLiteral("create database %1 template template0 encoding 'UTF8'")
                             .arg(QLatin1String(name)));
    serverCommand(uri(QLatin1String(name)), QStringLiteral("create extension citext"));
  }
  data::upkeep::createServerShop(uri(QLatin1String(kShopTemplate)));
}

void TestServer::createStandby(const QString& folder, const TestServer& primary,
                               const QString& standbyName) {
  const QString place = makeServerFolder(folder);
  // The primary must be running. --write-recovery-conf stores this connection text in the copy,
  // including application_name, which is the name the primary later matches against
  // synchronous_standby_names.
  runAsServerUser(QStringLiteral("pg_basebackup"),
                  {QStringLiteral("-D"), dataFolder(place), QStringLiteral("-d"),
                   QStringLiteral("host=%1 user=%2 application_name=%3")
                       .arg(primary.folder(), kSuperuser, standbyName),
                   QStringLiteral("--write-recovery-conf"), QStringLiteral("--checkpoint=fast"),
                   QStringLiteral("--wal-method=stream"), QStringLiteral("--no-sync")},
                  120000);
  // The primary's settings came with its files: the standby listens in its own folder.
  QFile conf(dataFolder(place) + QStringLiteral("/postgresql.conf"));
  if (!conf.open(QIODevice::Append))
    throw std::runtime_error("cannot write the standby's settings");
  // Appended last, this replaces the copied line that names the primary's socket folder.
  conf.write(QStringLiteral("unix_socket_directories = '%1'\n").arg(place).toUtf8());
  conf.close();
  start(place);
}

void TestServer::promote() {
  // pg_ctl gives up after 60 seconds by itself, before the 90 seconds allowed here, so its own
  // message reaches the exception. The query then confirms the result: the server writes false as
  // "f".
  runAsServerUser(QStringLiteral("pg_ctl"),
                  {QStringLiteral("-D"), dataFolder(folder_), QStringLiteral("-w"),
                   QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("promote")},
                  90000);
  waitFor(
      [this] {
        return serverCommand(uri(), QStringLiteral("select pg_is_in_recovery()")) ==
               QLatin1String("f");
      },
      "take saves after its promotion");
}

void TestServer::start(const QString& folder) {
  // Set before the start because the log's path is needed even when the start fails. pg_ctl says
  // little about the cause, so the end of the log is added to the error.
  folder_ = serverPlace(folder);
  try {
    runAsServerUser(
        QStringLiteral("pg_ctl"),
        {QStringLiteral("-D"), dataFolder(folder_), QStringLiteral("-l"), logFile(folder_),
         QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")},
        90000);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string(error.what()) + "\n" +
                             tail(logFile(folder_)).toStdString());
  }
  running_ = true;
}

void TestServer::stop(bool immediate) {
  if (folder_.isEmpty()) return;
  // Cleared before the call, so that after a failed stop the destructor does not try again. pg_ctl
  // fails when no server runs in the folder, and callers clearing up leftovers catch that.
  running_ = false;
  runAsServerUser(
      QStringLiteral("pg_ctl"),
      {QStringLiteral("-D"), dataFolder(folder_), QStringLiteral("-w"), QStringLiteral("-m"),
       immediate ? QStringLiteral("immediate") : QStringLiteral("fast"), QStringLiteral("stop")},
      90000);
}

QString TestServer::uri(const QString& database) const {
  return uriIn(folder_, database);
}

QString TestServer::uriIn(const QString& folder, const QString& database) {
  // A host that begins with "/" is a socket folder to libpq, so the slashes stay unencoded:
  // "/tmp/a b" becomes "/tmp/a%20b". All values go into one arg() call, which fills the places in
  // a single pass; chained calls could take the "%20" for a place.
  return QStringLiteral("postgresql:///%1?host=%2&user=%3")
      .arg(database, QString::fromLatin1(QUrl::toPercentEncoding(serverPlace(folder), "/")),
           kSuperuser);
}

// Nothing checks that a server really runs there. The destructor will stop the adopted server
// unless detach() is called.
void TestServer::adopt(const QString& folder) {
  folder_ = serverPlace(folder);
  running_ = true;
}

void TestServer::removeFolder(const QString& folder) {
  const QFileInfo info(folder);
  // The target goes first, as the link is what tells where it is.
  if (info.isSymLink()) {
    QDir(info.symLinkTarget()).removeRecursively();
    QFile::remove(folder);
  } else {
    QDir(folder).removeRecursively();
  }
}

QString sharedServerFolder() {
  const QString folder = qEnvironmentVariable("TARVELLO_TEST_SERVER");
  return folder.isEmpty() ? folder : serverPlace(folder);
}

// Each call opens and closes a connection of its own, so session settings do not last to the next
// call, and none is left open on a template, which PostgreSQL would refuse to copy while others
// are connected. An SQL null comes back as an empty text, just like a missing row.
QString serverCommand(const QString& uri, const QString& sql) {
  PGconn* connection = PQconnectdb(uri.toUtf8().constData());
  if (PQstatus(connection) != CONNECTION_OK) {
    const QString why = QString::fromUtf8(PQerrorMessage(connection));
    // PQfinish is due even after a failed connection, and the message belongs to the connection,
    // so it is copied first.
    PQfinish(connection);
    throw std::runtime_error(why.toStdString());
  }
  PGresult* result = PQexec(connection, sql.toUtf8().constData());
  const ExecStatusType status = PQresultStatus(result);
  const QString why = QString::fromUtf8(PQresultErrorMessage(result));
  const QString first = status == PGRES_TUPLES_OK && PQntuples(result) > 0 && PQnfields(result) > 0
                            ? QString::fromUtf8(PQgetvalue(result, 0, 0))
                            : QString();
  PQclear(result);
  PQfinish(connection);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error((sql + QStringLiteral(": ") + why).toStdString());
  return first;
}

ServerDatabase::ServerDatabase(const QString& serverFolder, Holding holding)
    : serverFolder_(serverFolder) {
  static QAtomicInt made;
  // The process id keeps apart test programs that share a server, the counter the databases within
  // one: shop_4711_1, then shop_4711_2. Lower-case letters, digits and underscores need no quoting
  // in the SQL.
  name_ = QStringLiteral("shop_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
  serverCommand(
      TestServer::uriIn(serverFolder_, QStringLiteral("postgres")),
      QStringLiteral("create database %1 template %2 strategy file_copy")
          .arg(name_, QLatin1String(holding == Holding::Shop ? kShopTemplate : kEmptyTemplate)));
}

ServerDatabase::~ServerDatabase() {
  try {
    // The connection goes to postgres because a database cannot be dropped from within itself.
    // "force" ends sessions a test left open, which would otherwise block the drop.
    serverCommand(TestServer::uriIn(serverFolder_, QStringLiteral("postgres")),
                  QStringLiteral("drop database if exists %1 with (force)").arg(name_));
  } catch (const std::exception&) {
    // The server went first (a test that stops it); its folder goes with the run.
  }
}

QString ServerDatabase::uri() const {
  return TestServer::uriIn(serverFolder_, name_);
}

ServerPair::ServerPair(const QString& folder) : folder_(QDir(folder).absolutePath()) {
  // What a run stopped half-way left goes first.
  for (const char* part : {"/primary", "/standby"}) {
    const QString old = folder_ + QLatin1String(part);
    // exists() follows links and is false for one whose target is gone, so such a link needs the
    // second test.
    if (!QFileInfo::exists(old) && !QFileInfo(old).isSymLink()) continue;
    try {
      TestServer left;
      left.adopt(old);
      left.detach();
      left.stop(true);
    } catch (const std::exception&) {
    }
    TestServer::removeFolder(old);
  }
  // Every commit waits for the standby, so that a failover loses no save that was reported.
  primary_.create(folder_ + QStringLiteral("/primary"),
                  QStringLiteral("synchronous_commit = on\n"));
  standby_.createStandby(folder_ + QStringLiteral("/standby"), primary_, QStringLiteral("standby"));
  // Set only now for two reasons: with no standby yet, commits on the primary would wait without
  // end, and a standby copied later would inherit the setting and hang in the same way once
  // promoted. The reload is a separate call because alter system cannot run in a transaction,
  // which several statements sent together would form.
  serverCommand(primary_.uri(),
                QStringLiteral("alter system set synchronous_standby_names = 'standby'"));
  serverCommand(primary_.uri(), QStringLiteral("select pg_reload_conf()"));
  waitFor(
      [this] {
        return serverCommand(primary_.uri(),
                             QStringLiteral("select sync_state from pg_stat_replication where "
                                            "application_name = 'standby'")) ==
               QLatin1String("sync");
      },
      "take its standby as a synchronous one");
}

ServerPair::~ServerPair() {
  // The servers must stop here, as the members' own destructors run only after the folders are
  // gone. After failOver() the primary no longer counts as running and is skipped.
  for (TestServer* server : {&primary_, &standby_}) {
    try {
      if (server->running()) server->stop(true);
    } catch (const std::exception&) {
    }
  }
  for (const char* part : {"/primary", "/standby"})
    TestServer::removeFolder(folder_ + QLatin1String(part));
  // rmdir removes the folder only if it is empty, so anything else kept there survives.
  QDir().rmdir(folder_);
}

QString ServerPair::uri(const QString& database) const {
  // libpq tries the hosts in order and passes over one that is unreachable or read-only. Before a
  // failover that gives the primary, afterwards the promoted standby, with the same URI.
  return QStringLiteral("postgresql:///%1?host=%2,%3&user=%4&target_session_attrs=read-write")
      .arg(database, QString::fromLatin1(QUrl::toPercentEncoding(primary_.folder(), "/")),
           QString::fromLatin1(QUrl::toPercentEncoding(standby_.folder(), "/")), kSuperuser);
}

void ServerPair::failOver() {
  // The old primary is down before the standby is promoted, so the two do not take saves at the
  // same time.
  primary_.stop(true);
  standby_.promote();
}

namespace {

// The pair sits behind a function because the clean-up routine is a plain function pointer and
// cannot capture it.
std::unique_ptr<ServerPair>& pairOfTheRun() {
  static std::unique_ptr<ServerPair> pair;
  return pair;
}

}  // namespace

ServerPair* sharedPair() {
  const QString folder = qEnvironmentVariable("TARVELLO_TEST_PAIR");
  if (folder.isEmpty()) return nullptr;
  std::unique_ptr<ServerPair>& pair = pairOfTheRun();
  if (!pair) {
    // If the constructor throws, pair stays null and the next call tries again.
    pair = std::make_unique<ServerPair>(folder);
    // Stopped while the program's objects still work, before the application goes.
    qAddPostRoutine([] { pairOfTheRun().reset(); });
  }
  return pair.get();
}

QString shopServerFolder() {
  // The pair takes precedence when both environment variables are set.
  if (ServerPair* pair = sharedPair()) return pair->primary().folder();
  return sharedServerFolder();
}

QString shopServerUri(const QString& database) {
  if (ServerPair* pair = sharedPair()) return pair->uri(database);
  return TestServer::uriIn(sharedServerFolder(), database);
}

}  // namespace testsupport
