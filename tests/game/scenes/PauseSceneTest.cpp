#include "game/scenes/PauseScene.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/OptionValues.h"
#include "engine/SavePath.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneSystem.h"
#include "game/options/ControlsFile.h"
#include "game/options/OptionsFile.h"
#include "game/scenes/pause/ControlsPage.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/Fonts.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/ScreenSpace.h"
#include "graphics/WindowState.h"
#include "support/FakePad.h"
#include "support/GameHarness.h"
#include "support/TestEnvironment.h"
#include "ui/ButtonStyles.h"
#include "ui/UiButton.h"
#include "ui/UiElements.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"
#include "ui/UiSystem.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

// Goes through the game's own SavePath and file name, so the tests read and write the very file
// the game uses.
std::string OptionsPath()
{
    return SavePath(OptionsFileName);
}

void WriteOptions(const std::string& text)
{
    // An output stream does not create folders; without this the write would fail silently and the
    // case would run with no file.
    fs::create_directories(fs::path(OptionsPath()).parent_path());
    // Binary mode keeps line ends as they are, which the later comparison byte for byte relies on.
    // The stream is a temporary, so the file is closed and complete when this statement ends.
    std::ofstream(OptionsPath(), std::ios::binary) << text;
}

// The options as a fresh process has them.
void ResetOptions()
{
    fullscreen = false;
    vfx = true;
    sfxVolume = 1.0f;
    musicVolume = 1.0f;
    vSync = true;
    mouseSensitivity = 1.0f;
    colorBlindMode = 0;
    epilepsyMode = false;
    colorFilterIntensity = 0.5f;
    uiScaleChoice = 0;
}

// Gives null for a missing entity, for one already marked destroyed and for one without such a
// component, so callers need a single check.
template <typename Element>
Element* Find(const std::string& name)
{
    Entity* entity = EntityManager::Get().FindEntity(name);
    return entity != nullptr && !entity->isDestroyed ? entity->GetComponent<Element>() : nullptr;
}

// The first kind of element found under the name decides. A missing element counts as not shown,
// so false alone does not tell hidden from absent.
bool Shown(const std::string& name)
{
    if (const UiButton* button = Find<UiButton>(name))
        return !button->hidden;
    if (const UiFloatingText* text = Find<UiFloatingText>(name))
        return !text->hidden;
    if (const UiImage* image = Find<UiImage>(name))
        return !image->hidden;
    return false;
}

std::string Header()
{
    const UiFloatingText* header = Find<UiFloatingText>("pauseHeader");
    return header != nullptr ? header->label : "(no header)";
}
}

// Every damaged form of the options file starts the game with the defaults for what could
// not be read, says so in the trace and leaves a sound file behind; a sound file is read as
// it is and left untouched.
TEST(OptionsFile, DamagedFilesAreReportedAndWrittenBackSound)
{
    struct Case
    {
        const char* what;
        const char* file; // null: no file at all
        bool reported;
        bool vSyncAfter;
        float sfxAfter;
        int modeAfter;
        float sensitivityAfter;
        int uiScaleAfter = 0; // 0: Auto
    };
    const Case cases[] = {
        {"no file: the defaults are written", nullptr, false, true, 1.0f, 0, 1.0f},
        {"not JSON", R"({"VSync": fal)", true, true, 1.0f, 0, 1.0f},
        {"an array, not an object", "[1, 2]", true, true, 1.0f, 0, 1.0f},
        {"keys of the wrong type", R"({"VSync": 1, "ColorblindMode": "two", "VolumeSFX": 0.25, "UIScale": true})", true,
         true, 0.25f, 0, 1.0f},
        {"numbers out of range", R"({"VolumeSFX": 1e300, "ColorblindMode": 9, "MouseSensitivity": -3})", true, true,
         1.0f, 0, 1.0f},
        {"a float mode is truncated; sensitivity is kept as it is", R"({"ColorblindMode": 2.9, "MouseSensitivity": 7,
         "VSync": false})",
         false, false, 1.0f, 2, 7.0f},
        {"an empty file", "", true, true, 1.0f, 0, 1.0f},
        {"a UI scale by its name", R"({"UIScale": "150%"})", false, true, 1.0f, 0, 1.0f, 150},
        {"a UI scale as a number", R"({"UIScale": 75})", false, true, 1.0f, 0, 1.0f, 75},
        {"a UI scale the menu does not offer", R"({"UIScale": 110})", true, true, 1.0f, 0, 1.0f, 0},
        {"a UI scale named by nothing", R"({"UIScale": "huge"})", true, true, 1.0f, 0, 1.0f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ResetOptions();
        fs::remove(OptionsPath());
        if (c.file != nullptr)
            WriteOptions(c.file);
        GameHarness game;
        const std::size_t logBefore = game.TraceLog().size(); // the cases share one trace log
        ASSERT_EQ(game.Start(), 0);
        EXPECT_EQ(vSync, c.vSyncAfter);
        EXPECT_FLOAT_EQ(sfxVolume, c.sfxAfter);
        EXPECT_EQ(colorBlindMode, c.modeAfter);
        EXPECT_FLOAT_EQ(mouseSensitivity, c.sensitivityAfter);
        EXPECT_EQ(uiScaleChoice, c.uiScaleAfter);
        const std::string log = game.TraceLog().substr(logBefore);
        EXPECT_EQ(log.find("[ERROR] Option") != std::string::npos ||
                      log.find("[ERROR] Options file") != std::string::npos,
                  c.reported);
        const std::string written = ReadWholeFile(OptionsPath());
        if (c.file != nullptr && !c.reported)
            EXPECT_EQ(written, c.file) << "a sound file is not rewritten";
        else
        {
            const Json file = Json::parse(written);
            std::vector<std::string> keys;
            for (const auto& [key, value] : file.items())
                keys.push_back(key);
            EXPECT_EQ(keys, (std::vector<std::string>{"Fullscreen", "VFX", "VolumeSFX", "VolumeMusic", "VSync",
                                                      "MouseSensitivity", "ColorblindMode", "EpilepsyMode",
                                                      "CameraFollow", "UIScale"}));
            EXPECT_EQ(file["UIScale"], c.uiScaleAfter == 0 ? Json("Auto") : Json(c.uiScaleAfter));
            EXPECT_TRUE(file["VSync"].is_boolean());
            EXPECT_TRUE(file["ColorblindMode"].is_number_integer());
            EXPECT_FLOAT_EQ(file["VolumeSFX"].get<float>(), c.sfxAfter);
        }
    }
}

