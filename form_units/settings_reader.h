// Reads a kind's settings block: a version word, then the kind's settings in
// their stored order. Every reader of a kind goes through this one, so a block
// that is cut short, has bytes left over or comes from a newer format fails
// the same way.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "form_runtime/byte_reader.h"

// A colour is 0x00BBGGRR; this value stands for the system's button face in a
// background colour and for no fill in a shape's fill colour.
inline constexpr uint32_t kDefaultColour = 0xFF000000u;

class SettingsReader {
 public:
  static constexpr uint32_t kFormatVersion = 1;

  // An empty block means every setting takes its default: Empty() is true
  // and the kind keeps its defaults.
  explicit SettingsReader(const std::string& block) : r_(block), empty_(block.empty()) {
    if (!empty_ && r_.U32() != kFormatVersion) r_.Fail();
  }
  bool Empty() const { return empty_; }

  uint32_t Colour() { return r_.U32(); }
  int32_t Choice() { return r_.I32(); }
  int32_t Integer() { return r_.I32(); }
  bool Logical() { return r_.Logical(); }
  std::string Text() { return r_.Text(); }
  std::string Block() { return r_.Bytes(); }
  std::vector<std::string> Texts() {
    std::vector<std::string> list;
    uint32_t n = r_.Count(4);
    for (uint32_t i = 0; r_.ok() && i < n; ++i) list.push_back(r_.Text());
    return list;
  }

  // True when everything read fitted and nothing is left over.
  bool Finish() { return empty_ || (r_.ok() && r_.at_end()); }

 private:
  ByteReader r_;
  bool empty_;
};
