#pragma once
// A value of a column or of a statement parameter: null, text, number or date.

#include <QDate>
#include <QString>
#include <variant>
#include <vector>

namespace data {

class Value {
 public:
  enum class Kind { Null, Text, Number, Date };

  Value() = default;  // null: no value, which differs from empty text
  Value(const QString& text) : v_(text) {}
  Value(const char* text) : v_(QString::fromUtf8(text)) {}
  Value(double number) : v_(number) {}
  Value(int number) : v_(double(number)) {}
  Value(qint64 number) : v_(double(number)) {}
  Value(const QDate& date) : v_(date) {}

  Kind kind() const { return Kind(v_.index()); }
  bool isNull() const { return kind() == Kind::Null; }
  bool isText() const { return kind() == Kind::Text; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isDate() const { return kind() == Kind::Date; }

  // Each getter requires its kind: asking a null or another kind is a programming error, which
  // throws std::bad_variant_access. Use textForm() (data/convert.h) to show any value as text.
  const QString& text() const { return std::get<QString>(v_); }
  double number() const { return std::get<double>(v_); }
  const QDate& date() const { return std::get<QDate>(v_); }

  bool operator==(const Value& other) const = default;

 private:
  std::variant<std::monostate, QString, double, QDate> v_;
};

// Parameters of a statement, in the order of its '?' marks.
using Params = std::vector<Value>;

}  // namespace data
