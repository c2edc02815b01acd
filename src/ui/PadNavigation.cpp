/*
 * Moves a single focus among the game's buttons for a pad. An update clears the old focus marks,
 * gathers the buttons that can take the focus, finds the last focused one by its entity's name,
 * steps from it if the pad asks for a step, and marks the button it ends on. The name is the only
 * thing carried from one update to the next.
 */
#include "ui/PadNavigation.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/GameFlow.h"
#include "engine/input/PadStep.h"
#include "ui/UiButton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace
{
struct Candidate
{
    Entity* entity;
    UiButton* button;
    Vec2f centre;
};

// The nearest candidate that way: straight ahead counts more than off to the side.
const Candidate* Nearest(const std::vector<Candidate>& candidates, const Candidate& from, Vec2f way)
{
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates)
    {
        const Vec2f d = c.centre - from.centre;
        const float ahead = d.x * way.x + d.y * way.y;
        // A button must lie more than one pixel ahead to count, so one level with the start or
        // behind it is never a step that way.
        if (c.entity == from.entity || ahead <= 1.0f)
            continue;
        const float aside = std::fabs(d.x * way.y - d.y * way.x);
        // Moving right, a button 100 ahead and 60 aside scores 100 + 2 * 60 = 220 and loses to one
        // 200 straight ahead.
        const float score = ahead + 2.0f * aside;
        if (score < bestScore)
        {
            bestScore = score;
            best = &c;
        }
    }
    return best;
}
}

void PadNavigation::Update(const InputFrame& input, const std::vector<std::string>& front)
{
    std::vector<Candidate> candidates;
    EntityManager::Get().ForEachEntity(
        [&](Entity& entity)
        {
            UiButton* button = entity.GetComponent<UiButton>();
            if (button == nullptr)
                return;
            // Cleared before the checks below, so a button that has since been hidden or blocked
            // does not keep its mark.
            button->padFocus = false;
            if (button->hidden || entity.isDestroyed || uiButtonsBlocked)
                return;
            if (!front.empty() && std::find(front.begin(), front.end(), entity.name) == front.end())
                return;
            const Vec2f at = AnchorPoint(*button);
            candidates.push_back({&entity, button, {at.x + button->size.x / 2.0f, at.y + button->size.y / 2.0f}});
        });
    if (!input.padInUse || candidates.empty() || menuDrivesPad || (sceneDrivesPad && front.empty()))
    {
        focused.clear();
        return;
    }
    // A focused button that is gone, hidden or behind a menu is not among the candidates, and the
    // focus starts over.
    auto current = std::find_if(candidates.begin(), candidates.end(),
                                [this](const Candidate& c) { return c.entity->name == focused; });
    if (current == candidates.end())
    {
        // The first button in reading order.
        current = std::min_element(candidates.begin(), candidates.end(),
                                   [](const Candidate& a, const Candidate& b)
                                   {
                                       // Centres within one pixel in height count as one row,
                                       // where the leftmost comes first.
                                       if (std::fabs(a.centre.y - b.centre.y) > 1.0f)
                                           return a.centre.y < b.centre.y;
                                       return a.centre.x < b.centre.x;
                                   });
    }
    const Candidate* chosen = &*current;
    if (const Vec2i step = PadStep(input); step.x != 0 || step.y != 0)
        if (const Candidate* next =
                Nearest(candidates, *chosen, {static_cast<float>(step.x), static_cast<float>(step.y)}))
            chosen = next;
    focused = chosen->entity->name;
    chosen->button->padFocus = true;
    // A acts on the button reached in this same update. The call comes last, when the focus is
    // stored and the candidates are no longer read.
    if (input.PadPressed(pad::A) && chosen->button->onClick)
        chosen->button->onClick();
}
