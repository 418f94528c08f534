#include "tests/support/definition_edits.h"

#include <stdexcept>

#include "tests/support/loaded_window.h"

SettingsWriter& SettingsWriter::U32(uint32_t v) {
  for (int i = 0; i < 4; ++i) out_ += char((v >> (8 * i)) & 0xFF);
  return *this;
}

SettingsWriter& SettingsWriter::Block(const std::string& bytes) {
  U32(uint32_t(bytes.size()));
  out_ += bytes;
  return *this;
}

std::string EditBoxBlock::Bytes() const {
  SettingsWriter w;
  w.I32(1).U32(0x000000).U32(0xFFFFFF).Logical(true).I32(0).Logical(multi_line).I32(0).I32(0).I32(input_mode);
  w.I32(42).I32(0).I32(0).I32(0).I32(100).I32(0).I32(0).Block("").Text("").Text("").Text("");
  return w.Bytes();
}

std::string HyperLinkerBlock(const std::string& caption, const std::string& web_address) {
  SettingsWriter w;
  w.I32(1).U32(0xFF0000).U32(0x000080).U32(0xFF9933).U32(0xFF000000u).I32(0).Block("");
  w.Text(caption).Text("").Text(web_address);
  return w.Bytes();
}

std::string WindowBlock(bool enter_moves_focus, bool esc_closes_window, const std::string& icon) {
  SettingsWriter w;
  w.I32(2).I32(1).U32(0xFF000000u).Logical(false).Logical(true).Logical(true).I32(1).Logical(true).I32(0);
  w.Logical(enter_moves_focus).Logical(esc_closes_window).Logical(false).I32(0).Logical(true).Logical(false);
  w.I32(0).Logical(false).Logical(false).Text("").Block("").Block(icon).Block("").Text("Tavelin  V1.0").Text("");
  return w.Bytes();
}

std::vector<uint8_t> EditedMainWindowBlock(const std::function<void(WindowDefinition&)>& edit) {
  std::vector<uint8_t> block = MainWindowBlock();
  FormData data;
  if (!ReadFormData(block, data) || data.windows.empty()) throw std::logic_error("MainWindow's block does not read");
  edit(data.windows[0]);
  return WriteFormData(data);
}

UnitRecord& RecordOf(WindowDefinition& definition, uint32_t unit_id) {
  for (UnitRecord& r : definition.units)
    if (r.unit_id == unit_id || (unit_id == 0 && &r == &definition.units[0])) return r;
  throw std::logic_error("no such unit");
}
