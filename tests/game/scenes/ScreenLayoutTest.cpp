#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/OptionValues.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneSystem.h"
#include "game/CampaignState.h"
#include "game/economy/GeneralBalancing.h"
#include "game/scenes/BuildHud.h"
#include "game/scenes/LevelSelectScene.h"
#include "game/scenes/PauseScene.h"
#include "game/scenes/RewardScene.h"
#include "game/scenes/SceneFlow.h"
#include "game/scenes/StationNode.h"
#include "game/ships/PlayerShipController.h"
#include "game/ships/Ship.h"
#include "game/ships/build/BuildEdits.h"
#include "graphics/CameraManager.h"
#include "graphics/ScreenSpace.h"
#include "graphics/WindowState.h"
#include "physics/Transform.h"
#include "support/GameHarness.h"
#include "support/ShipFixtures.h"
#include "ui/UiButton.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Every screen at the three common screen sizes: what it shows lies on the screen, and no
// element covers another. Each size is a display of its own (QUILLANE_TEST_SCREEN, set by the
// test list for each instance); an instance on a display of another size is skipped.

namespace
{
struct ScreenSize
{
    int width;
    int height;
};

// A rectangle on the screen, in the UI's points, with what it is for the messages.
struct Box
{
    std::string name;
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
};

std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << box.name << " [" << box.x0 << ", " << box.y0 << " – " << box.x1 << ", " << box.y1 << "]";
}

