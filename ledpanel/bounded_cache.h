#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

/// Values by key, as many as fit a budget of weights; the oldest go first to make room.
template <class Value>
class BoundedCache {
 public:
  void SetBudget(std::size_t budget) {
    m_budget = budget;
    MakeRoom(0);
  }
  std::size_t GetWeight() const { return m_weight; }
  std::size_t GetSize() const { return m_entries.size(); }

  const Value* Find(const std::string& key) const {
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second.value;
  }

  /// Keeps value under key, unless the key is there already; a value heavier than the whole
  /// budget stays alone until the next one comes.
  const Value& Add(const std::string& key, Value value, std::size_t weight) {
    if (const Value* kept = Find(key)) return *kept;
    MakeRoom(weight);
    const auto entry = m_entries.emplace(key, Entry{std::move(value), weight}).first;
    m_order.push_back(&entry->first);
    m_weight += weight;
    return entry->second.value;
  }

  void Clear() {
    m_entries.clear();
    m_order.clear();
    m_weight = 0;
  }

 private:
  struct Entry {
    Value value;
    std::size_t weight;
  };

  void MakeRoom(std::size_t weight) {
    while (!m_order.empty() && m_weight + weight > m_budget) {
      const auto oldest = m_entries.find(*m_order.front());
      m_weight -= oldest->second.weight;
      m_order.pop_front();
      m_entries.erase(oldest);
    }
  }

  std::unordered_map<std::string, Entry> m_entries;
  std::deque<const std::string*> m_order;  // the keys in m_entries, oldest first
  std::size_t m_weight = 0;
  std::size_t m_budget = 0;
};
