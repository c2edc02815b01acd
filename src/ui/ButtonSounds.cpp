/*
 * Fills the shared button sounds once. The hover sound stands for all three: when its data is set,
 * later calls return early, so it must be loaded here too.
 */
#include "ui/ButtonSounds.h"

#include "audio/AudioLibrary.h"
#include "engine/Trace.h"

ButtonSounds buttonSounds;

void InitButtonSounds()
{
    if (buttonSounds.hover.data != nullptr)
        return;
    Trace("Initializing Button Sounds");
    const auto load = [](const char* path) { return LoadSound(path, "NotificationsGroup", false, false, 1.0f); };
    buttonSounds.hover.data = load("Audio/Notifications/UI_Hover.mp3");
    buttonSounds.accept.data = load("Audio/Notifications/UI_Accept.mp3");
    buttonSounds.deny.data = load("Audio/Notifications/UI_Deny.mp3");
}
