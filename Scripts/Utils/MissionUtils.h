#pragma once

#include <string>

// The missions' standing in the save store: finished, unlocked (reached in play) or bought
// (paid for with coins or opened by its release). Every fact is a preference; names are the
// catalogue's, compared exactly.
class MissionUtils {
public:
    static bool IsFinished(const std::string& mission);
    static void UnlockMission(const std::string& mission);
    static void BuyMission(const std::string& mission);
    // Unlocked or bought.
    static bool IsMissionUnlocked(const std::string& pMission);
    // The mission after this one in play order; the last one's next is itself. A name outside the
    // catalogue is logged and gives the first mission.
    static std::string GetNextMission(const std::string& pMission);
    // 15 coins for the target and 15 for each locked mission before it (never the first one).
    static int GetCoinsToMission(const std::string& pMission);
    // Unlocks and buys every mission from the first one up to and including the target.
    static void UnlockMissionsToTarget(const std::string& pMission);
};
