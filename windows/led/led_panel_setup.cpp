#include "windows/led/led_panel_setup.h"

#include <memory>

#include "items/fixed_ids.h"
#include "ledpanel/dot_matrix_panel.h"
#include "windows/led/led_frame_layout.h"
#include "windows/led/led_panel_slots.h"
#include "windows/led/led_panels.h"

// The panel keeps its own timer id; the drawn button ids avoid it through the fixed ones.
static_assert(ScrollTimerId == ID_LED_SCROLL_TIMER);

namespace {

constexpr int SCROLL_STEP_MS = 120;

}  // namespace

DotMatrixPanel* Make_Slotted_LED_Panel(wxWindow& parent, int slot, int columns, int pointsize,
                                       int showInactive, int colour, int scroll,
                                       const wxString& first_text) {
  if (slot < 0 || slot >= static_cast<int>(LED_Panels.size())) return nullptr;
  auto made = std::make_unique<DotMatrixPanel>();
  // A point size the panel cannot draw: the slot stays taken, with no panel in it.
  if (!made->Create(&parent, wxID_ANY, wxSize(pointsize, pointsize),
                    wxSize(columns, LED_FIELD_ROWS), 0, wxDefaultPosition, wxNO_BORDER))
    return nullptr;
  // From here the parent owns the panel; the table only points at it.
  DotMatrixPanel* panel = made.release();
  LED_Panels[static_cast<std::size_t>(slot)] = panel;
  // A disabled window swallows the clicks, and a right click anywhere on the frame
  // must reach the frame's menu.
  panel->Enable(true);
  if (Is_Scroll_Direction(scroll)) {
    panel->SetScrollSpeed(SCROLL_STEP_MS);
    panel->SetScrollDirection(scroll);
  }
  panel->SetLEDColour(colour);  // a number outside 1 to 7 keeps the default
  panel->ShowInactiveLEDs(showInactive != 0);
  // After the scroll settings, so the text starts where its scroll direction starts.
  panel->SetText(first_text, wxALIGN_CENTER);
  return panel;
}

namespace {

// A time text of the same form: the clock's next second, not a text of another kind.
bool Same_Kind(const wxString& shown, const wxString& next) {
  return shown.length() == next.length();
}

}  // namespace

// The clock sets every text four times a second. A standing text that is already
// there is left alone, which spares its panel the layout and the repaint; a scrolling
// text keeps its place, as starting it over on every tick would only ever show the
// first few columns of its scroll.
ColumnSpan Set_Slot_Text(const wxString& text, int slot) {
  DotMatrixPanel* panel = LED_Panel_In(slot);
  if (!panel) return {};
  const bool unchanged = panel->GetText() == text && panel->GetTextAlign() == wxALIGN_CENTER;
  const bool scrolls_on =
      Is_Scroll_Direction(panel->GetScrollDirection()) && Same_Kind(panel->GetText(), text);
  if (unchanged && !scrolls_on) return {};
  const MatrixObject before = panel->GetField();
  if (scrolls_on)
    panel->RenewText(text, wxALIGN_CENTER);
  else
    panel->SetText(text, wxALIGN_CENTER);
  return ChangedColumns(before, panel->GetField());
}

void Show_Slot_As(int slot, int from) {
  DotMatrixPanel* panel = LED_Panel_In(slot);
  const DotMatrixPanel* shown = LED_Panel_In(from);
  if (panel && shown && panel != shown) panel->ShowAs(*shown);
}

void Repaint_Slot(int slot, ColumnSpan columns) {
  if (DotMatrixPanel* panel = LED_Panel_In(slot)) panel->RefreshColumns(columns);
}

void Run_Slot_Scroll(int slot, bool run) {
  if (DotMatrixPanel* panel = LED_Panel_In(slot)) panel->SetScrollPaused(!run);
}
