/*
 * Finds the first empty required field and shows its message, so that a save can stop.
 */
#include "entry/required.h"

#include "entry/messages.h"
#include "frame/screen.h"

namespace entry {

QString firstMissing(std::initializer_list<RequiredField> fields) {
  // List order decides: with the second and fourth empty, only the second is reported.
  for (const RequiredField& field : fields)
    if (field.text.isEmpty()) return msg::shown(field.message);
  return {};
}

bool allFilled(frame::Screen& screen, std::initializer_list<RequiredField> fields) {
  const QString missing = firstMissing(fields);
  if (!missing.isEmpty()) screen.setStatus(missing);
  return missing.isEmpty();
}

}  // namespace entry
