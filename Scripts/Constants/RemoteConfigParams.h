#pragma once

#include "Scripts/Constants/ConstantNames.h"

// Names of the remote-configuration parameters the game reads or declares (MonkeyTime and
// RewardViewUsers are declared and read by nothing).
#define REMOTE_CONFIG_PARAMS(NAME, VALUE) \
    NAME(AdsTimeScenes) NAME(AdsTimeLose) NAME(MonkeyTime) NAME(SceneLoaderTimeTrigger) \
    NAME(SceneLoaderWait) NAME(RewardViewUsers) NAME(AmusementParkEnabled) NAME(AmusementParkDate) \
    NAME(RocketryEnabled) NAME(RocketryDate) NAME(BankEnabled) NAME(BankDate) NAME(WithCollectables)

class RemoteConfigParams {
public:
    CONSTANT_TEXTS(REMOTE_CONFIG_PARAMS)
    static constexpr std::array All = CONSTANT_ARRAY(REMOTE_CONFIG_PARAMS);
};
