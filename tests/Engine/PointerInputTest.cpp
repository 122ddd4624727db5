/*
 * Checks the path of pointer input from queued device actions through raycasts to the handlers on
 * objects. A test places objects with rectangular areas, queues presses, moves and releases for
 * coming frames, and calls Step to let the world play them. Probe components append what they
 * receive to the list behind Events(), and the tests compare that list, often as a whole, so the
 * order of events counts as much as their presence. Other tests look at the raycast order itself
 * or at the touches and mouse position that Input reports.
 */
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Button.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasGroup.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Input.h"
#include "Engine/InputState.h"
#include "Engine/PointerHandlers.h"
#include "Engine/PointerInput.h"
#include "Engine/Resources.h"
#include "Engine/SpriteRenderer.h"
#include "WorldFixture.h"

namespace {

using Engine::GameObject;
using Engine::PointerAction;
using Engine::PointerButton;
using Engine::PointerInput;
using Engine::Rect;
using Engine::TouchPhase;
using Engine::Vector2;
using EngineTest::Events;

// The words become part of recorded events such as "Thing:click:touch", so changing one changes
// the expected lists. The return after the switch covers values outside the enumeration.
const char* ButtonName(PointerButton b) {
    switch (b) {
        case PointerButton::Primary: return "primary";
        case PointerButton::Secondary: return "secondary";
        case PointerButton::Middle: return "middle";
        case PointerButton::Touch: return "touch";
    }
    return "?";
}

const char* PhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
    }
    return "?";
}

