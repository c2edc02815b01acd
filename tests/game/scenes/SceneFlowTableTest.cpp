/*
 * Runs a table of current scene and requested next scene through FlowDestination and compares the
 * result with the destination in the table. It calls the function directly, with no game started.
 */
#include "game/scenes/SceneFlow.h"

#include <gtest/gtest.h>

#include <optional>

TEST(SceneFlowTable, EachSceneGoesWhereItsNextSceneSays)
{
    struct Case
    {
        // next is a plain int, so that -1, which is none of the scene kinds used here, can be
        // requested too. An empty reached means that the current scene has no way to the one
        // requested.
        SceneKind current;
        int next;
        std::optional<SceneKind> reached;
    };
    using K = SceneKind;
    const auto n = [](K kind) { return static_cast<int>(kind); };
    // A request is not always taken literally: from Station a request for Credits leads to
    // LevelSelect, and from MainMenu both -1 and MainMenu itself lead to Station.
    const Case cases[] = {
        {K::MainMenu, n(K::Transport), K::Transport},
        {K::MainMenu, n(K::Credits), K::Credits},
        {K::MainMenu, n(K::Station), K::Station},
        {K::MainMenu, n(K::MainMenu), K::Station},
        {K::MainMenu, -1, K::Station},
        {K::Station, n(K::LevelSelect), K::LevelSelect},
        {K::Station, n(K::Credits), K::LevelSelect},
        {K::LevelSelect, n(K::Station), K::Station},
        {K::LevelSelect, n(K::Transport), std::nullopt},
        {K::Transport, n(K::Station), K::Station},
        {K::Transport, n(K::Reward), K::Reward},
        {K::Transport, n(K::MainMenu), K::MainMenu},
        {K::Transport, n(K::Credits), std::nullopt},
        {K::Reward, n(K::Victory), K::Victory},
        {K::Reward, n(K::Station), K::Station},
        {K::Reward, -1, K::Station},
        {K::Credits, n(K::Station), K::MainMenu},
        {K::Victory, n(K::MainMenu), K::MainMenu},
        {K::Victory, n(K::Station), K::Station},
        {K::Victory, n(K::Credits), K::Credits},
        {K::Victory, n(K::Reward), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlowDestination(c.current, c.next), c.reached)
            << SceneKindName(c.current) << " with nextScene " << c.next;
}
