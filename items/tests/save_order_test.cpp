/*
 * Tests Save_Without_Loss, which orders the writes of a table of items so that a file still
 * holding an unwritten item is never written over. Items that cannot be saved without such a loss
 * are reported as refused. Each case gives the files the items came from, the files that gave no
 * item, the items whose file is unwritable up front and the writes that fail. It then checks the
 * order of successful writes and the order of refusals.
 */
#include "items/save_order.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Indexes = std::vector<int>;

struct Save_Case {
  const char* what;
  // The first list is the file each item index was loaded from; the second holds files of the kind
  // that gave no item.
  Loaded_Files files;
  int count;
  std::set<int> unwritable = {};  ///< seen before any write
  std::set<int> failing = {};     ///< fail only when written
  Indexes written;                ///< in the order written
  Indexes refused;
};

class Save_Order : public testing::TestWithParam<Save_Case> {};

TEST_P(Save_Order, writes_over_an_items_file_only_once_that_item_is_written) {
  const Save_Case& c = GetParam();
  Indexes written, refused;
  // The callbacks are, in order: whether item i's file can be written, the write itself (false for
  // a failing item), and the report of a refused item.
  Save_Without_Loss(
      Item_Tag::cdw, c.count, c.files, [&](int i) { return !c.unwritable.count(i); },
      [&](int i) {
        if (c.failing.count(i)) return false;
        written.push_back(i);
        return true;
      },
      [&](int i) { refused.push_back(i); });
  EXPECT_EQ(written, c.written);
  EXPECT_EQ(refused, c.refused);
}

// In the unwritable ring, item 2 cannot write 2.cdw, which still holds item 1, so all three are
// refused. A failed write is not reported as refused; only the item held behind it is. In the full
// table, 1.cdw gave no item, so item 1 is refused rather than writing over it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Save_Order,
    testing::Values(
        Save_Case{"own_files", {{"0.cdw", "1.cdw"}, {}}, 2, {}, {}, {0, 1}, {}},
        Save_Case{"other_names", {{"a.cdw", "b.cdw"}, {}}, 2, {}, {}, {0, 1}, {}},
        Save_Case{"names_that_are_no_index",
                  {{"01.cdw", "1.CDW", "1.cdw.bak", "5.cdw"}, {}},
                  4,
                  {},
                  {},
                  {0, 1, 2, 3},
                  {}},
        // Item 0 came from 1.cdw: item 1's write replaces it, so item 0 goes first.
        Save_Case{
            "a_chain_is_written_from_its_end", {{"x.cdw", "0.cdw"}, {}}, 2, {}, {}, {1, 0}, {}},
        Save_Case{"an_unwritable_file_keeps_the_chain_behind_it",
                  {{"x.cdw", "0.cdw"}, {}},
                  2,
                  {1},
                  {},
                  {},
                  {1, 0}},
        Save_Case{"a_failed_write_keeps_the_chain_behind_it",
                  {{"x.cdw", "0.cdw"}, {}},
                  2,
                  {},
                  {1},
                  {},
                  {0}},
        Save_Case{"a_ring_is_written_whole", {{"1.cdw", "0.cdw"}, {}}, 2, {}, {}, {1, 0}, {}},
        Save_Case{"a_ring_with_an_unwritable_file_is_left_as_it_is",
                  {{"1.cdw", "2.cdw", "0.cdw"}, {}},
                  3,
                  {2},
                  {},
                  {},
                  {2, 0, 1}},
        Save_Case{"a_file_that_gave_no_item_stays", {{"1.cdw"}, {"0.cdw"}}, 1, {}, {}, {}, {0}},
        Save_Case{"a_file_left_out_of_a_full_table_stays",
                  {{"0.cdw", "5.cdw"}, {"1.cdw", "7.cdw"}},
                  2,
                  {},
                  {},
                  {0},
                  {1}},
        Save_Case{"without_loaded_files_in_index_order", {}, 3, {1}, {}, {0, 2}, {1}}),
    [](const testing::TestParamInfo<Save_Case>& row) { return std::string(row.param.what); });

}  // namespace
