/*
 * Runs the start of a session and the menu's buttons. Awake brings up the services, applies the
 * first-start rules, subscribes to the games platform and counts the run for the rating prompt;
 * Start then registers the back key and sets the sign-in label. Most of what the buttons decide
 * rests on stored preferences, so a handler often writes keys that a later one, or the next start,
 * reads back. Scene changes go straight through the scene manager or behind the MenuController
 * overlay. Two routines wait with a time limit, one for the collectibles merge and one for the
 * cloud save before quitting.
 */
#include "Scripts/UI/MenuManager.h"

#include <cstdint>

#include "Engine/Application.h"
#include "Engine/Input.h"
#include "Engine/SceneManager.h"
#include "Engine/Screen.h"
#include "Engine/Services/IGamesServices.h"
#include "Engine/Services/Services.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/RemoteConfigParams.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/SequenceManager.h"
#include "Scripts/UI/ShopModal.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/MissionUtils.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MenuManager);

namespace {

constexpr const char* kComingSoonTemplate = "Prefabs/Common/ComingSoonModal";
constexpr const char* kComingSoonName = "ComingSoonModal";
constexpr int kFrameRate = 30;
constexpr int kRateEvery = 3;    // the prompt comes at every third run after the first
constexpr int kRateRefusals = 4;  // refused more often than this, it never comes again

// Shared by the handlers for their button sound. OnClickNewGame calls it only after its check for
// an open message, so the press that closes a message makes no click here.
void Click() { SoundsManager::PlayEffect(SoundFx::ButtonClick); }

// Closes the message window on screen; false when there is none.
bool CloseOpenMessage() {
    // The window is looked up by object name, so one that has been renamed, such as the
    // coming-soon window, is not matched here. An object of that name without the modal component
    // counts as no message.
    auto* open = Engine::GameObject::FindGlobal("GenericUIModal");
    auto* modal = open ? open->GetComponent<GenericUIModal>() : nullptr;
    if (modal) modal->Close();
    return modal != nullptr;
}

// An unassigned button is skipped, so a menu scene may leave out any button that goes through
// here.
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Falls back to the first mission when nothing has been played yet, so Continue has a mission to
// work from even on an empty save.
std::string LastMissionPlayed() {
    return Tools::GetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal, Missions::OilStation);
}

}  // namespace

// Ties text names to members: fields for the scene's references, operations for what its controls
// may call. Renaming a string here breaks whatever refers to it by that name, even though the code
// still compiles.
void MenuManager::Describe(Engine::TypeInfo& t) {
    t.Field("continueButton", &MenuManager::continueButton);
    t.Field("storyButton", &MenuManager::storyButton);
    t.Field("collectablesButton", &MenuManager::collectablesButton);
    t.Field("btnAchievements", &MenuManager::btnAchievements);
    t.Field("playTxt", &MenuManager::playTxt);
    t.Field("continueLine", &MenuManager::continueLine);
    t.Operation("OnClickNewGame", &MenuManager::OnClickNewGame);
    t.Operation("OnClickMissions", &MenuManager::OnClickMissions);
    t.Operation("OnClickContinue", &MenuManager::OnClickContinue);
    t.Operation("ShowFullStory", &MenuManager::ShowFullStory);
    t.Operation("OnClickSettings", &MenuManager::OnClickSettings);
    t.Operation("OnClickCollectibles", &MenuManager::OnClickCollectibles);
    t.Operation("OnClickStore", &MenuManager::OnClickStore);
    t.Operation("OnClickAchievements", &MenuManager::OnClickAchievements);
    t.Operation("GameLogin", &MenuManager::GameLogin);
    t.Operation("OnClickDiscord", &MenuManager::OnClickDiscord);
    t.Operation("OnClickExit", &MenuManager::OnClickExit);
}

