#pragma once

#include <string>

#include "companion/rgba_image.h"

/// The image as a baseline JPEG file, by the image library's own writer.
std::string Jpeg_Of(const Rgba_Image& image);
