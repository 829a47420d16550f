#include <gdk/gdk.h>

#include "platform/toolkit_backend.h"

// The user's GDK_BACKEND still wins over this, and programs we start keep their own choice.
void platform::Prefer_X11_Backend() { gdk_set_allowed_backends("x11"); }
