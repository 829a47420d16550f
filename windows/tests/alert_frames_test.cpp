/*
 * Checks how alert frames opened through Open_Alert size themselves to their text. Short texts
 * keep a 300 by 150 frame with buttons at fixed x places. Longer lines widen the frame, up to the
 * screen width, and shift every button by half the added width. Ampersands in titles and texts
 * show as written. The fixture routes alerts to the real frame opener for each test, then destroys
 * every top-level window and expects no toolkit assertions. The helpers find a frame by its label
 * and read its buttons and text from the windows one level under its children.
 */
#include "items/alert_frames.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/gdicmn.h>
#include <wx/toplevel.h>

#include <string>
#include <vector>

#include "items/alert_requests.h"
#include "items/alert_styles.h"
#include "items/finish_actions.h"
#include "platform/sound.h"
#include "tests/support/recorders.h"
#include "windows/tests/toolkit_desktop.h"

namespace {

using namespace std::chrono_literals;

class Alert_Frames : public testing::Test {
 protected:
  // Destroy only queues deletion, so events are pumped for 50 ms before the recorded assertions
  // are taken and expected empty.
  void TearDown() override {
    for (wxWindow* window : wxTopLevelWindows) window->Destroy();
    windows_test::Pump(50ms);
    EXPECT_EQ(windows_test::Take_Assertions(), std::vector<std::string>{});
  }

  // Each case uses its own title, so a frame left open by an earlier case in the same test is not
  // the one matched; null when no top-level window has the title, which every caller asserts
  // against.
  static wxFrame* Open(Alert_Kind kind, const std::string& title, const std::string& text) {
    Open_Alert({.kind = kind, .title = title, .text = text, .style = Countdown_Alert_Style});
    for (wxWindow* window : wxTopLevelWindows)
      if (window->GetLabel() == title) return dynamic_cast<wxFrame*>(window);
    return nullptr;
  }

  // For the fixture's lifetime, Open_Alert reaches the real frame opener.
  platform::Scoped_Install<Alert_Opener> frames{Alert_Opener_Seam(), Alert_Frames_Opener()};
};

struct Button_Place {
  wxString label;
  int x;
};

// Buttons sit on the frame's panels, so only grandchildren are searched, in child order; each x is
// relative to its panel.
std::vector<Button_Place> Buttons_Of(const wxFrame& frame) {
  std::vector<Button_Place> buttons;
  for (wxWindow* panel : frame.GetChildren())
    for (wxWindow* child : panel->GetChildren())
      if (auto* button = dynamic_cast<wxButton*>(child))
        buttons.push_back({button->GetLabel(), button->GetPosition().x});
  return buttons;
}

// The first static text among the frame's grandchildren; throws rather than return a reference to
// nothing.
const wxStaticText& Text_Of(const wxFrame& frame) {
  for (wxWindow* panel : frame.GetChildren())
    for (wxWindow* child : panel->GetChildren())
      if (auto* text = dynamic_cast<wxStaticText*>(child)) return *text;
  throw std::runtime_error("no text");
}

struct Alert_Case {
  Alert_Kind kind;
  std::string title;
  std::string text;
  std::vector<Button_Place> buttons;  // where they stand in a frame of 300
};

// Button x places in a frame of the standard width 300; a widened frame moves each one right by
// half of what it gained.
const std::vector<Button_Place> Ok_Button = {{"Ok", 112}};
const std::vector<Button_Place> Finish_And_Snooze = {{"Finish", 70}, {"Snooze", 155}};

// Each long line must widen the frame past 300 while its height stays 150 and the text's right
// edge stays inside the client area.
TEST_F(Alert_Frames, a_long_line_widens_the_frame_and_the_buttons_stay_centred) {
  const std::string forty(40, 'W');
  const Alert_Case cases[] = {
      {Alert_Kind::Simple_Message, "Reminder : long",
       forty + " will finish on: 2026 / 12 / 16 at 23 : 59 : 58", Ok_Button},
      {Alert_Kind::Simple_Message, "Finish action", std::string(90, 'm') + "END", Ok_Button},
      {Alert_Kind::Finished_Message, "Finished : long", forty + forty + "!", Finish_And_Snooze},
      {Alert_Kind::Snooze_Message, "Snooze : long", forty + forty + "?", Finish_And_Snooze},
      // The desktop's font makes the system's own texts too wide for 300 at 60.
      {Alert_Kind::Finished_Message, "Countdown Finished : standard",
       "Countdown complete. Finish or Snooze?", Finish_And_Snooze},
      {Alert_Kind::Snooze_Message, "Snooze : standard", "Snooze complete. Finish or Snooze again?",
       Finish_And_Snooze},
  };
  // SCOPED_TRACE names the failing case by its title, since all six run in one test.
  for (const Alert_Case& c : cases) {
    SCOPED_TRACE(c.title);
    wxFrame* frame = Open(c.kind, c.title, c.text);
    ASSERT_NE(frame, nullptr);
    const wxStaticText& text = Text_Of(*frame);
    EXPECT_LE(text.GetRect().GetRight(), frame->GetClientSize().x) << "the last character shows";
    EXPECT_GT(frame->GetSize().x, 300);
    EXPECT_EQ(frame->GetSize().y, 150);
    // For example, a frame 381 wide adds 81, so the buttons move 81 / 2 = 40 pixels: Ok goes from
    // 112 to 152.
    const int added = frame->GetSize().x - 300;
    const auto buttons = Buttons_Of(*frame);
    ASSERT_EQ(buttons.size(), c.buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i].label, c.buttons[i].label);
      EXPECT_EQ(buttons[i].x, c.buttons[i].x + added / 2);
    }
  }
}

