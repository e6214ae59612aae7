#pragma once
// What computing routines hand back for the user to read. Routines below
// the windows (fractions, solvers) cannot show a dialog; they return the
// message and their caller passes it on here.

#include <QString>

#include "platform/dialogs.h"

namespace platform {

// Shows a routine's message once the current event (a paint, an Apply) has
// returned; the empty text shows nothing.
inline void showLater(const QString& notice) {
  if (!notice.isEmpty()) messageBoxLater(notice);
}

}  // namespace platform
