#pragma once

#include "engine/ISystem.h"

// The tutorial run's on-screen instructions.
class TutorialTextSystem : public ISystem
{
public:
    static TutorialTextSystem& Get();

private:
    TutorialTextSystem() = default;
};
