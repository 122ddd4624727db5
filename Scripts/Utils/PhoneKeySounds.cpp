/*
 * Turns a keypad key number into the tone to play: two range tests come first, so the digit table
 * is indexed only with 0 to 9.
 */
#include "Scripts/Utils/PhoneKeySounds.h"

#include <array>

SoundFx PhoneKeySounds::Of(int key) {
    // The position is the digit, and tones repeat: 1 and 5 both give PhoneBut5, 2 and 7 both give
    // PhoneBut2.
    static constexpr std::array<SoundFx, 10> kDigits{SoundFx::PhoneBut1, SoundFx::PhoneBut5, SoundFx::PhoneBut2,
                                                     SoundFx::PhoneBut3, SoundFx::PhoneBut4, SoundFx::PhoneBut5,
                                                     SoundFx::PhoneBut6, SoundFx::PhoneBut2, SoundFx::PhoneBut8,
                                                     SoundFx::PhoneBut9};
    if (key == -1) return SoundFx::PhoneBut4;
    if (key < 0 || key > 9) return SoundFx::PhoneBut3;
    return kDigits[static_cast<size_t>(key)];
}
