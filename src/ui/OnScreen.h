#pragma once

#include <imgui.h>

// Tooltips placed beside the pointer but always wholly on the screen. The UI library lets a
// tooltip too big for every side of the pointer run off an edge, and a window that follows the
// pointer by hand has no clamp at all.

// The top-left corner of a box of this size near the pointer, wholly inside [low, high] where
// it fits: the wanted corner when the box fits there; else, along each axis, flipped to the
// other side of the pointer (gap pixels away) when it fits there and the box would otherwise
// cover the pointer, or slid back along the edge it ran over. A box bigger than the screen
// keeps its top left on it.
ImVec2 TooltipCorner(ImVec2 wanted, ImVec2 size, ImVec2 pointer, ImVec2 low, ImVec2 high, float gap);

// The UI library's BeginTooltip (end it with ImGui::EndTooltip), placed right of and just
// below the pointer as the library would place it, and kept wholly on the screen.
bool BeginTooltipOnScreen();

// Places the next window, a tooltip drawn as a window of that name, at the wanted corner or
// as near it as keeps it wholly on the screen, by the size the window had last frame.
void PlaceTooltipOnScreen(const char* window, ImVec2 wanted);