void MenuManager::Awake() {
    if (doShowMoreSeasons) {
        // Cleared before the window opens, because the flag is static and outlives this menu: left
        // set, it would open the window again at the next visit.
        doShowMoreSeasons = false;
        OnClickMoreSeasons();
    }
    Engine::Input::SetMultiTouchEnabled(false);
    HUD::DestroyIfExists();
    // The persistent services, in the order they must come into being.
    RemoteConfigManager::Instance()->Run();
    // The sound manager can be absent, so each use in this class checks the pointer first.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->Run();
    LocalizationManager::GetInstance().Run();
    AdsManager::Instance()->RequestAdsConsent();
    // Checked at every menu start rather than only when Bank is finished, so a save that already
    // has Bank behind it gets Cruise here too.
    if (MissionUtils::IsFinished(Missions::Bank)) MissionUtils::UnlockMission(Missions::Cruise);
    Engine::Application::SetTargetFrameRate(kFrameRate);
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    // The overlay outlives scene changes, so the scene that arrives has to take it down. Without
    // this a menu reached from behind the overlay would stay covered.
    if (MenuController* menu = MenuController::Instance()) menu->HideLoading();
    // Until the first story sequence has been seen through, every start is a first start.
    if (Tools::GetPrefGlobalBool(PrefsKeys::OpenGameFirstTime, true)) {
        // The flag defaults to true, so an empty save takes this branch. It stays true until
        // LoadIntro finds the first sequence seen, or until New Game sets it again, and Continue
        // is hidden here as long as it holds.
        MissionUtils::UnlockMission(Missions::OilStation);
        Tools::LogAnalyticsEvent("Mission", Missions::OilStation, "Unlocked");
        ShowContinue(false);
    }
    // The remote parameter switches the whole feature: with it off, the merge is not started and
    // the button to the collection is hidden as well.
    if (RemoteConfigManager::Instance()->GetBoolRemoteConfigParameter(RemoteConfigParams::WithCollectables)) {
        if (MenuController* menu = MenuController::Instance()) menu->SyncCollectibles();
    } else {
        SetShown(collectablesButton, false);
    }
    SetShown(storyButton, Tools::GetPrefGlobalBool(PrefsKeys::Sequence1Seen, false));
    // Held by this menu and dropped with it, so that menu visits never pile up handlers.
    auto& games = Engine::Services::Games();
    // The three numbers returned here are the only handles for removing the handlers, and
    // OnDestroy uses them. Another Subscribe into the same field would lose the earlier one.
    signedInSubscription_ = games.signedInChanged().Subscribe(Engine::Bind(this, &MenuManager::OnSignedInChanged));
    signInFailedSubscription_ = games.signInFailed().Subscribe(Engine::Bind(this, &MenuManager::OnSignInFailed));
    cloudValuesSubscription_ = games.newCloudValues().Subscribe(Engine::Bind(this, &MenuManager::OnNewCloudValues));
    CheckForRate();
}

void MenuManager::Start() {
    // Registered for the scene itself, below any window, so OnBackKey runs only when no open
    // window has taken the key.
    WindowStack::SetSceneHandler(this, Engine::Bind(this, &MenuManager::OnBackKey));
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayOrResumeMusic(MusicFx::MainMenu);
    // The signed-out look is set first and OnUISignIn then replaces it when the player is already
    // signed in. That case needs the check here, since a sign-in made before Awake subscribed
    // raises no new event for this menu.
    if (playTxt) playTxt->text = Tools::GetString("signin");
    if (btnAchievements) btnAchievements->SetActive(false);
    if (Engine::Services::Games().IsSignedIn()) OnUISignIn();
}

void MenuManager::OnDestroy() {
    // At shutdown the world may already be gone, and then the services are not touched at all.
    if (Engine::World::CurrentOrNull() == nullptr) return;
    auto& games = Engine::Services::Games();
    games.signedInChanged().Unsubscribe(signedInSubscription_);
    games.signInFailed().Unsubscribe(signInFailedSubscription_);
    games.newCloudValues().Unsubscribe(cloudValuesSubscription_);
    // This one is only filled in by DoExit. On an ordinary scene change it is still 0, its initial
    // value.
    games.cloudSaveComplete().Unsubscribe(cloudSaveSubscription_);
}

// The back key with no window open: the quit question. Open windows (the shop, the coming-soon
// window, the quit question itself) take the key first and close.
void MenuManager::OnBackKey() { ShowExitModal(); }

void MenuManager::ShowContinue(bool show) {
    SetShown(continueButton, show);
    if (continueLine) continueLine->SetActive(show);
}

// Platform events.

void MenuManager::OnSignedInChanged(bool signedIn) {
    if (signedIn) OnUISignIn();
    else OnUISignOut();
}

