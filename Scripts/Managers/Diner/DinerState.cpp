/*
 * Answers the shared Diner questions from stored flags and held items, keeping no state of its
 * own, so each answer reflects the moment it is asked.
 */
#include "Scripts/Managers/Diner/DinerState.h"

#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Diner.h"
#include "Scripts/Constants/Prefs/PrefsKeysDiner.h"

using Keys = PrefsKeysDiner;

bool DinerState::MusicOnSpeaker() { return Flag(Keys::MicrophoneOpen) && Flag(Keys::JukeBoxOn); }

bool DinerState::PizzaBought() { return Flag(Keys::PizzaUsed) || Held(Diner::Pizza); }

bool DinerState::BodyInside() {
    return !Flag(Keys::BodyInHole) && !Flag(Keys::DeadBodyInTrashcan) && !Held(Common::DeadBody);
}
