/*
 * Reads and writes mission flags as boolean preferences, and walks the ordered list from
 * Tools::GetAllMissions for the next mission and for prices. The unlocked and bought flags are
 * global preferences whose keys join the mission's name and a suffix; either one opens the
 * mission.
 */
#include "Scripts/Utils/MissionUtils.h"

#include "Engine/Debug.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Utils/Tools.h"

bool MissionUtils::IsFinished(const std::string& mission) {
    return Tools::GetPrefBool(mission, PrefsKeys::SuccessProcessed, false);
}

void MissionUtils::UnlockMission(const std::string& mission) {
    Tools::SetPrefGlobalBool(mission + PrefsKeys::MissionUnlocked, true);
}

void MissionUtils::BuyMission(const std::string& mission) {
    Tools::SetPrefGlobalBool(mission + PrefsKeys::MissionBought, true);
}

bool MissionUtils::IsMissionUnlocked(const std::string& pMission) {
    return Tools::GetPrefGlobalBool(pMission + PrefsKeys::MissionUnlocked, false) ||
           Tools::GetPrefGlobalBool(pMission + PrefsKeys::MissionBought, false);
}

std::string MissionUtils::GetNextMission(const std::string& pMission) {
    const auto missions = Tools::GetAllMissions();
    for (size_t i = 0; i < missions.size(); ++i)
        if (missions[i] == pMission) return i + 1 < missions.size() ? missions[i + 1] : missions[i];
    // Callers pass names the game stored; an unknown one must not pass for the last mission.
    Engine::Debug::LogError("MissionUtils.GetNextMission: unknown mission \"" + pMission + "\"");
    return missions.front();
}

int MissionUtils::GetCoinsToMission(const std::string& pMission) {
    const auto missions = Tools::GetAllMissions();
    int price = 0;
    for (size_t i = 0; i < missions.size(); ++i) {
        // The target is charged even if it is open already. For the fourth mission with only the
        // second unlocked, the third adds 15 and the target 15, giving 30.
        if (missions[i] == pMission) return price + General::MissionCoins;
        if (i > 0 && !IsMissionUnlocked(missions[i])) price += General::MissionCoins;
    }
    // An unknown name ends here, with the price of every locked mission after the first.
    return price;
}

// A name outside the list never stops the loop, so every mission is opened.
void MissionUtils::UnlockMissionsToTarget(const std::string& pMission) {
    for (const auto& mission : Tools::GetAllMissions()) {
        UnlockMission(mission);
        BuyMission(mission);
        if (mission == pMission) return;
    }
}
