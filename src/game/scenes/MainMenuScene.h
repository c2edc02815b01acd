#pragma once

#include "engine/scene/IScene.h"

// The title screen over a moving sky: New Game, Continue and Credits.
class MainMenuScene : public IScene
{
public:
    void Init() override;
    void Update(float dt) override;
    void Exit() override;

    // The title image for a window of that width: the large one from 1800 pixels on.
    static const char* TitleImage(int width);

private:
    void BuildUi();
    // Keeps the buttons and pictures where they belong when the window changes size.
    void Arrange();

    float lastWidth = -1.0f; // the UI screen it was laid out for, in points
    float lastHeight = -1.0f;
};
