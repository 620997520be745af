// A press judged by the frame on the screen at its own moment: the record of
// frames shown, and the game deciding by the side seen.
#include "model/Game.h"
#include "model/ShownFrames.h"

#include <gtest/gtest.h>

namespace {

// The red square's frames as a 60 Hz screen shows a game ticking every 10 ms:
// the tick at 1020 (side 494) reached the screen only at 1033, and the one at
// 1030 (side 492) never did.
ShownFrames FramesOfAGame(EventTime start) {
    ShownFrames frames;
    frames.shown(498, start);
    frames.shown(496, start + 16);
    frames.shown(494, start + 33);
    frames.shown(490, start + 50);
    return frames;
}

}  // namespace

TEST(ShownFrames, ThePressFindsTheLastFrameShownAtOrBeforeIt) {
    const struct {
        const char* what;
        EventTime start;
        EventTime press;
        std::optional<qint32> side;
    } cases[] = {
        {"before any frame: nothing known", 1000, 999, std::nullopt},
        {"the moment the first frame is shown", 1000, 1000, 498},
        {"a millisecond before the next frame", 1000, 1015, 498},
        {"a frame presented late: the tick's side is not yet seen", 1000, 1032, 496},
        {"the late frame once shown", 1000, 1033, 494},
        {"long after the last frame", 1000, 90000, 490},
        {"across the clock's wrap, before it", 0xFFFFFFF0u, 0xFFFFFFFFu, 498},
        {"across the clock's wrap, after it", 0xFFFFFFF0u, 0x00000001u, 496},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FramesOfAGame(c.start).sideAt(c.press), c.side) << c.what;
    ShownFrames cleared = FramesOfAGame(1000);
    cleared.clear();
    EXPECT_EQ(cleared.sideAt(2000), std::nullopt) << "a new game knows no frame";
}

TEST(ShownFrames, AStampFromAnotherClockIsNotComparedWithTheFrames) {
    EXPECT_TRUE(OnTheFramesClock(5000, 5000));
    EXPECT_TRUE(OnTheFramesClock(5000, 5000 + LongestEventAgeMs));
    EXPECT_FALSE(OnTheFramesClock(5000, 5001 + LongestEventAgeMs)) << "too old";
    EXPECT_FALSE(OnTheFramesClock(5001, 5000)) << "ahead of now";
    EXPECT_TRUE(OnTheFramesClock(0xFFFFFFFFu, 3)) << "across the wrap";
}

namespace {

struct ShrinkingGame {
    GameSettings settings{150, 2, 10};
    Game game{settings};
    ShrinkingGame() {
        game.setFieldWidth(500);
        game.newGame();
        game.tick();
        game.press();
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            game.tick();
    }
};

}  // namespace

// The band is 146..150. The model has reached 144 (one tick below the band)
// when the press is handled; the screen showed 146 or 148 at the press.
TEST(ShownFrames, TheGameJudgesTheSideShownAtThePressNotTheSideReachedSince) {
    const struct {
        const char* what;
        EventTime press;
        GamePhase phase;
        qint32 error;
        qint32 pictured;
    } cases[] = {
        {"pressed before the tick's frame was shown", 2009, GamePhase::Won, 2, 148},
        {"pressed as the tick's frame was shown", 2010, GamePhase::Won, 4, 146},
        {"pressed after the next frame was shown", 2020, GamePhase::Lost, 2, 144},
    };
    for (const auto& c : cases) {
        ShrinkingGame played;
        ShownFrames frames;
        played.ticks(175);
        for (const EventTime shownAt : {2000u, 2010u, 2020u}) {
            played.ticks(1);
            frames.shown(played.game.redSide(), shownAt);
        }
        ASSERT_EQ(played.game.redSide(), 144);
        const GameUpdate decided = played.game.press(frames.sideAt(c.press));
        EXPECT_EQ(played.game.phase(), c.phase) << c.what;
        EXPECT_EQ(played.game.error(), c.error) << c.what;
        ASSERT_FALSE(decided.field.isEmpty());
        EXPECT_EQ(std::get<RedSquare>(decided.field.first()).side, c.pictured)
            << c.what << ": the decided picture shows the side judged";
    }
}

TEST(ShownFrames, WithoutAFrameKnownThePressIsJudgedByTheSideReached) {
    ShrinkingGame played;
    played.ticks(176);
    ASSERT_EQ(played.game.redSide(), 148);
    played.game.press(ShownFrames().sideAt(3000));
    EXPECT_EQ(played.game.phase(), GamePhase::Won);
    EXPECT_EQ(played.game.error(), 2);
}
