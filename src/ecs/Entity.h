#pragma once

#include "ecs/ComponentVariant.h"
#include "engine/Vec2.h"

#include <string>
#include <vector>

// What the camera sees, for leaving out entities beyond it: where it looks, its zoom and the
// screen's size in pixels.
struct EntityView
{
    Vec2f position;
    float zoom = 1.0f;
    int width = 0;
    int height = 0;
};

// A game object: a named, ordered bag of components held by value. It has no behaviour of
// its own and forwards the lifecycle hooks to its components in list order.
class Entity
{
public:
    std::vector<ComponentVariant> components;
    bool pause = false; // still drawn, never updated
    std::string name;
    float zLevel = 0.0f;       // managed entities draw in ascending zLevel
    float updateLevel = 0.0f;  // and update in ascending updateLevel
    bool alwaysRender = false; // exempt from view culling
    bool isDestroyed = false;

    Entity();
    // Out of line: copying or destroying the component list touches all 34 component types,
    // and compiling that into every file that holds an entity doubles the build.
    Entity(const Entity& other);
    Entity(Entity&& other) noexcept;
    Entity& operator=(const Entity& other);
    Entity& operator=(Entity&& other) noexcept;
    ~Entity();
    // Reads an entity file; an empty name becomes the file's stem. Calls no hooks.
    explicit Entity(const std::string& path);

    // The first component of type T, or null.
    template <typename T>
    T* GetComponent()
    {
        for (ComponentVariant& c : components)
            if (c.index() == ComponentIndex<T>)
                return &ComponentAt<ComponentIndex<T>>(c);
        return nullptr;
    }
    template <typename T>
    const T* GetComponent() const
    {
        return const_cast<Entity*>(this)->GetComponent<T>();
    }

    // Appends a copy. The reference returned lasts until the list next grows.
    template <typename T>
    T& AddComponent(const T& component)
    {
        return ComponentAt<ComponentIndex<T>>(
            Append(ComponentVariant(std::in_place_index<ComponentIndex<T>>, component)));
    }
    // Appends a component held in a variant; the reference lasts until the list next grows.
    ComponentVariant& Append(ComponentVariant&& component);

    // Load and Init re-read the list size each step, so a component appended by a hook
    // (a missing companion) gets its own hook in the same walk.
    void Load();
    void Init();
    // Walks only the components present when it starts; hooks must not add or remove
    // components of their own entity here.
    void Update(float dt);
    // Skipped when a view is given and the entity's transform is out of it.
    void Draw(const EntityView* view = nullptr);
    void Exit();
    // The entity is about to be deleted: components release what would outlive them (sound
    // channels that never end by themselves, pending timers).
    void Release();

    // Whether an entity at this position, with this exemption, is drawn for a camera.
    static bool InView(Vec2f position, bool alwaysRender, Vec2f cameraPosition, float cameraZoom, int width,
                       int height);
};
