/*
 * Sets up the geyser that does not erupt and records its discovery as progress. Configure switches
 * eruptions off and calls RestoreScene, which picks the floating sprite from the saved geyser
 * keys.
 */
#include "Scripts/Managers/NationalPark/NationalParkGeyser3Manager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Utils/SceneLoader.h"

ENGINE_REGISTER_COMPONENT(NationalParkGeyser3Manager);

void NationalParkGeyser3Manager::Describe(Engine::TypeInfo& t) { t.Inherit<NationalParkGeyserBaseManager>(); }

void NationalParkGeyser3Manager::StartUp() {
    Tools::AddProgressPref(PrefsKeysNationalPark::GeyserCDiscovered, 1.0f);
    NationalParkGeyserBaseManager::StartUp();
    Configure(3, false, 0);
}

// The body floats here in one of its two forms, or not at all.
void NationalParkGeyser3Manager::RestoreScene() {
    using P = PrefsKeysNationalPark;
    // This key is written for both forms of the body, so it tells where the body is; the backpack
    // key tells which form it has.
    const std::optional<std::string> plain = Tools::GetPrefString(P::DeadBodyInGeyser);
    const bool elsewhere = plain && *plain != SceneLoader::GetActiveScene();
    if (Flag(P::BackpackRocksThrown) || elsewhere || !plain) {
        Tools::InitSpriteFadedOut(FloatingSprite(Common::DeadBody));
        Tools::InitSpriteFadedOut(FloatingSprite(NationalPark::DeadBodyBackpack));
    } else {
        const bool backpack = Tools::GetPrefString(P::DeadBodyBackPackInGeyser).has_value();
        // Hides the form that does not apply. With both keys set the plain sprite goes and the one
        // with the backpack stays afloat.
        Tools::InitSpriteFadedOut(FloatingSprite(backpack ? Common::DeadBody : NationalPark::DeadBodyBackpack));
    }
}
