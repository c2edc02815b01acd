#pragma once

#include <string_view>

// One screen or phase of the game, or an always-running service. Scenes live for the
// whole run; activation runs Init and deactivation runs Exit, so a scene keeps its member
// values between visits and resets what it needs in Init.
class IScene
{
public:
    virtual ~IScene() = default;
    virtual void Init() {}
    virtual void Update(float dt) { (void)dt; }
    // Inside the world render pass.
    virtual void Draw() {}
    virtual void Exit() {}

    bool active = false;
    // The class name, as the trace lines print it; set when the scene is added.
    std::string_view name;
};