bool Overlap(const Box& a, const Box& b)
{
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Slack allows for rounding: the UI library's windows start on whole pixels.
bool Inside(const Box& inner, const Box& outer, float slack = 0.0f)
{
    return inner.x0 >= outer.x0 - slack && inner.y0 >= outer.y0 - slack && inner.x1 <= outer.x1 + slack &&
           inner.y1 <= outer.y1 + slack;
}

Box WindowBox(const char* name)
{
    const ImGuiWindow* window = ImGui::FindWindowByName(name);
    if (window == nullptr)
        return {std::string("missing window ") + name, -1e6f, -1e6f, -1e6f, -1e6f};
    return {name, window->Pos.x, window->Pos.y, window->Pos.x + window->Size.x, window->Pos.y + window->Size.y};
}

template <typename Element>
Element* Live(const std::string& name)
{
    Entity* entity = EntityManager::Get().FindEntity(name);
    return entity != nullptr && !entity->isDestroyed ? entity->GetComponent<Element>() : nullptr;
}

Box ElementBox(const std::string& name, const Ui& element)
{
    const Vec2f at = AnchorPoint(element);
    return {name, at.x, at.y, at.x + element.size.x, at.y + element.size.y};
}

// The corners of the letters a window drew last frame, found by their places in the font
// atlas: every corner of a glyph of a loaded font; only those on the glyph's top edge when
// topsOnly.
std::vector<ImVec2> GlyphCorners(const std::string& windowName, bool topsOnly)
{
    std::vector<ImVec2> corners;
    const ImGuiWindow* window = ImGui::FindWindowByName(windowName.c_str());
    if (window == nullptr)
        return corners;
    for (const ImDrawVert& vertex : window->DrawList->VtxBuffer)
        for (const ImFont* font : ImGui::GetIO().Fonts->Fonts)
        {
            const bool corner =
                std::any_of(font->Glyphs.begin(), font->Glyphs.end(),
                            [&](const ImFontGlyph& glyph)
                            {
                                return glyph.Visible &&
                                       (vertex.uv.y == glyph.V0 || (!topsOnly && vertex.uv.y == glyph.V1)) &&
                                       (vertex.uv.x == glyph.U0 || vertex.uv.x == glyph.U1);
                            });
            if (corner)
            {
                corners.push_back(vertex.pos);
                break;
            }
        }
    return corners;
}

// What a text element shows: the box round the letters it drew last frame (its element's box
// is far wider than the words, and a line's height has room above and below them).
Box TextBox(const std::string& name)
{
    const std::vector<ImVec2> corners = GlyphCorners(name, false);
    if (corners.empty())
        return {"no letters in " + name, -1e6f, -1e6f, -1e6f, -1e6f};
    Box box{name, corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const ImVec2 corner : corners)
    {
        box.x0 = std::min(box.x0, corner.x);
        box.y0 = std::min(box.y0, corner.y);
        box.x1 = std::max(box.x1, corner.x);
        box.y1 = std::max(box.y1, corner.y);
    }
    return box;
}

// How many lines of letters a window drew: tops further apart than a letter's overshoot start
// a new line.
int TextLines(const std::string& windowName)
{
    std::vector<float> tops;
    for (const ImVec2 corner : GlyphCorners(windowName, true))
        tops.push_back(corner.y);
    std::sort(tops.begin(), tops.end());
    int lines = 0;
    for (std::size_t i = 0; i < tops.size(); ++i)
        lines += i == 0 || tops[i] - tops[i - 1] > 4.0f ? 1 : 0;
    return lines;
}

class ScreenLayout : public testing::TestWithParam<ScreenSize>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(game.Start(), 0);
        const GLFWvidmode* mode = glfwGetVideoMode(glfwGetPrimaryMonitor());
        ASSERT_NE(mode, nullptr);
        if (mode->width != GetParam().width || mode->height != GetParam().height)
            GTEST_SKIP() << "needs a " << Name() << " screen (QUILLANE_TEST_SCREEN=" << Name() << "), not "
                         << mode->width << "x" << mode->height;
        game.StepFrames(3);
        ASSERT_EQ(screenWidth, GetParam().width) << "the game runs full screen";
        ASSERT_EQ(screenHeight, GetParam().height);
        tutorialRun = false;
        endlessMode = false;
    }

    std::string Name() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }
    bool Designed() const { return GetParam().width == 1920 && GetParam().height == 1080; }

    Box Screen() const { return {"screen", 0.0f, 0.0f, UiWidth(), UiHeight()}; }

    void Keep(const std::string& what) { game.KeepFrame("layout-" + what + "-" + Name() + ".png"); }

    void ExpectOnScreen(const std::vector<Box>& boxes, const std::string& where)
    {
        for (const Box& box : boxes)
            EXPECT_TRUE(Inside(box, Screen(), 0.01f)) << where << ": " << box << " leaves the " << Name() << " screen";
    }

    static void ExpectApart(const std::vector<Box>& boxes, const std::string& where)
    {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << where << ": " << boxes[i] << " covers " << boxes[j];
    }

    // The tooltip window is on the screen and clear of the pointer that raised it.
    void ExpectTooltipPlaced(const char* window, const std::string& where)
    {
        const Box tooltip = WindowBox(window);
        ExpectOnScreen({tooltip}, where);
        const ImVec2 pointer = ImGui::GetIO().MousePos;
        EXPECT_FALSE(pointer.x > tooltip.x0 && pointer.x < tooltip.x1 && pointer.y > tooltip.y0 &&
                     pointer.y < tooltip.y1)
            << where << ": " << tooltip << " covers the pointer at " << pointer.x << ", " << pointer.y;
    }

    // Moves the pointer onto a point (in the UI's points) and lets the hover take effect.
    void Hover(float x, float y)
    {
        const Vec2f pixel = PointToPixel({x, y});
        game.PointAt(static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y)));
        game.StepFrames(4);
    }

    // A new ship of these tiles for the player, in place of any other.
    static Entity& PlayerShipOf(const TileList& tiles)
    {
        for (Entity* old : EntityManager::Get().FindEntities("PlayerShip"))
            old->isDestroyed = true;
        return AddTestShip(tiles, true);
    }

    GameHarness game;
};
}

