/*
 * Reads a countdown, count-up, stopwatch or timer file into a fresh record through its kind's
 * layout and keeps only the kind number, the name and window_type.
 */
#include "items/item_heading.h"

#include "items/record_lines.h"

namespace {

// The name member is passed in because the countdown record calls it names and the other three
// call it name.
template <class Record, size_t Lines>
Item_Heading Heading_Of(std::string&& bytes, int kind,
                        const std::array<Line_Field<Record>, Lines>& layout,
                        std::string Record::*name) {
  Line_Stream stream(std::move(bytes));
  Record record;
  Read_Fields(stream, record, layout);
  // The name is moved out of the record, which is dropped on return.
  return {kind, std::move(record.*name), record.window_type};
}

}  // namespace

std::optional<Item_Heading> Read_Item_Heading(Item_Tag tag, std::string&& bytes) {
  switch (tag) {
    case Item_Tag::cdw:
      return Heading_Of(std::move(bytes), KIND_COUNTDOWN, Countdown_Layout, &Countdown_type::names);
    case Item_Tag::ups:
      return Heading_Of(std::move(bytes), KIND_COUNTUP, Countup_Layout, &Countup_type::name);
    case Item_Tag::spw:
      return Heading_Of(std::move(bytes), KIND_STOPWATCH, Stopwatch_Layout, &Stopwatch_type::name);
    case Item_Tag::sdw:
      return Heading_Of(std::move(bytes), KIND_TIMER, Stopwatch_down_Layout,
                        &Stopwatch_down_type::name);
    case Item_Tag::nof:
    case Item_Tag::sti:
    case Item_Tag::none: break;
  }
  return std::nullopt;
}
