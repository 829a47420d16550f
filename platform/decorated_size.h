#pragma once

// How big a frame's client area is when the frame is given an outer size, worked out
// without a display.

namespace platform {

struct Pixel_Size {
  int width = 0, height = 0;

  bool operator==(const Pixel_Size&) const = default;
};

/// The client area of a frame given an outer size, under the window manager's
/// decoration: what the outer size leaves inside the decoration; in a direction where
/// that cannot hold the content's least size, that least size, so the frame grows
/// just enough to show its content whole.
Pixel_Size Client_Within_Outer(Pixel_Size outer, Pixel_Size decoration, Pixel_Size least_client);

}  // namespace platform
