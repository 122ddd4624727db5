/*
 * Tests how scene and template files become objects: what a valid file sets up, what a broken one
 * reports, and how repeated builds stay apart. Reading has two stages. Parse or Resources::Load
 * checks the structure, while references and bindings are resolved when the objects are built, so
 * a file may load and still fail on Build or Instantiate. Direct calls to Parse and Build throw
 * AssetError; loading through the world or Resources logs the error and returns a failure instead.
 * FileTarget serves as the far end of bindings and references, and its counters show which copy a
 * button press reached.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/AssetError.h"
#include "Engine/AsyncOperation.h"
#include "Engine/Behaviour.h"
#include "Engine/Button.h"
#include "Engine/EngineLog.h"
#include "Engine/GameObject.h"
#include "Engine/ObjectFile.h"
#include "Engine/Ref.h"
#include "Engine/Resources.h"
#include "Engine/Scene.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"

namespace {

using Engine::AssetError;
using Engine::GameObject;
using Engine::ObjectFile;
using EngineTest::Contains;

// Offers a field of several kinds and two operations for files to use: text, whole number, a
// reference to an object, a list of references to components, and calls with and without an
// argument.
class FileTarget : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t) {
        t.Field("label", &FileTarget::label);
        t.Field("count", &FileTarget::count);
        t.Field("buddy", &FileTarget::buddy);
        t.Field("peers", &FileTarget::peers);
        t.Operation("Ping", &FileTarget::Ping);
        t.Operation("Ring", &FileTarget::Ring);
    }

    std::string label;
    int count = 0;
    Engine::Ref<GameObject> buddy;
    std::vector<Engine::Ref<FileTarget>> peers;
    // Neither `pings` nor `rings` is described, so a file cannot set them; they change through
    // Ping and Ring alone and so count the calls that arrived.
    int pings = 0;
    std::vector<int> rings;

    void Ping() { ++pings; }
    void Ring(int times) { rings.push_back(times); }
};
ENGINE_REGISTER_COMPONENT(FileTarget);

// A component that cannot be copied: a file that has one is read from its document every time.
class Uncopyable : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t) { t.Field("label", &Uncopyable::label); }
    std::string label;
    // Never filled here. A unique_ptr member removes the implicit copy constructor and copy
    // assignment, and that is what makes the whole component uncopyable.
    std::unique_ptr<int> own;
};
ENGINE_REGISTER_COMPONENT(Uncopyable);

// Used as a name for messages: the text is handed to Parse directly and no file is read from this
// path. The template cases go under it too.
constexpr const char* kFile = "Scenes/Broken.json";

// One row of the error table. `name` also becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct ErrorCase {
    const char* name;
    ObjectFile::Kind kind;
    const char* json;
    const char* place;   // the JSON pointer (or, for bad JSON, the position) the message names
    const char* detail;  // what went wrong there
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// Each row holds one fault, and the place has to lead to it. List positions count from 0: in
// "onClick": ["Target:Ping", "Target:Nope"] the first entry is good, so the place ends in
// /onClick/1. A missing object name is reported at the key it should have had, /objects/1/name,
// while a component without a type is reported at the component itself. Scene places begin with
// /objects, template places with /object.
const ErrorCase kErrorCases[] = {
    {"MalformedJson", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objects": [{"name": "A"})", "line 1 column",
     "malformed JSON"},
    {"TrailingComma", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objects": [{"name": "A",}]})", "line 1 column",
     "malformed JSON"},
    {"NotAnObject", ObjectFile::Kind::Scene, R"(["scene"])", "", "expected a JSON object"},
    {"UnknownTopLevelKey", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objcts": []})", "/objcts", "unknown key"},
    {"ObjectsNotAList", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objects": {}})", "/objects", "list"},
    {"UnknownComponentType", ObjectFile::Kind::Scene,
     R"({"scene": "Broken", "objects": [{"name": "A", "components": [{"type": "Text"}, {"type": "NoSuchType"}]}]})",
     "/objects/0/components/1/type", "NoSuchType"},
    {"ComponentWithoutType", ObjectFile::Kind::Scene,
     R"({"scene": "Broken", "objects": [{"name": "A", "components": [{"label": "x"}]}]})", "/objects/0/components/0",
     "\"type\""},
    {"UnknownField", ObjectFile::Kind::Scene,
     R"({"scene": "Broken", "objects": [{"name": "A", "components": [{"type": "FileTarget", "colour": [1, 0, 0]}]}]})",
     "/objects/0/components/0/colour", "colour"},
    {"UnknownObjectKey", ObjectFile::Kind::Scene,
     R"({"scene": "Broken", "objects": [{"name": "A", "children": [{"name": "B", "positon": [1, 2]}]}]})",
     "/objects/0/children/0/positon", "unknown key"},
    {"NamelessObject", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objects": [{"name": "A"}, {"tag": "x"}]})",
     "/objects/1/name", "name"},
    {"FieldOfTheWrongKind", ObjectFile::Kind::Scene,
     R"({"scene": "Broken", "objects": [{"name": "A", "components": [{"type": "FileTarget", "count": 1.5}]}]})",
     "/objects/0/components/0/count", "whole number"},
    {"BindingToAMissingObject", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objects": [
        {"name": "Panel", "children": [
          {"name": "Ok", "components": [{"type": "Button", "onClick": "Panel/Nowhere:Ping"}]}]},
        {"name": "Target", "components": [{"type": "FileTarget", "label": "read after the binding"}]}]})",
     "/objects/0/children/0/components/0/onClick", "Panel/Nowhere"},
    {"BindingToAnUnknownOperation", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objects": [
        {"name": "Target", "components": [{"type": "FileTarget"}]},
        {"name": "Ok", "components": [{"type": "Button", "onClick": "Target:Explode"}]}]})",
     "/objects/1/components/0/onClick", "Explode"},
    {"BindingInAListToAnUnknownOperation", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objects": [
        {"name": "Target", "components": [{"type": "FileTarget"}]},
        {"name": "Ok", "components": [{"type": "Button", "onClick": ["Target:Ping", "Target:Nope"]}]}]})",
     "/objects/1/components/0/onClick/1", "Nope"},
    {"BindingOfTheWrongType", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objects": [
        {"name": "Target", "components": [{"type": "FileTarget"}]},
        {"name": "Ok", "components": [{"type": "Button", "onClick": "Target:Text.Ping"}]}]})",
     "/objects/1/components/0/onClick", "Text.Ping"},
    {"BindingWithoutOperation", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objects": [
        {"name": "Ok", "components": [{"type": "Button", "onClick": "Ok"}]}]})",
     "/objects/0/components/0/onClick", "Object/Path:Operation"},
    {"BindingArgumentMismatch", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objects": [
        {"name": "Target", "components": [{"type": "FileTarget"}]},
        {"name": "Ok", "components": [{"type": "Button", "onClick": {"call": "Target:Ping", "arg": 3}}]}]})",
     "/objects/1/components/0/onClick", "argument"},
    {"ReferenceToAMissingObject", ObjectFile::Kind::Scene, R"({"scene": "Broken", "objects": [
        {"name": "A", "components": [{"type": "FileTarget", "buddy": "Ghost"}]}]})",
     "/objects/0/components/0/buddy", "Ghost"},
    {"TemplateUnknownType", ObjectFile::Kind::Template, R"({"template": "Prefabs/Broken", "object": {
        "name": "Root", "children": [{"name": "Deep", "components": [{"type": "Nope"}]}]}})",
     "/object/children/0/components/0/type", "Nope"},
    {"TemplateWithSceneKeys", ObjectFile::Kind::Template, R"({"template": "Prefabs/Broken", "objects": []})",
     "/objects", "unknown key"},
};

// Needs the world fixture although it reads no scene from disk, because Build makes real objects.
class ObjectFileErrorTest : public EngineTest::WorldFixture, public testing::WithParamInterface<ErrorCase> {};

// Building is part of reading a file: references and bindings are checked once every object exists.
TEST_P(ObjectFileErrorTest, ErrorNamesTheFileAndThePlace) {
    const ErrorCase& c = GetParam();
    std::string message;
    try {
        // A fault may surface here or in Build on the next line; a row does not say which, and
        // both must give the same kind of message.
        auto file = ObjectFile::Parse(c.json, kFile, c.kind);
        file->Build();
    } catch (const AssetError& e) {
        message = e.what();
    }
    // The message stays empty when nothing was thrown. The assertion ends the test there, since
    // the checks below would have no text to look at.
    ASSERT_FALSE(message.empty()) << "no AssetError";
    EXPECT_TRUE(Contains(message, kFile));
    EXPECT_TRUE(Contains(message, c.place));
    EXPECT_TRUE(Contains(message, c.detail));
}

// Makes one test per row, named after it, so a single case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, ObjectFileErrorTest, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

class ObjectFileTest : public EngineTest::WorldFixture {};

TEST_F(ObjectFileTest, WellFormedFileSetsFieldsAndWiresBindings) {
    // The binding list mixes both notations: a plain "path:operation" text, and an object with
    // "call" and "arg" for an operation that takes a value. The second also names the component
    // type before the operation, "FileTarget.Ring". The buddy path "Bench" points from the child
    // back up to its own parent.
    WriteScene("Workshop", R"({"scene": "Workshop", "objects": [
        {"name": "Bench", "position": [1, 2], "children": [
          {"name": "Target", "components": [{"type": "FileTarget", "label": "anvil", "count": 3, "buddy": "Bench"}]}]},
        {"name": "Switch", "components": [{"type": "Button", "onClick": [
          "Bench/Target:Ping", {"call": "Bench/Target:FileTarget.Ring", "arg": 7}]}]}]})");
    ASSERT_TRUE(world().LoadSceneNow("Workshop")) << ErrorText();

    GameObject* bench = GameObject::FindGlobal("Bench");
    auto* target = GameObject::FindGlobal("Bench/Target")->GetComponent<FileTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->label, "anvil");
    EXPECT_EQ(target->count, 3);
    EXPECT_EQ(target->buddy.Get(), bench);
    EXPECT_FLOAT_EQ(bench->transform().localPosition.x, 1.0f);

    // One press must run the whole list: Ping once, and Ring once with the 7 from the file,
    // converted to the int that Ring takes.
    GameObject::FindGlobal("Switch")->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(target->pings, 1);
    EXPECT_EQ(target->rings, std::vector<int>{7});
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

TEST_F(ObjectFileTest, FailedSceneLoadIsLoggedAndKeepsTheCurrentScene) {
    WriteScene("Good", R"({"scene": "Good", "objects": [{"name": "Keeper", "components": [{"type": "FileTarget"}]}]})");
    WriteScene("BadJson", R"({"scene": "BadJson", "objects": [)");
    WriteScene("BadType", R"({"scene": "BadType", "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    WriteScene("BadBinding", R"({"scene": "BadBinding", "objects": [
        {"name": "Ok", "components": [{"type": "Button", "onClick": "Nowhere:Ping"}]}]})");
    ASSERT_TRUE(world().LoadSceneNow("Good")) << ErrorText();
    // A Ref rather than a bare pointer, so that it can be tested further down even if a failed
    // load had destroyed the object.
    Engine::Ref<GameObject> keeper = GameObject::FindGlobal("Keeper");

    struct Case {
        const char* scene;
        const char* place;
    };
    // The four scenes fail at different stages: unreadable JSON, an unknown type in the structure,
    // a binding that cannot be resolved, and a file that was never written. For the last one no
    // position exists, so the place is just the scene's name.
    const Case scenes[] = {
        {"BadJson", "line "},
        {"BadType", "/objects/0/components/0/type"},
        {"BadBinding", "/objects/0/components/0/onClick"},
        {"Missing", "Missing"},
    };
    enum class How { LoadScene, LoadSceneNow, LoadSceneAsync };
    // Four scenes by three ways make twelve failed loads in a row, all against the same Good
    // scene, so damage left by one would show in the rounds after it.
    for (How how : {How::LoadScene, How::LoadSceneNow, How::LoadSceneAsync}) {
        for (const auto& c : scenes) {
            SCOPED_TRACE(testing::Message() << c.scene << " by way " << static_cast<int>(how));
            const int errorsBefore = world().log().errorCount();
            const size_t loggedBefore = logged().size();
            if (how == How::LoadScene) {
                // LoadScene gives no result to check, so the frame lets the request be carried out
                // and the log is examined afterwards.
                world().LoadScene(c.scene);
                Step();
            } else if (how == How::LoadSceneNow) {
                EXPECT_FALSE(world().LoadSceneNow(c.scene));
            } else {
                auto op = world().LoadSceneAsync(c.scene);
                Step(3);
                EXPECT_TRUE(op->isDone) << "a failed load is over, not pending forever";
            }
            EXPECT_GT(world().log().errorCount(), errorsBefore);
            std::string text;
            // Collects just the messages added in this round. Otherwise the text logged for the
            // same scene by an earlier way would satisfy the checks.
            for (size_t i = loggedBefore; i < logged().size(); ++i) text += logged()[i].text + "\n";
            EXPECT_TRUE(Contains(text, std::string("Scenes/") + c.scene + ".json"));
            EXPECT_TRUE(Contains(text, c.place));
            EXPECT_EQ(world().ActiveScene().name(), "Good");
            EXPECT_TRUE(keeper);
            // Finding the same object, not merely one of the same name, shows that Good was left
            // alone and not loaded a second time.
            EXPECT_EQ(GameObject::FindGlobal("Keeper"), keeper.Get());
        }
    }
}

// From its second build on a file is copied from a build kept aside: every copy must be what
// reading the file makes, its references and bindings its own, whatever became of earlier copies.
TEST_F(ObjectFileTest, EveryBuildOfAFileIsItsOwnWhateverBecameOfTheOthers) {
    // Crate holds an Uncopyable and so takes the path of reading the document for each build; its
    // bindings cover a plain call and one with an argument.
    WriteTemplate("Prefabs/Crate", R"({"template": "Prefabs/Crate", "object": {"name": "Crate", "children": [
        {"name": "Lid", "components": [{"type": "FileTarget", "label": "lid", "count": 2, "buddy": "Crate"}]},
        {"name": "Latch", "components": [
          {"type": "Button", "onClick": ["Crate/Lid:Ping", {"call": "Crate/Lid:Ring", "arg": 4}]},
          {"type": "Uncopyable", "label": "latch"}]}]}})");
    // Box has copyable components alone, so it takes the other path, where references and bindings
    // must be redirected from the kept build to the new copy. Spare has a Button ahead of its
    // FileTarget, so "Box/Spare" in a list of FileTarget references cannot be resolved by taking
    // the object's first component.
    WriteTemplate("Prefabs/Box", R"({"template": "Prefabs/Box", "object": {"name": "Box", "children": [
        {"name": "Lid", "components": [{"type": "FileTarget", "buddy": "Box", "peers": ["Box/Spare", null, "Box/Lid"]}]},
        {"name": "Latch", "components": [{"type": "Button", "onClick": "Box/Lid:Ping"}]},
        {"name": "Spare", "components": [{"type": "Button"}, {"type": "FileTarget", "label": "spare"}]}]}})");
    for (const char* path : {"Prefabs/Crate", "Prefabs/Box"}) {
        auto file = Engine::Resources::Load(path);
        ASSERT_NE(file, nullptr) << ErrorText();
        // Refs, because the second copy is destroyed in mid-loop and a bare pointer to it would
        // dangle.
        std::vector<Engine::Ref<GameObject>> made;
        // Five builds cover the first reading, the switch to copying, and copies made after
        // another copy has been destroyed.
        for (int build = 0; build < 5; ++build) {
            SCOPED_TRACE(testing::Message() << path << ", build " << build);
            GameObject* root = Engine::Instantiate(file);
            ASSERT_NE(root, nullptr) << ErrorText();
            made.push_back(root);
            auto* lid = root->Find("Lid")->GetComponent<FileTarget>();
            ASSERT_NE(lid, nullptr);
            // The file says "Crate" or "Box", yet several copies exist at once; the path has to
            // lead to the root of this copy and not to an earlier one.
            EXPECT_EQ(lid->buddy.Get(), root);
            root->Find("Latch")->GetComponent<Engine::Button>()->Press();
            EXPECT_EQ(lid->pings, 1) << "each press reaches this copy's lid, once";
            if (std::string(path) == "Prefabs/Box") {
                // A list of references to components, not each its object's first, one of them none.
                ASSERT_EQ(lid->peers.size(), 3u);
                EXPECT_EQ(lid->peers[0].Get(), root->Find("Spare")->GetComponent<FileTarget>());
                EXPECT_EQ(lid->peers[1].Get(), nullptr);
                EXPECT_EQ(lid->peers[2].Get(), lid);
            }
            if (std::string(path) == "Prefabs/Crate") {
                EXPECT_EQ(lid->label, "lid");
                EXPECT_EQ(lid->count, 2);
                // Exactly one entry: a binding shared between copies or wired twice would leave
                // this list empty or longer.
                EXPECT_EQ(lid->rings, std::vector<int>{4});
                auto* latch = root->Find("Latch")->GetComponent<Uncopyable>();
                ASSERT_NE(latch, nullptr);
                EXPECT_EQ(latch->label, "latch");
            }
            for (auto& other : made) {
                // Skips the destroyed copy, whose Ref is empty, and the one just pressed. The
                // remaining ones were pressed once in their own round, so their count must still
                // be 1; a press that leaked into them would make it 2.
                if (!other || other.Get() == root) continue;
                EXPECT_EQ(other->Find("Lid")->GetComponent<FileTarget>()->pings, 1) << "no other copy heard this press";
            }
            // Destroyed only after its own checks. Builds 2 to 4 then show that later copies do
            // not depend on this one.
            if (build == 1) Engine::Destroy(root);  // a copy gone, the next ones stand
            Step();
        }
    }
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

TEST_F(ObjectFileTest, BrokenTemplatesAreLoggedAndMakeNothing) {
    WriteTemplate("Prefabs/BadType", R"({"template": "Prefabs/BadType", "object": {
        "name": "Crate", "components": [{"type": "Nope"}]}})");
    WriteTemplate("Prefabs/BadRef", R"({"template": "Prefabs/BadRef", "object": {
        "name": "Crate", "components": [{"type": "FileTarget", "buddy": "Crate/Lid"}]}})");

    // An unknown type is a fault of structure, so it is found on loading and there is no file
    // object to instantiate.
    EXPECT_EQ(Engine::Resources::Load("Prefabs/BadType"), nullptr);
    EXPECT_TRUE(Contains(ErrorText(), "Prefabs/BadType.json"));
    EXPECT_TRUE(Contains(ErrorText(), "/object/components/0/type"));

    // Its structure is fine; the reference is checked when a copy is built.
    auto badRef = Engine::Resources::Load("Prefabs/BadRef");
    ASSERT_NE(badRef, nullptr);
    // Counted beforehand so that the comparison after the failure can show that no half-built
    // object stays behind in the scene.
    const size_t rootsBefore = world().ActiveScene().roots().size();
    EXPECT_EQ(Engine::Instantiate(badRef), nullptr);
    EXPECT_TRUE(Contains(ErrorText(), "Prefabs/BadRef.json"));
    EXPECT_TRUE(Contains(ErrorText(), "/object/components/0/buddy"));
    // The message must quote the path as written in the file. Crate has no child called Lid, so
    // the reference has nothing to lead to.
    EXPECT_TRUE(Contains(ErrorText(), "Crate/Lid"));
    EXPECT_EQ(world().ActiveScene().roots().size(), rootsBefore);
    // A finished copy would carry this name, as instantiated roots get "(Clone)" appended.
    EXPECT_EQ(GameObject::FindGlobal("Crate(Clone)"), nullptr);
}

}  // namespace
