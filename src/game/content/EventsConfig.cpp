/*
 * Defines the global timelines and the money setting, and binds each to its key in the events
 * file.
 */
#include "game/content/EventsConfig.h"

int levelIncreaseForMoney = 100000;

Timeline shipGroups;

Timeline eventGroups{
    false, {TimelineTimer::State::Stop, 0.0f, 0.0f}, {TimelineTimer::State::Stop, 100000.0f, 100000.0f}, {}};

ConfigTable EventsConfig()
{
    return {"Configs/Events.json",
            {BindConfig("LevelIncreaseForMoney", levelIncreaseForMoney), BindConfig("Ship Groups", shipGroups),
             BindConfig("Event Groups", eventGroups)}};
}
