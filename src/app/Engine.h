#pragma once

#include "engine/ISystem.h"
#include "engine/TypeName.h"

#include <functional>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

// Owns the ordered list of engine systems (non-owning pointers to singletons) and runs
// their hooks in that order. Constructing it loads the configuration files and
// initialises every system.
class Engine
{
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    template <typename T>
    void AddSystem(T& system)
    {
        AddSystem(system, std::type_index(typeid(T)), TypeName<T>());
    }

    // Every system's update in order, then afterUpdate: the game's HUD, drawn once the
    // frame's state is settled.
    void Update(float dt);
    void Draw();
    void ExitAll();

    const std::vector<std::pair<std::type_index, ISystem*>>& Systems() const { return systems; }

    std::function<void()> afterUpdate;

private:
    void AddSystem(ISystem& system, std::type_index type, std::string_view name);

    std::vector<std::pair<std::type_index, ISystem*>> systems;
    std::vector<std::string_view> names;
    bool exited = false;
};
