#pragma once

#include "engine/scene/IScene.h"

// Four pages of credits, turned with any key or a left click, then back to the main menu.
class CreditsScene : public IScene
{
public:
    void Init() override;
    void Update(float dt) override;
    void Exit() override;

    int Page() const { return page; }

private:
    void BuildUi();
    // The next page, once the page change under way has finished.
    void TurnPage();

    int page = 1;
    bool turning = false;  // a page is fading out or the next one in
    bool comingIn = false; // the next page's fade has started
    float blink = 0.0f;    // the prompt's blink, 0 to 1
};