// Turns automatic login off after a failure. A later successful sign-in turns it on again in
// OnUISignIn.
void MenuManager::OnSignInFailed() { Tools::SetPrefGlobalBool(PrefsKeys::AutoLogin, false); }

void MenuManager::OnNewCloudValues(const std::vector<std::string>&) {
    // The values themselves are not read, only the fact that some arrived. While the first-start
    // flag is set Continue stays hidden, because there is no started game to go on with.
    if (!Tools::GetPrefGlobalBool(PrefsKeys::OpenGameFirstTime, true)) ShowContinue(true);
}

void MenuManager::OnUISignIn() {
    if (playTxt) playTxt->text = Tools::GetString("signout");
    // Signed in, the achievements can be shown.
    if (btnAchievements) btnAchievements->SetActive(true);
    Tools::SetPrefGlobalBool(PrefsKeys::AutoLogin, true);
}

void MenuManager::OnUISignOut() {
    if (!playTxt || !btnAchievements) return;
    Tools::SetPrefGlobalBool(PrefsKeys::AutoLogin, false);
    playTxt->text = Tools::GetString("signin");
    btnAchievements->SetActive(false);
}

// The rate prompt: once per run, counted in the current mission's dictionary.

void MenuManager::CheckForRate() {
    // The session flag makes this once per run: coming back to the menu from another scene neither
    // counts again nor asks again. It is set even when no prompt appears.
    if (General::ShownRateModalInSession) return;
    // Counts, each stored again one higher: a damaged one beyond them starts over.
    const int runs = Tools::GetPrefIntInRange(PrefsKeys::RateMessageCant, 0, INT32_MAX - 1, 0);
    General::ShownRateModalInSession = true;
    const int refusals = Tools::GetPrefIntInRange(PrefsKeys::RateMessageClose, 0, INT32_MAX - 1, 0);
    // The done flag is written before the test below reads it, so it takes effect in the same run.
    // Four refusals still allow a prompt; a stored count of 5 ends them.
    if (refusals > kRateRefusals) Tools::SetPrefBool(PrefsKeys::RateMessageDone, true);
    // The count is the one before this run is added. The first run reads 0 and is skipped, the
    // next two read 1 and 2, and the fourth reads 3, where 3 % 3 is 0 and the prompt comes; then
    // again at 6, 9 and so on.
    if (runs > 0 && runs % kRateEvery == 0 && !Tools::GetPrefBool(PrefsKeys::RateMessageDone, false)) {
        if (GenericUIModal* modal = GenericUIModal::Create()) {
            modal->Show(
                Tools::GetString("rate_title"), Tools::GetString("rate_body"), Tools::GetString("rate_but_pos"),
                Tools::GetString("rate_but_neg"),
                [] {
                    Tools::SetPrefBool(PrefsKeys::RateMessageDone, true);
                    Engine::Application::OpenURL(kStorePageUrl);
                },
                [refusals] { Tools::SetPrefInt(PrefsKeys::RateMessageClose, refusals + 1); });
        }
    }
    // Written whether or not the prompt was shown. The upper limit of INT32_MAX - 1 on reading
    // keeps this addition, and the one for refusals, from overflowing.
    Tools::SetPrefInt(PrefsKeys::RateMessageCant, runs + 1);
}

// New game, missions, continue and the story.

void MenuManager::OnClickNewGame() {
    // With a message open, the press only closes it. If the showing flag is set but no window is
    // found, the press goes on as a normal one.
    if (GenericUIModal::Showing && CloseOpenMessage()) return;
    Click();
    // The flag means that no game has been started, so there is nothing to lose and no question is
    // asked. The briefing scene clears it, and from then on a new game needs confirmation.
    if (Tools::GetPrefGlobalBool(PrefsKeys::NewGame, true)) {
        DoNewGame();
        return;
    }
    if (GenericUIModal* modal = GenericUIModal::Create())
        modal->Show(Tools::GetString("ResetGame"), Tools::GetString("ResetGameBody"), Engine::BindTo(this, [this] { DoNewGame(); }));
}

