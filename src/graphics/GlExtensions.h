#pragma once

#include <string_view>

// Whether the current context lists the extension. Asks the context itself: a loader's
// guess is not trustworthy (some report bindless textures where the driver has none).
bool ContextHasExtension(std::string_view name);
