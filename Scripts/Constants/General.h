#pragma once

// Game settings shared by several parts of the game.
class General {
public:
    static constexpr int InitCoins = 10;  // coins of a new player
};
