/*
 * Opens an engine, runs statements on it and groups changes into saves. Connection, Transaction
 * and ReadSnapshot work on one shared Session, which holds the engine, the depth of nested saves
 * and a generation number by which older objects notice that the connection was closed under them.
 * A statement that writes needs an open Transaction. RowReader attaches itself to the session and
 * ends its stream when the connection closes.
 */
#include <QCoreApplication>

#include "data/engine/errors.h"
#include "data/engine/open.h"
#include "data/engine/session.h"
#include "data/till/side.h"

namespace data {

using engine::Session;

namespace {
Work workOfTheProgram = Work::Till;
}  // namespace

void setWork(Work work) {
  workOfTheProgram = work;
}

Work work() {
  return workOfTheProgram;
}

Connection::Connection() : session_(std::make_shared<Session>()) {}

Connection::~Connection() {
  close();
}

// The old engine goes first, so when the new one cannot be opened the connection is left closed,
// not on the old data.
void Connection::open(const QString& connectionText) {
  close();
  session_->engine = engine::openEngine(connectionText, session_->busyTimeoutMs);
}

void Connection::openFile(const QString& path) {
  close();
  session_->engine = engine::openFileEngine(path, session_->busyTimeoutMs);
}

void Connection::close() {
  session_->close();
}

till::Side* Connection::till() const {
  return session_->till.get();
}

void Connection::setTill(std::shared_ptr<till::Side> side) {
  session_->till = std::move(side);
}

bool Connection::isOpen() const {
  return session_->isOpen();
}

EngineKind Connection::engineKind() const {
  return session_->isOpen() ? session_->engine->kind() : EngineKind::File;
}

QString Connection::path() const {
  return session_->isOpen() ? session_->engine->shown() : QString();
}

const engine::Dialect& Connection::dialect() const {
  session_->requireOpen();
  return session_->engine->dialect();
}

bool Connection::inTransaction() const {
  return session_->inSave();
}

CaseRule Connection::caseRule() const {
  session_->requireOpen();
  return session_->engine->caseRule();
}

// A Transaction of its own makes the change whole: when foldTexts() throws, the destructor of save
// drops it. Inside an open save it joins that one and is stored with it.
void Connection::setCaseRule(CaseRule rule) {
  Transaction save(*this);
  session_->aboutToWrite(nullptr);
  session_->engine->foldTexts(rule, false);
  save.commit();
}

// Inside an open save a failure here would be swallowed, yet it would mark the outer save as
// failed, so that its commit() throws.
void Connection::foldTextsOfOlderShop() {
  if (!session_->isOpen() || session_->engine->textsFolded()) return;
  try {
    Transaction save(*this);
    session_->aboutToWrite(nullptr);
    session_->engine->foldTexts(session_->engine->caseRule(), true);
    save.commit();
  } catch (const EngineError&) {
    // Another program saving just then, a file that cannot be written, or a server user without
    // the right to make indexes: a later start tries again.
  }
}

bool Connection::failedStatementEndsSave() const {
  session_->requireOpen();
  return session_->engine->failedStatementEndsSave();
}

void Connection::setBusyTimeout(int milliseconds) {
  session_->busyTimeoutMs = milliseconds;
  if (session_->isOpen()) session_->engine->setBusyTimeout(milliseconds);
}

// Only the prepared statement can say whether it writes, so the checks come after prepare() and
// before run(). A statement that only reads needs no save.
int Connection::execute(const QString& sql, const Params& params) {
  session_->requireOpen();
  const std::unique_ptr<engine::Statement> statement = session_->engine->prepare(sql);
  if (statement->writes()) {
    session_->requireWritable();
    session_->requireSave();
    session_->aboutToWrite(nullptr);
  }
  return statement->run(params);
}

int Connection::execute(const QString& sql, const std::vector<Params>& rows) {
  session_->requireOpen();
  const std::unique_ptr<engine::Statement> statement = session_->engine->prepare(sql);
  if (statement->writes()) {
    session_->requireWritable();
    session_->requireSave();
    session_->aboutToWrite(nullptr);
  }
  return statement->runEach(rows);
}

Transaction::Transaction(Connection& connection) : session_(connection.session_) {
  Session* s = session_.get();
  s->requireOpen();
  s->requireWritable();
  // Only the outermost object begins a save in the engine, and the depth rises after that, so a
  // save that could not begin is not counted. With one nested in another the depth goes 0, 1, 2;
  // the inner commit() takes it to 1 and stores nothing, the outer one to 0 and stores.
  if (s->transactionDepth == 0) {
    s->engine->beginSave();
    outermost_ = true;
    s->innerFailed = false;
  }
  ++s->transactionDepth;
  generation_ = s->generation;
  if (outermost_ && s->till) s->till->saveBegun();
}

Transaction::~Transaction() {
  if (done_) return;
  Session* s = session_.get();
  // After a close, even one followed by a new opening, the depth and the engine's transaction are
  // no longer this object's to end.
  if (!s->isOpen() || s->generation != generation_) return;
  --s->transactionDepth;
  if (!outermost_) {
    s->innerFailed = true;
    return;
  }
  if (s->till) s->till->saveDropped();
  if (!s->engine->inTransaction()) return;
  try {
    s->aboutToWrite(nullptr);
  } catch (const EngineError&) {
    // A result set that cannot read its keys now reads them after the rollback.
  }
  s->engine->rollback();
}

void Transaction::commit() {
  if (done_) return;
  // Set before anything can throw, so the destructor does not lower the depth a second time.
  done_ = true;
  Session* s = session_.get();
  if (!s->isOpen() || s->generation != generation_)
    throw EngineError(
        err::NotOpen,
        QCoreApplication::translate("Engine",
                                    "The connection closed before the save was complete; nothing "
                                    "was stored."));
  --s->transactionDepth;
  if (!outermost_) return;
  // What the till hears of the save's end: stored, or not.
  const std::shared_ptr<till::Side> till = s->till;
  try {
    // An inner Transaction that ended without commit() spoils the whole save, even when the caller
    // went on after its error.
    if (s->innerFailed) {
      s->aboutToWrite(nullptr);
      s->engine->rollback();
      throw EngineError(
          err::Failed,
          QCoreApplication::translate("Engine", "A part of the save failed; nothing was stored."));
    }
    s->engine->commit();
  } catch (...) {
    if (till) till->saveDropped();
    throw;
  }
  // Outside the try block, so an exception from here does not also report the save as dropped.
  if (till) till->saveStored();
}

// Refused in a save because the snapshot ends with a rollback, which would undo the save's
// changes.
ReadSnapshot::ReadSnapshot(Connection& connection) : session_(connection.session_) {
  Session* s = session_.get();
  s->requireOpen();
  if (s->inSave())
    throw EngineError(err::Failed, QCoreApplication::translate(
                                       "Engine", "A read of one moment cannot begin in a save."));
  s->engine->beginRead();
  generation_ = s->generation;
}

ReadSnapshot::~ReadSnapshot() {
  Session* s = session_.get();
  if (s->generation == generation_ && s->isOpen()) s->engine->rollback();
}

struct RowReader::Impl final : engine::Client {
  Session* session = nullptr;
  std::unique_ptr<engine::RowStream> stream;
  bool finished = false;  // the last row was read: a statement stepped again would start over

