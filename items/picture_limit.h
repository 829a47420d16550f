#pragma once

// The most pixels a picture may declare, in Tockward's picture frames and in Glyphpress's
// titles alike: what an 8K screen holds. A larger or lying header is no picture, so a
// small file cannot make either program take gigabytes.
inline constexpr long long MOST_PICTURE_PIXELS = 7680LL * 4320LL;