// An options file that cannot be written (here a folder stands where the file goes) stops
// nothing: the save says so once in the trace with the system's reason, leaves what is there
// as it was, and the first save that can write writes the file.
TEST(OptionsFile, AFailedWriteIsReportedOnceAndTheNextSaveTriesAgain)
{
    ResetOptions();
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    fs::remove_all(OptionsPath());
    fs::create_directories(OptionsPath());
    std::ofstream(OptionsPath() + "/kept.txt") << "in the way";
    const std::size_t logBefore = game.TraceLog().size();
    const auto failures = [&]
    {
        const std::string log = game.TraceLog().substr(logBefore);
        std::size_t count = 0;
        for (std::size_t at = log.find("[ERROR] The options could not be saved"); at != std::string::npos;
             at = log.find("[ERROR] The options could not be saved", at + 1))
            ++count;
        return count;
    };

    EXPECT_FALSE(SaveOptions());
    EXPECT_FALSE(SaveOptions());
    EXPECT_EQ(failures(), 1u) << "one line for a failure that repeats";
    EXPECT_NE(game.TraceLog().find("Options.json", logBefore), std::string::npos) << "the line names the file";
    EXPECT_EQ(ReadWholeFile(OptionsPath() + "/kept.txt"), "in the way");

    fs::remove_all(OptionsPath());
    sfxVolume = 0.25f;
    EXPECT_TRUE(SaveOptions());
    EXPECT_FLOAT_EQ(Json::parse(ReadWholeFile(OptionsPath()))["VolumeSFX"].get<float>(), 0.25f);
    fs::create_directories(OptionsPath() + ".tmp/in-the-way");
    EXPECT_FALSE(SaveOptions());
    EXPECT_EQ(failures(), 2u) << "a new failure after a success is said again";
    fs::remove_all(OptionsPath() + ".tmp");
    game.Stop();
    ResetOptions();
}

namespace
{
// Starts a game with default options and the menu closed, standing in a scene where Escape opens
// it.
class PauseMenu : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetOptions();
        ASSERT_EQ(game.Start(), 0);
        // Set by hand because the scene kind decides whether Escape works: on the reward screen it
        // does nothing.
        currentSceneKind = SceneKind::Station;
        game.StepFrames(2);
    }

    // Opens the menu or closes it. The key is down for one frame, and the frames after its release
    // give the menu time to make or remove its elements.
    void Escape()
    {
        game.KeyDown(GLFW_KEY_ESCAPE);
        game.StepFrames(1);
        game.KeyUp(GLFW_KEY_ESCAPE);
        game.StepFrames(3);
    }

    // A click in the middle of the named button, by the mouse.
    void Click(const std::string& name)
    {
        // The place comes from the live button, so the click follows the layout at any window
        // size.
        const UiButton* button = Find<UiButton>(name);
        // A failed assertion leaves only this helper, not the test that called it, so later checks
        // may fail as a consequence.
        ASSERT_NE(button, nullptr) << name;
        ClickAt(static_cast<int>(button->pos.x + button->size.x / 2.0f),
                static_cast<int>(button->pos.y + button->size.y / 2.0f));
    }

    void ClickAt(int x, int y)
    {
        game.PointAt(x, y);
        game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
        // The button stays down over whole frames and is released in later ones, so the press and
        // the release are seen separately.
        game.StepFrames(2);
        game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
        game.StepFrames(2);
    }

    GameHarness game;
};
}

