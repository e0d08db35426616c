/*
 * Gives Screen::buildFrame() the rectangles and label looks of a screen's frame. framePlaces()
 * picks one of four fixed tables by the layout, then puts rectangles from the screen's settings
 * over it. The entry and list tables take the title's place straight from the settings, while the
 * menu tables bring their own, which the settings may replace.
 */
#include "frame/layouts.h"

namespace frame::detail {
namespace {

// The status text lies 120 twips inside its box on every side (1320 + 120 = 1440, 9375 - 240 =
// 9135), so move or resize the two together.
FramePlaces entryLayout(const FrameSettings& settings) {
  return {
      .title = {QStringLiteral("Label1"), settings.titleTwips, 19.5, bgr(colour::titleGreen)},
      .heading = {QStringLiteral("Label2"),
                  {2280, 2280, 7530, 660},
                  27.75,
                  bgr(colour::headingRed)},
      .titleBox = {3960, 1440, 4215, 495},
      .headingOuter = {1800, 2160, 8415, 855},
      .headingInner = {1920, 2160, 8175, 855},
      .panel = {1320, 3240, 9375, 3975},
      .statusBox = {1320, 7320, 9375, 615},
      .status = {1440, 7440, 9135, 375},
      .escape = {10800, 8040, 36, 132},
  };
}

// Here the heading stands above the title and the label names are swapped: Label1 is the heading,
// Label2 the title.
FramePlaces listLayout(const FrameSettings& settings) {
  return {
      .title = {QStringLiteral("Label2"), settings.titleTwips, 19.5, bgr(colour::listTitle)},
      .heading = {QStringLiteral("Label1"), {3885, 1200, 5370, 450}, 19.5, bgr(colour::headingRed)},
      .titleBox = {3120, 2040, 6255, 495},
      .headingOuter = {2880, 1080, 6735, 855},
      .headingInner = {3120, 1080, 6255, 855},
      .panel = {1200, 2760, 9375, 3975},
      .statusBox = {1200, 6840, 9375, 615},
      .status = {1320, 6960, 9135, 375},
      .escape = {10680, 7560, 36, 132},
  };
}

// With a null escape rectangle buildFrame() makes no Command1, so the Escape key has no button to
// click.
FramePlaces detailsMenuLayout() {
  const QRgb green = bgr(colour::titleGreen);
  const QRgb red = bgr(colour::headingRed);
  return {
      .title = {QStringLiteral("Label1"), {4440, 480, 3000, 450}, 19.5, green},
      .heading = {QStringLiteral("Label2"), {2160, 1320, 7530, 660}, 27.75, red},
      .titleBox = {4080, 480, 3735, 495},
      .headingOuter = {1680, 1200, 8415, 855},
      .headingInner = {1800, 1200, 8175, 855},
      .panel = {1200, 3120, 9375, 3975},
      .statusBox = {1200, 7320, 9375, 615},
      .status = {1320, 7440, 9135, 375},
      .escape = {},
  };
}

// The panel ends at 2880 + 4455 = 7335, 105 twips above the status box; a taller one would run
// into it.
FramePlaces menuLayout() {
  const QRgb green = bgr(colour::titleGreen);
  const QRgb red = bgr(colour::headingRed);
  return {
      .title = {QStringLiteral("Label1"), {4680, 600, 3000, 450}, 19.5, green},
      .heading = {QStringLiteral("Label2"), {2400, 1440, 7530, 660}, 27.75, red},
      .titleBox = {4320, 600, 3735, 495},
      .headingOuter = {1920, 1320, 8415, 855},
      .headingInner = {2040, 1320, 8175, 855},
      .panel = {1320, 2880, 9375, 4455},
      .statusBox = {1320, 7440, 9375, 615},
      .status = {1440, 7560, 9135, 375},
      .escape = {},
  };
}

}  // namespace

FramePlaces framePlaces(const FrameSettings& settings) {
  FramePlaces places;
  switch (settings.layout) {
    case Layout::Entry:
      places = entryLayout(settings);
      break;
    case Layout::List:
      places = listLayout(settings);
      break;
    case Layout::Menu:
      places = menuLayout();
      break;
    case Layout::DetailsMenu:
      places = detailsMenuLayout();
      break;
  }
  // A screen that names its own places for these keeps them.
  if ((settings.layout == Layout::Menu || settings.layout == Layout::DetailsMenu) &&
      !settings.titleTwips.isNull())
    places.title.place = settings.titleTwips;
  // These two apply to every layout. isNull() looks at the size alone: a rectangle with a position
  // but no width and height counts as not given.
  if (!settings.titleBoxTwips.isNull()) places.titleBox = settings.titleBoxTwips;
  if (!settings.headingTwips.isNull()) places.heading.place = settings.headingTwips;
  return places;
}

}  // namespace frame::detail
