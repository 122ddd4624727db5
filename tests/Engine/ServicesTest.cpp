/*
 * Checks how answers from platform services reach the game, and that providers can be exchanged.
 * Work is posted to a dispatcher, possibly from another thread, and runs on the main thread
 * between Update and LateUpdate of a frame. The tests look at this order, at the local providers
 * in place by default, at what happens to the queue when one is replaced, and at the order of
 * teardown. The last test exercises the fakes themselves: they record requests and answer only
 * when the test tells them to.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Services/LocalAdvertising.h"
#include "Engine/Services/LocalAnalytics.h"
#include "Engine/Services/LocalGamesServices.h"
#include "Engine/Services/LocalRemoteConfig.h"
#include "Engine/Services/MainThreadDispatcher.h"
#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"
#include "tests/Support/FakeAdvertising.h"
#include "tests/Support/FakeAnalytics.h"
#include "tests/Support/FakeGamesServices.h"
#include "tests/Support/FakeRemoteConfig.h"

namespace {

using Engine::Services;
using EngineTest::Events;
using Lines = std::vector<std::string>;

// Marks the frame phases around the dispatch, and posts from Update when asked.
class ServicesFrameProbe : public Engine::Behaviour {
public:
    bool postInUpdate = false;
    void Update() override {
        Events().push_back("Update");
        // Posted after the Update line and before this frame's dispatch, so the callback still
        // runs in the same frame.
        if (postInUpdate) Services::Dispatcher().Post([] { Events().push_back("posted in Update"); });
    }
    void LateUpdate() override { Events().push_back("LateUpdate"); }
};
ENGINE_REGISTER_COMPONENT(ServicesFrameProbe);

// Reports its end through the service it took at its start, as a manager that keeps it.
class ServicesFarewell : public Engine::Behaviour {
public:
    // Keeps a plain pointer for its whole life, so the service has to live longer than this
    // behaviour.
    void Awake() override { analytics_ = &Services::Analytics(); }
    // Goes through the kept pointer and does not ask for the service again, so it works only if
    // objects are destroyed before services.
    void OnDestroy() override { analytics_->LogEvent("Farewell"); }

private:
    Engine::IAnalytics* analytics_ = nullptr;
};
ENGINE_REGISTER_COMPONENT(ServicesFarewell);

class ServicesTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Events().clear();
    }
    // Hands over the events so far and leaves an empty list, so every check sees only what
    // happened since the one before.
    Lines Take() { return std::exchange(Events(), {}); }
};

TEST_F(ServicesTest, DispatchedWorkRunsOnTheMainThreadBetweenUpdateAndLateUpdateInPostingOrder) {
    auto* probe = Engine::GameObject::Create("Probe")->AddComponent<ServicesFrameProbe>();
    Step();  // started
    Take();

    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    auto& dispatcher = Services::Dispatcher();
    std::thread worker([&] {
        // The posted callback copies i, because the loop is long over when it runs, but refers to
        // the test's lists, which are still there.
        for (int i = 0; i < 3; ++i)
            dispatcher.Post([&, i] {
                ranOn.push_back(std::this_thread::get_id());
                Events().push_back("from worker " + std::to_string(i));
            });
    });
    // Waiting for the worker here means that its three callbacks are queued before the frame
    // begins, ahead of the one posted in Update.
    worker.join();
    EXPECT_TRUE(Take().empty()) << "posting runs nothing";

    probe->postInUpdate = true;
    Step();
    EXPECT_EQ(Take(), (Lines{"Update", "from worker 0", "from worker 1", "from worker 2", "posted in Update",
                             "LateUpdate"}));
    // Three entries, each with the main thread's id: the callbacks ran where the frame runs and
    // not where they were posted.
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>(3, mainThread)));
}

TEST_F(ServicesTest, WorkPostedWhileTheQueueRunsWaitsForTheNextFrameAndAThrowingCallbackIsLogged) {
    auto& dispatcher = Services::Dispatcher();
    // The inner post happens while the queue is being worked through. Running it in the same pass
    // would let callbacks that post again keep a frame from ending.
    dispatcher.Post([&] {
        Events().push_back("first");
        dispatcher.Post([] { Events().push_back("chained"); });
    });
    // Placed between two others to show that an exception ends only its own callback: "after the
    // throw" still runs in this frame.
    dispatcher.Post([] { throw std::runtime_error("no network"); });
    dispatcher.Post([] { Events().push_back("after the throw"); });

    Step();
    EXPECT_EQ(Take(), (Lines{"first", "after the throw"}));
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "platform service callback failed: no network"));
    Step();
    EXPECT_EQ(Take(), (Lines{"chained"}));
}

TEST_F(ServicesTest, TheLocalServicesAreTheDefaultAndAReplacedOnesQueuedEventsAreDropped) {
    auto& registry = Services::Registry();
    // Looks at the concrete type behind the interface, since nothing has been registered by this
    // test yet.
    EXPECT_NE(dynamic_cast<Engine::LocalGamesServices*>(&Services::Games()), nullptr);
    EXPECT_NE(dynamic_cast<Engine::LocalRemoteConfig*>(&Services::RemoteConfig()), nullptr);
    EXPECT_NE(dynamic_cast<Engine::LocalAnalytics*>(&Services::Analytics()), nullptr);
    EXPECT_NE(dynamic_cast<Engine::LocalAdvertising*>(&Services::Advertising()), nullptr);

    // The local provider has a start completion queued when it is replaced.
    bool oldAnswered = false;
    Engine::AdStartSettings settings;
    settings.appKey = "APPKEY12345";
    Services::Advertising().Start(settings, [&](bool) { oldAnswered = true; });
    // Use takes ownership and returns a reference to the new provider. The old one is gone from
    // here on, along with the completion it had queued.
    auto& fake = registry.Use(std::make_unique<TestSupport::FakeAdvertising>(world()));
    EXPECT_EQ(&Services::Advertising(), &fake);
    Step(2);
    EXPECT_FALSE(oldAnswered) << "the replaced provider must not run its work (it is gone)";
    // The queued work was removed, not left waiting for a later frame.
    EXPECT_EQ(Services::Dispatcher().Pending(), 0u);
}

TEST_F(ServicesTest, TheServicesOutliveTheObjectsWhenAWorldEnds) {
    Engine::GameObject::Create("Manager")->AddComponent<ServicesFarewell>();
    // Ends the World and with it Manager, whose OnDestroy logs the event. The data directory
    // stays, so the file can be read afterwards.
    RestartWorld();
    std::ifstream in(dataDir() + "/analytics.jsonl");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(EngineTest::Contains(text, "\"Farewell\""));
}

TEST_F(ServicesTest, FakesRecordRequestsAndDeliverWhatTheTestRaisesAtTheNextFrame) {
    auto& registry = Services::Registry();
    // The references returned by Use reach the members that only the fakes have, while requests
    // below go through Services, as game code makes them.
    auto& games = registry.Use(std::make_unique<TestSupport::FakeGamesServices>(world()));
    auto& config = registry.Use(std::make_unique<TestSupport::FakeRemoteConfig>(world()));
    auto& analytics = registry.Use(std::make_unique<TestSupport::FakeAnalytics>(world()));
    auto& ads = registry.Use(std::make_unique<TestSupport::FakeAdvertising>(world()));

    Lines seen;
    games.signedInChanged().Subscribe([&](bool in) { seen.push_back(in ? "signed in" : "signed out"); });
    games.newCloudValues().Subscribe([&](const std::vector<std::string>& names) {
        // Reads the value inside the notification, which requires the cloud value to be in place
        // before its arrival is announced.
        seen.push_back("cloud " + std::to_string(names.size()) + " coins=" + std::to_string(games.GetCloudInt("coins")));
    });
    ads.events().Subscribe([&](const Engine::AdEvent& e) { seen.push_back("ad " + std::to_string(int(e.type))); });

    Services::Games().Initialize({});
    Services::Games().SignIn(true, [&](bool ok) { seen.push_back(ok ? "sign-in answered" : "sign-in refused"); });
    Services::RemoteConfig().SetDefaults({{"AdsTimeScenes", int64_t{240}}});
    Services::RemoteConfig().Fetch(0, [&](auto status) { seen.push_back("fetched " + std::to_string(int(status))); });
    Services::Analytics().LogEvent("Banner_Exit");
    Services::Analytics().LogEvent("Chapter", "Bank", "End");
    Services::Advertising().Show("INTER", "Generic");
    Step(2);
    EXPECT_TRUE(seen.empty()) << "a fake does nothing by itself";
    // Showing counts from the request, even though no event has been raised yet.
    EXPECT_TRUE(ads.IsShowing());

    // Raises the sign-in change and also answers the SignIn request still waiting from above, so
    // two lines come from this one call.
    games.ChangeSignIn(true);
    games.ArriveCloudValues({{"coins", 25}});
    // Remote values are given as text, and the typed read at the end converts "120" to 120.
    config.remote = {{"AdsTimeScenes", "120"}};
    config.CompleteFetch(Engine::IRemoteConfig::FetchStatus::Succeeded);
    ads.Raise(Engine::AdEventType::Shown);
    ads.Raise(Engine::AdEventType::Dismissed);
    EXPECT_TRUE(seen.empty()) << "raised events wait for the dispatch";
    Step();
    // Delivery follows the order of raising: sign-in, cloud, fetch, then the two ad events. The
    // numbers are enum values: 0 is Succeeded, 2 is Shown and 5 is Dismissed.
    EXPECT_EQ(seen, (Lines{"signed in", "sign-in answered", "cloud 1 coins=25", "fetched 0", "ad 2", "ad 5"}));
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(ads.TakeCues(), (Lines{"ad: interstitial shown"}));
    EXPECT_EQ(config.GetInt64("AdsTimeScenes"), 240) << "fetched, not yet activated";
    Services::RemoteConfig().Activate();
    // Activating takes two steps with the fake: the request above is only recorded, and this call
    // lets it complete.
    config.CompleteActivate();
    Step();
    EXPECT_EQ(config.GetInt64("AdsTimeScenes"), 120);

    // Initialize was called with empty settings, so its line also pins that the three options are
    // on by default.
    EXPECT_EQ(games.calls, (Lines{"Initialize cloudSave=1 autoSignIn=1 autoCloudLoad=1", "SignIn allowAutoSignIn=1"}));
    EXPECT_EQ(config.calls, (Lines{"SetDefaults 1", "Fetch 0", "Activate"}));
    EXPECT_EQ(analytics.lines, (Lines{"Banner_Exit", "Chapter Bank=End"}));
    EXPECT_EQ(ads.calls, (Lines{"Show INTER Generic"}));
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

}  // namespace