// The menu's pause and the tutorial arrow's pause are two requests: the menu opened during
// the arrow and closed again leaves the arrow's pause in force, the arrow ending leaves the
// game running with the menu shut, and two toggles in one frame (Escape and the gear) leave
// it shut and running. Before, each wrote the one flag, and the pause came out inverted.
TEST_F(PauseMenu, TheMenuAndTheTutorialArrowEachHoldTheirOwnPause)
{
    ASSERT_FALSE(pauseMenuOpen);
    RequestPause(PauseRequester::TutorialIntro, true);
    TogglePauseMenu();
    EXPECT_TRUE(pauseMenuOpen);
    EXPECT_TRUE(pauseRequested);
    TogglePauseMenu();
    EXPECT_FALSE(pauseMenuOpen);
    EXPECT_TRUE(pauseRequested) << "the arrow still holds the game";
    RequestPause(PauseRequester::TutorialIntro, false);
    EXPECT_FALSE(pauseRequested);
    game.StepFrames(2);
    EXPECT_FALSE(paused);

    TogglePauseMenu();
    TogglePauseMenu();
    game.StepFrames(2);
    EXPECT_FALSE(pauseMenuOpen);
    EXPECT_FALSE(paused) << "two toggles in one frame: shut and running";
    TogglePauseMenu();
    game.StepFrames(2);
    EXPECT_TRUE(pauseMenuOpen);
    EXPECT_TRUE(paused) << "and the next opens it paused";
    TogglePauseMenu();
    game.StepFrames(2);
    EXPECT_FALSE(paused);
}

TEST_F(PauseMenu, OpensAtOptionsAndItsButtonsToggleThePages)
{
    Escape();
    ASSERT_TRUE(pauseMenuOpen);
    EXPECT_TRUE(paused);
    EXPECT_EQ(pausePage, PausePage::Options);
    EXPECT_EQ(Header(), "Options");
    EXPECT_TRUE(Shown("buttonSFX"));
    EXPECT_FALSE(Shown("buttonMouseSensitivity")) << "one page at a time";
    game.KeepFrame("pause-options.png");

    Click("buttonNavOptions");
    EXPECT_EQ(pausePage, PausePage::None) << "the page's own button takes it away";
    EXPECT_EQ(Header(), "Paused");
    EXPECT_FALSE(Shown("buttonSFX"));
    EXPECT_TRUE(Shown("buttonNavResume"));

    Click("buttonNavTitle");
    EXPECT_EQ(Header(), "Return to Title Screen?");
    EXPECT_TRUE(Shown("buttonNavTitleDestructiveYes"));
    EXPECT_FALSE(Shown("buttonNavOptions")) << "the question covers the panel";
    game.KeepFrame("pause-title-question.png");
    Click("buttonNavTitleDestructiveNo");
    EXPECT_EQ(Header(), "Paused");
    EXPECT_TRUE(Shown("buttonNavOptions"));
    EXPECT_FALSE(Shown("buttonNavTitleDestructiveYes"));

    Click("buttonNavTutorial");
    Click("buttonTutorialCombat");
    EXPECT_EQ(pauseTutorialPage, 3);
    EXPECT_TRUE(Shown("infographicTutorialCombat"));
    game.KeepFrame("pause-tutorial-combat.png");
    Click("buttonNavControls");
    EXPECT_EQ(pauseTutorialPage, 0) << "leaving the tutorial page forgets its picture";
    EXPECT_TRUE(Shown("infographicControls"));

    Click("buttonNavResume");
    EXPECT_FALSE(pauseMenuOpen);
    game.StepFrames(2);
    EXPECT_EQ(EntityManager::Get().FindEntity("buttonNavResume"), nullptr) << "a closed menu leaves nothing behind";
    Escape();
    EXPECT_EQ(pausePage, PausePage::Options) << "it always opens at Options";
}

TEST_F(PauseMenu, ControlsShowTheirValues)
{
    struct Case
    {
        const char* what;
        PausePage page;
        float music;
        int mode;
        const char* control;
        const char* label; // null: the control is absent from the page
        bool selected;
    };
    const Case cases[] = {
        {"a whole volume", PausePage::Options, 1.0f, 0, "buttonMusic", "100", true},
        {"a volume just above 0 is on", PausePage::Options, 0.004f, 0, "buttonMusic", "0", true},
        {"only 0 is off", PausePage::Options, 0.0f, 0, "buttonMusic", "Off", false},
        {"without a filter there is no intensity", PausePage::Accessibility, 1.0f, 0, "buttonColorblindIntensity",
         nullptr, false},
        {"the filter's name", PausePage::Accessibility, 1.0f, 1, "buttonColorblindMode", "Protanopia", true},
        {"its intensity appears at 50", PausePage::Accessibility, 1.0f, 1, "buttonColorblindIntensity", "50", true},
    };
    Escape();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        pausePage = c.page;
        musicVolume = c.music;
        colorBlindMode = c.mode;
        game.StepFrames(2);
        const UiButton* control = Find<UiButton>(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Shown(c.control), c.label != nullptr);
        if (c.label == nullptr)
            continue;
        EXPECT_EQ(control->label, c.label);
        EXPECT_EQ(control->style.textColor, (c.selected ? PauseSelectedStyle() : PauseNormalStyle()).textColor);
    }
}

