// The Win32 control behind a unit: a window handle that the unit's kind
// creates and draws, and the shared machinery every kind relies on — the
// link from a window handle to its unit, one message procedure for the
// runtime's own classes and one for subclassed system controls, the
// forwarding of child notifications by containers, the unit's end when its
// window is destroyed, the style, identifier and place a unit's window is
// made with, and each kind's creator. What the kinds draw with is the kit of
// unit_drawing_win32.h.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "form_runtime/control.h"
#include "form_runtime/unit.h"
#include "form_runtime/unit_kind_list.h"

class UnitControl : public Control {
 public:
  // One of the runtime's own window classes.
  struct OwnClass {
    const wchar_t* name;
    LPCWSTR cursor;  // a system cursor identifier
    UINT style;
  };

  explicit UnitControl(Unit& unit) : unit_(unit) {}
  // Lets go of the window: from here on no message reaches this object.
  ~UnitControl() override;
  UnitControl(const UnitControl&) = delete;
  UnitControl& operator=(const UnitControl&) = delete;

  HWND Handle() const { return hwnd_; }
  Unit& Owner() const { return unit_; }

  std::string Text() override;
  void SetText(std::string_view gbk) override;
  void Invalidate() override;
  UnitRect Bounds() override;
  bool Visible() override;
  bool Enabled() override;
  void Move(const UnitRect& r) override;
  void Show(bool visible) override;
  void Enable(bool enabled) override;

  // A message that a container received about this unit's window or a
  // window inside it (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*, WM_DRAWITEM, ...).
  // False when the kind does not handle it; the container then does its default.
  virtual bool OnNotification(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) { return false; }

  // Raises event `index` of this unit (the window's own events for entry 0).
  void RaiseEvent(int32_t index);

 protected:
  // The kind's handling of its window's messages; what it leaves goes to Default.
  virtual LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) { return Default(msg, wp, lp); }
  LRESULT Default(UINT msg, WPARAM wp, LPARAM lp);

  // A window of one of the runtime's own classes (registered on first use).
  bool CreateOwnWindow(const OwnClass& cls, DWORD style, DWORD ex_style, HWND parent, const UnitRect& r,
                       const std::wstring& text, HMENU id);
  // A system control (EDIT, COMBOBOX, BUTTON), subclassed.
  bool CreateSystemControl(const wchar_t* cls, DWORD style, DWORD ex_style, HWND parent, const UnitRect& r,
                           const std::wstring& text, HMENU id);
  // A window the system made inside this unit's control that counts as the
  // unit (a combo box's text field and list).
  void AdoptInnerWindow(HWND inner);
  // The non-client area as the system draws it, then what the drawing kit
  // draws over it for `border_code` (DrawBorderOverFrame).
  LRESULT PaintNonClient(int32_t border_code, WPARAM wp, LPARAM lp);
  // Lets go of the window as the destructor does and gives its handle, so a
  // kind can still destroy a window that outlives its unit.
  HWND LetGo();

 private:
  static LRESULT CALLBACK OwnClassProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT Route(UnitControl* control, UINT msg, WPARAM wp, LPARAM lp);
  void Attach(HWND hwnd);
  void Detach();
  bool ForwardToChild(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

  Unit& unit_;
  HWND hwnd_ = nullptr;
  WNDPROC system_proc_ = nullptr;  // a system control's own procedure, once subclassed
  std::vector<HWND> inner_;
};

// The unit control that `hwnd` belongs to: its own, or that of the nearest
// enclosing unit (a combo box's field counts as the combo box). Null for a
// window that is not part of a unit.
UnitControl* UnitControlOf(HWND hwnd);

// The unit's control on this platform; null while it has none.
inline UnitControl* ControlOf(const Unit& unit) { return static_cast<UnitControl*>(unit.GetControl()); }

// Child style bits every unit shares: it clips its siblings, starts hidden,
// and carries its record's disabled and tab-stop flags.
DWORD UnitChildStyle(const Unit& unit);
// A unit's child-window identifier: its entry in the table.
HMENU UnitChildId(const Unit& unit);
UnitRect StoredRect(const Unit& unit);

// Makes the control of a unit of kind `Kind` with the kind's `KindControl`,
// whose Create(window) makes its window; null when either fails.
template <class Kind, class KindControl>
std::unique_ptr<UnitControl> CreateKindControl(Unit& unit, HWND window) {
  auto* kind = dynamic_cast<Kind*>(&unit);
  if (!kind) return nullptr;
  auto c = std::make_unique<KindControl>(*kind);
  if (!c->Create(window)) return nullptr;
  return c;
}

// One creator per kind of form_runtime/unit_kind_list.h, named after the
// kind: each makes the control hidden, as a child of `window` (the window's
// own, CreateWindowControl, takes no parent), or gives null.
#define FORM_UNIT_CREATOR(kind, number) std::unique_ptr<UnitControl> Create##kind##Control(Unit& unit, HWND window);
FORM_UNIT_KINDS(FORM_UNIT_CREATOR)
#undef FORM_UNIT_CREATOR
