#pragma once

#include "Scripts/Singletons/SoundFx.h"

// The tone of a phone's key: the street phone and the ship's cabin phone share one keypad sound.
class PhoneKeySounds {
public:
    // Keys 0..9 and -1 (the key without a digit); any other number sounds as key 3.
    static SoundFx Of(int key);
};
