#pragma once

namespace platform {

/// Before the toolkit starts: Tockward places, shapes and raises its frames through
/// X11, so the toolkit runs on X (through XWayland on a Wayland session) unless the
/// user chose a backend in GDK_BACKEND.
void Prefer_X11_Backend();

}  // namespace platform
