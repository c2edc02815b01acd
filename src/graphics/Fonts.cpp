#include "graphics/Fonts.h"

#include "engine/Trace.h"
#include "graphics/GameFonts.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cfloat>
#include <deque>
#include <map>
#include <vector>

namespace
{
std::map<std::string, ImFont*>& FontCache()
{
    static std::map<std::string, ImFont*> cache;
    return cache;
}

std::string FileName(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The glyph ranges of the faces that have their own (the atlas keeps a pointer to them until
// it is built), and the faces made so far by file, size and glyphs: a key asking for a face
// already made shares it, which costs the atlas nothing.
struct FontSources
{
    std::deque<std::vector<ImWchar>> ranges;
    std::map<std::string, ImFont*> faces;
};

FontSources& Sources()
{
    static FontSources sources;
    return sources;
}

const ImWchar* RangesOf(std::string_view glyphs)
{
    if (glyphs.empty())
        return nullptr;
    std::vector<ImWchar>& ranges = Sources().ranges.emplace_back();
    for (const char c : glyphs)
        ranges.insert(ranges.end(), {static_cast<ImWchar>(static_cast<unsigned char>(c)),
                                     static_cast<ImWchar>(static_cast<unsigned char>(c))});
    ranges.push_back(0);
    return ranges.data();
}
}

void LoadFont(const std::string& path, float sizePixels, const std::string& key, std::string_view glyphs)
{
    auto& cache = FontCache();
    if (cache.contains(key))
        return;

    const std::string face = path + "@" + std::to_string(sizePixels) + "/" + std::string(glyphs);
    if (const auto made = Sources().faces.find(face); made != Sources().faces.end())
    {
        cache.emplace(key, made->second);
        Trace("[Loading] Loaded and cached font '%s' from '%s'", key.c_str(), path.c_str());
        return;
    }

    size_t dataSize = 0;
    void* data = ImFileLoadToMemory(path.c_str(), "rb", &dataSize, 0);
    if (data == nullptr)
    {
        Trace("[Loading] FAILURE - Failed to load font '%s' from '%s'", key.c_str(), path.c_str());
        return;
    }

    ImFontConfig config;
    ImFormatString(config.Name, IM_ARRAYSIZE(config.Name), "%s, %.0fpx", FileName(path).c_str(), sizePixels);
    if (sizePixels > 0.0f)
        config.SizePixels = sizePixels;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // The atlas is as tall as its glyphs, not the next power of two: the renderer keeps a
    // copy of every pixel.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    ImFont* font = atlas.AddFontFromMemoryTTF(data, static_cast<int>(dataSize), sizePixels, &config, RangesOf(glyphs));
    if (font == nullptr)
    {
        Trace("[Loading] FAILURE - Failed to load font '%s' from '%s'", key.c_str(), path.c_str());
        return;
    }
    Sources().faces.emplace(face, font);
    cache.emplace(key, font);
    Trace("[Loading] Loaded and cached font '%s' from '%s'", key.c_str(), path.c_str());
}

void ReleaseFontPixels()
{
    if (ImGui::GetCurrentContext() == nullptr || !ImGui::GetIO().Fonts->IsBuilt())
        return;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.ClearTexData();
    // The font files' bytes and the faces' settings only build the atlas.
    atlas.ClearInputData();
}

void ForgetFonts()
{
    FontCache().clear();
    Sources() = {};
}

void LoadGameFonts(float uiScale)
{
    for (const GameFont& font : GameFonts)
        LoadFont(std::string(font.file), font.sizePixels * uiScale, std::string(font.key), font.glyphs);
    // A face made at twice its size is laid out at half: sizes stay in points.
    ImGui::GetIO().FontGlobalScale = 1.0f / uiScale;
}

void RebuildGameFonts(float uiScale)
{
    ImGui::GetIO().Fonts->Clear();
    ForgetFonts();
    LoadGameFonts(uiScale);
}

bool PushFontByName(const std::string& key)
{
    const auto& cache = FontCache();
    const auto it = cache.find(key);
    if (it == cache.end())
    {
        Trace("[Loading] FAILURE - Font '%s' not found in cache", key.c_str());
        return false;
    }
    // A font counts as loaded only after the atlas is built, so a push before that is refused
    // here.
    if (it->second == nullptr || it->second->ContainerAtlas == nullptr || !it->second->IsLoaded())
    {
        Trace("[Loading] FAILURE - Cached font '%s' is invalid or not loaded", key.c_str());
        return false;
    }
    ImGui::PushFont(it->second);
    return true;
}

Vec2f MeasureText(const std::string& key, const std::string& text)
{
    if (ImGui::GetCurrentContext() == nullptr || !ImGui::GetIO().Fonts->IsBuilt() ||
        ImGui::GetIO().Fonts->Fonts.empty())
        return {0.0f, 0.0f};
    const ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
    const auto& cache = FontCache();
    if (const auto it = cache.find(key); it != cache.end() && it->second != nullptr && it->second->IsLoaded())
        font = it->second;
    const ImVec2 size =
        font->CalcTextSizeA(font->FontSize * ImGui::GetIO().FontGlobalScale, FLT_MAX, 0.0f, text.c_str());
    return {size.x, size.y};
}

FontScope::FontScope(const std::string& key) : pushed(PushFontByName(key))
{
}

FontScope::~FontScope()
{
    if (pushed)
        ImGui::PopFont();
}
