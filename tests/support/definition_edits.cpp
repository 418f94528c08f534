/*
 * Encodes settings blocks and edits MainWindow's definition by decoding the program's block,
 * changing its records in place and encoding it again. Texts and lists carry their count in front.
 */
#include "tests/support/definition_edits.h"

#include <cstring>
#include <stdexcept>

#include "tests/support/loaded_window.h"

SettingsWriter& SettingsWriter::U32(uint32_t v) {
  // Lowest byte first whatever the host's order: 0x0102 is stored as 02 01 00 00.
  for (int i = 0; i < 4; ++i) out_ += char((v >> (8 * i)) & 0xFF);
  return *this;
}

SettingsWriter& SettingsWriter::Block(const std::string& bytes) {
  U32(uint32_t(bytes.size()));
  out_ += bytes;
  return *this;
}

SettingsWriter& SettingsWriter::Texts(const std::vector<std::string>& gbk) {
  U32(uint32_t(gbk.size()));
  for (const std::string& t : gbk) Text(t);
  return *this;
}

std::string StoredPointer(int32_t value) {
  std::string bytes(sizeof value, '\0');
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

std::vector<uint8_t> EditedMainWindowBlock(const std::function<void(WindowDefinition&)>& edit) {
  std::vector<uint8_t> block = MainWindowBlock();
  FormData data;
  if (!ReadFormData(block, data) || data.windows.empty()) throw std::logic_error("MainWindow's block does not read");
  edit(data.windows[0]);
  return WriteFormData(data);
}

UnitRecord& RecordOf(WindowDefinition& definition, uint32_t unit_id) {
  // Gives a reference into the definition, so assigning through it changes what is encoded later.
  // The window's own record is taken by position, the first.
  for (UnitRecord& r : definition.units)
    if (r.unit_id == unit_id || (unit_id == 0 && &r == &definition.units[0])) return r;
  throw std::logic_error("no such unit");
}
