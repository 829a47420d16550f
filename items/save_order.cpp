#include "items/save_order.h"

#include <algorithm>

namespace {

/// k when the name is "<k>.<tag>" with k in plain decimal below count; -1 otherwise.
int Index_Named(const std::string& name, std::string_view tag, int count) {
  if (name.size() < tag.size() + 2 || !name.ends_with(tag)) return -1;
  const size_t dot = name.size() - tag.size() - 1;
  if (name[dot] != '.') return -1;
  const std::string digits = name.substr(0, dot);
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos ||
      (digits[0] == '0' && digits.size() > 1))
    return -1;
  const int index = std::stoi(digits);
  return index < count ? index : -1;
}

enum class Saved { pending, written, unwritten };

struct Slot {
  int displaced = -1;  ///< the item whose file this item's write replaces
  int displacer = -1;  ///< the item whose write replaces this item's file
  bool taken = false;  ///< its file gave no item, or cannot be written
  Saved state = Saved::pending;
  bool on_chain = false;
};

}  // namespace

void Save_Without_Loss(Item_Tag tag, int count, const Loaded_Files& files,
                       const std::function<bool(int)>& writable,
                       const std::function<bool(int)>& write,
                       const std::function<void(int)>& refuse) {
  if (count <= 0) return;
  std::vector<Slot> slots(static_cast<size_t>(count));
  const auto at = [&](int index) -> Slot& { return slots[static_cast<size_t>(index)]; };
  const std::string_view text = Tag_Text(tag);
  const int loaded = std::min(count, static_cast<int>(files.origins.size()));
  for (int j = 0; j < loaded; ++j) {
    const int i = Index_Named(files.origins[static_cast<size_t>(j)], text, count);
    if (i < 0 || i == j) continue;
    at(i).displaced = j;
    at(j).displacer = i;
  }
  for (const std::string& name : files.others)
    if (const int i = Index_Named(name, text, count); i >= 0) at(i).taken = true;
  for (int i = 0; i < count; ++i)
    if (!at(i).taken && !writable(i)) at(i).taken = true;

  // An item left unwritten keeps its own file, so the write over that file waits too, and so on.
  for (int first = 0; first < count; ++first) {
    if (!at(first).taken) continue;
    for (int i = first; i >= 0 && at(i).state == Saved::pending; i = at(i).displacer) {
      at(i).state = Saved::unwritten;
      refuse(i);
    }
  }

  // The rest from the end of each chain: a write over an item's file comes after that item's.
  std::vector<int> chain;
  for (int start = 0; start < count; ++start) {
    if (at(start).state != Saved::pending) continue;
    chain.assign(1, start);
    at(start).on_chain = true;
    for (int j = at(start).displaced; j >= 0 && at(j).state == Saved::pending && !at(j).on_chain;
         j = at(j).displaced) {
      chain.push_back(j);
      at(j).on_chain = true;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      Slot& slot = at(*it);
      slot.on_chain = false;
      if (slot.displaced >= 0 && at(slot.displaced).state == Saved::unwritten) {
        slot.state = Saved::unwritten;
        refuse(*it);
      } else {
        slot.state = write(*it) ? Saved::written : Saved::unwritten;
      }
    }
  }
}
