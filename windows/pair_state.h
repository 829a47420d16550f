#pragma once

#include "items/item_records.h"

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

/// What the stored layer asks of a freshly built skin.
enum class Layer_Step { Keep_Normal, Show_Twin, Hide_Both };

inline constexpr Layer_Step Stored_Layer_Step(int window_l) {
  if (window_l == LAYER_ON_TOP) return Layer_Step::Show_Twin;
  if (window_l == LAYER_HIDDEN) return Layer_Step::Hide_Both;
  return Layer_Step::Keep_Normal;
}

/// Whether an item's frames are made only when first needed: those of an item stored
/// hidden. A coordinate of -1 is one a move leaves alone, so such an item's saved
/// place comes from the frames that creation places; they are made at once.
inline constexpr bool Frames_Wait_For_First_Show(int window_l, int window_x, int window_y) {
  return Stored_Layer_Step(window_l) == Layer_Step::Hide_Both && window_x != -1 && window_y != -1;
}

/// Where the kinds of skin pair differ; everything else they do alike.
struct Pair_Traits {
  bool centres_on_switch = false;   // SwitchShown centres the frame it shows
  bool reshapes_on_switch = false;  // ... and cuts it to its shape again first
  int creator_switches = 0;         // SwitchShown calls that end the skin's creation
  bool keeps_text_changed = false;  // ChangeText notes what a panel's text changed, for a repaint
  bool keeps_parents = false;       // Set_Parents stores the item in the skin too
};

// A plain countdown keeps its frames where they are when switched; the others
// centre the frame they show. Creation switches three times where it centres, so
// both frames end centred with the normal one shown; the picture skin's builder
// does its one switch itself.
inline constexpr Pair_Traits PLAIN_DATED_PAIR{.creator_switches = 1, .keeps_parents = true};
inline constexpr Pair_Traits PLAIN_STOPWATCH_PAIR{
    .centres_on_switch = true, .creator_switches = 3, .keeps_parents = true};
inline constexpr Pair_Traits LED_DATED_PAIR{
    .centres_on_switch = true, .creator_switches = 3, .keeps_text_changed = true};
inline constexpr Pair_Traits LED_STOPWATCH_PAIR{.centres_on_switch = true, .creator_switches = 3};
inline constexpr Pair_Traits PICTURE_PAIR{
    .centres_on_switch = true, .reshapes_on_switch = true, .keeps_parents = true};
