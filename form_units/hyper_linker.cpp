/*
 * Decides what a link shows, what it opens and its colour. For the fallback open,
 * WholeRegistryText checks each registry value read before BuildFallbackCommandLine joins the
 * handler's command to the target.
 */
#include "form_units/hyper_linker.h"

#include "form_units/settings_reader.h"

std::optional<std::string> BuildFallbackCommandLine(std::string_view handler_command, std::string_view target) {
  // The quoted form is tried first, since a bare search would match inside it and leave an opening
  // quote behind.
  size_t cut = handler_command.find("\"%1\"");
  if (cut == std::string_view::npos) cut = handler_command.find("%1");
  std::string_view program = cut == std::string_view::npos ? handler_command : handler_command.substr(0, cut);
  // The two ones count the space and the terminator: a 20-byte program takes a target of 490
  // bytes, not 491.
  if (program.size() + 1 + target.size() + 1 > kFallbackCommandLineBytes) return std::nullopt;
  std::string line(program);
  line += ' ';
  line += target;
  return line;
}

std::optional<std::string> WholeRegistryText(std::string_view read, size_t buffer_bytes) {
  size_t end = read.find('\0');
  if (end == std::string_view::npos) {
    if (read.size() >= buffer_bytes) return std::nullopt;
    end = read.size();
  }
  return std::string(read.substr(0, end));
}

bool HyperLinker::ReadSettings(const std::string& block) { return ReadSettingsBlock(block, settings_); }

const std::string& HyperLinker::ShownText() const {
  if (!settings_.caption.empty()) return settings_.caption;
  return settings_.link_kind == 0 ? settings_.email_address : settings_.web_address;
}

std::string HyperLinker::Target() const {
  if (settings_.link_kind == 0) return settings_.email_address.empty() ? "" : "mailto:" + settings_.email_address;
  return settings_.web_address;
}

uint32_t HyperLinker::TextColour() const {
  if (hover_) return settings_.hover_colour;
  if (visited_) return settings_.visited_colour;
  return settings_.normal_colour;
}
