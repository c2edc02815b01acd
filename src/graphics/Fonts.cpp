/*
 * Keeps the UI fonts in the ImGui atlas findable by name, so drawing code can push or measure one
 * with a string key. LoadGameFonts feeds the start-up table through LoadFont, which fills one
 * shared cache; PushFontByName and MeasureText read that cache. The cache holds plain pointers to
 * fonts the atlas owns, so it must be emptied when the atlas goes.
 */
#include "graphics/Fonts.h"

#include "engine/Trace.h"
#include "graphics/GameFonts.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cfloat>
#include <map>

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
}

void LoadFont(const std::string& path, float sizePixels, const std::string& key)
{
    auto& cache = FontCache();
    if (cache.contains(key))
        return;

    // ImGui's own loader allocates this block, and the atlas takes ownership of it by default, so
    // it is not freed here.
    size_t dataSize = 0;
    void* data = ImFileLoadToMemory(path.c_str(), "rb", &dataSize, 0);
    if (data == nullptr)
    {
        Trace("[Loading] FAILURE - Failed to load font '%s' from '%s'", key.c_str(), path.c_str());
        return;
    }

    ImFontConfig config;
    // The label shown in ImGui's tools, such as "PixelOperator.ttf, 30px" for the first game font.
    ImFormatString(config.Name, IM_ARRAYSIZE(config.Name), "%s, %.0fpx", FileName(path).c_str(), sizePixels);
    if (sizePixels > 0.0f)
        config.SizePixels = sizePixels;
    ImFont* font = ImGui::GetIO().Fonts->AddFontFromMemoryTTF(data, static_cast<int>(dataSize), sizePixels, &config);
    if (font == nullptr)
    {
        Trace("[Loading] FAILURE - Failed to load font '%s' from '%s'", key.c_str(), path.c_str());
        return;
    }
    cache.emplace(key, font);
    Trace("[Loading] Loaded and cached font '%s' from '%s'", key.c_str(), path.c_str());
}

void ForgetFonts()
{
    FontCache().clear();
}

void LoadGameFonts()
{
    for (const GameFont& font : GameFonts)
        LoadFont(std::string(font.file), font.sizePixels, std::string(font.key));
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
    // GetIO needs a current context, so that test has to come first.
    if (ImGui::GetCurrentContext() == nullptr || !ImGui::GetIO().Fonts->IsBuilt() ||
        ImGui::GetIO().Fonts->Fonts.empty())
        return {0.0f, 0.0f};
    const ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
    const auto& cache = FontCache();
    if (const auto it = cache.find(key); it != cache.end() && it->second != nullptr && it->second->IsLoaded())
        font = it->second;
    // FLT_MAX and a wrap width of 0 mean the text is neither cut off nor wrapped.
    const ImVec2 size = font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, text.c_str());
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
