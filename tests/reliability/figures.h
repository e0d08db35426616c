#pragma once
// The figures a fault test reports: one line each in a file of its own under the build folder's
// figures/, which .ci/run prints at its end.

#include <QString>

namespace reliability {

// Replaces the test's figures file (figures/<name>.txt) with the text.
void writeFigures(const QString& name, const QString& text);

}  // namespace reliability
