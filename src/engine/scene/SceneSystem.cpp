/*
 * Runs the scenes from one owning list, whose order is that of updating, drawing and teardown.
 * Activation and deactivation pair each scene's Init and Exit with its active flag, and a switch
 * uses both to leave the other switchable scenes before entering the target. The switchable list
 * only borrows pointers to scenes the main list owns.
 */
#include "engine/scene/SceneSystem.h"

#include "engine/Trace.h"

#include <cstdio>

SceneSystem& SceneSystem::Get()
{
    static SceneSystem instance;
    return instance;
}

void SceneSystem::AddScene(std::type_index type, std::unique_ptr<IScene> scene, bool activate)
{
    TraceFormat("  [Scene] Added Scene - {}", scene->name);
    if (activate)
        Activate(*scene);
    scenes.push_back({type, std::move(scene)});
}

void SceneSystem::Activate(IScene& scene)
{
    TraceFormat("  [Scene] Activating - {}", scene.name);
    // The flag is set only after Init returns, so during its own Init a scene still counts as
    // inactive.
    scene.Init();
    scene.active = true;
    TraceFormat("  [Scene] Activated - {}", scene.name);
}

void SceneSystem::Deactivate(IScene& scene)
{
    TraceFormat("  [Scene] Deactivating - {}", scene.name);
    scene.Exit();
    scene.active = false;
    TraceFormat("  [Scene] Deactivated - {}", scene.name);
}

void SceneSystem::SwitchScene(IScene& target)
{
    for (IScene* scene : switchable)
        if (scene != &target && scene->active)
            Deactivate(*scene);
    if (!target.active)
        Activate(target);
    std::printf("Switching to scene %.*s\n", static_cast<int>(target.name.size()), target.name.data());
    std::fflush(stdout);
    if (onSwitched)
        onSwitched();
}

void SceneSystem::Update(float dt)
{
    // The flag is read as the walk reaches each scene: after a switch inside an Update, a target
    // later in the list runs this same frame, an earlier one from the next.
    for (Entry& entry : scenes)
        if (entry.scene->active)
            entry.scene->Update(dt);
}

void SceneSystem::Draw()
{
    for (Entry& entry : scenes)
        if (entry.scene->active)
            entry.scene->Draw();
}

void SceneSystem::Exit()
{
    while (!scenes.empty())
    {
        // The front is looked up afresh each round, and a scene leaves the list only after its
        // Exit, which can still find the later scenes.
        IScene& scene = *scenes.front().scene;
        if (scene.active)
        {
            TraceFormat("  [Scene] Exiting - {}", scene.name);
            scene.Exit();
        }
        scenes.erase(scenes.begin());
    }
    // The scenes a switch may leave went with them.
    switchable.clear();
}
