#pragma once

#include "windows/pair_state.h"
#include "windows/skin_frame.h"

// What every skin does to its pair: the normal frame and its always-on-top twin.
// A frame that does not exist (yet) is passed over.

/// Shows the other frame of the pair; centre_shown centres the frame just shown.
void Switch_Pair(int& whoisontop, Skin_Frame* normal, Skin_Frame* twin, bool centre_shown);
void Hide_Pair(int& whoisontop, Skin_Frame* normal, Skin_Frame* twin);
void Set_Pair_Opacity(Skin_Frame* normal, Skin_Frame* twin, int alpha);
/// Normal frame first, then the twin, top-left corners at (x, y).
void Move_Pair(Skin_Frame* normal, Skin_Frame* twin, int x, int y);
void Centre_Pair(Skin_Frame* normal, Skin_Frame* twin);
/// Repaints both frames, background erased.
void Refresh_Pair(Skin_Frame* normal, Skin_Frame* twin);

/// The frame the skin counts as shown: the twin for Whoisontop 0, else the normal one.
template <class Skin>
auto* Shown_Frame(const Skin& skin) {
  return Twin_Is_Shown(skin.Whoisontop) ? skin.Twin_Frame() : skin.Normal_Frame();
}
