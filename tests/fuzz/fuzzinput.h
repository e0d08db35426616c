#pragma once
// What a fuzz target makes of the fuzzer's bytes: the first byte chooses the regional settings
// and how the rest is read, the rest is the text a user could have typed. Most texts are UTF-8;
// an odd first byte reads them as UTF-16, so that lone surrogates come through too.

#include <QLocale>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

struct Input {
  QString text;
  QLocale locale;
};

inline Input inputFrom(const uint8_t* data, size_t size) {
  static const QLocale locales[] = {
      QLocale::c(),
      QLocale(QLocale::English, QLocale::UnitedStates),
      QLocale(QLocale::German, QLocale::Germany),
      QLocale(QLocale::English, QLocale::India),
      QLocale(QLocale::French, QLocale::France),
      QLocale(QLocale::Japanese, QLocale::Japan),
      QLocale(QLocale::Arabic, QLocale::Egypt),
  };
  if (size == 0) return {QString(), QLocale::c()};
  const uint8_t selector = data[0];
  const auto* bytes = reinterpret_cast<const char*>(data + 1);
  const qsizetype count = qsizetype(size - 1);
  Input input;
  input.locale = locales[(selector >> 1) % std::size(locales)];
  if (selector & 1) {
    input.text = QString(count / 2, Qt::Uninitialized);
    memcpy(input.text.data(), bytes, size_t(count / 2) * sizeof(QChar));  // bytes may be unaligned
  } else {
    input.text = QString::fromUtf8(bytes, count);
  }
  return input;
}

// A broken promise of the code under test: the fuzzer records the input that made it.
[[noreturn]] inline void fault(const char* what) {
  fprintf(stderr, "fault: %s\n", what);
  abort();
}

}  // namespace fuzz