// Records every pointer event it gets as "<object>:<event>"; clicks also name the button.
class PointerProbe : public Engine::Behaviour,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IPointerClickHandler,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerExitHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler,
                     public Engine::IDropHandler {
public:
    void OnPointerDown(Engine::PointerEventData&) override { Record("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Record("up"); }
    void OnPointerClick(Engine::PointerEventData& d) override { Record(std::string("click:") + ButtonName(d.button)); }
    void OnPointerEnter(Engine::PointerEventData&) override { Record("enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Record("exit"); }
    void OnBeginDrag(Engine::PointerEventData&) override { Record("begin"); }
    void OnDrag(Engine::PointerEventData&) override { Record("drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { Record("end"); }
    // Recorded by the receiver of the drop, with the dragged object's name at the end:
    // "Rope:drop:Knife" means that Knife was dropped on Rope.
    void OnDrop(Engine::PointerEventData& d) override { Record("drop:" + (d.pointerDrag ? d.pointerDrag->name() : "?")); }

private:
    void Record(const std::string& e) { Events().push_back(name() + ":" + e); }
};

// Takes clicks only, to show where an event bubbles to.
class ClickProbe : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData&) override { Events().push_back(name() + ":click"); }
};

class PointerInputTest : public EngineTest::WorldFixture {
protected:
    // The list is shared between tests, so leftovers of an earlier one have to go first.
    void SetUp() override {
        WorldFixture::SetUp();
        Events().clear();
    }

    // Without a parent the object becomes a root. Without an area it has no place on the screen
    // where a pointer could hit it.
    static GameObject* Make(const std::string& name, GameObject* parent = nullptr, std::optional<Rect> area = {}) {
        GameObject* o = GameObject::Create(name, parent);
        o->area = area;
        return o;
    }
    static GameObject* Probe(const std::string& name, GameObject* parent, Rect area) {
        GameObject* o = Make(name, parent, area);
        o->AddComponent<PointerProbe>();
        return o;
    }
    static GameObject* CanvasRoot(const std::string& name, int sortingOrder) {
        GameObject* o = Make(name);
        o->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
        return o;
    }
    Engine::InputState& input() { return world().input(); }
    // A framesLater of 0 means the next Step, 1 the one after it. The tests use pointer -1 for the
    // mouse and numbers from 0 for fingers. Note that the action takes the button before the
    // position, unlike this parameter list.
    void Queue(PointerAction::Kind kind, int pointer, Vector2 at, int framesLater, PointerButton b = PointerButton::Touch) {
        input().QueuePointer({kind, pointer, b, at}, framesLater);
    }
    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (auto* o : objects) out.push_back(o->name());
        return out;
    }
};

// Position, then width and height. It contains kPoint, so objects with this area all overlap there
// and just their order decides.
constexpr Rect kScreen{0, 0, 1000, 1000};
constexpr Vector2 kPoint{50, 50};

// The expected list reads from front to back. Popup leads through its canvas order 3, then come
// the canvases of order 0 with whatever is drawn last in front, and the scene objects follow
// behind all UI.
TEST_F(PointerInputTest, RaycastOrdersUiBeforeSceneThenSortingOrdersThenDrawingOrderAndSkipsWhatLetsThePointerThrough) {
    // Scene objects: sprite sorting order first, then the later one.
    Make("Floor", nullptr, kScreen)->AddComponent<Engine::SpriteRenderer>();
    // The higher order puts it before Table, although Table is created later.
    Make("Crate", nullptr, kScreen)->AddComponent<Engine::SpriteRenderer>()->sortingOrder = 5;
    // Has no renderer and is still hit; being made after Floor, it comes before it.
    Make("Table", nullptr, kScreen);
    // Covers 500 to 510 on both axes, so kPoint misses it, while the second point of the batch
    // check below, 505 on both axes, lies inside.
    Make("Aside", nullptr, Rect{500, 500, 10, 10});

    GameObject* low = CanvasRoot("Low", 0);
    GameObject* panel = Make("Panel", low, kScreen);
    // A child is drawn after its parent, so Icon comes before Panel in the result.
    Make("Icon", panel, kScreen);
    GameObject* ghost = Make("Ghost", low, kScreen);
    // Lets the pointer through Ghost and, by inheritance, through Inner.
    ghost->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
    Make("Inner", ghost, kScreen);
    auto* solid = Make("Solid", ghost, kScreen)->AddComponent<Engine::CanvasGroup>();
    // Cuts Solid off from Ghost's group, so it takes hits again although its parent does not.
    solid->ignoreParentGroups = true;
    // This object and the next two each leave the result for a different reason: an image that is
    // no raycast target, a disabled image and an inactive object.
    Make("Decal", low, kScreen)->AddComponent<Engine::Image>()->raycastTarget = false;
    Make("Off", low, kScreen)->AddComponent<Engine::Image>()->SetEnabled(false);
    Make("Hidden", low, kScreen)->SetActive(false);
    Make("Badge", low, kScreen);

    Make("Popup", CanvasRoot("High", 3), kScreen);
    // Its order of 9 would put Menu in front of everything, but a disabled canvas takes its
    // children out.
    GameObject* closed = CanvasRoot("Closed", 9);
    closed->GetComponent<Engine::Canvas>()->SetEnabled(false);
    Make("Menu", closed, kScreen);
    // A surviving canvas of the same order draws after the scene's.
    GameObject* hud = CanvasRoot("Hud", 0);
    Engine::DontDestroyOnLoad(hud);
    Make("HudButton", hud, kScreen);

    EXPECT_EQ(Names(Engine::EventSystem::Current().RaycastAll(kPoint)),
              (std::vector<std::string>{"Popup", "HudButton", "Badge", "Solid", "Icon", "Panel", "Crate", "Table", "Floor"}));
    EXPECT_TRUE(Engine::EventSystem::Current().RaycastAll({2000, 2000}).empty());

    // Raycasts of a batch, nested too, find what lone ones find.
    auto& events = Engine::EventSystem::Current();
    const std::vector<Engine::Vector2> points{kPoint, {505, 505}, {2000, 2000}};
    std::vector<std::vector<std::string>> alone;
    // Gathered before any batch exists, as the reference for the raycasts inside one.
    for (Engine::Vector2 p : points) alone.push_back(Names(events.RaycastAll(p)));
    {
        const Engine::EventSystem::Batch batch(events);
        for (size_t i = 0; i < points.size(); ++i) {
            // Ends with each pass of the loop while the outer batch lives on, so later passes also
            // show that ending an inner batch leaves the outer one working.
            const Engine::EventSystem::Batch inner(events);
            EXPECT_EQ(Names(events.RaycastAll(points[i])), alone[i]) << i;
        }
        EXPECT_EQ(Names(events.RaycastAll(points[1])), alone[1]) << "after an inner batch ended";
    }
}

TEST_F(PointerInputTest, TapGoesToTheFrontObjectOnlyAndBubblesUpToTheNearestHandler) {
    struct Case {
        const char* what;
        bool covered;      // a UI panel without handlers lies over the probe
        bool childOnTop;   // the probe's child, without handlers, takes the hit
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"plain", false, false, {"Thing:enter", "Thing:down", "Thing:up", "Thing:click:touch", "Thing:exit"}},
        {"covered by UI", true, false, {}},
        {"through a child", false, true, {"Thing:enter", "Thing:down", "Thing:up", "Thing:click:touch", "Thing:exit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each row a new world without the previous Thing. The event list is cleared
        // separately.
        RestartWorld();
        Events().clear();
        GameObject* thing = Probe("Thing", nullptr, Rect{0, 0, 100, 100});
        // Has the same area as its parent and lies in front, so it takes the hit and the events
        // must climb to Thing.
        if (c.childOnTop) Make("Handle", thing, Rect{0, 0, 100, 100});
        if (c.covered) Make("Panel", CanvasRoot("Modal", 0), kScreen)->AddComponent<Engine::Image>();
        // Tap tells whether the tap could reach the object. A hit on its own child counts as
        // reaching it, an unrelated panel in front does not.
        EXPECT_EQ(PointerInput::Tap(*thing), !c.covered);
        Step(3);
        EXPECT_EQ(Events(), c.events);
    }
}

TEST_F(PointerInputTest, TapIsQueuedAsDeviceInputAndPlaysOutOverTheNextTwoFrames) {
    GameObject* thing = Probe("Thing", nullptr, Rect{10, 10, 20, 20});
    ASSERT_TRUE(PointerInput::Tap(*thing));
    // Nothing is delivered by Tap itself, but the queued press already counts as work due at once.
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(world().HasWorkDueWithin(0.0));

    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Thing:enter", "Thing:down"}));
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, TouchPhase::Began);
    // The tap aims at the middle of the area: 10 plus half of 20 gives 20 on both axes.
    EXPECT_EQ(Engine::Input::mousePosition(), (Vector2{20, 20}));

    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Thing:enter", "Thing:down", "Thing:up", "Thing:click:touch", "Thing:exit"}));
    // The touch is still listed in the frame of its release, with phase Ended, and is gone one
    // frame later.
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, TouchPhase::Ended);

    Step();
    EXPECT_EQ(Engine::Input::touchCount(), 0);
    EXPECT_FALSE(world().HasWorkDueWithin(0.0));
}

TEST_F(PointerInputTest, TwoTapsInARowAreOneAfterTheOtherNotTwoFingers) {
    GameObject* thing = Probe("Thing", nullptr, Rect{0, 0, 10, 10});
    PointerInput::Tap(*thing);
    PointerInput::Tap(*thing);
    // Two taps take four frames, as press, release, press, release. Were both presses to land in
    // one frame, two touches would be counted.
    for (int i = 0; i < 4; ++i) {
        Step();
        EXPECT_LE(Engine::Input::touchCount(), 1);
    }
    EXPECT_EQ(EngineTest::CountOf(Events(), "Thing:click:touch"), 2u);
}

TEST_F(PointerInputTest, ClickWithEachButtonReachesHandlersButButtonsAnswerOnlyTouchAndPrimary) {
    struct Case {
        PointerButton button;
        bool buttonClicks;
    };
    const Case cases[] = {{PointerButton::Primary, true},
                          {PointerButton::Secondary, false},
                          {PointerButton::Middle, false},
                          {PointerButton::Touch, true}};
    Probe("Thing", nullptr, Rect{0, 0, 100, 100});
    // Spans x from 200 to 300, clear of Thing, so the tap at 250 reaches the button and the one at
    // 50 the probe.
    auto* button = Make("Ok", CanvasRoot("Ui", 0), Rect{200, 0, 100, 100})->AddComponent<Engine::Button>();
    int pressed = 0;
    button->onClick.AddListener([&] { ++pressed; });
    for (const auto& c : cases) {
        SCOPED_TRACE(ButtonName(c.button));
        Events().clear();
        // The counter runs on over all rows, so only its growth within this row is compared.
        const int before = pressed;
        PointerInput::TapAt({50, 50}, c.button);
        PointerInput::TapAt({250, 50}, c.button);
        // The two taps need four frames together; the fifth lets the last release settle.
        Step(5);
        EXPECT_EQ(EngineTest::CountOf(Events(), std::string("Thing:click:") + ButtonName(c.button)), 1u);
        EXPECT_EQ(pressed - before, c.buttonClicks ? 1 : 0);
    }
}

TEST_F(PointerInputTest, EnterAndExitFollowThePointerAlongTheChainOfParents) {
    GameObject* room = Probe("Room", nullptr, Rect{0, 0, 100, 100});
    Probe("Door", room, Rect{60, 0, 40, 100});
    Probe("Window", nullptr, Rect{200, 0, 100, 100});
    const Vector2 path[] = {{10, 10}, {70, 10}, {20, 10}, {250, 10}, {900, 900}};
    // One move per frame: into Room, onto Door, which starts at x 60, back to Room, over to Window
    // and out to empty space. Entering a child keeps its parent entered, so Door's enter comes
    // without an exit from Room.
    for (int i = 0; i < 5; ++i) Queue(PointerAction::Kind::Move, -1, path[i], i, PointerButton::Primary);
    Step(5);
    // Moving between the room and its door never leaves the room.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Room:enter", "Door:enter", "Door:exit", "Room:exit", "Window:enter",
                                                  "Window:exit"}));

    // What comes under a resting mouse is entered without a move.
    Events().clear();
    Queue(PointerAction::Kind::Move, -1, {250, 10}, 0, PointerButton::Primary);
    Step();
    // Lies over Window as UI. The mouse stays at 250, yet the next frame has to notice the new
    // front object and send the exit and the enter.
    Probe("Curtain", CanvasRoot("Ui", 0), Rect{200, 0, 100, 100});
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Window:enter", "Window:exit", "Curtain:enter"}));
}

