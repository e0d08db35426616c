/*
 * Passes the calls on a result set straight to the engine cursor it creates on construction,
 * handing the open calls the connection's session instead of the connection itself, so the rules
 * on position, pending edits and errors are kept in the cursor and not here.
 */
#include "data/engine/cursor.h"

namespace data {

Recordset::Recordset() : cursor_(std::make_unique<engine::Cursor>()) {}

// Defaulted here, where cursor.h is included, because the owning pointer can only delete a cursor
// whose full type is known.
Recordset::~Recordset() = default;

// The parts go in as they are, without quoting, and empty ones leave out their clause. Columns
// "detail", table "expense", where "amount > ?" and no order give "select detail from expense
// where amount > ?"; the value for the mark comes separately, through the params of openTable.
QString TableRead::statement() const {
  QString text = QStringLiteral("select %1 from %2").arg(columns, table);
  if (!where.isEmpty()) text += QStringLiteral(" where ") + where;
  if (!orderBy.isEmpty()) text += QStringLiteral(" order by ") + orderBy;
  return text;
}

void Recordset::openTable(const TableRead& read, Connection& connection, const Params& params) {
  cursor_->openTable(read, connection.session(), params);
}

void Recordset::openWhole(const QString& sql, Connection& connection, const Params& params) {
  cursor_->openWhole(sql, connection.session(), params);
}

void Recordset::openGroups(const GroupRead& read, Connection& connection) {
  cursor_->openGroups(read, connection.session());
}

void Recordset::close() {
  cursor_->close();
}

bool Recordset::isOpen() const {
  return cursor_->isOpen();
}

bool Recordset::bof() const {
  return cursor_->bof();
}

bool Recordset::eof() const {
  return cursor_->eof();
}

void Recordset::moveFirst() {
  cursor_->moveFirst();
}

void Recordset::moveLast() {
  cursor_->moveLast();
}

void Recordset::moveNext() {
  cursor_->moveNext();
}

void Recordset::movePrevious() {
  cursor_->movePrevious();
}

int Recordset::fieldCount() const {
  return cursor_->fieldCount();
}

QString Recordset::fieldName(int index) const {
  return cursor_->fieldName(index);
}

Value Recordset::field(const QString& name) const {
  return cursor_->field(name);
}

Value Recordset::field(int index) const {
  return cursor_->field(index);
}

void Recordset::setField(const QString& name, const Value& value) {
  cursor_->setField(name, value);
}

void Recordset::addNew() {
  cursor_->addNew();
}

void Recordset::update() {
  cursor_->update();
}

void Recordset::cancelUpdate() {
  cursor_->cancelUpdate();
}

bool Recordset::editPending() const {
  return cursor_->editPending();
}

std::shared_ptr<RowSource> Recordset::rowSource() const {
  return cursor_->rowSource();
}

qint64 Recordset::position() const {
  return cursor_->position();
}

qint64 Recordset::rowCount() const {
  return cursor_->rowCount();
}

}  // namespace data