void MenuManager::DoNewGame() {
    Tools::SetPrefGlobalBool(PrefsKeys::OpenGameFirstTime, true);
    Tools::SetPrefGlobalBool(PrefsKeys::NewGame, true);
    Tools::SetPrefBool(Missions::OilStation, PrefsKeys::VoiceOverContentListened, false);
    Tools::SetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal, Missions::OilStation);
    Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::OilStation);
    // Deleted rather than set, so later reads get their own defaults. For Sequence1Seen that is
    // false, which makes LoadIntro at the end play the opening sequence instead of going to the
    // briefing.
    for (const char* key : {PrefsKeys::LatestMissionUnlocked, PrefsKeys::PagerUsed, PrefsKeys::CurrentCarrouselIndex,
                            PrefsKeys::Sequence1Seen, PrefsKeys::Sequence2Seen, PrefsKeys::Sequence3Seen})
        Tools::DeletePrefsGlobalKey(key);
    // An empty scene name sends Continue to a briefing instead of into a room of the erased game.
    Tools::SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "");
    const auto missions = Tools::GetAllMissions();
    for (const auto& mission : missions) Tools::DeleteAllMissionPrefs(mission);
    // Comes after the loop that erases the missions' own preferences, so the first mission is
    // unlocked on the cleaned save.
    MissionUtils::UnlockMission(Missions::OilStation);
    for (const auto& mission : missions) Tools::DeletePrefsGlobalKey(PrefsKeys::MissionFinished + mission);
    LoadIntro();
}

void MenuManager::LoadIntro() {
    // Two ways in: with the opening not yet seen, sequence 1 is loaded and both flags stay true;
    // once it has been seen, the flags are cleared and the first mission's briefing opens. The
    // Missions button also comes through here while no game has been started.
    if (Tools::GetPrefGlobalBool(PrefsKeys::Sequence1Seen, false)) {
        Tools::SetPrefGlobalBool(PrefsKeys::OpenGameFirstTime, false);
        Tools::SetPrefGlobalBool(PrefsKeys::NewGame, false);
        General::SelectedMision = Missions::OilStation;
        if (MenuController* menu = MenuController::Instance())
            menu->LoadAsyncScene(Scenes::MissionBriefing, MenuController::OverlayAlpha);
        return;
    }
    SequenceManager::Load(1, false);
}

void MenuManager::OnClickMissions() {
    Click();
    if (Tools::GetPrefGlobalBool(PrefsKeys::NewGame, true)) LoadIntro();
    else Engine::SceneManager::LoadScene(Scenes::Carrousel);
}

void MenuManager::OnClickContinue() {
    Click();
    const std::string next = MissionUtils::GetNextMission(LastMissionPlayed());
    const std::string scene = Tools::GetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "");
    General::ReturningItem = false;
    // A stored room wins over any choice of mission: the player goes straight back into it.
    // Without one, as after New Game, the way leads through a briefing.
    if (!scene.empty()) {
        StartGameplay();
        return;
    }
    if (MissionUtils::IsMissionUnlocked(next) && MissionUtils::IsFinished(next)) {
        General::SelectedMision = next;
        const auto missions = Tools::GetAllMissions();
        for (size_t i = 0; i < missions.size(); ++i)
            if (missions[i] == next) Tools::SetPrefGlobalInt(PrefsKeys::CurrentCarrouselIndex, static_cast<int>(i));
    } else {
        General::SelectedMision = Tools::GetCurrentMission();
    }
    Engine::SceneManager::LoadScene(Scenes::MissionBriefing);
}

void MenuManager::StartGameplay() {
    const std::string mission = LastMissionPlayed();
    const std::string scene = Tools::GetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "");
    // The room writes into the current mission's dictionary: it must be the mission of the room.
    Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, mission);
    // Texts are loaded per mission, so they are switched before the room is requested.
    LocalizationManager::Reload(mission);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PauseMusic(MusicFx::MainMenu);
    if (MenuController* menu = MenuController::Instance()) menu->LoadAsyncScene(scene, MenuController::OverlayAlpha);
}

void MenuManager::ShowFullStory() { SequenceManager::Load(1, true); }

// The other buttons.

void MenuManager::OnClickSettings() {
    Click();
    Engine::SceneManager::LoadScene(Scenes::Settings);
}

void MenuManager::OnClickCollectibles() {
    Click();
    MenuController* menu = MenuController::Instance();
    // Only a merge in progress delays the scene. Without a controller there is nothing to wait
    // for, so the scene loads at once.
    if (!menu || !menu->syncingCollectibles) {
        Engine::SceneManager::LoadScene(Scenes::Dummy);
        return;
    }
    menu->ShowLoading(Tools::GetString("Loading"), MenuController::OverlayAlpha);
    StartRoutine(WaitForCollectibles());
}

