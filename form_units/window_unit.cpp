/*
 * Fills the window's settings from their stored block through ReadSettingsBlock.
 */
#include "form_units/window_unit.h"

#include "form_units/settings_reader.h"

bool WindowUnit::ReadSettings(const std::string& block) { return ReadSettingsBlock(block, settings_); }
