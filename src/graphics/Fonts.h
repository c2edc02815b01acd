#pragma once

#include "engine/Vec2.h"

#include <string>
#include <string_view>

// Adds a TrueType font at one pixel size to the UI atlas under a key, with only the given
// characters (empty: Latin-1). A key already cached keeps its first font; an unreadable file
// writes a failure line.
void LoadFont(const std::string& path, float sizePixels, const std::string& key, std::string_view glyphs = {});

// The atlas's pixels once the renderer has its copy (the first frame): the fonts stay usable.
void ReleaseFontPixels();

// Loads every game font, once, before the first UI frame builds the atlas. Each face is
// made at its size times the UI's scale (pixels per point), so that text drawn at that
// scale is sharp, and measured in points.
void LoadGameFonts(float uiScale = 1.0f);

// Makes every game font again for another UI scale, between frames: the atlas is emptied
// and filled anew, and must be built and uploaded again.
void RebuildGameFonts(float uiScale);

// Empties the cache; called as the UI library's context (which owns the fonts) is destroyed,
// so a game started again in the same process loads its fonts anew.
void ForgetFonts();

// Makes the cached font current. Returns false, with a trace line, when nothing was
// pushed (unknown key, or atlas not built): the caller must then not pop.
bool PushFontByName(const std::string& key);

// The size of one line of text in the cached font (the default font for an empty or unknown
// key, or a font not yet built), measured without a frame in progress; (0, 0) before the UI
// has fonts.
Vec2f MeasureText(const std::string& key, const std::string& text);

// Pushes a font for one scope and pops it again only if the push happened.
class FontScope
{
public:
    explicit FontScope(const std::string& key);
    ~FontScope();
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    bool pushed;
};
