#pragma once
// The places of the frame's elements on each layout, in twips, and their looks.

#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QString>

#include "frame/screen.h"

namespace frame::detail {

struct LabelPlace {
  QString name;
  QRect place;
  double points;
  QRgb colour;
};

struct FramePlaces {
  LabelPlace title;    // the screen title, or the maker line of a menu
  LabelPlace heading;  // "Tarvello Automation System"
  QRect titleBox;      // Shape5
  QRect headingOuter;  // Shape3
  QRect headingInner;  // Shape4
  QRect panel;         // Shape1, white, 3 pixels
  QRect statusBox;     // Shape2, 3 pixels
  QRect status;        // lblMessage
  QRect escape;        // Command1; empty on the menus
};

// Texts of the frame, in the context "Screen".
inline constexpr char kProductHeading[] = QT_TRANSLATE_NOOP("Screen", "Tarvello Automation System");
inline constexpr char kMakerLine[] = QT_TRANSLATE_NOOP("Screen", "Ovra  Education");

FramePlaces framePlaces(const FrameSettings& settings);

}  // namespace frame::detail
