/*
 * Runs an entity's lifecycle hooks by walking its component list and dispatching each slot through
 * AsComponent, so list order is call order. Load and Init tolerate a list that grows under them,
 * while Update fixes its length at the start and consults a compile-time table to skip types
 * without an update. Draw first tests the entity's transform against the camera view.
 */
#include "ecs/Entity.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

namespace
{
// Whether a type's Update does anything. A type that does not override it keeps
// Component's, and the entity's walk passes over it without a call: most of a shot's
// components (its transform, its collider) have no update of their own.
template <typename T>
constexpr bool Updates = !std::is_same_v<decltype(&T::Update), void (Component::*)(Entity&, float)>;

template <std::size_t... I>
constexpr std::array<bool, ComponentTypeCount> UpdatesByIndex(std::index_sequence<I...>)
{
    return {Updates<ComponentType<I>>...};
}
constexpr std::array<bool, ComponentTypeCount> Updating =
    UpdatesByIndex(std::make_index_sequence<ComponentTypeCount>{});
}

void Entity::Load()
{
    // By index, not iterator: an append may move the list, and the index still names the right
    // slot.
    for (std::size_t i = 0; i < components.size(); ++i)
        AsComponent(components[i]).Load(*this);
}

void Entity::Init()
{
    for (std::size_t i = 0; i < components.size(); ++i)
        AsComponent(components[i]).Init(*this);
}

void Entity::Update(float dt)
{
    if (pause)
        return;
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Updating[components[i].index()])
            AsComponent(components[i]).Update(*this, dt);
}

// Compares squared distances, which saves a square root. The radius is half the longer screen side
// times the zoom: 1920 x 1080 at zoom 1 gives 960, so a position 960 away is drawn and one 961
// away is not. Only the position counts, not the entity's size.
bool Entity::InView(Vec2f position, bool exempt, Vec2f cameraPosition, float cameraZoom, int width, int height)
{
    const float r = static_cast<float>(std::max(width, height)) * cameraZoom * 0.5f;
    const float distanceSquared = (position - cameraPosition).LengthSquared();
    return r * r >= distanceSquared || exempt;
}

void Entity::Draw(const EntityView* view)
{
    // An entity without a transform has no position to test and is drawn whatever the view.
    if (const Transform* transform = GetComponent<Transform>(); transform != nullptr && view != nullptr)
        if (!InView(transform->position, alwaysRender, view->position, view->zoom, view->width, view->height))
            return;
    for (ComponentVariant& c : components)
        AsComponent(c).Draw(*this);
}

void Entity::Exit()
{
    for (ComponentVariant& c : components)
        AsComponent(c).Exit(*this);
}

void Entity::Release()
{
    for (ComponentVariant& c : components)
        std::visit(
            [](auto& slot)
            {
                // Unboxed first, so the test below asks the component and not its Boxed wrapper,
                // which has no Release.
                auto& component = Unbox(slot);
                if constexpr (requires { component.Release(); })
                    component.Release();
            },
            c);
}

Entity::Entity() = default;
Entity::Entity(const Entity& other) = default;
Entity::Entity(Entity&& other) noexcept = default;
Entity& Entity::operator=(const Entity& other) = default;
Entity& Entity::operator=(Entity&& other) noexcept = default;
Entity::~Entity() = default;

ComponentVariant& Entity::Append(ComponentVariant&& component)
{
    return components.emplace_back(std::move(component));
}
