#pragma once

#include <memory>

class Entity;

// The base of the 34 component types. Components are plain data plus these hooks, all of
// which do nothing unless a type overrides them.
class Component
{
public:
    virtual ~Component() = default;

    virtual std::unique_ptr<Component> Clone() const = 0;
    // Once after the component was read from JSON; loads shared resources and adds
    // missing companion components to the owner.
    virtual void Load(Entity& owner) { (void)owner; }
    // Once for each live entity after it was made or loaded.
    virtual void Init(Entity& owner) { (void)owner; }
    virtual void Update(Entity& owner, float dt) { (void)owner, (void)dt; }
    virtual void Draw(Entity& owner) { (void)owner; }
    // At shut-down, for managed entities.
    virtual void Exit(Entity& owner) { (void)owner; }
};

// Gives a component type its ordinary Clone: a heap copy of itself.
template <typename Derived, typename Base = Component>
class ComponentBase : public Base
{
public:
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};
