// Opening a hyperlink's target, as a press on the link does.
#pragma once
#include <string_view>

// Asks the shell to "open" the target (a GBK text); when that fails, starts
// the web-page handler registered for ".htm" with the target. True when
// either started. An empty target fails at once; nothing is ever reported.
bool OpenLinkTarget(std::string_view gbk_target);
