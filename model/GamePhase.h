#pragma once

// Where one game stands.
enum class GamePhase {
    Idle,          // the welcome screen: no game under way
    ShowingFrame,  // the blue frame is shown to be memorised
    Shrinking,     // the red square shrinks until the player presses
    Won,
    Lost,
};
