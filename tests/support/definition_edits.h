// MainWindow's definition changed for one test: a kind's settings block
// written from its settings, and the encoded block with some records edited.
#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "form_runtime/form_data.h"
#include "form_units/settings_reader.h"

// Writes a settings block, version word first, one field at a time in the
// order they come: the generated VisitSettings of a kind's settings hands
// them over in the kind's stored order.
class SettingsWriter {
 public:
  SettingsWriter() { U32(kSettingsFormatVersion); }
  SettingsWriter& Colour(uint32_t v) { return U32(v); }
  SettingsWriter& Choice(int32_t v) { return U32(uint32_t(v)); }
  SettingsWriter& Integer(int32_t v) { return U32(uint32_t(v)); }
  SettingsWriter& Logical(bool v) { return U32(v ? 1 : 0); }
  SettingsWriter& Text(const std::string& gbk) { return Block(gbk); }
  SettingsWriter& Block(const std::string& bytes);
  SettingsWriter& Texts(const std::vector<std::string>& gbk);
  const std::string& Bytes() const { return out_; }

 private:
  SettingsWriter& U32(uint32_t v);
  std::string out_;
};

// The settings block of a kind that stores `settings`, e.g.
// SettingsBlock(EditBoxSettings{.multi_line = true}).
template <class Settings>
std::string SettingsBlock(Settings settings) {
  SettingsWriter w;
  VisitSettings(w, settings);
  return w.Bytes();
}

// The settings a record stores, as its kind reads them.
template <class Settings>
Settings SettingsOf(const UnitRecord& record) {
  Settings settings;
  if (!ReadSettingsBlock(record.settings, settings)) throw std::logic_error("the record's settings do not read");
  return settings;
}

// A record's stored mouse pointer of the value `value`.
std::string StoredPointer(int32_t value);

// MainWindow's block after `edit` has changed its definition.
std::vector<uint8_t> EditedMainWindowBlock(const std::function<void(WindowDefinition&)>& edit);

// The record of `unit_id` (0: the window's own) in a definition.
UnitRecord& RecordOf(WindowDefinition& definition, uint32_t unit_id);