TEST_F(PointerInputTest, AMoveUnderTheDragThresholdIsAClickAndAtItADrag) {
    struct Case {
        float distance;
        int threshold;
        bool drags;
    };
    // The threshold itself already counts as a drag: 9 against 10 remains a click, 10 against 10
    // does not. The last two rows use the same distance of 20 with thresholds on either side of
    // it.
    const Case cases[] = {{0, 10, false}, {9, 10, false}, {10, 10, true}, {20, 30, false}, {20, 5, true}};
    // Wide enough that the farthest move, from 50 to 70, stays inside. Slot is therefore both the
    // dragged object and the drop target, hence "Slot:drop:Slot".
    Probe("Slot", nullptr, Rect{0, 0, 200, 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " with threshold " << c.threshold);
        Events().clear();
        Engine::EventSystem::Current().pixelDragThreshold = c.threshold;
        Queue(PointerAction::Kind::Down, 0, {50, 50}, 0);
        Queue(PointerAction::Kind::Move, 0, {50 + c.distance, 50}, 1);
        Queue(PointerAction::Kind::Up, 0, {50 + c.distance, 50}, 2);
        Step(3);
        // A drag replaces the click. The up still comes first, then the drop, then the end of the
        // drag.
        const std::vector<std::string> drag{"Slot:enter", "Slot:down", "Slot:begin", "Slot:drag",
                                            "Slot:up",    "Slot:drop:Slot", "Slot:end", "Slot:exit"};
        const std::vector<std::string> click{"Slot:enter", "Slot:down", "Slot:up", "Slot:click:touch", "Slot:exit"};
        EXPECT_EQ(Events(), c.drags ? drag : click);
    }
}

