#pragma once
// The texts the screens show, in the language the shop chose (data/language.h), or as they are
// written when it chose none. Each text is written in the program's English and looked up in its
// context, the name of the screen that shows it ("Itementry"), or of the shared part that shows it
// on several ("Screen", "LineScreen", "Browser"). lupdate finds the texts by this function's name.
// Texts the user typed or the database holds are shown as they are, never through it.

#include <QCoreApplication>
#include <QString>

namespace frame {

inline QString translate(const char* context, const char* source) {
  return QCoreApplication::translate(context, source);
}

}  // namespace frame