TEST_F(PauseMenu, SensitivityFromTheFileIsClampedOnceTheMenuRuns)
{
    // Above the menu's upper limit of 4, but accepted from the file.
    mouseSensitivity = 7.0f;
    game.StepFrames(2);
    EXPECT_FLOAT_EQ(mouseSensitivity, 7.0f) << "used as the file gives it while the menu is closed";
    TogglePauseMenu();
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(mouseSensitivity, 4.0f);
    // Whether the menu is open is global, so it is closed again before the test ends.
    TogglePauseMenu();
    game.StepFrames(1);
}

// Camera follow is the player's choice for every camera, not a setting of the one in use:
// it holds after a camera switch (which reads the camera's file) and across a restart.
TEST_F(PauseMenu, CameraFollowTurnsEveryCameraAndIsKept)
{
    Escape();
    Click("buttonNavAccessibility");
    ASSERT_TRUE(Shown("buttonCameraMode"));
    Click("buttonCameraMode");
    EXPECT_TRUE(cameraFollow);
    EXPECT_EQ(Find<UiButton>("buttonCameraMode")->label, "On");
    EXPECT_EQ(Json::parse(ReadWholeFile(OptionsPath()))["CameraFollow"], true);
    SetCamera("StationCam");
    ASSERT_NE(currentCamera, nullptr);
    EXPECT_TRUE(currentCamera->rotateWithShip) << "a camera switched to turns with the ship too";

    cameraFollow = false; // as at a new start, before the file is read
    CameraManager::Get().SetTurnWithShip(false);
    LoadOptions();
    EXPECT_TRUE(cameraFollow);
    for (const Camera& camera : CameraManager::Get().Cameras())
        EXPECT_TRUE(camera.rotateWithShip) << camera.name;

    Click("buttonCameraMode");
    EXPECT_FALSE(cameraFollow);
    EXPECT_FALSE(currentCamera->rotateWithShip);
    EXPECT_FLOAT_EQ(currentCamera->currentRotation, 0.0f) << "off stands the view upright";
}

// A change that cannot be written is said under the page until a write succeeds again.
TEST_F(PauseMenu, AnOptionThatCannotBeWrittenIsSaidOnScreen)
{
    Escape();
    const auto noticeShown = []
    {
        const ImGuiWindow* notice = ImGui::FindWindowByName("##OptionsUnsaved");
        return notice != nullptr && notice->Active;
    };
    EXPECT_FALSE(noticeShown());
    fs::remove_all(OptionsPath());
    fs::create_directories(OptionsPath()); // a folder where the file goes
    Click("buttonVFX");
    game.StepFrames(1);
    EXPECT_TRUE(noticeShown());
    game.KeepFrame("pause-options-unsaved.png");
    fs::remove_all(OptionsPath());
    Click("buttonVFX");
    game.StepFrames(1);
    EXPECT_FALSE(noticeShown()) << "the write went through";
    EXPECT_TRUE(fs::is_regular_file(OptionsPath()));
}

TEST_F(PauseMenu, PhotosensitiveModeTurnsTheEffectsOffAndTheFileFollows)
{
    Escape();
    Click("buttonNavAccessibility");
    ASSERT_TRUE(Shown("buttonEpilepsyMode"));
    Click("buttonEpilepsyMode");
    EXPECT_TRUE(epilepsyMode);
    EXPECT_FALSE(vfx);
    // The two options are tied in one direction: switching the mode on forces the effects off, and
    // switching it off does not bring back their earlier value.
    Click("buttonEpilepsyMode");
    EXPECT_FALSE(epilepsyMode);
    EXPECT_FALSE(vfx) << "switching it off leaves the effects off";
    // Read while the menu is still open and the game runs, so the write cannot have waited for
    // either to end.
    const Json file = Json::parse(ReadWholeFile(OptionsPath()));
    EXPECT_EQ(file["EpilepsyMode"], false);
    EXPECT_EQ(file["VFX"], false) << "a change is written at once";
    Click("buttonNavOptions");
    EXPECT_EQ(Find<UiButton>("buttonVFX")->label, "Off");
}

