#include "ledpanel/bounded_cache.h"

#include <gtest/gtest.h>

TEST(bounded_cache, keeps_what_fits_the_budget_and_lets_the_oldest_go_first) {
  BoundedCache<int> cache;
  cache.SetBudget(10);
  cache.Add("a", 1, 4);
  cache.Add("b", 2, 4);
  EXPECT_EQ(*cache.Find("a"), 1);
  EXPECT_EQ(cache.Add("c", 3, 4), 3);
  EXPECT_EQ(cache.Find("a"), nullptr);
  EXPECT_EQ(*cache.Find("b"), 2);
  EXPECT_EQ(*cache.Find("c"), 3);
  EXPECT_EQ(cache.GetWeight(), 8u);

  // A key already kept keeps its value.
  EXPECT_EQ(cache.Add("b", 20, 4), 2);
  EXPECT_EQ(cache.GetSize(), 2u);

  // Heavier than the whole budget: it stays, alone, until the next one comes.
  EXPECT_EQ(cache.Add("big", 4, 30), 4);
  EXPECT_EQ(cache.GetSize(), 1u);
  cache.Add("d", 5, 1);
  EXPECT_EQ(cache.Find("big"), nullptr);
  EXPECT_EQ(*cache.Find("d"), 5);

  cache.SetBudget(0);
  EXPECT_EQ(cache.GetSize(), 0u);
  cache.SetBudget(10);
  cache.Add("e", 6, 2);
  cache.Clear();
  EXPECT_EQ(cache.Find("e"), nullptr);
  EXPECT_EQ(cache.GetWeight(), 0u);
}
