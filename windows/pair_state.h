#pragma once

// Whoisontop of a skin's pair of frames: 0 while the always-on-top twin is shown
// (also before anything was shown), 1 while the normal frame is shown, 3 or 4 after
// HideAll. Every reader tells only 0 from the rest.

inline constexpr bool Twin_Is_Shown(int whoisontop) { return whoisontop == 0; }

/// SwitchShown: from the twin to the normal frame, from anything else to the twin.
inline constexpr int Switched(int whoisontop) { return whoisontop == 0 ? 1 : 0; }

/// HideAll: 3 when the twin was shown, 4 otherwise.
inline constexpr int Hidden(int whoisontop) { return whoisontop == 0 ? 3 : 4; }

/// The item's on-top flag after "Always on Top".
inline constexpr int Flipped_On_Top(int yaotv) { return yaotv == 0 ? 1 : 0; }
