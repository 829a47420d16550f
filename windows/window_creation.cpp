/*
 * Builds each timing item's skin window from its style file. Create_Item_Window looks up the item,
 * reads the style for its window_type and installs a new holder in item.the_window. It then either
 * builds the plain, LED or picture skin at once or, when the stored position and layer say the
 * frames wait for first show, keeps a Deferred_Frames record. Make_Deferred_Frames later builds
 * from that record, reusing the LED slots taken at deferral, and replays the stopwatch time texts
 * and digits saved in it. Finish_Skin applies transparency, then layer, then position.
 */
#include "windows/window_creation.h"

#include <memory>
#include <optional>
#include <type_traits>

#include "items/item_tables.h"
#include "items/program_layout.h"
#include "items/skin_updates.h"
#include "items/toolkit_text.h"
#include "platform/program_folder.h"
#include "windows/item_lookup.h"
#include "windows/led/basic_led_frame.h"
#include "windows/led/basic_stopwatch_led_frame.h"
#include "windows/pair_state.h"
#include "windows/picture/image_slots.h"
#include "windows/picture/shaped.h"
#include "windows/picture/shaped_stopwatch.h"
#include "windows/plain/simple_stopwatch_1.h"
#include "windows/skin_visit.h"
#include "windows/style_file.h"

