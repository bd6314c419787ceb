// A routine of the field runs over a bare game state and the services handed
// to it in a context, with no dialog: the loss it cannot start itself is the
// call handed down, made at the point of the step where the line is crossed.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "field/ObjectPool.h"
#include "game/GameContext.h"
#include "platform/Timers.h"

TEST(GameContextBare, TheLossLineCallsTheHandedDownLossOnce)
{
    const struct {
        float x;        // left edge before the step; the creature walks 0.15 to the left
        bool crosses;
    } cases[] = {
        {0.1f, true},
        {0.2f, false},
        {0.15f, false},  // lands on 0 exactly: still in play
    };
    for (const auto& c : cases) {
        GameState state;
        CTesmarctrl1 draw;
        std::unique_ptr<MusicManager> music;
        SoundTable sound{state.m_sounds, music};
        TimerQueue timers;
        Platform platform;
        platform.timers = &timers;
        GameContext g{state, draw, sound, platform, {}};
        std::vector<std::pair<int, float>> lost;  // index, and x1 when the call came
        g.hooks.passLost = [&lost](GameContext& ctx, int i) { lost.push_back({i, ctx.state.m_objects[i].x1}); };

        ObjectRecord kind;
        kind.code = 201;
        kind.movetype = 1;
        kind.antibeat = 5;
        kind.speed = 0.15f;
        kind.vector[0] = -1;
        kind.normal = {{50, 0, 1}};
        state.m_kinds.push_back(kind);
        CreateObjectFromKind(g, 201, c.x, 2, 0, c.x + 1, 3, 0, -1);
        ASSERT_EQ(state.m_objects.size(), 1u) << c.x;
        state.m_objects[0].frames = {{50, 0, 1}};
        const float expectedX1 = static_cast<float>(c.x + static_cast<double>(0.15f) * -1.0);

        StepObjects(g);

        if (c.crosses) {
            ASSERT_EQ(lost.size(), 1u) << c.x;
            EXPECT_EQ(lost[0].first, 0) << c.x;
            EXPECT_EQ(lost[0].second, expectedX1) << c.x;  // past the line when called
            EXPECT_LT(lost[0].second, 0.0f) << c.x;
        } else {
            EXPECT_TRUE(lost.empty()) << c.x;
        }
        // The routine itself neither starts the loss nor touches a timer.
        EXPECT_EQ(state.m_objects[0].x1, expectedX1) << c.x;
        EXPECT_FALSE(state.m_bLossRunning) << c.x;
        EXPECT_TRUE(timers.Running().empty()) << c.x;
    }
}