TEST_F(PauseMenu, AHoveredVolumeBecomesASliderTheMouseDrags)
{
    Escape();
    const UiButton* music = Find<UiButton>("buttonMusic");
    ASSERT_NE(music, nullptr);
    const int y = static_cast<int>(music->pos.y + music->size.y / 2.0f);
    game.PointAt(static_cast<int>(music->pos.x + music->size.x / 2.0f), y);
    game.StepFrames(2);
    EXPECT_TRUE(music->hidden) << "the slider takes the button's place";
    EXPECT_NE(ImGui::FindWindowByName("##SliderWindowMusic"), nullptr);
    game.KeepFrame("pause-music-slider.png");

    // Dragged to its left end: the music is off, and the file says so, written once when the
    // slider is let go rather than on every frame of the drag.
    const std::size_t logBefore = game.TraceLog().size();
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    game.StepFrames(2);
    game.PointAt(static_cast<int>(music->pos.x) - 20, y);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    game.StepFrames(2);
    EXPECT_FLOAT_EQ(musicVolume, 0.0f);
    EXPECT_FLOAT_EQ(Json::parse(ReadWholeFile(OptionsPath()))["VolumeMusic"].get<float>(), 0.0f);
    const std::string log = game.TraceLog().substr(logBefore);
    std::size_t writes = 0;
    for (std::size_t at = log.find("Saving JSON to file"); at != std::string::npos;
         at = log.find("Saving JSON to file", at + 1))
        ++writes;
    EXPECT_EQ(writes, 1u) << log;

    // Another control under the pointer brings the button back.
    const UiButton* sfx = Find<UiButton>("buttonVFX");
    game.PointAt(static_cast<int>(sfx->pos.x + sfx->size.x / 2.0f), static_cast<int>(sfx->pos.y + sfx->size.y / 2.0f));
    game.StepFrames(3);
    EXPECT_FALSE(music->hidden);
    EXPECT_EQ(music->label, "Off");
}

// The UI Scale slider takes effect once let go (resized under the pointer, it would find
// another value there): the UI is then laid out on a screen of fewer points, its faces made
// at the size they are drawn, and what is measured in points stays as it was.
TEST_F(PauseMenu, AUiScaleChosenOnItsSliderTakesEffectWhenLetGo)
{
    Escape();
    ASSERT_FLOAT_EQ(uiScale, 1.0f) << "Auto on a screen of 1080 lines";
    const Vec2f labelBefore = MeasureText("PauseMenuSubHeader", "UI Scale");
    const float faceBefore = ImGui::GetIO().Fonts->Fonts[0]->FontSize;
    const UiButton* button = Find<UiButton>("buttonUiScale");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->label, "Auto");
    const int y = static_cast<int>(button->pos.y + button->size.y / 2.0f);
    game.PointAt(static_cast<int>(button->pos.x + button->size.x / 2.0f), y);
    game.StepFrames(2);
    ASSERT_NE(ImGui::FindWindowByName("##SliderWindowUiScale"), nullptr);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    game.StepFrames(2);
    game.PointAt(static_cast<int>(button->pos.x + button->size.x) + 40, y);
    game.StepFrames(2);
    EXPECT_EQ(uiScaleChoice, 0) << "not while it is dragged";
    EXPECT_FLOAT_EQ(uiScale, 1.0f);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    game.StepFrames(3);

    EXPECT_EQ(uiScaleChoice, 200);
    EXPECT_FLOAT_EQ(uiScale, 2.0f);
    EXPECT_FLOAT_EQ(UiWidth(), 960.0f);
    EXPECT_FLOAT_EQ(UiHeight(), 540.0f);
    EXPECT_EQ(Json::parse(ReadWholeFile(OptionsPath()))["UIScale"], 200);
    EXPECT_FLOAT_EQ(ImGui::GetIO().Fonts->Fonts[0]->FontSize, 2.0f * faceBefore) << "made at the size drawn";
    const Vec2f labelAfter = MeasureText("PauseMenuSubHeader", "UI Scale");
    EXPECT_NEAR(labelAfter.x, labelBefore.x, 1.0f) << "measured in points";
    EXPECT_NEAR(labelAfter.y, labelBefore.y, 1.0f);
    const ImGuiWindow* panel = ImGui::FindWindowByName("PauseMenu");
    ASSERT_NE(panel, nullptr);
    EXPECT_LE(panel->Pos.x + panel->Size.x, UiWidth() + 1.0f) << "the panel shrank to the smaller screen";
    EXPECT_LE(panel->Pos.y + panel->Size.y, UiHeight() + 1.0f);
    EXPECT_EQ(Find<UiButton>("buttonUiScale")->label, "200%");
    game.KeepFrame("pause-ui-scale-200.png");

    // The pointer lands on a button by its place in pixels, twice its place in points.
    const UiButton* resume = Find<UiButton>("buttonNavResume");
    ASSERT_NE(resume, nullptr);
    const Vec2f at = PointToPixel({resume->pos.x + resume->size.x / 2.0f, resume->pos.y + resume->size.y / 2.0f});
    ClickAt(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_FALSE(pauseMenuOpen) << "Resume, clicked where it is drawn";
}

