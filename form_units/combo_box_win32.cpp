// ComboBox: a system combo box, created tall enough to open its list, with
// its items, selection and field text set in that order.
#include "form_runtime/unit_events.h"
#include "form_runtime/win32/gbk_text_win32.h"
#include "form_units/combo_box.h"
#include "form_units/unit_control_win32.h"
#include "form_units/unit_drawing_win32.h"

namespace {
using namespace combo_box_event;
using common_event::kGotFocus, common_event::kLostFocus;

// The message the box posts itself so that a confirmed item's event comes
// after the change has completed.
constexpr UINT kConfirmedMessage = WM_APP + 1;

// Style 0 keeps the list permanently visible and style 2 has no editable field; any other value
// falls back to the editable drop-down.
DWORD ComboStyle(const ComboBoxSettings& s) {
  DWORD style = WS_VSCROLL | CBS_AUTOHSCROLL;
  switch (s.style) {
    case 0: style |= CBS_SIMPLE; break;
    case 2: style |= CBS_DROPDOWNLIST; break;
    default: style |= CBS_DROPDOWN; break;
  }
  if (s.sorted) style |= CBS_SORT;
  return style;
}

// The control behind a ComboBox unit. Notifications the box sends to its parent are handled in
// OnNotification, messages to the box itself in OnMessage. The font and brush are members because
// the system control only borrows their handles.
class ComboBoxControl final : public UnitControl {
 public:
  explicit ComboBoxControl(ComboBox& box)
      : UnitControl(box), box_(box), background_(ResolvedColour(box.Settings().background_colour)),
        font_(box.Settings().font) {}

  bool Create(HWND window) {
    const ComboBoxSettings& s = box_.Settings();
    UnitRect r = StoredRect(box_);
    // A drop-down's window height covers the field and the opened list together, so a stored
    // height that fits just the field would leave the list no room.
    r.height = box_.CreationHeight();
    if (!CreateSystemControl(L"COMBOBOX", UnitChildStyle(box_) | ComboStyle(s), 0, window, r, L"", UnitChildId(box_)))
      return false;
    HWND h = Handle();
    // The font goes first because the row height read next depends on it.
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    LRESULT row = SendMessageW(h, CB_GETITEMHEIGHT, 0, 0);
    if (row != CB_ERR && SendMessageW(h, CB_SETITEMHEIGHT, 0, row + s.extra_item_height) == CB_ERR) {
      // Wine takes list-row heights only from owner-drawn boxes through the
      // combo box; its list itself takes them.
      COMBOBOXINFO info{};
      info.cbSize = sizeof info;
      if (GetComboBoxInfo(h, &info) && info.hwndList)
        SendMessageW(info.hwndList, LB_SETITEMHEIGHT, 0, row + s.extra_item_height);
    }
    // A limit of 0 makes the combo box use its own largest limit, so a zero or negative stored
    // length means no practical limit.
    SendMessageW(h, CB_LIMITTEXT, WPARAM(s.maximum_length > 0 ? s.maximum_length : 0), 0);
    for (size_t i = 0; i < s.items.size(); ++i) {
      LRESULT at = SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromGbk(s.items[i]).c_str()));
      // Each value takes 4 bytes, and items beyond the stored bytes get none: with 10 bytes, items
      // 0 and 1 have values and item 2 does not. The value goes to the returned position, not to
      // i, because a sorted box may insert the string elsewhere.
      if (at >= 0 && (i + 1) * 4 <= s.item_values.size()) {
        int32_t value = 0;
        // Builds the value from its highest byte down, as it is stored little-endian: 2C 01 00 00
        // gives 0x12C, or 300.
        for (int b = 3; b >= 0; --b) value = value << 8 | uint8_t(s.item_values[i * 4 + size_t(b)]);
        SendMessageW(h, CB_SETITEMDATA, WPARAM(at), LPARAM(value));
      }
    }
    // The items must exist before one can be selected, and in a sorted box the index counts in
    // sorted order. Selecting also rewrites the field's text, so the stored content has to be set
    // afterwards or it would be lost.
    SendMessageW(h, CB_SETCURSEL, WPARAM(box_.InitialSelection()), 0);
    if (s.style != 2) {
      SetText(s.content);
      SendMessageW(h, CB_SETEDITSEL, 0, MAKELPARAM(s.selection_start, s.selection_start + s.selection_length));
    }
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(h, &info)) {
      AdoptInnerWindow(info.hwndItem);
      AdoptInnerWindow(info.hwndList);
    }
    return true;
  }

  int32_t CurrentSelection() override {
    if (!Handle()) return -1;
    // CB_ERR is also the answer when no item is selected, so it reads as -1 like a missing window.
    LRESULT sel = SendMessageW(Handle(), CB_GETCURSEL, 0, 0);
    return sel == CB_ERR ? -1 : int32_t(sel);
  }

  bool OnNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
    switch (msg) {
      case WM_COMMAND:
        switch (HIWORD(wp)) {
          // The box may still report the old selection at this point; OnMessage raises the event
          // once the posted message arrives.
          case CBN_SELENDOK: PostMessageW(Handle(), kConfirmedMessage, 0, 0); break;
          case CBN_EDITCHANGE: RaiseEvent(kTextEdited); break;
          case CBN_DROPDOWN: RaiseEvent(kDroppingDown); break;
          case CBN_CLOSEUP: RaiseEvent(kClosedUp); break;
          case CBN_DBLCLK: RaiseEvent(kDoubleClicked); break;
          case CBN_SETFOCUS: RaiseEvent(kGotFocus); break;
          case CBN_KILLFOCUS: RaiseEvent(kLostFocus); break;
          default: return false;
        }
        result = 0;
        return true;
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORLISTBOX:
        result = Colour(reinterpret_cast<HDC>(wp));
        return true;
    }
    return false;
  }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case kConfirmedMessage: RaiseEvent(kItemConfirmed); return 0;
      // The field and the list ask the box itself before its container.
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORLISTBOX: return Colour(reinterpret_cast<HDC>(wp));
    }
    return Default(msg, wp, lp);
  }

 private:
  // The result answers the WM_CTLCOLOR messages, where the system expects a brush to paint the
  // background with, so background_ has to live as long as the control.
  LRESULT Colour(HDC dc) {
    return ControlColours(dc, box_.Settings().text_colour, box_.Settings().background_colour, background_);
  }

  ComboBox& box_;
  SolidBrush background_;
  UnitFont font_;
};
}  // namespace

std::unique_ptr<UnitControl> CreateComboBoxControl(Unit& unit, HWND window) {
  return CreateKindControl<ComboBox, ComboBoxControl>(unit, window);
}
