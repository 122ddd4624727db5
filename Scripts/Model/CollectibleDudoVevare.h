#pragma once

// This game's six collectibles. The found list stores a collectible as its value + 1.
enum class CollectibleDudoVevare { Shirt = 0, Glasses = 1, Hat = 2, Underwear = 3, Tie = 4, Socks = 5 };
