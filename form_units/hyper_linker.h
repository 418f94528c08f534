// HyperLinker: a link that opens its web address (or mails its e-mail
// address) when pressed, coloured by its hover and visited state.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "form_runtime/unit.h"
#include "form_units/unit_settings.h"

// The fallback command line holds the handler's command, a space and the
// target, in a buffer of this many bytes terminator included.
inline constexpr size_t kFallbackCommandLineBytes = 512;
// A registry value read for the fallback holds at most this many bytes.
inline constexpr size_t kRegistryValueBytes = 260;

// The text of a registry value read into a buffer of `buffer_bytes`: `read`
// is what the system reported it wrote there, the terminator included when
// the value has one. The text ends at the first NUL. A value that fills the
// whole buffer without one cannot be told from a cut one: none.
//   ("htmlfile\0", 260) -> "htmlfile"   ("ab\0cd", 260) -> "ab"
//   (260 bytes, no NUL, 260) -> none     (259 bytes, no NUL, 260) -> all 259
std::optional<std::string> WholeRegistryText(std::string_view read, size_t buffer_bytes);

// Builds the fallback's command line from the web-page handler's command:
// cut at the first "%1" in double quotes (else the first bare "%1"; else keep
// it whole), then one space and the target. Empty when the result would not
// fit the buffer, so a long address fails the open instead of overrunning.
//   ("\"C:\\b.exe\" \"%1\"", "https://x/") -> "\"C:\\b.exe\"  https://x/"
std::optional<std::string> BuildFallbackCommandLine(std::string_view handler_command, std::string_view target);

class HyperLinker final : public Unit {
 public:
  using Unit::Unit;
  bool ReadSettings(const std::string& block) override;
  const HyperLinkerSettings& Settings() const { return settings_; }

  // The text shown: the caption, else the address of the link's kind.
  const std::string& ShownText() const;
  // What an open starts from: the web address, or "mailto:" and the e-mail
  // address; empty when that address is empty (the open then fails at once).
  std::string Target() const;
  // The colour the text is drawn in now: hover, else visited, else normal.
  uint32_t TextColour() const;

  bool Hover() const { return hover_; }
  void SetHover(bool hover) { hover_ = hover; }
  void SetVisited(bool visited) { visited_ = visited; }

 private:
  HyperLinkerSettings settings_;
  bool hover_ = false;
  bool visited_ = false;
};
