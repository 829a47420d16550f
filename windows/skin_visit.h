#pragma once

#include "windows/skin_pairs.h"
#include "windows/skin_slot.h"
#include "windows/window_style_holders.h"

/// visit(skin) for each skin the holder has, in the order LED, plain, picture.
template <class Holder, class Visit>
void Visit_Each_Skin(Holder& holder, Visit&& visit) {
  if (holder.BasicLED) visit(*holder.BasicLED);
  if (holder.Basic1) visit(*holder.Basic1);
  if (holder.Picture) visit(*holder.Picture);
}

/// visit(skin) for the holder's skin in the slot, if it has one.
template <class Holder, class Visit>
void Visit_Skin(Holder& holder, Skin_Slot slot, Visit&& visit) {
  switch (slot) {
    case Skin_Slot::Plain:
      if (holder.Basic1) visit(*holder.Basic1);
      break;
    case Skin_Slot::LED:
      if (holder.BasicLED) visit(*holder.BasicLED);
      break;
    case Skin_Slot::Picture:
      if (holder.Picture) visit(*holder.Picture);
      break;
  }
}