  // The stream goes while the session is still known. After connectionClosing() the session is
  // null and there is nothing to detach from.
  ~Impl() {
    stream.reset();
    if (session) session->detach(this);
  }
  void connectionClosing() override {
    stream->end();
    session = nullptr;
  }
};

RowReader::RowReader(Connection& connection, const QString& sql, const Params& params, Mode mode)
    : impl_(std::make_unique<Impl>()) {
  Session& session = connection.session();
  session.requireOpen();
  impl_->stream = session.engine->readRows(sql, params, mode == Mode::Streamed);
  impl_->session = &session;
  session.attach(impl_.get());
}

RowReader::~RowReader() = default;

int RowReader::columnCount() const {
  return int(impl_->stream->names().size());
}

QString RowReader::columnName(int column) const {
  return impl_->stream->names().value(column);
}

bool RowReader::next(std::vector<Value>& row) {
  // connectionClosing() cleared the session, so reading on after a close throws instead of looking
  // like the end of the rows.
  if (!impl_->session) throw engine::connectionClosed();
  if (impl_->finished) return false;
  impl_->finished = !impl_->stream->next(row);
  return !impl_->finished;
}

bool RowReader::next(CellSink& sink) {
  if (!impl_->session) throw engine::connectionClosed();
  if (impl_->finished) return false;
  impl_->finished = !impl_->stream->next(sink);
  return !impl_->finished;
}

}  // namespace data
