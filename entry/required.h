#pragma once
// The check every save makes before it writes: its required fields in a fixed order, the first
// whose text is exactly empty (a text of blanks is filled) stopping the save with its message in
// the status line.

#include <QString>
#include <initializer_list>

namespace frame {
class Screen;
}

namespace entry {

struct RequiredField {
  QString text;         // the field's text as it stands
  const char* message;  // what the status line says when it is empty (entry/messages.h)
};

// The message of the first empty field; an empty text when every one is filled.
QString firstMissing(std::initializer_list<RequiredField> fields);

// Shows the first empty field's message in the screen's status line; true when every field is
// filled.
bool allFilled(frame::Screen& screen, std::initializer_list<RequiredField> fields);

}  // namespace entry