// Every page of the pause menu, the quit questions too, fits inside its panel on the screen, its
// header above the page and nothing on the page over anything else; at 1920 × 1080 the panel
// is the designed 1250 × 800 in the middle.
TEST_P(ScreenLayout, ThePauseMenuFitsOnEveryPage)
{
    currentSceneKind = SceneKind::Station;
    // Upgrades of every kind, for the Upgrades page to list.
    Ship& ship = *PlayerShipOf({{{0, 0}, BuildingType::ControlRoom}}).GetComponent<Ship>();
    for (const auto& [type, augment] : augmentTable)
        if (!augment.levels.empty())
            ship.augments.levels[type] = augment.levels.rbegin()->first;
    TogglePauseMenu();
    game.StepFrames(3);
    const Box panel = WindowBox("PauseMenu");
    ExpectOnScreen({panel}, "the panel");
    if (Designed())
    {
        EXPECT_FLOAT_EQ(panel.x0, 335.0f);
        EXPECT_FLOAT_EQ(panel.y0, 140.0f);
        EXPECT_FLOAT_EQ(panel.x1 - panel.x0, 1250.0f);
        EXPECT_FLOAT_EQ(panel.y1 - panel.y0, 800.0f);
    }
    const Box content = WindowBox("PauseMenuContent");
    EXPECT_TRUE(Inside(content, panel, 1.0f)) << content;

    const struct
    {
        PausePage page;
        int picture;
        const char* name;
    } pages[] = {{PausePage::None, 0, "paused"},
                 {PausePage::Options, 0, "options"},
                 {PausePage::Accessibility, 0, "accessibility"},
                 {PausePage::Controls, 0, "controls"},
                 {PausePage::Tutorial, 3, "tutorial"},
                 {PausePage::Upgrades, 0, "upgrades"},
                 {PausePage::TitleQuestion, 0, "title-question"},
                 {PausePage::QuitQuestion, 0, "quit-question"}};
    for (const auto& shown : pages)
    {
        pausePage = shown.page;
        pauseTutorialPage = shown.picture;
        colorBlindMode = 1; // every accessibility row shows
        game.StepFrames(3);
        std::vector<Box> all;
        for (const std::string& name : PauseMenuElementNames())
        {
            if (const UiButton* button = Live<UiButton>(name); button != nullptr && !button->hidden)
            {
                all.push_back(ElementBox(name, *button));
                EXPECT_TRUE(Inside(all.back(), panel, 1.0f)) << shown.name << ": " << all.back() << " leaves " << panel;
            }
            else if (const UiFloatingText* text = Live<UiFloatingText>(name); text != nullptr && !text->hidden)
            {
                all.push_back(TextBox(name));
                EXPECT_TRUE(Inside(all.back(), panel, 1.0f)) << shown.name << ": " << all.back() << " leaves " << panel;
            }
            else if (const UiImage* image = Live<UiImage>(name); image != nullptr && !image->hidden)
                all.push_back(ElementBox(name, *image)); // drawn a few pixels over the panel's edge by design
        }
        ExpectOnScreen(all, shown.name);
        ExpectApart(all, shown.name);
        const Box title = TextBox("pauseHeader");
        EXPECT_TRUE(title.y0 >= panel.y0 && title.y1 <= content.y0)
            << shown.name << ": " << title << " is not above " << content;
        if (shown.page == PausePage::Upgrades)
        {
            EXPECT_TRUE(Inside(WindowBox("Acquired Upgrades"), content, 1.0f)) << WindowBox("Acquired Upgrades");
            const ImGuiWindow* list = ImGui::FindWindowByName("Acquired Upgrades");
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->ScrollMax.y, 0.0f) << "every kind of upgrade shows without scrolling";
            EXPECT_EQ(list->ScrollMax.x, 0.0f);
        }
        Keep("pause-" + std::string(shown.name));
    }

    // A volume's slider stands in its button's place, inside the panel.
    pausePage = PausePage::Options;
    game.StepFrames(3);
    const UiButton* music = Live<UiButton>("buttonMusic");
    ASSERT_NE(music, nullptr);
    Hover(music->pos.x + music->size.x / 2.0f, music->pos.y + music->size.y / 2.0f);
    const Box slider = WindowBox("##SliderWindowMusic");
    EXPECT_TRUE(Inside(slider, panel, 1.0f)) << slider;
    Keep("pause-slider");
    colorBlindMode = 0;
}

// The victory screen's picture and its three buttons all show, one under another; at
// 1920 × 1080 where they were designed.
TEST_P(ScreenLayout, VictoryShowsItsPictureAndEveryButton)
{
    SwitchToVictory();
    game.RunFor(1.5f);
    std::vector<Box> all;
    const UiImage* title = Live<UiImage>("winTextImg");
    ASSERT_NE(title, nullptr);
    all.push_back(ElementBox("winTextImg", *title));
    for (const char* name : {"buttonVictoryPlayAgain", "buttonVictoryCredits", "buttonVictoryMainMenu"})
    {
        const UiButton* button = Live<UiButton>(name);
        ASSERT_NE(button, nullptr) << name;
        all.push_back(ElementBox(name, *button));
    }
    ExpectOnScreen(all, "victory");
    ExpectApart(all, "victory");
    if (Designed())
    {
        EXPECT_FLOAT_EQ(title->pos.y, -162.0f);
        EXPECT_FLOAT_EQ(title->size.x, 524.0f * windowScale);
        EXPECT_FLOAT_EQ(Live<UiButton>("buttonVictoryPlayAgain")->pos.y, 270.0f);
        EXPECT_FLOAT_EQ(Live<UiButton>("buttonVictoryMainMenu")->pos.y, 450.0f);
    }
    Keep("victory");
}

