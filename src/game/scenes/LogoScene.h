#pragma once

#include "ecs/Entity.h"
#include "engine/scene/IScene.h"

#include <memory>

// The studio's logo and the audio library's card, shown at start-up before the main menu.
// Any key or a left click skips them.
class LogoScene : public IScene
{
public:
    void Init() override;
    void Update(float dt) override;
    void Draw() override;
    void Exit() override;

private:
    enum class Stage
    {
        Maker,   // the studio's logo shows, then fades
        CardIn,  // the audio card fades in
        CardOut, // the audio card fades out
        Done,
    };

    // The images belong to the scene, not to the entity manager.
    std::unique_ptr<Entity> makerLogo;
    std::unique_ptr<Entity> copyright;
    std::unique_ptr<Entity> audioCard;
    Stage stage = Stage::Maker;
    bool firstFrame = true;
};