// From one open slider straight onto the next: the first closes, only one is ever open.
TEST_F(PauseMenu, OnlyTheLastSliderReachedIsOpen)
{
    Escape();
    const UiButton* sfx = Find<UiButton>("buttonSFX");
    const UiButton* music = Find<UiButton>("buttonMusic");
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(music, nullptr);
    const auto pointAtMiddle = [this](const UiButton* button)
    {
        game.PointAt(static_cast<int>(button->pos.x + button->size.x / 2.0f),
                     static_cast<int>(button->pos.y + button->size.y / 2.0f));
        game.StepFrames(3);
    };
    pointAtMiddle(sfx);
    ASSERT_TRUE(sfx->hidden) << "the effects slider opens";
    pointAtMiddle(music);
    EXPECT_TRUE(music->hidden) << "the music slider opens";
    EXPECT_FALSE(sfx->hidden) << "the effects slider closes as the music one opens";
    pointAtMiddle(sfx);
    EXPECT_TRUE(sfx->hidden);
    EXPECT_FALSE(music->hidden);
}

// The smaller window is too small for the whole panel: it shrinks to fit, centred, and keeps
// its layout at its own scale.
TEST_F(PauseMenu, AResizedWindowRebuildsTheMenuAtItsNewCentre)
{
    Escape();
    ASSERT_TRUE(isFullscreen);
    ToggleFullscreen(); // back to the smaller window
    const auto centred = []
    {
        const ImGuiWindow* panel = ImGui::FindWindowByName("PauseMenu");
        const UiButton* options = Find<UiButton>("buttonNavOptions");
        return panel != nullptr && options != nullptr && panel->Size.x < 1250.0f &&
               std::fabs(panel->Pos.x + panel->Size.x / 2.0f - static_cast<float>(screenWidth) / 2.0f) <= 1.0f &&
               std::fabs(panel->Pos.y + panel->Size.y / 2.0f - static_cast<float>(screenHeight) / 2.0f) <= 1.0f &&
               options->pos.x < panel->Pos.x + 100.0f && options->pos.x > panel->Pos.x;
    };
    for (int frame = 0; frame < 20 && !centred(); ++frame)
        game.StepFrames(1);
    ASSERT_TRUE(centred()) << "the panel and its buttons move to the new centre";
    const ImGuiWindow* panel = ImGui::FindWindowByName("PauseMenu");
    EXPECT_LE(panel->Size.y, static_cast<float>(screenHeight));
    const float scale = panel->Size.x / 1250.0f;
    EXPECT_NEAR(panel->Size.y, 800.0f * scale, 1.0f) << "shrunk evenly";
    const UiButton* options = Find<UiButton>("buttonNavOptions");
    EXPECT_NEAR(options->pos.x, panel->Pos.x + 15.0f * scale, 1.0f);
    EXPECT_NEAR(options->pos.y, panel->Pos.y + (100.0f + 15.0f) * scale, 1.0f);
    EXPECT_NEAR(options->size.x, 275.0f * scale, 0.01f);
    EXPECT_NEAR(options->textScale, scale, 0.002f);
}

TEST_F(PauseMenu, TheGearOpensTheMenuEvenOnTheRewardScreenWithoutUpgrades)
{
    currentSceneKind = SceneKind::Reward;
    settingsButtonEnabled = true;
    Escape();
    EXPECT_FALSE(pauseMenuOpen) << "Escape does nothing on the reward screen";
    game.PointAt(screenWidth - 35, 35);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    game.StepFrames(2);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    game.StepFrames(3);
    ASSERT_TRUE(pauseMenuOpen);
    EXPECT_TRUE(Shown("buttonNavOptions"));
    EXPECT_FALSE(Shown("buttonNavUpgrades"));
    game.KeepFrame("pause-from-gear.png");
}

// A drag that ends on the gear (a pencil stroke into the corner, say) opens nothing.
TEST_F(PauseMenu, TheGearOpensOnlyForAClickThatBeganOnIt)
{
    settingsButtonEnabled = true;
    game.PointAt(screenWidth - 300, 300);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    game.StepFrames(2);
    game.PointAt(screenWidth - 35, 35);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    game.StepFrames(3);
    EXPECT_FALSE(pauseMenuOpen);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, true);
    game.StepFrames(2);
    game.MouseButton(GLFW_MOUSE_BUTTON_LEFT, false);
    game.StepFrames(3);
    EXPECT_TRUE(pauseMenuOpen) << "a click on it still does";
}