// With more cargo than the screen can pile up, the counter, both bonus lines and the prompt
// stay on the screen and clear of each other, and the pile stands below them all.
TEST_P(ScreenLayout, TheRewardPileStandsClearOfItsText)
{
    TileList tiles = {{{0, 0}, BuildingType::ControlRoom}};
    for (int i = 1; i <= 30; ++i)
        tiles.push_back({{i, 0}, BuildingType::CargoTile});
    PlayerShipOf(tiles);
    currentStation = {};
    GenerateStations();
    currentStation.selectedChild = 0;
    SwitchToReward();
    game.StepFrames(1);
    const RewardScene& reward = *SceneSystem::Get().GetScene<RewardScene>();
    game.RunUntil(12.0f, [&] { return reward.State().continueBlink >= 0.5f; });
    ASSERT_EQ(reward.State().bonusStep, 2) << "the prompt shows";
    ASSERT_GE(reward.State().boxes.size(), 3u) << "at least a row of crates";

    std::vector<Box> texts;
    for (const char* name : {"MoneyText", "BonusText", "BonusText2", "ContinueText"})
    {
        const UiFloatingText* text = Live<UiFloatingText>(name);
        ASSERT_NE(text, nullptr) << name;
        texts.push_back(TextBox(name));
    }
    ExpectOnScreen(texts, "reward text");
    ExpectApart(texts, "reward text");
    const float zoom = currentCamera != nullptr ? currentCamera->currentZoom : 1.0f;
    std::vector<Box> crates;
    for (const FallingBox& box : reward.State().boxes)
    {
        ASSERT_TRUE(box.landed);
        const Transform& at = *box.entity->GetComponent<Transform>();
        const Vec2f centre = WorldToScreen(at.position);
        const Vec2f half = at.size * (windowScale / zoom / 2.0f / uiScale); // world to pixels to points
        crates.push_back({"crate " + std::to_string(crates.size()), centre.x - half.x, centre.y - half.y,
                          centre.x + half.x, centre.y + half.y});
    }
    ExpectOnScreen(crates, "the pile");
    for (const Box& crate : crates)
        for (const Box& text : texts)
            EXPECT_FALSE(Overlap(crate, text)) << crate << " covers " << text;
    Keep("reward");
}

// Every window of the UI library drawn in the last frame that holds something to read or
// press: not the library's own debug window, which the game never shows, nor the scene
// fades and the frames' posts, which run past the screen's edges on purpose.
std::vector<Box> DrawnWindows()
{
    std::vector<Box> boxes;
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
        if (const std::string name = window->Name; window->WasActive && !window->Hidden && name != "Debug##Default" &&
                                                   !name.starts_with("Overlay") && !name.ends_with("Posts"))
        {
            // A text's window is far larger than its words: what it shows is its letters.
            if (Live<UiFloatingText>(name) != nullptr)
                boxes.push_back(TextBox(name));
            else
                boxes.push_back({name, window->Pos.x, window->Pos.y, window->Pos.x + window->Size.x,
                                 window->Pos.y + window->Size.y});
        }
    return boxes;
}

