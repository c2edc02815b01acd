#pragma once

#include <string>
#include <vector>

// The station's window of ship designs: "Save design" writes the ship and its plan as a
// picture into the save folder's Designs/, and each saved design is listed with its picture,
// name, tile count and price; choosing one makes it the plan (the ship stays as it is).
struct DesignsWindow
{
    bool open = false;
    bool stale = true; // the folder is read again the next time the window is drawn
};

extern DesignsWindow designsWindow;

// Draws the window while it is open, over the station.
void DrawDesignsWindow(DesignsWindow& window);

// Reads a design file (one chosen in the window or dropped onto the game's window) and makes
// it the plan; what went wrong is said on the screen and in the trace, and changes nothing.
void UseDesign(const std::string& path);

// Designs dropped onto the window since the last call, each used in turn.
void UseDroppedDesigns(std::vector<std::string>& dropped);
