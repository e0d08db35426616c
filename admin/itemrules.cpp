#include "admin/itemrules.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "data/convert.h"

namespace admin {

namespace {

// The item entry screen's boxes: 40 characters for a name or a group, 30 for a size; the code
// box has no limit of its own, so a line edit's 32767.
int longestText(const char* column) {
  if (qstricmp(column, "itemname") == 0 || qstricmp(column, "groupname") == 0) return 40;
  if (qstricmp(column, "itemSize") == 0) return 30;
  return 32767;
}

}  // namespace

QString itemTextFault(const char* column, const char* what, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
      return QCoreApplication::translate("tarvello-admin",
                                         "%1 holds the control character U+%2 at character %3")
          .arg(QCoreApplication::translate("tarvello-admin", what))
          .arg(c.unicode(), 4, 16, QLatin1Char('0'))
          .arg(i + 1);
  }
  const int longest = longestText(column);
  if (text.size() > longest)
    return QCoreApplication::translate(
               "tarvello-admin", "%1 is %2 characters long; the item entry screen takes at most %3")
        .arg(QCoreApplication::translate("tarvello-admin", what))
        .arg(text.size())
        .arg(longest);
  return {};
}

QString itemNumberFault(const char* column, const char* what, double number) {
  if (qstricmp(column, "qty") == 0 && number < 0)
    return QCoreApplication::translate("tarvello-admin", "%1 %2 is below zero")
        .arg(QCoreApplication::translate("tarvello-admin", what), data::plainDecimal(number));
  return {};
}

}  // namespace admin