// Texts that fit leave the frame at exactly 300 by 150 and the buttons at their listed places; the
// single-button finished kind puts Finish where Ok stands.
TEST_F(Alert_Frames, short_texts_keep_the_frame_and_its_button_places) {
  const Alert_Case cases[] = {
      {Alert_Kind::Simple_Message, "Reminder : short",
       "Tea will finish on: 2026 / 1 / 2 at 3 : 4 : 5", Ok_Button},
      {Alert_Kind::Finished_Message, "Finished : short", "Finished.", Finish_And_Snooze},
      {Alert_Kind::Finished_Message_Single,
       "Countdown Finished : single",
       "Countdown complete.",
       {{"Finish", 112}}},
      {Alert_Kind::Snooze_Message, "Snooze : short", "Snoozed.", Finish_And_Snooze},
  };
  for (const Alert_Case& c : cases) {
    SCOPED_TRACE(c.title);
    wxFrame* frame = Open(c.kind, c.title, c.text);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetSize(), wxSize(300, 150));
    const auto buttons = Buttons_Of(*frame);
    ASSERT_EQ(buttons.size(), c.buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i].label, c.buttons[i].label);
      EXPECT_EQ(buttons[i].x, c.buttons[i].x);
    }
  }
}

// Five thousand W characters are wider than any display, so the frame stops at the display width
// and the label keeps only its first 1000 characters.
TEST_F(Alert_Frames, a_line_wider_than_the_screen_widens_the_frame_to_the_screen_only) {
  wxFrame* frame = Open(Alert_Kind::Simple_Message, "Huge", std::string(5000, 'W'));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetSize().x, wxGetDisplaySize().x);
  EXPECT_EQ(Text_Of(*frame).GetLabel().size(), 1000u) << "the text is cut as everywhere";
}

// The texts are the user's: an "&" is no mnemonic mark in any of them.
TEST_F(Alert_Frames, every_alert_shows_the_ampersands_of_its_text_as_written) {
  // Single and doubled ampersands and a line break, so both the mnemonic handling and multi-line
  // layout are exercised.
  const std::string text = "Stopwatch : Tom & Jerry has finished\nMilk & eggs && bread";
  recorders::Log log;
  recorders::Sound sound(log);
  std::vector<wxFrame*> opened;
  {
    // Inside this block any sound an alert plays goes to the recorder; the guard is removed when
    // the block ends.
    const platform::Scoped_Install silent(platform::Sound_Backend_Seam(), sound);
    for (const Alert_Kind kind :
         {Alert_Kind::Simple_Message, Alert_Kind::Finished_Message,
          Alert_Kind::Finished_Message_Single, Alert_Kind::Snooze_Message}) {
      // The kind's number keeps each title unique for Open; the title's own ampersands must come
      // back from GetTitle unchanged.
      const std::string title = "Tom & Jerry && Co " + std::to_string(static_cast<int>(kind));
      opened.push_back(Open(kind, title, text));
      ASSERT_NE(opened.back(), nullptr) << title;
      EXPECT_EQ(opened.back()->GetTitle(), title);
    }
    // The finish action opens its message frame labelled with its third argument, which is looked
    // up after the block.
    Do_Finish_Action(FINISH_MESSAGE, "", "Tom & Jerry", text);
  }
  for (wxWindow* window : wxTopLevelWindows)
    if (window->GetLabel() == "Tom & Jerry") opened.push_back(dynamic_cast<wxFrame*>(window));
  // Four alerts from the loop plus the finish action's message.
  ASSERT_EQ(opened.size(), 5u) << "the finish action's message opened";

  for (const wxFrame* frame : opened) {
    SCOPED_TRACE(frame->GetTitle());
    const wxStaticText& shown = Text_Of(*frame);
    // GetLabelText strips mnemonic marks, turning a stored && into &, so it equals the text only
    // if each ampersand was kept as a literal character.
    EXPECT_EQ(shown.GetLabelText(), text);
    // What the toolkit lays out is as wide as the text as written.
    wxClientDC dc(const_cast<wxStaticText*>(&shown));
    dc.SetFont(shown.GetFont());
    // The best width must match the measured width of the text within a pixel; an ampersand taken
    // as a mnemonic would vanish from layout and make the control narrower.
    EXPECT_NEAR(shown.GetBestSize().x, dc.GetMultiLineTextExtent(text).x, 1);
  }
}

}  // namespace
