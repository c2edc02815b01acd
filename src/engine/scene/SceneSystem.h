#pragma once

#include "engine/ISystem.h"
#include "engine/TypeName.h"
#include "engine/scene/IScene.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

// Owns every scene in one ordered list: the order of Update and Draw each frame. Only
// active scenes run. The entry point registers the first scenes; there is no Init.
class SceneSystem : public ISystem
{
public:
    struct Entry
    {
        std::type_index type;
        std::unique_ptr<IScene> scene;
    };

    static SceneSystem& Get();

    // Activation, when asked for, runs before the append, so scenes that an Init adds
    // land in the list ahead of the scene that added them.
    template <typename T>
    T& AddScene(bool activate)
    {
        auto scene = std::make_unique<T>();
        scene->name = TypeName<T>();
        T& added = *scene;
        AddScene(std::type_index(typeid(T)), std::move(scene), activate);
        return added;
    }

    // Every scene type is registered exactly once; null only for a type never added.
    template <typename T>
    T* GetScene() const
    {
        for (const Entry& entry : scenes)
            if (entry.type == std::type_index(typeid(T)))
                return static_cast<T*>(entry.scene.get());
        return nullptr;
    }

    void Activate(IScene& scene);
    void Deactivate(IScene& scene);

    // Leaves every other active switchable scene (its Exit runs first) and enters the
    // target unless it already runs; then runs onSwitched (the game clears its particles
    // there, so nothing of the old scene survives). Takes effect at once, inside the
    // caller's Update.
    void SwitchScene(IScene& target);
    // A scene a switch may leave: the game's own screens, in the order they are marked.
    void MarkSwitchable(IScene& scene) { switchable.push_back(&scene); }
    const std::vector<IScene*>& SwitchableScenes() const { return switchable; }
    template <typename T>
    void SwitchScene()
    {
        SwitchScene(*GetScene<T>());
    }

    void Update(float dt) override;
    void Draw() override;
    // Exits the active scenes and destroys all of them, front to back.
    void Exit() override;

    const std::vector<Entry>& Scenes() const { return scenes; }

    std::function<void()> onSwitched; // after every switch

private:
    SceneSystem() = default;
    void AddScene(std::type_index type, std::unique_ptr<IScene> scene, bool activate);

    std::vector<Entry> scenes;
    std::vector<IScene*> switchable;
};

template <typename T>
void SwitchScene()
{
    SceneSystem::Get().SwitchScene<T>();
}