TEST_F(PointerInputTest, DragGoesToWhatIsUnderTheStartAndTheDropToWhatIsUnderTheEnd) {
    GameObject* grid = CanvasRoot("Grid", 0);
    GameObject* knife = Probe("Knife", grid, Rect{0, 0, 100, 100});
    GameObject* rope = Probe("Rope", grid, Rect{300, 0, 100, 100});
    // A drag image above everything, transparent to the pointer, as the inventory makes one.
    GameObject* image = Make("CLONE", CanvasRoot("Top", 5), kScreen);
    // Without this the image would be in front at both ends, and neither Knife nor Rope would be
    // hit.
    image->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;

    ASSERT_TRUE(PointerInput::Drag(*knife, *rope));
    // Runs two frames more than the drag has steps, so that the release is delivered before the
    // events are counted.
    Step(PointerInput::kDragSteps + 2);
    const auto& e = Events();
    EXPECT_EQ(EngineTest::CountOf(e, "Knife:begin"), 1u);
    EXPECT_EQ(EngineTest::CountOf(e, "Knife:end"), 1u);
    EXPECT_EQ(EngineTest::CountOf(e, "Rope:drop:Knife"), 1u);
    EXPECT_TRUE(EngineTest::Before(e, "Knife:begin", "Knife:drag"));
    EXPECT_TRUE(EngineTest::Before(e, "Rope:drop:Knife", "Knife:end"));
    // Events that would show a click made out of the drag, a drag started at the target, or a drop
    // delivered to the start.
    for (const char* none : {"Knife:click:touch", "Rope:click:touch", "Rope:begin", "Knife:drop:Knife"})
        EXPECT_EQ(EngineTest::CountOf(e, none), 0u) << none;

    // Without an area there is nowhere to press.
    GameObject* loose = GameObject::Create("Loose");
    EXPECT_FALSE(PointerInput::Drag(*loose, *rope));
    // The first drag has played out completely, and the refused one must not have left a part of
    // itself in the queue.
    EXPECT_FALSE(world().input().HasPending());
}

