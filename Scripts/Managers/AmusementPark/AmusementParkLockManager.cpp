/*
 * Opens the lock-picking window from the close-up of the deposit door. Using the bent pin reaches
 * ShowMechanism through DoCombination, while a saved flag reaches it through RestoreSceneState
 * when the room is set up. The window is built from a prefab and handed over to its LockModal
 * component, which runs the picking itself. Other items only get a remark.
 */
#include "Scripts/Managers/AmusementPark/AmusementParkLockManager.h"

#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Managers/AmusementPark/LockModal.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AmusementParkLockManager);

void AmusementParkLockManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<AmusementParkManager>();
    t.Field("modalTemplate", &AmusementParkLockManager::modalTemplate);
    t.Operation("ClickLock", &AmusementParkLockManager::ClickLock);
    t.Operation("Back", &AmusementParkLockManager::Back);
    t.Operation("ShowMechanism", &AmusementParkLockManager::ShowMechanism);
}

void AmusementParkLockManager::RestoreSceneState() {
    if (!Flag(Keys::ShowMechanism)) return;
    // Clearing the flag first makes the request good for one opening; left set, each later restore
    // would open the window again.
    SetFlag(Keys::ShowMechanism, false);
    ShowMechanism();
}

void AmusementParkLockManager::ShowMechanism() {
    // One window at a time: a second use of the pin while it is showing does nothing.
    if (LockModal::Showing) return;
    auto prefab = Engine::Resources::Load(modalTemplate);
    if (!prefab) return;
    Engine::GameObject* modal = Engine::Instantiate(prefab);
    if (!modal) return;
    modal->SetActive(true);
    if (auto* lock = modal->GetComponent<LockModal>()) lock->Show();
}

void AmusementParkLockManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    if (item2->gameObject()->name() == AP::Lock && IsWeight(item)) return Shout("use.weights.on.locked.deposit.door");
    RunChain(GetCombination(item1, item2), {
        {AP::BendedPin, AP::Lock, [this] { ShowMechanism(); }},
        {AP::Pin, AP::Lock, [] { Shout("cant.reach.lock"); }},
        {AP::Pliers, AP::Lock, [] { Shout("use.pliers.on.locked.deposit.door"); }},
    });
}

void AmusementParkLockManager::ClickLock() { Shout("deposit.door.locked"); }

void AmusementParkLockManager::Back() { GoTo(Scenes::AmusementParkDepositExterior); }
