#pragma once

#include "engine/ISystem.h"

#include <string>

// Draws the game's own mouse cursor (the window hides the system one) and the build HUD.
class UiSystem : public ISystem
{
public:
    static UiSystem& Get();

    void Init() override;
    void Update(float dt) override;
    void Draw() override;

    const std::string& CursorPath() const { return cursorPath; }

private:
    UiSystem() = default;

    std::string cursorPath;
};