TEST_F(PauseMenu, QuitYesEndsTheGameAndWritesTheOptions)
{
    Escape();
    // Changed directly and not by a control, so the write that follows a control's change is not
    // what brings it into the file.
    sfxVolume = 0.5f;
    Click("buttonNavQuit");
    EXPECT_EQ(Header(), "Quit to Desktop?");
    Click("buttonNavQuitDestructiveYes");
    EXPECT_FALSE(gameActive);
    game.Stop();
    EXPECT_FLOAT_EQ(Json::parse(ReadWholeFile(OptionsPath()))["VolumeSFX"].get<float>(), 0.5f);
    // The flag is global and a quit leaves it false, so it is raised again for the tests that
    // follow in this process.
    gameActive = true;
}

// A scene's own button made after the menu opened draws after the menu's elements, so it
// would cover the panel; the panel stays in front of it and keeps its clicks.
TEST_F(PauseMenu, CoversTheScenesOwnButtonsAndKeepsTheirClicks)
{
    Escape();
    ASSERT_TRUE(pauseMenuOpen);
    int clicks = 0;
    const float x = static_cast<float>(screenWidth) / 2.0f - 100.0f;
    const float y = static_cast<float>(screenHeight) / 2.0f + 260.0f; // the empty foot of the Options page
    ASSERT_NE(CreateButton(
                  "sceneButton", "Scene", [&clicks] { ++clicks; }, "NO", x, y, 200.0f, 50.0f, MenuButtonStyle()),
              nullptr);
    game.StepFrames(2);

    const auto displayed = [](const char* name)
    {
        const ImVector<ImGuiWindow*>& windows = ImGui::GetCurrentContext()->Windows; // back to front
        for (int i = 0; i < windows.Size; ++i)
            if (std::string(windows[i]->Name) == name)
                return i;
        return -1;
    };
    ASSERT_GE(displayed("sceneButton"), 0);
    EXPECT_GT(displayed("PauseMenu"), displayed("sceneButton")) << "the panel in front of the scene's button";
    EXPECT_GT(displayed("buttonNavOptions"), displayed("PauseMenu")) << "the menu's buttons in front of the panel";
    game.KeepFrame("pause-over-a-scene-button.png");

    ClickAt(static_cast<int>(x) + 100, static_cast<int>(y) + 25);
    EXPECT_EQ(clicks, 0) << "a click on the panel does not reach the button under it";

    Escape();
    ASSERT_FALSE(pauseMenuOpen);
    ClickAt(static_cast<int>(x) + 100, static_cast<int>(y) + 25);
    EXPECT_EQ(clicks, 1) << "with the menu closed the button works";
}

// The Controls page by the mouse and keys: the picture first, "Change controls" opens the list;
// a binding clicked takes the next key; a key another action has is named and moves only on
// "Move it"; Escape while waiting keeps the binding and leaves the menu open; every change is
// in Controls.json at once, and "Reset to defaults" brings back the defaults (and the picture).
TEST_F(PauseMenu, ControlsAreReboundByClickingABindingAndPressingAKey)
{
    const auto& page = SceneSystem::Get().GetScene<PauseScene>()->Controls();
    const auto clickButton = [&](const std::string& name)
    {
        const std::optional<Vec2f> at = page.ButtonCentre(name);
        ASSERT_TRUE(at.has_value()) << name << " is on the page";
        ClickAt(static_cast<int>(at->x), static_cast<int>(at->y));
    };
    const auto press = [&](int key)
    {
        game.KeyDown(key);
        game.StepFrames(2);
        game.KeyUp(key);
        game.StepFrames(2);
    };
    const auto saved = [] { return Json::parse(ReadWholeFile(SavePath(ControlsFileName))); };
    Escape();
    Click("buttonNavControls");
    EXPECT_TRUE(Shown("infographicControls")) << "the default controls are the picture";
    clickButton("Change controls");
    EXPECT_TRUE(page.ListShown());
    EXPECT_FALSE(Shown("infographicControls"));

    clickButton("Thrust/0");
    ASSERT_TRUE(page.Waiting().has_value());
    press(GLFW_KEY_I);
    EXPECT_FALSE(page.Waiting().has_value());
    EXPECT_EQ(BindingName(InputSystem::Get().bindings.Of(Action::Thrust)[0]), "I");
    EXPECT_EQ(saved()["Thrust"], Json({"I", "Up", "Left Stick Up"})) << "saved at once";
    game.KeepFrame("pause-controls-list.png");

    clickButton("Boost/0");
    press(GLFW_KEY_UP);
    EXPECT_EQ(BindingName(InputSystem::Get().bindings.Of(Action::Boost)[0]), "Space") << "Up is Thrust's: not yet";
    game.KeepFrame("pause-controls-taken.png");
    clickButton("Move it");
    EXPECT_EQ(BindingName(InputSystem::Get().bindings.Of(Action::Boost)[0]), "Up");
    EXPECT_EQ(BindingName(InputSystem::Get().bindings.Of(Action::Thrust)[1]), "") << "it left Thrust";

    clickButton("Reverse/0");
    press(GLFW_KEY_ESCAPE);
    EXPECT_EQ(BindingName(InputSystem::Get().bindings.Of(Action::Reverse)[0]), "S") << "Escape leaves it as it is";
    EXPECT_TRUE(pauseMenuOpen) << "and does not close the menu";

    clickButton("Thrust/1");
    press(GLFW_KEY_I);
    EXPECT_EQ(saved()["Thrust"], Json({"", "I", "Left Stick Up"})) << "a key the action has moves, not doubles";

    // Continue's only key cannot be cleared: the reward screen would wait for ever. The list
    // is scrolled to its end, where Continue is.
    game.PointAt(screenWidth / 2, screenHeight * 2 / 3);
    game.MouseWheel(-40);
    game.StepFrames(3);
    const std::optional<Vec2f> continueKey = page.ButtonCentre("Continue/0");
    ASSERT_TRUE(continueKey.has_value());
    ASSERT_LT(continueKey->y, static_cast<float>(screenHeight) * 0.86f) << "scrolled into view";
    game.PointAt(static_cast<int>(continueKey->x), static_cast<int>(continueKey->y));
    game.MouseButton(GLFW_MOUSE_BUTTON_RIGHT, true);
    game.StepFrames(2);
    game.MouseButton(GLFW_MOUSE_BUTTON_RIGHT, false);
    game.StepFrames(2);
    EXPECT_EQ(BindingName(InputSystem::Get().bindings.Of(Action::Continue)[0]), "Space");
    game.KeepFrame("pause-controls-needs-a-key.png");

    clickButton("Reset to defaults");
    EXPECT_EQ(saved(), ControlsJson(Bindings::Defaults()));
    clickButton("Picture");
    EXPECT_TRUE(Shown("infographicControls"));
}