// The title screen's picture and buttons, the station's first upgrade offer and the HUD of a
// flight all lie on the screen, the title's pieces apart.
TEST_P(ScreenLayout, TheTitleTheUpgradeOfferAndTheFlightsHudStayOnTheScreen)
{
    SwitchToMainMenu();
    game.RunFor(2.0f);
    std::vector<Box> title;
    for (const char* name : {"startButton", "continueButton", "creditsButton"})
    {
        const UiButton* button = Live<UiButton>(name);
        ASSERT_NE(button, nullptr) << name;
        title.push_back(ElementBox(name, *button));
    }
    const UiImage* picture = Live<UiImage>("gameTitle");
    ASSERT_NE(picture, nullptr);
    title.push_back(ElementBox("gameTitle", *picture));
    ExpectOnScreen(title, "the title screen");
    ExpectApart(title, "the title screen");
    Keep("title");

    optionPicked = false;
    SwitchToStation();
    game.RunFor(1.5f);
    ASSERT_NE(ImGui::FindWindowByName("AugmentPicker"), nullptr) << "a new ship is offered an upgrade";
    ExpectOnScreen(DrawnWindows(), "the upgrade offer");
    Keep("upgrade-offer");
    optionPicked = true;

    SwitchToTransport();
    game.RunFor(5.0f);
    const std::vector<Box> hud = DrawnWindows();
    EXPECT_GE(hud.size(), 2u) << "the flight draws its HUD";
    ExpectOnScreen(hud, "the flight's HUD");
    Keep("flight");
}

// The tile buttons' tooltips and the READY button's reasons stay on the screen beside the
// pointer, and each reason reads on one line.
TEST_P(ScreenLayout, TheStationsTooltipsStayOnTheScreen)
{
    optionPicked = true;
    SwitchToStation();
    game.RunFor(1.5f);
    const Box column = WindowBox("Building Select");
    ExpectOnScreen({column}, "the tile column");
    // The column's buttons from the bottom up: each its icon and a 7.5-pixel gap with the
    // spacing either side, above the column's 15-pixel padding.
    const float icon = buildHud.tileIconSize;
    const char* const tiles[] = {"BoostTile", "GeneratorTile", "ShieldingTile", "CargoTile", "AttachmentPort"};
    for (int k = 0; k < 5; ++k)
    {
        Hover((column.x0 + column.x1) / 2.0f, column.y1 - 15.0f - icon / 2.0f - static_cast<float>(k) * (icon + 15.5f));
        ASSERT_EQ(buildHud.hoveredTileName.value_or("none"), tiles[k]);
        ExpectTooltipPlaced("##Tooltip_00", std::string("the tooltip of ") + tiles[k]);
        if (k == 0)
            Keep("tile-tooltip");
    }

    // A loose cargo tile: not connected; and neither cargo on board nor a turret.
    Entity& ship = PlayerShipOf({{{0, 0}, BuildingType::ControlRoom}, {{3, 3}, BuildingType::ShieldingTile}});
    ship.GetComponent<PlayerShipController>()->controlsEnabled = false;
    game.StepFrames(2);
    const UiButton* notReady = Live<UiButton>("notReadyButton");
    ASSERT_NE(notReady, nullptr);
    ASSERT_FALSE(notReady->hidden);
    const Box readyBox = ElementBox("notReadyButton", *notReady);
    Hover((readyBox.x0 + readyBox.x1) / 2.0f, (readyBox.y0 + readyBox.y1) / 2.0f);
    ExpectTooltipPlaced("##Tooltip_00", "the READY button's reasons");
    EXPECT_EQ(TextLines("##Tooltip_00"), 3) << "NOT CONNECTED, NO CARGO and NO TURRETS, a line each";
    Keep("ready-tooltip");
}

// On the map, each destination's tooltip stays on the screen beside the pointer, the one by
// the right edge too.
TEST_P(ScreenLayout, TheMapsStationTooltipsStayOnTheScreen)
{
    tutorialRun = true;
    PlayerShipOf({{{0, 0}, BuildingType::ControlRoom}, {{1, 0}, BuildingType::CargoTile}});
    currentStation = {};
    GenerateStations();
    SwitchToLevelSelect();
    game.RunFor(1.2f);
    for (int k = 0; k < 3; ++k)
    {
        const Vec2f world =
            LevelSelectScene::MapToWorld(currentStation.children[static_cast<std::size_t>(k)].mapPosition);
        const Vec2f at = WorldToScreen(world);
        Hover(at.x, at.y);
        ExpectTooltipPlaced("Selected Station", "destination " + std::to_string(k));
        Keep("map-" + std::to_string(k));
    }
    tutorialRun = false;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1366, 768}, ScreenSize{1920, 1080},
                                         ScreenSize{3840, 2160}),
                         [](const testing::TestParamInfo<ScreenSize>& info)
                         { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });
