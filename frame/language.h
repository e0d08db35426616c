#pragma once
// The screens in the shop's language: its texts (data/language.h), and the direction every window
// runs in, from right to left for a language written so (Arabic), which mirrors every screen.

#include <QString>

class QWidget;

namespace frame {

// Chooses the language (data::language::choose) and the direction of every window made after
// it. Call before the first window; throws data::EngineError for a language not available.
void useLanguage(const QString& code);

// A caption of arrows ("|<<", "<", ">", ">>|", "|<", ">|") pointing the way the screens read: on a
// screen that runs from right to left the first row lies to the right, so "|<<" shows as ">>|".
QString readingArrows(const QString& arrows);

// On a screen that runs from right to left, what a text box holds stands at its right, numbers
// and Latin texts too; elsewhere the box keeps its alignment.
void alignToReading(QWidget* box);

}  // namespace frame
