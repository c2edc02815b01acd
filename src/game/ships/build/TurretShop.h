#pragma once

#include "engine/Vec2.h"

#include <string_view>

struct BuildTarget;

// What the turret tooltip says of a turret, by its name.
struct TurretInfo
{
    std::string_view name;
    std::string_view icon;           // "ERROR" when unknown
    std::string_view projectileIcon; // empty when the turret has none of its own
    float damage = 0.0f;
    float speed = 0.0f;
    float range = 0.0f;
    std::string_view text;
};
// The tooltip's entry for a turret name; the "ERROR" entry for a name it does not know.
const TurretInfo& TurretInfoFor(std::string_view name);
// The tooltip window "INFORMATION" of a turret, for the item under the mouse.
void DrawTurretTooltip(std::string_view name);

// The popup shop on an attachment port. Open marks the port and opens the popup; Draw runs
// it every frame while it is open. A bought turret becomes the controller's selectedTurret.
class TurretShop
{
public:
    static constexpr const char* PopupName = "ShowTurretsPopup";

    // Opens at the frame's pointer (the mouse's, or the pad's cell cursor), in the UI's
    // points. freeList: the developer list of every turret, mounted free.
    void Open(Vec2i port, bool freeList, Vec2f at);
    void Draw(BuildTarget& target);

private:
    Vec2i port;
    bool freeList = false;
    Vec2f openAt;
    Vec2f shownSize; // the open shop's, from its last frame
};
