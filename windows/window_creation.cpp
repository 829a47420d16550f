#include "windows/window_creation.h"

#include <memory>
#include <type_traits>

#include "items/item_tables.h"
#include "items/program_layout.h"
#include "items/toolkit_text.h"
#include "platform/program_folder.h"
#include "windows/basic_led_frame.h"
#include "windows/basic_stopwatch_led_frame.h"
#include "windows/image_slots.h"
#include "windows/pair_state.h"
#include "windows/shaped.h"
#include "windows/shaped_stopwatch.h"
#include "windows/simple_stopwatch_1.h"
#include "windows/skin_visit.h"
#include "windows/style_file.h"

namespace {

struct Position {
  int x = 0;
  int y = 0;
};

const std::string& Name_Of(const Countdown_type& countdown) { return countdown.names; }
template <class Item>
const std::string& Name_Of(const Item& item) {
  return item.name;
}

template <class Item>
constexpr bool Is_Stopwatch_Kind =
    std::is_same_v<Item, Stopwatch_type> || std::is_same_v<Item, Stopwatch_down_type>;

CoreSimple1& Build_Plain(Main_Window_Style& holder, const wxString& name) {
  holder.Basic1 = std::make_unique<CoreSimple1>();
  holder.Basic1->Create_Simple1(name);
  return *holder.Basic1;
}

CoreSimpleStopwatch1& Build_Plain(Main_Stopwatch_Window_Style& holder, const wxString& name) {
  holder.Basic1 = std::make_unique<CoreSimpleStopwatch1>();
  holder.Basic1->Create_Stopwatch_Simple1(name);
  return *holder.Basic1;
}

CoreBasicLED& Build_LED(Main_Window_Style& holder, const wxString& name, const LED_Style& led) {
  holder.BasicLED = std::make_unique<CoreBasicLED>();
  holder.BasicLED->Create_Basic_LED(name, led.size, led.colour, led.scroll, led.inactive);
  return *holder.BasicLED;
}

CoreStopwatchBasicLED& Build_LED(Main_Stopwatch_Window_Style& holder, const wxString& name,
                                 const LED_Style& led) {
  holder.BasicLED = std::make_unique<CoreStopwatchBasicLED>();
  holder.BasicLED->Create_Basic_Stopwatch_LED(name, led.size, led.colour, led.scroll, led.inactive);
  return *holder.BasicLED;
}

// The images and places first, the shape last: it sizes the frames.
template <class Holder>
auto& Build_Picture(Holder& holder, const wxString& name, const Picture_Style& picture,
                    const std::string& title_image) {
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
      frame->Which_updown = kind == KIND_STOPWATCH ? 1 : 2;
      frame->Which_stopwatch = index;
    }
  }
  skin.Set_Parents(kind, index);
  skin.SetHowTrans(item.window_h);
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

template <class Holder, class Item>
void Create_Item_Window(Item_Table<Item>& table, int count, int index, int kind) {
  if (index < 0 || index >= count || !table[index]) return;
  Item& item = *table[index];
  const Item_Style style =
      Read_Style(Style_Path(platform::Program_Folder(), item.window_type, Is_Stopwatch_Kind<Item>));
  auto holder = std::make_shared<Holder>();
  item.the_window = holder;
  // Stopwatch and timer picture frames save every item's position whenever they
  // move, also while they are built; the loaded position is kept apart for that.
  const Position loaded{item.window_x, item.window_y};

  const wxString name = To_Shown_Text(Name_Of(item));
  if (const auto* plain = std::get_if<Plain_Style>(&style)) {
    holder->String1 = plain->text;
    Finish_Skin(item, Build_Plain(*holder, name), kind, index, loaded);
  } else if (const auto* led = std::get_if<LED_Style>(&style)) {
    holder->String1 = led->text;
    Finish_Skin(item, Build_LED(*holder, name, *led), kind, index, loaded);
  } else if (const auto* picture = std::get_if<Picture_Style>(&style)) {
    holder->String1 = picture->folder;
    const std::string title_image = Title_Image_Path(platform::Program_Folder(), kind, index);
    Finish_Skin(item, Build_Picture(*holder, name, *picture, title_image), kind, index, loaded);
  }
}

}  // namespace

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
