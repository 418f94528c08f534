// HyperLinker: a window that draws its text in the colour of its state and
// opens its address when pressed.
#include "form_units/hyper_linker_win32.h"

#include <windows.h>
#include <shellapi.h>
#include <windowsx.h>

#include <array>
#include <cstring>
#include <optional>

#include "form_runtime/win32/gbk_text_win32.h"
#include "form_units/hyper_linker.h"
#include "form_units/unit_control_win32.h"
#include "form_units/unit_drawing_win32.h"

namespace {
const UnitControl::OwnClass kLinkClass{L"FormHyperLinker", IDC_HAND, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW};
constexpr char kCommandKeySuffix[] = "\\shell\\open\\command";

// The default value of a key under HKEY_CLASSES_ROOT, opened for reading
// values only. Windows hands over a value that fills the buffer without its
// terminator; whether such a text is whole is WholeRegistryText's to say.
std::optional<std::string> ClassesDefaultValue(const std::string& subkey) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, subkey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return std::nullopt;
  std::array<char, kRegistryValueBytes> value{};
  DWORD type = 0, size = DWORD(value.size());
  LONG rc = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
  return WholeRegistryText(std::string_view(value.data(), std::min<size_t>(size, value.size())), value.size());
}

// The command line of the program that opens web pages.
std::optional<std::string> WebPageHandlerCommand() {
  std::optional<std::string> page_class = ClassesDefaultValue(".htm");
  if (!page_class) return std::nullopt;
  return ClassesDefaultValue(*page_class + kCommandKeySuffix);
}

bool StartWebPageHandler(std::string_view gbk_target) {
  std::optional<std::string> handler = WebPageHandlerCommand();
  if (!handler) return false;
  // WinExec takes the ANSI code page, as the registry value came.
  std::string target = AnsiFromWide(WideFromGbk(gbk_target));
  std::optional<std::string> line = BuildFallbackCommandLine(*handler, target);
  if (!line) return false;  // would not fit the buffer: refused, never cut
  std::array<char, kFallbackCommandLineBytes> buffer{};
  std::memcpy(buffer.data(), line->data(), line->size());
  return WinExec(buffer.data(), SW_SHOW) > 32;
}

class HyperLinkerControl final : public UnitControl {
 public:
  explicit HyperLinkerControl(HyperLinker& link)
      : UnitControl(link), link_(link), background_(ResolvedColour(link.Settings().background_colour)),
        font_(link.Settings().font) {}

  bool Create(HWND window) {
    FrameStyles frame = BorderStyles(link_.Settings().border);
    return CreateOwnWindow(kLinkClass, UnitChildStyle(link_) | frame.style, frame.ex_style, window, StoredRect(link_),
                           WideFromGbk(link_.ShownText()), UnitChildId(link_));
  }

 protected:
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_PAINT: Paint(); return 0;
      case WM_MOUSEMOVE: OnMouseMove(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}); return 0;
      case WM_MOUSELEAVE: OnMouseLeave(); return 0;
      case WM_LBUTTONDOWN: OnPress(); return 0;
      case WM_GETFONT: return reinterpret_cast<LRESULT>(font_.Get());
      case WM_NCPAINT: return PaintNonClient(link_.Settings().border, wp, lp);
    }
    return Default(msg, wp, lp);
  }

 private:
  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Handle(), &ps);
    if (!IsRectEmpty(&ps.rcPaint)) {
      FillRect(dc, &ps.rcPaint, background_.Get());
      RECT client;
      GetClientRect(Handle(), &client);
      std::wstring text = WideFromGbk(link_.ShownText());
      HGDIOBJ old_font = SelectObject(dc, font_.Get());
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, ResolvedColour(link_.TextColour()));
      // "&" is drawn like any other character.
      DrawTextW(dc, text.c_str(), int(text.size()), &client,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
      SelectObject(dc, old_font);
    }
    EndPaint(Handle(), &ps);
  }

  // The capture keeps the movements coming once the pointer has left, so
  // the link sees it go. With no button down, though, the system hands the
  // movements over another thread's window (the desktop, another program)
  // to that window, so a pointer that goes straight there is reported only
  // by the leave notice asked for beside the capture.
  void OnMouseMove(POINT pt) {
    if (!link_.Hover()) {
      link_.SetHover(true);
      Invalidate();
      SetCapture(Handle());
      TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, Handle(), 0};
      TrackMouseEvent(&leave);
      return;
    }
    RECT client;
    GetClientRect(Handle(), &client);
    if (!PtInRect(&client, pt)) {
      EndHover();
    } else if (GetCapture() != Handle()) {
      SetCapture(Handle());
    }
  }

  // Also comes after a leave that a movement outside has already ended.
  void OnMouseLeave() {
    if (link_.Hover()) EndHover();
  }

  void EndHover() {
    link_.SetHover(false);
    if (GetCapture() == Handle()) ReleaseCapture();
    Invalidate();
  }

  void OnPress() {
    bool opened = OpenLinkTarget(link_.Target());
    link_.SetVisited(opened);
    if (opened) Invalidate();
  }

  HyperLinker& link_;
  SolidBrush background_;
  UnitFont font_;
};
}  // namespace

bool OpenLinkTarget(std::string_view gbk_target) {
  if (gbk_target.empty()) return false;
  std::wstring target = WideFromGbk(gbk_target);
  auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOW));
  if (result > 32) return true;
  return StartWebPageHandler(gbk_target);
}

std::unique_ptr<UnitControl> CreateHyperLinkerControl(Unit& unit, HWND window) {
  return CreateKindControl<HyperLinker, HyperLinkerControl>(unit, window);
}
