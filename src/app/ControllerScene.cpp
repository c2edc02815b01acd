/*
 * Adds the game's scenes to the scene system, then turns the pause and full-screen actions, and
 * the minimising of the window, into toggles. The scene list lives in SceneSystem, and this class
 * holds no state of its own. Init installs a callback on the graphics system, and Exit takes it
 * back.
 */
#include "app/ControllerScene.h"

#include "engine/FrameState.h"
#include "engine/GameFlow.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneSystem.h"
#include "game/scenes/CreditsScene.h"
#include "game/scenes/LevelSelectScene.h"
#include "game/scenes/LogoScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/PauseScene.h"
#include "game/scenes/RewardScene.h"
#include "game/scenes/SandboxScene.h"
#include "game/scenes/ShipEditorScene.h"
#include "game/scenes/StationScene.h"
#include "game/scenes/TransportScene.h"
#include "game/scenes/TurretEditorScene.h"
#include "game/scenes/UiTestScene.h"
#include "game/scenes/VictoryScene.h"
#include "graphics/GraphicsSystem.h"

// AddScene's result goes straight to MarkSwitchable; a scene added directly through SceneSystem
// does not get that mark here.
template <typename T>
void ControllerScene::AddGameScene(bool activate)
{
    SceneSystem& scenes = SceneSystem::Get();
    scenes.MarkSwitchable(scenes.AddScene<T>(activate));
}

void ControllerScene::Init()
{
    // A minimised game pauses as the pause key would, unless the menu is already open;
    // restoring the window leaves it paused.
    GraphicsSystem::Get().onMinimised = []
    {
        if (!pauseMenuOpen)
            TogglePauseMenu();
    };
    // Only the logo scene is added active. The order of these calls is the order in which
    // SwitchableScenes lists them.
    AddGameScene<LogoScene>(true);
    AddGameScene<MainMenuScene>(false);
    AddGameScene<StationScene>(false);
    AddGameScene<LevelSelectScene>(false);
    AddGameScene<TransportScene>(false);
    AddGameScene<RewardScene>(false);
    AddGameScene<CreditsScene>(false);
    AddGameScene<VictoryScene>(false);
    AddGameScene<TurretEditorScene>(false);
    AddGameScene<ShipEditorScene>(false);
    AddGameScene<UiTestScene>(false);
    AddGameScene<SandboxScene>(false);
}

void ControllerScene::Update(float)
{
    const InputFrame& input = InputSystem::Get().Frame();
    // Keys typed into a focused developer window must not also pause the game or change the screen
    // mode.
    if (input.devWindowFocused)
        return;
    // The reward, credits and victory screens have no pause menu.
    const bool pausable = currentSceneKind != SceneKind::Reward && currentSceneKind != SceneKind::Credits &&
                          currentSceneKind != SceneKind::Victory;
    if (input.Released(Action::Pause) && pausable)
        TogglePauseMenu();
    // Not tied to pausable, so full screen can still be toggled on the reward, credits and victory
    // screens.
    if (input.Repeated(Action::FullScreen))
        ToggleFullscreen();
}

void ControllerScene::Exit()
{
    GraphicsSystem::Get().onMinimised = nullptr;
}

const std::vector<IScene*>& ControllerScene::SwitchableScenes() const
{
    return SceneSystem::Get().SwitchableScenes();
}
