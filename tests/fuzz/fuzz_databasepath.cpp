// The connection-text parser on any text: a path without "\" (both separators become "/"), the
// engine's error for a text that names no data source, or the one for a folder that holds more
// than one file answering to the name; never anything else. It runs in a folder of its own that
// holds a Database.MDB, so the search by name without regard to case has something to find, and
// a folder "shop" with two spellings of the name, which must be refused.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/error.h"
#include "data/folder.h"
#include "tests/fuzz/fuzzinput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static QTemporaryDir folder;
  QDir(folder.path()).mkpath(QStringLiteral("shop"));
  for (const char* name : {"Database.MDB", "shop/database.mdb", "shop/DATABASE.mdb"}) {
    QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
    file.open(QIODevice::WriteOnly);
  }
  if (!QDir::setCurrent(folder.path())) fuzz::fault("no folder to work in");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Input input = fuzz::inputFrom(data, size);
  try {
    const QString path = data::databasePath(input.text);
    if (path.isEmpty()) fuzz::fault("an empty path");
    if (path.contains(QLatin1Char('\\'))) fuzz::fault("a path with a backslash");
  } catch (const data::EngineError& error) {
    if (error.number() != data::err::BadConnectionText &&
        error.number() != data::err::AmbiguousFile)
      fuzz::fault("another error");
  }
  return 0;
}
