#pragma once

#include "audio/Sound.h"
#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/Vec2.h"
#include "game/ships/DefaultSound.h"

#include <cstdint>

struct TurretDefinition;

// Flies and builds the player's ship, and holds the player's purse and level, so that
// saving the ship saves them too.
class PlayerShipController : public ComponentBase<PlayerShipController>
{
public:
    std::int32_t currentLevel = 1;
    float money = 20.0f;

    // Build tools: cells with |x| or |y| above buildRadius are never built on.
    std::int32_t buildRadius = 50;
    Vec2f selectionStartWorld; // rectangle drag corners
    Vec2f selectionEndWorld;
    Vec2f selectionStartScreen;
    Vec2f selectionEndScreen;
    Vec2i moveStartCell; // where a move drag began
    Vec2i moveOffset;    // of a move or paste
    Vec2i lastSoundCell; // the last cell that played a build or erase sound
    bool canCopy = false;

    bool controlsEnabled = true; // off while a scene takes control away

    Sound buildTileSound = DefaultSound("Audio/SFX/Build_Sound_1.mp3", "SfxGroup", 1.0f);
    Sound eraseTileSound = DefaultSound("Audio/SFX/Tile_Delete_1.mp3", "SfxGroup", 1.0f);
    Sound denySound = DefaultSound("Audio/Notifications/UI_Deny.mp3", "NotificationsGroup", 1.0f);
    Sound hoverSound = DefaultSound("Audio/Notifications/UI_Hover.mp3", "NotificationsGroup", 1.0f);

    TurretDefinition* selectedTurret = nullptr; // the definition last bought; quick mount repeats it

    void Release();

    // Ends any selection or drag of the build tools and empties their undo history.
    void Init(Entity& owner) override;
    // Reads the keyboard and mouse: thrust, turning and boost, then the build tools and
    // turret aiming.
    void Update(Entity& owner, float dt) override;
};

// {"money", "buildTileSound", "eraseTileSound", "currentLevel"}.
void to_json(Json& j, const PlayerShipController& controller);
void from_json(const Json& j, PlayerShipController& controller);
