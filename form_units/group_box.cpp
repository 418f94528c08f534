/*
 * Fills the group box's settings from its stored block.
 */
#include "form_units/group_box.h"

#include "form_units/settings_reader.h"

bool GroupBox::ReadSettings(const std::string& block) { return ReadSettingsBlock(block, settings_); }
