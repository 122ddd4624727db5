/*
 * Checks that operations which components register by name can be called through that name, either
 * on a given component with an argument or through an "Object:Operation" trigger text. Two small
 * components count or store the calls that reach them, which separates a call that ran from one
 * that was refused. Refusals are measured as the change in the world's error and miss counters
 * around a call, together with the text logged since, so the rows of a table do not disturb each
 * other.
 */
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/EngineLog.h"
#include "Engine/GameObject.h"
#include "Engine/OperationArg.h"
#include "Engine/Operations.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"

namespace {

using Engine::GameObject;
using Engine::OperationArg;
using Engine::Operations;
using EngineTest::Contains;

// Offers one operation without a parameter, one taking an int and one taking a string, so that
// both matching and mismatched arguments can be tried.
class OpsDoor : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t) {
        t.Operation("Open", &OpsDoor::Open);
        t.Operation("SetCode", &OpsDoor::SetCode);
        t.Operation("Label", &OpsDoor::Label);
    }
    int opened = 0;
    // Keeps every value in call order, which shows what a converted argument arrived as.
    std::vector<int> codes;
    std::string label;
    void Open() { ++opened; }
    void SetCode(int code) { codes.push_back(code); }
    void Label(const std::string& text) { label = text; }
};
// The type name matters to the tests: it appears in messages such as OpsDoor.Slam, and a trigger's
// object has to share it.
ENGINE_REGISTER_COMPONENT(OpsDoor);

// Has an operation of the same name, to show which component a call picks.
class OpsDecoy : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t) { t.Operation("Open", &OpsDecoy::Open); }
    int opened = 0;
    void Open() { ++opened; }
};
ENGINE_REGISTER_COMPONENT(OpsDecoy);

class OperationsTest : public EngineTest::WorldFixture {
protected:
    // Joins the messages from index from onward, one per line. Callers take logged().size() before
    // a call, so the result holds just what that call added and is empty if it logged nothing.
    std::string LoggedSince(size_t from) const {
        std::string out;
        for (size_t i = from; i < logged().size(); ++i) out += logged()[i].text + "\n";
        return out;
    }
};

TEST_F(OperationsTest, CallRunsAnOperationByNameOrLogsAnErrorNamingIt) {
    auto* door = GameObject::Create("Gate")->AddComponent<OpsDoor>();
    struct Case {
        const char* operation;
        OperationArg arg;
        bool runs;
        const char* named;  // in the error, when it does not run
    };
    const Case cases[] = {
        {"Open", {}, true, ""},
        {"SetCode", 4, true, ""},
        {"SetCode", 2.0f, true, ""},  // a whole float passes for an int
        {"Label", std::string("north"), true, ""},
        {"Slam", {}, false, "OpsDoor.Slam"},
        {"open", {}, false, "open"},  // names are exact
        {"SetCode", std::string("four"), false, "SetCode"},
        {"SetCode", {}, false, "SetCode"},
        {"Open", 3, false, "Open"},
    };
    // Grow on rows that run and stay put on the others, so a refused call that still reached the
    // method would show. SetCode runs for 4 and 2.0f, and the count must remain 2 after the string
    // and the missing argument.
    int expectedOpened = 0;
    size_t expectedCodes = 0;
    for (const auto& c : cases) {
        // SetCode has four rows, so the argument's index is needed to tell them apart in a
        // failure.
        SCOPED_TRACE(testing::Message() << c.operation << " with argument kind " << c.arg.index());
        const int errorsBefore = world().log().errorCount();
        const size_t loggedBefore = logged().size();
        EXPECT_EQ(Operations::Call(*door, c.operation, c.arg), c.runs);
        if (c.runs) {
            EXPECT_EQ(world().log().errorCount(), errorsBefore);
            expectedOpened += std::string(c.operation) == "Open";
            expectedCodes += std::string(c.operation) == "SetCode";
        } else {
            EXPECT_EQ(world().log().errorCount(), errorsBefore + 1);
            EXPECT_TRUE(Contains(LoggedSince(loggedBefore), c.named));
        }
        EXPECT_EQ(door->opened, expectedOpened);
        EXPECT_EQ(door->codes.size(), expectedCodes);
    }
    EXPECT_EQ(door->codes, (std::vector<int>{4, 2}));
    EXPECT_EQ(door->label, "north");
}

TEST_F(OperationsTest, CallTriggerPicksTheComponentNamedLikeTheObject) {
    GameObject* asleep = GameObject::Create("OpsDoor");
    auto* asleepDoor = asleep->AddComponent<OpsDoor>();
    // This object was created first and would win the name lookup if inactive objects counted.
    asleep->SetActive(false);
    GameObject* object = GameObject::Create("OpsDoor");
    // Added before the door on purpose: picking the first component that has an Open would run
    // this one.
    auto* decoy = object->AddComponent<OpsDecoy>();
    auto* door = object->AddComponent<OpsDoor>();

    EXPECT_TRUE(Operations::CallTrigger("OpsDoor:Open"));
    EXPECT_EQ(door->opened, 1);
    EXPECT_EQ(decoy->opened, 0) << "the first component with the operation is not the one named like the object";
    EXPECT_EQ(asleepDoor->opened, 0) << "inactive objects are not found";
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

TEST_F(OperationsTest, CallTriggerReportsWhatItCannotCall) {
    GameObject::Create("OpsDoor")->AddComponent<OpsDoor>();
    // The door on it does have an Open, so the refusal shows that a trigger does not fall back to
    // a component of another name.
    GameObject::Create("OpsDecoy")->AddComponent<OpsDoor>();  // no component named like it
    struct Case {
        const char* trigger;
        bool miss;          // counted as a missing object rather than logged as an error
        const char* named;  // in the message
    };
    const Case cases[] = {
        {"OpsDoor", false, "OpsDoor"},
        {":Open", false, ":Open"},
        {"OpsDoor:", false, "OpsDoor:"},
        {"OpsDoor:Slam", false, "Slam"},
        {"OpsDoor:SetCode", false, "SetCode"},  // needs an argument, and triggers give none
        {"OpsDecoy:Open", false, "OpsDecoy"},
        {"Nobody:Open", true, "Nobody"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        const int errorsBefore = world().log().errorCount();
        const int missesBefore = world().log().missCount();
        const size_t loggedBefore = logged().size();
        EXPECT_FALSE(Operations::CallTrigger(c.trigger));
        // Each row moves exactly one of the two counters by one. "Nobody:Open" raises the misses
        // and leaves the errors alone; the other rows do the reverse.
        EXPECT_EQ(world().log().errorCount(), errorsBefore + (c.miss ? 0 : 1));
        EXPECT_EQ(world().log().missCount(), missesBefore + (c.miss ? 1 : 0));
        EXPECT_TRUE(Contains(LoggedSince(loggedBefore), c.named));
    }
    // None of the refused triggers may have opened the door on the way.
    EXPECT_EQ(GameObject::FindGlobal("OpsDoor")->GetComponent<OpsDoor>()->opened, 0);
}

}  // namespace
