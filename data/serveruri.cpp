#include "data/serveruri.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#include "data/engine/server/serverlink.h"

namespace data {

namespace {

// What becomes of each password while a connection text is written out again.
enum class Password { Keep, Mask, Drop };

const QString kMask = QStringLiteral("****");

bool isUri(QStringView text) {
  return text.startsWith(u"postgresql://", Qt::CaseInsensitive) ||
         text.startsWith(u"postgres://", Qt::CaseInsensitive);
}

bool isPasswordKey(const QString& key) {
  return key.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
}

QString percentDecoded(QStringView text) {
  return QUrl::fromPercentEncoding(text.toUtf8());
}

// The text written out again with its passwords as mode says; *holds is set when one of them is
// not empty.
QString rewritten(const QString& text, Password mode, bool* holds);

// postgresql://[user[:password]@][host][/dbname][?key=value&...]
QString rewrittenUri(const QString& text, Password mode, bool* holds) {
  const qsizetype afterScheme = text.indexOf(QLatin1String("://")) + 3;
  QString out = text.left(afterScheme);
  // The user's part ends at the first '@' before any '/', as libpq reads it.
  qsizetype at = afterScheme;
  while (at < text.size() && text[at] != QLatin1Char('@') && text[at] != QLatin1Char('/')) ++at;
  qsizetype rest = afterScheme;
  if (at < text.size() && text[at] == QLatin1Char('@')) {
    const QStringView user(text.constData() + afterScheme, at - afterScheme);
    const qsizetype colon = user.indexOf(QLatin1Char(':'));
    if (colon < 0) {
      out += user;
    } else {
      const QStringView secret = user.mid(colon + 1);
      if (!secret.isEmpty()) *holds = true;
      out += user.left(colon);
      if (mode == Password::Keep) out += user.mid(colon);
      if (mode == Password::Mask) out += QLatin1Char(':') + (secret.isEmpty() ? QString() : kMask);
    }
    out += QLatin1Char('@');
    rest = at + 1;
  }
  const qsizetype question = text.indexOf(QLatin1Char('?'), rest);
  if (question < 0) return out + text.mid(rest);
  out += text.mid(rest, question - rest);
  QStringList kept;
  for (const QString& parameter : text.mid(question + 1).split(QLatin1Char('&'))) {
    const qsizetype equals = parameter.indexOf(QLatin1Char('='));
    const QString key = percentDecoded(QStringView(parameter).left(equals));
    if (!isPasswordKey(key)) {
      kept << parameter;
      continue;
    }
    if (equals >= 0 && equals + 1 < parameter.size()) *holds = true;
    if (mode == Password::Keep) kept << parameter;
    if (mode == Password::Mask) kept << parameter.left(equals + 1) + kMask;
  }
  if (kept.isEmpty()) return out;
  return out + QLatin1Char('?') + kept.join(QLatin1Char('&'));
}

// A value of the key = value form in single quotes, as libpq reads them back.
QString quotedValue(const QString& value) {
  QString out = QStringLiteral("'");
  for (const QChar c : value) {
    if (c == QLatin1Char('\'') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
    out += c;
  }
  return out + QLatin1Char('\'');
}

// key = value key = 'quoted \' value' ...
QString rewrittenPairs(const QString& text, Password mode, bool* holds) {
  QString out;
  qsizetype at = 0;
  const qsizetype size = text.size();
  const auto skipBlanks = [&] {
    while (at < size && text[at].isSpace()) ++at;
  };
  while (at < size) {
    const qsizetype pairStart = at;
    skipBlanks();
    const QString blanks = text.mid(pairStart, at - pairStart);
    if (at >= size) {
      out += blanks;
      break;
    }
    const qsizetype keyStart = at;
    while (at < size && text[at] != QLatin1Char('=') && !text[at].isSpace()) ++at;
    const QString key = text.mid(keyStart, at - keyStart);
    skipBlanks();
    if (at < size && text[at] == QLatin1Char('=')) ++at;
    skipBlanks();
    const qsizetype valueStart = at;
    QString value;
    if (at < size && text[at] == QLatin1Char('\'')) {
      for (++at; at < size && text[at] != QLatin1Char('\''); ++at) {
        if (text[at] == QLatin1Char('\\') && at + 1 < size) ++at;
        value += text[at];
      }
      if (at < size) ++at;  // the closing quote
    } else {
      for (; at < size && !text[at].isSpace(); ++at) {
        if (text[at] == QLatin1Char('\\') && at + 1 < size) ++at;
        value += text[at];
      }
    }
    const QString pair = text.mid(keyStart, at - keyStart);
    if (isPasswordKey(key)) {
      if (!value.isEmpty()) *holds = true;
      if (mode == Password::Keep) out += blanks + pair;
      if (mode == Password::Mask) out += blanks + text.mid(keyStart, valueStart - keyStart) + kMask;
      continue;
    }
    // A dbname may itself be a whole connection text, which libpq reads in its place.
    const bool nested = key.compare(QLatin1String("dbname"), Qt::CaseInsensitive) == 0 &&
                        (isUri(value) || value.contains(QLatin1Char('=')));
    if (!nested) {
      out += blanks + pair;
      continue;
    }
    bool inner = false;
    const QString again = rewritten(value, mode, &inner);
    if (inner) *holds = true;
    out += blanks + text.mid(keyStart, valueStart - keyStart) +
           (again == value ? text.mid(valueStart, at - valueStart) : quotedValue(again));
  }
  return out;
}

QString rewritten(const QString& text, Password mode, bool* holds) {
  return isUri(text) ? rewrittenUri(text, mode, holds) : rewrittenPairs(text, mode, holds);
}

}  // namespace

bool uriHoldsPassword(const QString& uri) {
  bool holds = false;
  rewritten(uri, Password::Keep, &holds);
  // A text libpq cannot read holds one where anything looks like one.
  return holds || (!validUri(uri) && uri.contains(QLatin1String("password"), Qt::CaseInsensitive));
}

QString shownUri(const QString& uri) {
  bool holds = false;
  return rewritten(uri, Password::Mask, &holds);
}

QString withoutPassword(const QString& uri) {
  bool holds = false;
  return rewritten(uri, Password::Drop, &holds).trimmed();
}

bool validUri(const QString& uri, QString* why) {
  if (uri.contains(QLatin1Char('\n')) || uri.contains(QLatin1Char('\r'))) {
    if (why) *why = QCoreApplication::translate("Engine", "it holds a line break");
    return false;
  }
  return server::readable(uri, why);
}

}  // namespace data
