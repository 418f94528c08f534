// Reads a kind's settings block: a version word, then the kind's settings in
// their stored order. Every reader of a kind goes through this one, so a block
// that is cut short, has bytes left over or comes from a newer format fails
// the same way. The order is the generated VisitSettings of the kind's
// settings (form_units/unit_settings.h), which hands each setting to the
// reader's field of its value kind.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "form_runtime/byte_reader.h"
#include "form_units/unit_settings.h"

class SettingsReader {
 public:
  // An empty block means every setting takes its default: Empty() is true
  // and the kind keeps its defaults.
  explicit SettingsReader(const std::string& block) : r_(block), empty_(block.empty()) {
    if (!empty_ && r_.U32() != kSettingsFormatVersion) r_.Fail();
  }
  bool Empty() const { return empty_; }

  void Colour(uint32_t& v) { v = r_.U32(); }
  void Choice(int32_t& v) { v = r_.I32(); }
  void Integer(int32_t& v) { v = r_.I32(); }
  void Logical(bool& v) { v = r_.Logical(); }
  void Text(std::string& v) { v = r_.Text(); }
  void Block(std::string& v) { v = r_.Bytes(); }
  void Texts(std::vector<std::string>& list) {
    list.clear();
    uint32_t n = r_.Count(4);
    for (uint32_t i = 0; r_.ok() && i < n; ++i) list.push_back(r_.Text());
  }

  // True when everything read fitted and nothing is left over.
  bool Finish() { return empty_ || (r_.ok() && r_.at_end()); }

 private:
  ByteReader r_;
  bool empty_;
};

// Reads a kind's block into `settings`; an empty block leaves the defaults.
// False when the block does not read whole.
template <class Settings>
bool ReadSettingsBlock(const std::string& block, Settings& settings) {
  SettingsReader r(block);
  if (!r.Empty()) VisitSettings(r, settings);
  return r.Finish();
}