namespace {

struct Position {
  int x = 0;
  int y = 0;
};

// Countdowns keep their name in names. This non-template overload is chosen over the template for
// Countdown_type.
const std::string& Name_Of(const Countdown_type& countdown) { return countdown.names; }
template <class Item>
const std::string& Name_Of(const Item& item) {
  return item.name;
}

// Both stopwatch kinds use the stopwatch style path and get the up/down marks in Finish_Skin.
template <class Item>
constexpr bool Is_Stopwatch_Kind =
    std::is_same_v<Item, Stopwatch_type> || std::is_same_v<Item, Stopwatch_down_type>;

CoreSimple1& Build_Plain(Main_Window_Style& holder, const wxString& name) {
  // Any plain skin the holder had is replaced.
  holder.Basic1 = std::make_unique<CoreSimple1>();
  holder.Basic1->Create_Simple1(name);
  return *holder.Basic1;
}

CoreSimpleStopwatch1& Build_Plain(Main_Stopwatch_Window_Style& holder, const wxString& name) {
  holder.Basic1 = std::make_unique<CoreSimpleStopwatch1>();
  holder.Basic1->Create_Stopwatch_Simple1(name);
  return *holder.Basic1;
}

CoreBasicLED& Build_LED(Main_Window_Style& holder, const wxString& name, const LED_Style& led,
                        std::optional<LED_Slot_Pair> slots) {
  holder.BasicLED = std::make_unique<CoreBasicLED>();
  // Slots are handed over before Create_Basic_LED only on the deferred path. Direct builds pass
  // std::nullopt.
  if (slots) holder.BasicLED->Use_Reserved_Slots(*slots);
  holder.BasicLED->Create_Basic_LED(name, led.size, led.colour, led.scroll, led.inactive);
  return *holder.BasicLED;
}

CoreStopwatchBasicLED& Build_LED(Main_Stopwatch_Window_Style& holder, const wxString& name,
                                 const LED_Style& led, std::optional<LED_Slot_Pair> slots) {
  holder.BasicLED = std::make_unique<CoreStopwatchBasicLED>();
  if (slots) holder.BasicLED->Use_Reserved_Slots(*slots);
  holder.BasicLED->Create_Basic_Stopwatch_LED(name, led.size, led.colour, led.scroll, led.inactive);
  return *holder.BasicLED;
}

// The images and places first, the shape last: it sizes the frames.
template <class Holder>
auto& Build_Picture(Holder& holder, const wxString& name, const Picture_Style& picture,
                    const std::string& title_image) {
  // The element type of holder.Picture picks PictureWindow or PictureStopwatchWindow for the
  // holder.
  holder.Picture = std::make_unique<typename decltype(holder.Picture)::element_type>();
  auto& skin = *holder.Picture;
  skin.Create_Picture(name);
  const auto in_folder = [&](std::string_view file) {
    return To_Toolkit_Path(Picture_Path(platform::Program_Folder(), picture.folder, file));
  };
  skin.AddBitmap(BACKGROUND_SLOT, in_folder(picture.background));
  skin.AddBitmap(TITLE_SLOT, To_Toolkit_Path(title_image));
  for (int place = 0; place < DIGIT_PLACES; ++place)
    skin.SetDrawPoint(place, picture.places[place].x, picture.places[place].y);
  // Digit images go into slots 0 to 9, read from "0.png" to "9.png" in the style's folder.
  for (int digit = 0; digit <= 9; ++digit)
    skin.AddBitmap(digit, in_folder(std::to_string(digit) + ".png"));
  skin.SetShape(in_folder(picture.shape));
  skin.SwitchShown();
  return skin;
}

void Move_Skin(CoreSimple1& skin, Position at) { skin.Move_Simple1(at.x, at.y); }
void Move_Skin(CoreSimpleStopwatch1& skin, Position at) { skin.Move_Stopwatch_Simple1(at.x, at.y); }
void Move_Skin(CoreBasicLED& skin, Position at) { skin.Move_Simple1(at.x, at.y); }
void Move_Skin(CoreStopwatchBasicLED& skin, Position at) { skin.Move_Simple1(at.x, at.y); }
void Move_Skin(PictureWindow& skin, Position at) { skin.Move(at.x, at.y); }
void Move_Skin(PictureStopwatchWindow& skin, Position at) { skin.Move(at.x, at.y); }

// The item's stored state on its new skin. The move comes last: showing a frame
// may centre it.
template <class Item, class Skin>
void Finish_Skin(Item& item, Skin& skin, int kind, int index, Position loaded) {
  if constexpr (Is_Stopwatch_Kind<Item>) {
    for (auto* frame : {skin.Normal_Frame(), skin.Twin_Frame()}) {
      // A stopwatch gets 1 and a timer gets 2, with the same marks on both the normal and the twin
      // frame.
      frame->Which_updown = kind == KIND_STOPWATCH ? 1 : 2;
      frame->Which_stopwatch = index;
    }
  }
  skin.Set_Parents(kind, index);
  skin.SetHowTrans(item.window_h);
  // YAOTV is reset first, so it ends as 1 only when the stored layer shows the twin.
  item.YAOTV = 0;
  switch (Stored_Layer_Step(item.window_l)) {
    case Layer_Step::Show_Twin:
      skin.SwitchShown();
      item.YAOTV = 1;
      break;
    case Layer_Step::Hide_Both: skin.HideAll(); break;
    case Layer_Step::Keep_Normal: break;
  }
  Move_Skin(skin, loaded);
}

/// The style's text line, or its picture folder; nothing shows it.
std::string String1_Of(const Item_Style& style) {
  // A style with no kind gives an empty string, which still lands in String1.
  if (const auto* plain = std::get_if<Plain_Style>(&style)) return plain->text;
  if (const auto* led = std::get_if<LED_Style>(&style)) return led->text;
  if (const auto* picture = std::get_if<Picture_Style>(&style)) return picture->folder;
  return {};
}

/// The skin the style asks for, in the item's stored state; LED panels go into
/// `led_slots` when they were taken before.
template <class Holder, class Item>
void Build_Skin(Item& item, Holder& holder, const Item_Style& style, int kind, int index,
                std::optional<LED_Slot_Pair> led_slots) {
  // Stopwatch and timer picture frames save every item's position whenever they
  // move, also while they are built; the loaded position is kept apart for that.
  const Position loaded{item.window_x, item.window_y};
  const wxString name = To_Shown_Text(Name_Of(item));
  if (std::holds_alternative<Plain_Style>(style)) {
    Finish_Skin(item, Build_Plain(holder, name), kind, index, loaded);
  } else if (const auto* led = std::get_if<LED_Style>(&style)) {
    Finish_Skin(item, Build_LED(holder, name, *led, led_slots), kind, index, loaded);
  } else if (const auto* picture = std::get_if<Picture_Style>(&style)) {
    // The title image path depends on the kind and the index, not on the style folder.
    const std::string title_image = Title_Image_Path(platform::Program_Folder(), kind, index);
    Finish_Skin(item, Build_Picture(holder, name, *picture, title_image), kind, index, loaded);
  }
}

// An item stored hidden may never be shown: until something needs its frames it
// costs only its record, with what made frames would hold at start-up (the LED
// slots, the on-top flag) settled now.
template <class Holder, class Item>
void Defer_Skin(Item& item, Holder& holder, const Item_Style& style) {
  holder.Deferred = std::make_unique<Deferred_Frames>();
  holder.Deferred->style = style;
  // Only LED styles reserve slots here; Make_Frames_Now passes them to Build_LED.
  if (std::holds_alternative<LED_Style>(style)) holder.Deferred->led_slots = Take_LED_Slot_Pair();
  item.YAOTV = 0;
}

template <class Holder, class Item>
void Create_Item_Window(Item_Table<Item>& table, int count, int index, int kind) {
  // An out-of-range index or an empty table entry returns before anything changes.
  if (index < 0 || index >= count || !table[index]) return;
  Item& item = *table[index];
  const Item_Style style =
      Read_Style(Style_Path(platform::Program_Folder(), item.window_type, Is_Stopwatch_Kind<Item>));
  // The new holder replaces the_window before the style check, so a style with no kind leaves a
  // holder with only String1 set.
  auto holder = std::make_shared<Holder>();
  item.the_window = holder;
  holder->String1 = String1_Of(style);
  if (std::holds_alternative<std::monostate>(style)) return;
  if (Frames_Wait_For_First_Show(item.window_l, item.window_x, item.window_y))
    Defer_Skin(item, *holder, style);
  else
    Build_Skin(item, *holder, style, kind, index, std::nullopt);
}

/// The deferred frames made, then given the time the clock handed over meanwhile.
template <class Item>
void Make_Frames_Now(Item& item, int kind, int index) {
  auto& holder = *item.the_window;
  // Without a record there is nothing to build, so a second call does nothing.
  if (!holder.Deferred) return;
  // The record is moved out first, so holder.Deferred is already null while Build_Skin runs.
  const std::unique_ptr<Deferred_Frames> deferred = std::move(holder.Deferred);
  Build_Skin(item, holder, deferred->style, kind, index, deferred->led_slots);
  // Only the two stopwatch kinds replay saved displays; for countdowns and count-ups any saved
  // text is dropped.
  if constexpr (std::is_same_v<Item, Stopwatch_type>) {
    if (deferred->time_text) Installed_Skin_Updates().Show_spw_Time(item, *deferred->time_text);
  } else if constexpr (std::is_same_v<Item, Stopwatch_down_type>) {
    if (deferred->time_text) Installed_Skin_Updates().Show_sdw_Time(item, *deferred->time_text);
    // Timer digits are replayed after the time text.
    if (const auto& parts = deferred->digits)
      Installed_Skin_Updates().Show_sdw_Digits(item, parts->hours, parts->minutes, parts->seconds,
                                               parts->tenths);
  }
}

}  // namespace

// Each wrapper only picks the table, its count and the kind constant.
void Create_cdw_Window(int index) {
  Create_Item_Window<Main_Window_Style>(Countdowns, Countdown_Count, index, KIND_COUNTDOWN);
}

void Create_ups_Window(int index) {
  Create_Item_Window<Main_Window_Style>(Countups, Countup_Count, index, KIND_COUNTUP);
}

void Create_spw_Window(int index) {
  Create_Item_Window<Main_Stopwatch_Window_Style>(Stopwatches, Stopwatch_Count, index,
                                                  KIND_STOPWATCH);
}

void Create_sdw_Window(int index) {
  Create_Item_Window<Main_Stopwatch_Window_Style>(Stopwatches_down, Stopwatch_down_Count, index,
                                                  KIND_TIMER);
}

// Visit_Window_Item dispatches on kind and index; for a kind or index it cannot find, nothing
// happens.
void Make_Deferred_Frames(int kind, int index) {
  Visit_Window_Item(kind, index, [&](auto& item) { Make_Frames_Now(item, kind, index); });
}
