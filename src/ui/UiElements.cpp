/*
 * Creates images, buttons and floating texts as entities that each hold one element. A creator
 * first looks its name up in the entity manager and gives up if it is taken, then fills a local
 * component and passes it to a shared template. The template places the component, copies it into
 * a new entity, initialises it there and moves the entity into the manager. The manager then owns
 * the entity, so the returned pointer is only borrowed.
 */
#include "ui/UiElements.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Trace.h"
#include "graphics/Fonts.h"
#include "ui/UiAnchor.h"
#include "ui/UiButton.h"
#include "ui/UiFloatingText.h"
#include "ui/UiImage.h"

#include <cmath>
#include <memory>

namespace
{
// Places the element, makes its entity, starts it and hands it to the entity manager.
template <typename Element>
Entity* Make(const std::string& name, Element element, const std::string& anchor, Vec2f at, Vec2f size,
             const char* what)
{
    element.anchor = AnchorFromName(anchor);
    element.pos = element.initialPos = at;
    element.size = element.initialSize = size;
    element.imguiName = name;
    auto entity = std::make_unique<Entity>();
    entity->name = name;
    // Init runs on the component stored in the entity, not on the local element, so whatever it
    // sets up belongs to the instance that stays.
    Element& added = entity->AddComponent(element);
    added.Init(*entity);
    // Used only for the trace line: without an anchor the offset is already the position.
    const Vec2f corner = element.anchor == NoAnchor ? at : AnchorPoint(added);
    Trace("     [UI] %s - %s [ x %f, y %f, w %f, h %f ]", what, name.c_str(), corner.x, corner.y, size.x, size.y);
    return EntityManager::Get().AddEntity(std::move(entity));
}
}

Entity* CreateImage(const std::string& name, const std::string& imagePath, const std::string& anchor, float x, float y,
                    float width, float height)
{
    if (EntityManager::Get().FindEntity(name) != nullptr)
        return nullptr;
    UiImage image;
    image.imageFilepath = imagePath;
    return Make(name, image, anchor, {x, y}, {width, height}, "SUCCESS - Image Created");
}

Entity* CreateButton(const std::string& name, const std::string& label, std::function<void()> onClick,
                     const std::string& anchor, float x, float y, float width, float height, const ButtonStyle& style)
{
    if (EntityManager::Get().FindEntity(name) != nullptr)
        return nullptr;
    UiButton button;
    button.label = label;
    button.onClick = std::move(onClick);
    button.style = style;
    return Make(name, button, anchor, {x, y}, {width, height}, "SUCCESS - Button Created");
}

Entity* CreateFloatingText(const std::string& name, const std::string& text, const std::string& anchor, float x,
                           float y, bool centred, const Color& textColor, const std::string& font)
{
    if (EntityManager::Get().FindEntity(name) != nullptr)
        return nullptr;
    UiFloatingText floating;
    floating.label = text;
    floating.centred = centred;
    floating.textColor = textColor;
    floating.font = font;
    const Vec2f measured = MeasureText(font, text);
    // A text measuring 120.4 by 28 gets a size of 921 by 228. Centred text is centred in the
    // window built from this size, so changing the extra width also moves it.
    const Vec2f size{std::ceil(measured.x) + 800.0f, measured.y + 200.0f};
    return Make(name, floating, anchor, {x, y}, size, "FloatingText Created");
}
