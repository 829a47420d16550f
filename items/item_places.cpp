/*
 * Keeps, for each item kind, a two-way map between item indexes and the file names that hold them,
 * plus a set of names to leave alone. Note_Item_Place keeps both directions in agreement, so each
 * name maps to at most one index.
 */
#include "items/item_places.h"

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

struct Places {
  std::vector<std::string> of_item;
  // Only non-empty names are ever keys.
  std::unordered_map<std::string, int> item_at;
  std::unordered_set<std::string> kept;
};

std::array<Places, static_cast<size_t>(Item_Tag::none)> Kinds;

Places& Of(Item_Tag tag) { return Kinds[static_cast<size_t>(tag)]; }

}  // namespace

void Forget_Item_Places() {
  for (Places& places : Kinds) places = {};
}

void Note_Item_Place(Item_Tag tag, int index, const std::string& name) {
  if (tag == Item_Tag::none || index < 0) return;
  Places& places = Of(tag);
  const auto slot = static_cast<size_t>(index);
  // For index 5 when two slots exist, empty slots are added up to a size of 6.
  if (slot >= places.of_item.size()) places.of_item.resize(slot + 1);
  std::string& place = places.of_item[slot];
  if (place == name) return;
  // The old name is dropped only if it still points at this index, so another item's claim on that
  // name survives.
  if (const auto old = places.item_at.find(place);
      old != places.item_at.end() && old->second == index)
    places.item_at.erase(old);
  if (!name.empty()) {
    // An item whose file was written over is no longer there.
    if (const auto other = places.item_at.find(name); other != places.item_at.end())
      places.of_item[static_cast<size_t>(other->second)].clear();
    places.item_at[name] = index;
  }
  place = name;
}

std::string Item_Place(Item_Tag tag, int index) {
  if (tag == Item_Tag::none || index < 0) return {};
  const Places& places = Of(tag);
  const auto slot = static_cast<size_t>(index);
  return slot < places.of_item.size() ? places.of_item[slot] : std::string();
}

int Item_At_Place(Item_Tag tag, const std::string& name) {
  if (tag == Item_Tag::none) return -1;
  const Places& places = Of(tag);
  const auto found = places.item_at.find(name);
  return found == places.item_at.end() ? -1 : found->second;
}

void Note_Kept_Place(Item_Tag tag, const std::string& name) {
  if (tag != Item_Tag::none) Of(tag).kept.insert(name);
}

bool Is_Kept_Place(Item_Tag tag, const std::string& name) {
  return tag != Item_Tag::none && Of(tag).kept.contains(name);
}