// With a pad alone: Start opens the menu with the focus on its first button (it looks
// hovered), the d-pad walks the focus down the navigation column, and A on Resume closes the
// menu and lets the game run.
TEST_F(PauseMenu, APadOpensTheMenuWalksDownToResumeAndPressesIt)
{
    FakePad pad(game);
    const PadNavigation& navigation = UiSystem::Get().padNavigation;
    pad.Tap(7); // Start
    ASSERT_TRUE(pauseMenuOpen);
    EXPECT_EQ(navigation.Focused(), "buttonNavOptions");
    const std::vector<std::string> walk = {"buttonNavAccessibility", "buttonNavControls", "buttonNavTutorial",
                                           "buttonNavUpgrades", "buttonNavResume"};
    for (const std::string& next : walk)
    {
        pad.Tap(13); // down
        EXPECT_EQ(navigation.Focused(), next);
    }
    EXPECT_EQ(Find<UiButton>("buttonNavResume")->state, ButtonState::Hovered) << "the focus looks hovered";
    game.KeepFrame("pause-pad-focus.png");
    pad.Tap(0); // A
    EXPECT_FALSE(pauseMenuOpen);
    game.StepFrames(2);
    EXPECT_FALSE(paused);
}

// A pad alone changes a binding: X on the Controls page goes into the list, the UI library's
// pad navigation walks it (here to the Pad column) and A picks a binding, the next pad
// control binds it; B comes back out and the pad's focus walks the menu again.
TEST_F(PauseMenu, APadGoesIntoTheControlsListAndBindsAPadButton)
{
    FakePad pad(game);
    const pause_menu::ControlsPage& page = SceneSystem::Get().GetScene<PauseScene>()->Controls();
    const PadNavigation& navigation = UiSystem::Get().padNavigation;
    pad.Tap(7); // Start
    pad.Tap(13);
    pad.Tap(13);
    ASSERT_EQ(navigation.Focused(), "buttonNavControls");
    pad.Tap(0);
    ASSERT_EQ(pausePage, PausePage::Controls);
    pad.Tap(2); // X
    EXPECT_TRUE(page.PadInList());
    EXPECT_TRUE(navigation.Focused().empty()) << "the list has the pad, not the menu's buttons";
    for (int i = 0; i < 3; ++i)
        pad.Tap(13); // down, into the rows
    for (int i = 0; i < 4; ++i)
        pad.Tap(12); // right, to the Pad column
    pad.Tap(0);
    ASSERT_TRUE(page.Waiting().has_value()) << "A picked a binding";
    const pause_menu::ControlsPage::Slot slot = *page.Waiting();
    EXPECT_EQ(slot.slot, Bindings::PadSlot);
    game.KeepFrame("pause-controls-pad.png");
    pad.Tap(9); // the left stick's button, which nothing has
    EXPECT_FALSE(page.Waiting().has_value());
    EXPECT_EQ(BindingName(InputSystem::Get().bindings.Of(slot.action)[slot.slot]), "Pad Left Stick");
    pad.Tap(1); // B
    EXPECT_FALSE(page.PadInList());
    EXPECT_FALSE(navigation.Focused().empty()) << "the menu's buttons have the pad again";
    InputSystem::Get().bindings = Bindings::Defaults();
}