Engine::Routine MenuManager::WaitForCollectibles() {
    float elapsed = 0.0f;
    // Asks for the controller again on each turn, since it could go away during a wait. The time
    // is a sum of 0.1-second steps, not a measured one, so the limit of 3 seconds is about thirty
    // turns. The scene loads either way, finished merge or not.
    while (MenuController::Instance() && MenuController::Instance()->syncingCollectibles &&
           elapsed <= kCollectiblesWaitSeconds) {
        co_await Engine::WaitForSeconds(0.1f);
        elapsed += 0.1f;
    }
    Engine::SceneManager::LoadScene(Scenes::Dummy);
}

void MenuManager::OnClickStore() { ShopModal::Create(); }

void MenuManager::OnClickAchievements() {
    Click();
    auto& games = Engine::Services::Games();
    if (games.IsSignedIn()) games.ShowAchievements();
}

// One button for both directions. The label is not changed here; it follows when the platform
// reports the new state through OnSignedInChanged, so a sign-in that fails leaves it as it was.
void MenuManager::GameLogin() {
    auto& games = Engine::Services::Games();
    if (games.IsSignedIn()) games.SignOut();
    else games.SignIn(true);
}

void MenuManager::OnClickDiscord() { Engine::Application::OpenURL(General::DiscordUrl); }

void MenuManager::DeletePrefs() { Tools::DeleteAll(); }

// Leaving the game.

void MenuManager::OnClickExit() {
    // The same button opens the question and, while a message is showing, closes it.
    if (!GenericUIModal::Showing) {
        ShowExitModal();
        return;
    }
    CloseOpenMessage();
}

void MenuManager::ShowExitModal() {
    Tools::LogAnalyticsEvent("Banner_Exit");
    Click();
    GenericUIModal* modal = GenericUIModal::Create();
    if (!modal) return;
    // Kept in a member so that the open question can be reached from outside this method.
    exitModal = modal;
    modal->ConfigureForExit();
    modal->Show(Tools::GetString("Quit"), Tools::GetString("QuitBody"), Engine::BindTo(this, [this] { DoExit(); }));
}

void MenuManager::DoExit() {
    // A second confirmation during the wait would subscribe again and start a second quit routine.
    if (exiting_) return;
    exiting_ = true;
    // The cloud copy is the player's safety net: quit once the platform has it, or after a short wait.
    cloudSaved_ = false;
    // Subscribed before the save is requested, so a confirmation that comes at once is not missed.
    // The result is ignored: a failed save ends the wait just as a good one does.
    cloudSaveSubscription_ =
        Engine::Services::Games().cloudSaveComplete().Subscribe(Engine::BindTo(this, [this](bool) { cloudSaved_ = true; }));
    Tools::SaveToCloud();
    if (MenuController* menu = MenuController::Instance()) menu->ShowLoading(MenuController::OverlayAlpha);
    StartRoutine(QuitAfterCloudSave());
}

Engine::Routine MenuManager::QuitAfterCloudSave() {
    float waited = 0.0f;
    // Stops at the first of two events: the confirmation, or about 3 seconds in steps of 0.1. With
    // no connection the game therefore still quits.
    while (!cloudSaved_ && waited < kExitCloudWaitSeconds) {
        co_await Engine::WaitForSecondsRealtime(0.1f);
        waited += 0.1f;
    }
    Engine::Application::Quit();
}

// The coming-soon window, after the whole story.

void MenuManager::OnClickMoreSeasons() {
    // Static, so it uses nothing of the menu and can run as the first step of Awake, before the
    // services are up.
    auto* modal = InstantiateTemplate<GenericUIModal>(kComingSoonTemplate);
    if (!modal) return;
    modal->gameObject()->SetName(kComingSoonName);
    modal->ChangeButtonRightName();
    modal->Show([] { Engine::Application::OpenURL(General::MoreSeasonsUrl); },
                [] { Engine::Application::OpenURL(kSecondGameStoreUrl); });
    // A window like any other: the back key closes it before the menu hears of it.
    WindowStack::Open(modal, Engine::BindTo(modal, [modal] { Engine::Destroy(modal->gameObject()); }));
}
