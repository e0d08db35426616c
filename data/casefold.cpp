#include "data/casefold.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <QVarLengthArray>

namespace data {

namespace {

using Units = QVarLengthArray<UChar, 128>;

const char* localeOf(CaseRule rule) {
  return rule == CaseRule::Turkic ? "tr" : "";
}

// Calls an ICU function that writes into a buffer, growing the buffer when it is too small.
template <typename Write>
void into(Units& out, int32_t guess, Write write) {
  out.resize(std::max<int32_t>(guess, 1));
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = write(out.data(), int32_t(out.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    out.resize(length);
    status = U_ZERO_ERROR;
    length = write(out.data(), int32_t(out.size()), &status);
  }
  out.resize(U_SUCCESS(status) ? length : 0);
}

void fold(const UChar* text, int32_t length, CaseRule rule, Units& out) {
  Units lower;
  into(lower, length + 8, [&](UChar* to, int32_t room, UErrorCode* status) {
    return u_strToLower(to, room, text, length, localeOf(rule), status);
  });
  into(out, int32_t(lower.size()) + 8, [&](UChar* to, int32_t room, UErrorCode* status) {
    return u_strFoldCase(to, room, lower.data(), int32_t(lower.size()), U_FOLD_CASE_DEFAULT,
                         status);
  });
}

void foldUtf8(const char* text, int bytes, CaseRule rule, Units& out) {
  Units units;
  into(units, bytes + 1, [&](UChar* to, int32_t room, UErrorCode* status) {
    int32_t length = 0;
    // A byte that is not UTF-8 reads as U+FFFD, the same each time.
    u_strFromUTF8WithSub(to, room, &length, text, bytes, 0xfffd, nullptr, status);
    return length;
  });
  fold(units.data(), int32_t(units.size()), rule, out);
}

// The folding of an ASCII character, as a code point.
int asciiFolded(unsigned char c, CaseRule rule) {
  if (c < 'A' || c > 'Z') return c;
  if (c == 'I' && rule == CaseRule::Turkic) return 0x131;  // ı
  return c + ('a' - 'A');
}

}  // namespace

QString caseRuleName(CaseRule rule) {
  return rule == CaseRule::Turkic ? QStringLiteral("turkish") : QStringLiteral("general");
}

QString foldCase(const QString& text, CaseRule rule) {
  Units out;
  fold(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), rule, out);
  return QString(reinterpret_cast<const QChar*>(out.data()), out.size());
}

int compareFolded(const char* a, int aBytes, const char* b, int bBytes, CaseRule rule) {
  // Names of ASCII letters alone are compared as they stand. Where both hold an ASCII character
  // at the first place they differ, those decide, as their foldings would: only a Turkish I
  // depends on what follows it (I with a dot above is i).
  const int common = std::min(aBytes, bBytes);
  int i = 0;
  for (; i < common; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if ((ca | cb) & 0x80) break;
    const int fa = asciiFolded(ca, rule), fb = asciiFolded(cb, rule);
    if (fa == fb) continue;
    if (rule == CaseRule::Turkic && (ca == 'I' || cb == 'I')) break;
    return fa < fb ? -1 : 1;
  }
  if (i == common) {
    const char* longer = aBytes > bBytes ? a : b;
    if (aBytes == bBytes) return 0;
    if (!(static_cast<unsigned char>(longer[common]) & 0x80)) return aBytes < bBytes ? -1 : 1;
  }
  Units fa, fb;
  foldUtf8(a, aBytes, rule, fa);
  foldUtf8(b, bBytes, rule, fb);
  return u_strCompare(fa.data(), int32_t(fa.size()), fb.data(), int32_t(fb.size()), true);
}

const std::vector<std::pair<QString, QString>>& foldsOfLowerCase() {
  static const std::vector<std::pair<QString, QString>> table = [] {
    std::vector<std::pair<QString, QString>> folds;
    for (UChar32 c = 0; c <= 0x10ffff; ++c) {
      // Only cased characters fold (ǰ folds to j and a caron, though its decomposition does not
      // change: the property alone would miss it).
      if (!u_hasBinaryProperty(c, UCHAR_CASED) &&
          !u_hasBinaryProperty(c, UCHAR_CHANGES_WHEN_CASEFOLDED))
        continue;
      const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
      if (foldCase(character, CaseRule::General) == character) continue;
      Units lower;
      into(lower, 8, [&](UChar* to, int32_t room, UErrorCode* status) {
        return u_strToLower(to, room, reinterpret_cast<const UChar*>(character.utf16()),
                            int32_t(character.size()), "", status);
      });
      if (QString(reinterpret_cast<const QChar*>(lower.data()), lower.size()) != character)
        continue;  // the lowercase mapping changes it already
      Units folded;
      into(folded, 8, [&](UChar* to, int32_t room, UErrorCode* status) {
        return u_strFoldCase(to, room, reinterpret_cast<const UChar*>(character.utf16()),
                             int32_t(character.size()), U_FOLD_CASE_DEFAULT, status);
      });
      folds.emplace_back(character,
                         QString(reinterpret_cast<const QChar*>(folded.data()), folded.size()));
    }
    return folds;
  }();
  return table;
}

}  // namespace data
