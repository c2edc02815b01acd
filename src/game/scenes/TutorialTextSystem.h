#pragma once

#include "engine/ISystem.h"

#include <string>

// A one-line instruction at the bottom of the screen that Space dismisses; it can hold the
// game while it is shown.
class TutorialTextSystem : public ISystem
{
public:
    static TutorialTextSystem& Get();

    // Space (outside the developer window) dismisses the line and ends its pause.
    void Update(float dt) override;
    void Draw() override;

    std::string text;
    bool show = false;
    bool pauseWhileShown = false;

private:
    TutorialTextSystem() = default;
};
