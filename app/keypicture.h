#pragma once
// The main menu's background picture: a yellow key, 32 x 32 pixels, drawn by the program.

#include <QPixmap>

namespace app {

QPixmap keyPicture();

}  // namespace app
