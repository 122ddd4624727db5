/*
 * Plays the progress tune and shouts at most once per flag kept in the current mission's
 * preferences, removes the police sounds, and reads a numeric preference whichever number type it
 * was stored as.
 */
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/MusicFx.h"
#include "Scripts/Singletons/SoundFx.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Prefs.h"

using Zeph::Value;

float Tools::GetPrefNumber(const std::string& key, float def) {
    const Value v = Zeph::Prefs::Get(GetCurrentMission(), key);
    // A whole level such as 1 is stored as "1" and reads back as an integer.
    if (const auto* f = v.If<float>()) return *f;
    if (const auto* d = v.If<double>()) return static_cast<float>(*d);
    if (const auto* i = v.If<int32_t>()) return static_cast<float>(*i);
    if (const auto* l = v.If<int64_t>()) return static_cast<float>(*l);
    // Reached for a missing entry and for one that is not a number, such as a string.
    return def;
}

void Tools::PlayProgressTune() {
    if (GetPrefBool("ProgressTune")) return;
    SetPrefBool("ProgressTune", true);
    if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->PlayMusic(std::vector<MusicFx>{MusicFx::Progress, MusicFx::Progress_2});
}

void Tools::DestroyPoliceSounds() {
    SoundsManager* sounds = SoundsManager::Existing();
    if (!sounds) return;
    for (SoundFx fx : {SoundFx::PoliceRadio1, SoundFx::PoliceRadio2, SoundFx::PoliceSiren1, SoundFx::PoliceSiren2})
        sounds->DestroyAudioSource(fx);
}

void Tools::ShoutOnlyOnce(const std::string& pref, const std::string& shout) {
    if (GetPrefBool(pref)) return;
    // Set before the dialog is looked up, so the one chance is used even when there is no dialog
    // controller and the shout is dropped.
    SetPrefBool(pref, true);
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->Shout(shout);
}
