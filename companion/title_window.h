#pragma once

#include <memory>

#include "companion/frame_presenter.h"

/// A 288 x 87 window captioned "Glyphpress" that shows the surface at each present,
/// paced to 60 frames a second. Nothing when there is no display to open.
std::unique_ptr<Frame_Presenter> Open_Title_Window();