TEST_F(PointerInputTest, TouchesReportCountAndPhasesAndMultiTouchOffKeepsToTheFirstFinger) {
    using K = PointerAction::Kind;
    // The actions queued for one frame, the multi-touch setting during it and the touches expected
    // afterwards, written as finger and phase.
    struct Frame {
        std::vector<PointerAction> actions;
        bool multiTouch;
        std::string expected;
    };
    // The rows build on each other, since fingers stay down from frame to frame, so they cannot be
    // reordered. In the second row finger 1 is queued before finger 0 moves, yet finger 0 is
    // listed first. With multi-touch off, finger 1 goes on as the single touch, and finger 2 is
    // never reported, not even after finger 1 has lifted.
    const Frame frames[] = {
        {{{K::Down, 0, PointerButton::Touch, {1, 1}}}, true, "0:Began "},
        {{{K::Down, 1, PointerButton::Touch, {5, 5}}, {K::Move, 0, PointerButton::Touch, {2, 1}}}, true, "0:Moved 1:Began "},
        {{}, true, "0:Stationary 1:Stationary "},
        {{{K::Up, 0, PointerButton::Touch, {2, 1}}}, true, "0:Ended 1:Stationary "},
        {{}, false, "1:Stationary "},
        {{{K::Down, 2, PointerButton::Touch, {9, 9}}}, false, "1:Stationary "},
        {{{K::Move, 2, PointerButton::Touch, {8, 8}}, {K::Up, 1, PointerButton::Touch, {5, 6}}}, false, "1:Ended "},
        {{{K::Up, 2, PointerButton::Touch, {8, 8}}}, false, ""},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i);
        world().input().multiTouchEnabled = frames[i].multiTouch;
        for (auto& a : frames[i].actions) world().input().QueuePointer(a);
        Step();
        std::string seen;
        for (auto& t : world().input().touches()) seen += std::to_string(t.fingerId) + ":" + PhaseName(t.phase) + " ";
        EXPECT_EQ(seen, frames[i].expected);
        EXPECT_EQ(Engine::Input::touchCount(), static_cast<int>(world().input().touches().size()));
    }
    // The ignored finger never moved the pointer.
    EXPECT_EQ(Engine::Input::mousePosition(), (Vector2{5, 6}));
}

TEST_F(PointerInputTest, AnObjectDestroyedWhilePressedGetsNothingMore) {
    GameObject* thing = Probe("Thing", nullptr, Rect{0, 0, 100, 100});
    Queue(PointerAction::Kind::Down, 0, {50, 50}, 0);
    // Due in the third frame, which leaves room to destroy the object between press and release.
    Queue(PointerAction::Kind::Up, 0, {50, 50}, 2);
    Step();
    Engine::Destroy(thing);
    // Covers the frame after the destruction and the one with the release. Neither may add an up,
    // a click or an exit for the destroyed object.
    Step(2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Thing:enter", "Thing:down"}));
}

}  // namespace
