#pragma once

#include "companion/surface.h"

/// Where the surface is shown each time a drawing is finished.
class Frame_Presenter {
 public:
  virtual ~Frame_Presenter() = default;
  virtual void Present(const Surface& surface) = 0;
};

/// Shows nothing: Glyphpress without a display renders all the same.
class No_Window final : public Frame_Presenter {
 public:
  void Present(const Surface&) override {}
};
