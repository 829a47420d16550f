/*
 * Per axis, the outer size less the decoration, raised to the least client size: outer width 800,
 * decoration 20, least 900 gives 900.
 */
#include "platform/decorated_size.h"

#include <algorithm>

namespace platform {

Pixel_Size Client_Within_Outer(Pixel_Size outer, Pixel_Size decoration, Pixel_Size least_client) {
  return {std::max(outer.width - decoration.width, least_client.width),
          std::max(outer.height - decoration.height, least_client.height)};
}

}  // namespace platform
