/*
 * Derives a suitcase's colour and queue place from strings, hands the terminal's people over to be
 * watched, and records the win. Nothing is kept in memory here: the queue lives in prefs under one
 * key per position, and the win in flags.
 */
#include "Scripts/Managers/Airport/AirportState.h"

#include <vector>

#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAirport.h"
#include "Scripts/Managers/BaseManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

namespace {

// Takes out the first occurrence only; text without the part stays as it is.
void Erase(std::string& text, const std::string& part) {
    if (auto at = text.find(part); at != std::string::npos) text.erase(at, part.size());
}

}  // namespace

// "RedBodyNoStickers" and "Red" both give "Red", so ids that differ only in contents or stickers
// compare equal by colour.
std::string AirportState::Colour(const std::string& bag) {
    std::string colour = bag;
    Erase(colour, "Body");
    Erase(colour, "NoStickers");
    return colour;
}

bool AirportState::Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string AirportState::PositionKey(int n) { return "PositionBag" + std::to_string(n); }

// A position with nothing stored falls back to its default bag.
std::string AirportState::QueuedBag(int n) { return Tools::GetPrefString(PositionKey(n), Tools::GetDefaultBag(n)); }

void AirportState::WatchPerson(BaseManager& room, BaseManager::RoomCharacter& person,
                               const Engine::Ref<Engine::SkeletonAnimation>& skeleton, int idles) {
    person.skeleton = skeleton;
    // Stored one above the number of idles: 3 idles give 4.
    person.idles = idles + 1;
    person.talkTrack = 1;
    room.WatchCharacter(person);
}

void AirportState::StopTalking(const Engine::Ref<Engine::SkeletonAnimation>& skeleton) {
    if (Engine::SkeletonAnimation* s = skeleton.Get()) s->SetAnimation(1, "talk-stop", false);
}

void AirportState::StartTerminalAmbience() { BaseManager::StartAmbience(MusicFx::AirportAmbience, 1.0f); }

// The flags are set before the sound check, so the win counts without a SoundsManager.
void AirportState::Win() {
    SetProgressFlag(PrefsKeysAirport::SwitchDoneSuccess, 1.0f);
    Tools::SetPrefBool(PrefsKeys::Success, true);
    if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->PlayMusic(std::vector<MusicFx>{MusicFx::Success, MusicFx::Success_2});
}
