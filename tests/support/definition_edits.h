// MainWindow's definition changed for one test: a settings block written
// field by field, and the encoded block with some records edited.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "form_runtime/form_data.h"

// Writes a kind's settings block in its stored order, version word first.
class SettingsWriter {
 public:
  SettingsWriter() { U32(1); }
  SettingsWriter& U32(uint32_t v);
  SettingsWriter& I32(int32_t v) { return U32(uint32_t(v)); }
  SettingsWriter& Logical(bool v) { return U32(v ? 1 : 0); }
  SettingsWriter& Text(const std::string& gbk) { return Block(gbk); }
  SettingsWriter& Block(const std::string& bytes);
  const std::string& Bytes() const { return out_; }

 private:
  std::string out_;
};

// An EditBox settings block with the defaults but for these two settings.
struct EditBoxBlock {
  bool multi_line = false;
  int32_t input_mode = 0;
  std::string Bytes() const;
};

// A HyperLinker settings block like 超级链接框1's, with another web address.
std::string HyperLinkerBlock(const std::string& caption, const std::string& web_address);

// A Window settings block like MainWindow's with two of its keyboard settings.
std::string WindowBlock(bool enter_moves_focus, bool esc_closes_window, const std::string& icon);

// MainWindow's block after `edit` has changed its definition.
std::vector<uint8_t> EditedMainWindowBlock(const std::function<void(WindowDefinition&)>& edit);

// The record of `unit_id` (0: the window's own) in a definition.
UnitRecord& RecordOf(WindowDefinition& definition, uint32_t unit_id);
