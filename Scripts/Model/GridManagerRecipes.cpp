// Item-on-item recipes. Each handler is a table of pairs in "Data/Recipes": a pair matches in
// either order, its refusals are tried top to bottom (the first that holds shouts and ends it),
// and otherwise its steps run in order. Only the steps that do more than the vocabulary below
// (the tutorial, the recorder and tuner windows) are code, reached by name from the data.

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/AssetError.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/JsonFile.h"
#include "Engine/Resources.h"
#include "Engine/World.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Managers/Cruise/SoundRecorderModal.h"
#include "Scripts/Managers/Cruise/TunerModal.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundFx.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/DataFile.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/PrefsTransaction.h"

namespace {

using Json = nlohmann::json;
using Engine::AssetError;
using Engine::GameObject;

// Shouted by Answer when no refusal of the recipe held but the items it adds would not fit.
constexpr const char* kBriefcaseFull = "briefcase.full";

// The handlers of the data file, in the order DoCombination tries them.
constexpr std::array<const char*, 11> kHandlers{
    Missions::Mansion, Missions::NationalPark, Missions::SkyTower, Missions::Cemetery,
    Missions::Mine,    Missions::OilStation,   Missions::Airport,  Missions::Rocketry,
    Missions::AmusementPark, Missions::Bank,   Missions::Cruise,
};

// What a step does, chosen by the first word of its text. A new verb needs an entry in ReadStep's
// table, a check of its arguments there and a case in Run.
enum class Verb { Sound, Remove, Add, AddUncredited, Flag, Clear, Progress, ReturnCredit, Shout, Run };

// One parsed step. The verb decides which fields count: a sound step fills only the list of
// sounds, a progress step the key and the weight, and the others the argument alone.
struct Step {
    Verb verb{};
    std::string arg;              // the item, flag, progress key, shout key or code step
    float weight = 0.0f;          // of a progress step
    std::vector<SoundFx> sounds;  // one is played, chosen at random
};

// One test of a refusal: "flag K", "holds X", "full" or "scene S", each optionally after "not".
struct Term {
    enum class Kind { Flag, Holds, Full, Scene } kind{};
    bool negated = false;
    std::string arg;
};

struct Refusal {
    std::vector<Term> any;  // the refusal holds when one of these does
    std::string shout;
};

// One entry of a handler's list. Matching uses the two sides, then the refusals are tested, and
// the steps run only when none of them holds.
struct Recipe {
    std::vector<std::string> first, second;  // either side may name several ids
    std::vector<Refusal> refusals;
    std::vector<Step> steps;
};

// Recipes by handler name. The order within a list matters, since the first match decides; the
// order of the map does not, since DoCombination sets the order of the handlers.
struct RecipeBook {
    std::map<std::string, std::vector<Recipe>> handlers;
};

// Steps that do more than change items, flags and progress.
void UpdateTutorial() { HUD::Instance()->UpdateTutorial(); }

// A window from its template, shown and placed; a missing template is a counted miss and opens
// nothing.
template <class Window>
Window* OpenWindow(const char* templatePath) {
    auto file = Engine::Resources::Load(templatePath);
    GameObject* object = file ? Engine::Instantiate(file) : nullptr;
    Window* window = object ? object->GetComponent<Window>() : nullptr;
    if (window) window->Show({});
    return window;
}

// The recorder above and the tuner below it, so the recorded melody can be played into the
// tuner. Windows already open give way to new ones.
void ShowRecorderAndTuner() {
    // Looked up by object name, so the old windows must be found before the new ones are made, or
    // the search could hit a new one.
    for (const char* name : {"SoundRecorderModal", "TunerModal"})
        if (GameObject* open = GameObject::FindGlobal(name)) Engine::Destroy(open);
    HUD::Instance()->HideInventory(true);
    if (auto* recorder = OpenWindow<SoundRecorderModal>("Prefabs/Cruise/SoundRecorderModal")) recorder->MoveUp();
    if (auto* tuner = OpenWindow<TunerModal>("Prefabs/Cruise/TunerModal")) tuner->MoveTunerDown();
    // With a password already recorded, opening the two windows is enough to mark the puzzle done
    // and add its progress with weight 1. Otherwise only the windows open.
    if (Tools::GetPrefBool(PrefsKeysCruise::HasRecordedPassword)) {
        Tools::SetPrefBool(PrefsKeysCruise::TunerPuzzleDone, true);
        Tools::AddProgressPref(PrefsKeysCruise::TunerPuzzleDone, 1.0f);
    }
}

// The code steps by the name the data uses. ReadStep refuses a name that is not here while
// loading, so the lookup in Run finds each step that was loaded. The table is built on the first
// call and kept.
const std::map<std::string, std::function<void()>>& CodeSteps() {
    static const std::map<std::string, std::function<void()>> steps{
        {"UpdateTutorial", UpdateTutorial},
        {"ShowRecorderAndTuner", ShowRecorderAndTuner},
    };
    return steps;
}

// Reading and checking the data file. Everything is checked before anything is kept, so a
// fault leaves no handler half loaded.

std::vector<std::string> Words(const std::string& text) {
    // Splits at any run of white space, so "  add   rope " gives "add" and "rope", and an empty
    // text gives no words. An argument of a step or test therefore cannot contain a space.
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string ReadId(const Json& node, const std::string& file, const std::string& place) {
    // Ids are joined by "_" into combination keys, so one holding it could never match.
    if (!node.is_string() || node.get<std::string>().empty() || node.get<std::string>().find('_') != std::string::npos)
        throw AssetError(file, place, "expected an item id (a text without \"_\")");
    return node.get<std::string>();
}

// A side written as a single id becomes a list of one, so Matches needs no special case. An empty
// list is refused because such a recipe could match nothing.
std::vector<std::string> ReadSide(const Json& node, const std::string& file, const std::string& place) {
    if (!node.is_array()) return {ReadId(node, file, place)};
    if (node.empty()) throw AssetError(file, place, "expected an item id or a list of them");
    std::vector<std::string> ids;
    for (size_t i = 0; i < node.size(); ++i) ids.push_back(ReadId(node[i], file, place + "/" + std::to_string(i)));
    return ids;
}

// Parses one test. "not holds rope" sets the negation, drops the first word and leaves "holds"
// with the argument "rope"; "full" stands alone, so "full rope" is refused for having a word too
// many.
Term ReadTerm(const Json& node, const std::string& file, const std::string& place) {
    if (!node.is_string()) throw AssetError(file, place, "expected a test");
    std::vector<std::string> words = Words(node.get<std::string>());
    Term term;
    if (!words.empty() && words.front() == "not") {
        term.negated = true;
        words.erase(words.begin());
    }
    static const std::map<std::string, Term::Kind> kinds{
        {"flag", Term::Kind::Flag}, {"holds", Term::Kind::Holds}, {"full", Term::Kind::Full}, {"scene", Term::Kind::Scene}};
    // An empty text, or "not" with nothing after it, leaves no first word to look up and takes the
    // path of an unknown test.
    const auto kind = words.empty() ? kinds.end() : kinds.find(words.front());
    const size_t args = kind != kinds.end() && kind->second == Term::Kind::Full ? 1 : 2;
    if (kind == kinds.end() || words.size() != args)
        throw AssetError(file, place, "unknown test \"" + node.get<std::string>() +
                                          "\" (expected [not] flag K, holds X, full or scene S)");
    term.kind = kind->second;
    // For "full" the argument stays empty, and Holds does not read it.
    if (args == 2) term.arg = words[1];
    return term;
}

Refusal ReadRefusal(const Json& node, const std::string& file, const std::string& place) {
    if (!node.is_object()) throw AssetError(file, place, "expected {\"if\": [tests], \"shout\": key}");
    // Unknown keys are errors, so a misspelt key is reported with its place instead of being
    // passed over.
    for (auto& [key, _] : node.items())
        if (key != "if" && key != "shout") throw AssetError(file, place + Engine::JsonFile::PointerStep(key), "unknown key");
    if (!node.contains("if") || !node["if"].is_array() || node["if"].empty())
        throw AssetError(file, place + "/if", "expected a list of tests");
    if (!node.contains("shout") || !node["shout"].is_string() || node["shout"].get<std::string>().empty())
        throw AssetError(file, place + "/shout", "expected a shout key");
    Refusal refusal;
    // The tests of one refusal are alternatives: ["full", "flag K"] refuses when either holds.
    // Separate refusals are alternatives too, but each has its own shout.
    for (size_t i = 0; i < node["if"].size(); ++i)
        refusal.any.push_back(ReadTerm(node["if"][i], file, place + "/if/" + std::to_string(i)));
    refusal.shout = node["shout"].get<std::string>();
    return refusal;
}

// Parses one step such as "add rope" or "progress K 0.5", the latter giving the key "K" and the
// weight 0.5. Sounds, item ids and code steps are checked here, so a bad one shows up at loading
// and not halfway through a recipe.
Step ReadStep(const Json& node, const std::string& file, const std::string& place) {
    static const std::map<std::string, Verb> verbs{
        {"sound", Verb::Sound},       {"remove", Verb::Remove},   {"add", Verb::Add},
        {"add-uncredited", Verb::AddUncredited}, {"flag", Verb::Flag}, {"clear", Verb::Clear},
        {"progress", Verb::Progress}, {"return-credit", Verb::ReturnCredit}, {"shout", Verb::Shout},
        {"run", Verb::Run}};
    if (!node.is_string()) throw AssetError(file, place, "expected a step");
    const std::string text = node.get<std::string>();
    const std::vector<std::string> words = Words(text);
    const auto verb = words.empty() ? verbs.end() : verbs.find(words.front());
    if (verb == verbs.end()) throw AssetError(file, place, "unknown step \"" + text + "\"");
    Step step;
    step.verb = verb->second;
    // The list has at least the verb by now, so the subtraction cannot wrap below zero.
    const size_t args = words.size() - 1;
    // Builds the error and leaves the throw to the caller, so each place that leaves the function
    // shows it.
    const auto fail = [&](const std::string& why) { return AssetError(file, place, "step \"" + text + "\": " + why); };
    switch (step.verb) {
        case Verb::Sound:
            if (args == 0) throw fail("expected one or more sound effects");
            for (size_t i = 1; i < words.size(); ++i) {
                const auto fx = SoundFxNamed(words[i]);
                if (!fx) throw fail("unknown sound effect \"" + words[i] + "\"");
                // Naming a sound twice lists it twice.
                step.sounds.push_back(*fx);
            }
            return step;
        case Verb::Progress: {
            if (args != 2) throw fail("expected a key and a weight");
            const std::string& w = words[2];
            // The end position is compared as well as the error code, since from_chars stops
            // quietly at the first character it cannot use: "0.5x" would otherwise pass as 0.5.
            const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), step.weight);
            if (ec != std::errc() || end != w.data() + w.size() || step.weight < 0.0f) throw fail("expected a weight of 0 or more");
            step.arg = words[1];
            return step;
        }
        default:
            if (args != 1) throw fail("expected one argument");
            step.arg = words[1];
            // Called for its check alone, and its result is dropped: an item with "_" in its id
            // could be gained but never combined.
            if (step.verb == Verb::Add || step.verb == Verb::AddUncredited || step.verb == Verb::Remove)
                ReadId(Json(step.arg), file, place);
            if (step.verb == Verb::Run && !CodeSteps().count(step.arg)) throw fail("unknown code step");
            return step;
    }
}

Recipe ReadRecipe(const Json& node, const std::string& file, const std::string& place) {
    if (!node.is_object()) throw AssetError(file, place, "expected a recipe object");
    for (auto& [key, _] : node.items())
        if (key != "pair" && key != "refusals" && key != "steps")
            throw AssetError(file, place + Engine::JsonFile::PointerStep(key), "unknown key");
    // The size is checked before the sides are read, because indexing a constant JSON array past
    // its end is undefined.
    if (!node.contains("pair") || !node["pair"].is_array() || node["pair"].size() != 2)
        throw AssetError(file, place + "/pair", "expected a pair of two sides");
    Recipe recipe;
    recipe.first = ReadSide(node["pair"][0], file, place + "/pair/0");
    recipe.second = ReadSide(node["pair"][1], file, place + "/pair/1");
    // Refusals may be left out, while steps must be there and not empty, so a matched recipe has
    // something to do.
    if (node.contains("refusals")) {
        const Json& refusals = node["refusals"];
        if (!refusals.is_array()) throw AssetError(file, place + "/refusals", "expected a list of refusals");
        for (size_t i = 0; i < refusals.size(); ++i)
            recipe.refusals.push_back(ReadRefusal(refusals[i], file, place + "/refusals/" + std::to_string(i)));
    }
    if (!node.contains("steps") || !node["steps"].is_array() || node["steps"].empty())
        throw AssetError(file, place + "/steps", "expected a list of steps");
    for (size_t i = 0; i < node["steps"].size(); ++i)
        recipe.steps.push_back(ReadStep(node["steps"][i], file, place + "/steps/" + std::to_string(i)));
    return recipe;
}

// Reads the whole book or throws at the first fault. The place grows with each level, so a bad
// first step in the third recipe of a handler is reported under that handler's name followed by
// "/2/steps/0".
RecipeBook ReadBook(const std::string& file) {
    const Json doc = Engine::JsonFile::Read(file);
    if (!doc.is_object()) throw AssetError(file, "", "expected a JSON object");
    for (auto& [key, _] : doc.items())
        if (key != "handlers") throw AssetError(file, Engine::JsonFile::PointerStep(key), "unknown key");
    if (!doc.contains("handlers") || !doc["handlers"].is_object())
        throw AssetError(file, "/handlers", "expected an object of handlers by name");
    RecipeBook book;
    for (auto& [name, recipes] : doc["handlers"].items()) {
        const std::string place = "/handlers" + Engine::JsonFile::PointerStep(name);
        if (std::find(kHandlers.begin(), kHandlers.end(), name) == kHandlers.end())
            throw AssetError(file, place, "unknown handler \"" + name + "\"");
        if (!recipes.is_array()) throw AssetError(file, place, "expected a list of recipes");
        // Creates the entry even when the list of recipes is empty, so a handler without recipes
        // still passes the check for missing names.
        auto& list = book.handlers[name];
        for (size_t i = 0; i < recipes.size(); ++i) list.push_back(ReadRecipe(recipes[i], file, place + "/" + std::to_string(i)));
    }
    // Together with the refusal of unknown names above, this leaves the book with exactly the
    // names in kHandlers. A new handler must be added to that array, to the data and to the chain
    // in DoCombination.
    for (const char* name : kHandlers)
        if (!book.handlers.count(name)) throw AssetError(file, "/handlers", std::string("missing handler \"") + name + "\"");
    return book;
}

// Read once per run; a missing file is a counted miss and a malformed one an error, both told
// once, and then no handler knows any pair.
const RecipeBook& Book() { return ReadDataOnce<RecipeBook>("recipes", GridManager::kRecipesPath, ReadBook); }

// Running a recipe.

bool Holds(const Term& term) {
    bool holds = false;
    switch (term.kind) {
        case Term::Kind::Flag: holds = Tools::GetPrefBool(term.arg); break;
        case Term::Kind::Holds: holds = ItemsManager::ContainsItem(term.arg); break;
        // Counts the stored items, not the slots of the grid, which also include empty ones.
        case Term::Kind::Full: holds = static_cast<int>(ItemsManager::GetItems().size()) >= ItemsManager::MAX; break;
        case Term::Kind::Scene: holds = SceneLoader::GetActiveScene() == term.arg; break;
    }
    // Comparing with the negation flips the result when it is set: "not flag K" with K set gives
    // true != true, which is false.
    return holds != term.negated;
}

// Any id of the first side goes with any id of the second. Sides of two and three ids cover 2 * 3
// = 6 pairs, but two ids of the same side do not match through this recipe unless the other side
// names one of them too.
bool Matches(const Recipe& recipe, const std::string& combination) {
    for (const std::string& a : recipe.first)
        for (const std::string& b : recipe.second)
            if (Combinations::Equals(combination, a, b)) return true;
    return false;
}

// Whether every item the steps add finds room, taking the steps in order as the briefcase would:
// an item that does not fit would be lost for good once its inputs are gone.
bool Fits(const std::vector<Step>& steps) {
    // Works on a list of its own, so a failed trial leaves the stored items as they were.
    std::vector<std::string> held = ItemsManager::GetItems();
    for (const Step& step : steps) {
        // Looked up for every verb, but used only by the ones that remove or add an item.
        const auto at = std::find(held.begin(), held.end(), step.arg);
        if (step.verb == Verb::Remove && at != held.end()) {
            // Frees a place for later steps. With a full briefcase, "remove a", "remove b", "add
            // c" goes from MAX to MAX - 2 and then MAX - 1, and fits; with "add c" first, the same
            // steps are refused.
            held.erase(at);
        } else if ((step.verb == Verb::Add || step.verb == Verb::AddUncredited) && at == held.end()) {
            // Reached only for an item not yet held; adding one that is already there takes no
            // room.
            if (static_cast<int>(held.size()) >= ItemsManager::MAX) return false;
            held.push_back(step.arg);
        }
    }
    return true;
}

void Shout(const std::string& key) { GameController::Instance()->Shout(key); }

// Carries out one step with no checks of its own: Answer has tested the refusals and the room
// before the first call.
void Run(const Step& step) {
    switch (step.verb) {
        case Verb::Sound: SoundsManager::PlayEffect(step.sounds); break;
        case Verb::Remove: HUD::Instance()->RemoveItem(step.arg); break;
        case Verb::Add: HUD::Instance()->AddItem(step.arg, false, false, false, true); break;
        // Differs from a plain add only in the last argument.
        case Verb::AddUncredited: HUD::Instance()->AddItem(step.arg, false, false, false, false); break;
        case Verb::Flag: Tools::SetPrefBool(step.arg, true); break;
        case Verb::Clear: Tools::SetPrefBool(step.arg, false); break;
        case Verb::Progress: Tools::AddProgressPref(step.arg, step.weight); break;
        case Verb::ReturnCredit: Tools::AddReturnProgressPref(step.arg); break;
        case Verb::Shout: Shout(step.arg); break;
        case Verb::Run: CodeSteps().at(step.arg)(); break;
    }
}

// The first recipe of the handler whose pair the key names decides; a matched pair never falls
// through to a later one.
bool Answer(const char* handler, const std::string& combination) {
    // The book is constant, so the handler is looked up with find; when loading failed there is no
    // entry, and the pair counts as unknown.
    const auto& handlers = Book().handlers;
    const auto list = handlers.find(handler);
    if (list == handlers.end()) return false;
    const auto recipe = std::find_if(list->second.begin(), list->second.end(),
                                     [&](const Recipe& r) { return Matches(r, combination); });
    if (recipe == list->second.end()) return false;
    // Tested before any step has run, so a refusal changes no item, flag or progress. It still
    // returns true, which keeps DoCombination from trying further handlers.
    for (const Refusal& refusal : recipe->refusals) {
        if (std::any_of(refusal.any.begin(), refusal.any.end(), Holds)) {
            Shout(refusal.shout);
            return true;
        }
    }
    // Has to come before the first step, as nothing here undoes a step that has run.
    if (!Fits(recipe->steps)) {
        Shout(kBriefcaseFull);
        return true;
    }
    // Runs in the order of the data, which is also the order Fits assumed.
    for (const Step& step : recipe->steps) Run(step);
    return true;
}

}  // namespace

bool GridManager::DoCombination(GridItem* item1, GridItem* item2) {
    // Built before any handler runs. The handlers get only this text, so a remove step may destroy
    // the two slots without leaving them a pointer in use.
    const std::string key = GetCombination(item1, item2);
    // Needs its name: it then lives until the function returns and spans all the handlers below,
    // whereas an unnamed object would end at its own semicolon.
    Zeph::PrefsTransaction together;  // the items used up and the one they make
    // The chain stops at the first true, so a pair listed under two handlers is answered by the
    // earlier one. A call further right runs only when those before it did not know the pair.
    return DoMansionItemsCombinations(key) || DoNationalParkItemsCombinations(key) || DoSkyTowerItemsCombinations(key) ||
           DoCementeryItemsCombinations(key) || DoMineItemsCombinations(key) || DoOilStationItemsCombinations(key) ||
           DoAirportItemsCombinations(key) || DoRocketryItemsCombinations(key) || DoAmusementParkItemsCombinations(key) ||
           DoBankItemsCombinations(key) || DoCruiseItemsCombinations(key);
}

// Each of these methods only ties its name to one list in the book; the rules for matching,
// refusing and running are shared in Answer.
bool GridManager::DoMansionItemsCombinations(const std::string& c) { return Answer(Missions::Mansion, c); }
bool GridManager::DoNationalParkItemsCombinations(const std::string& c) { return Answer(Missions::NationalPark, c); }
bool GridManager::DoSkyTowerItemsCombinations(const std::string& c) { return Answer(Missions::SkyTower, c); }
// The method and the mission constant are spelt differently; the data is looked up under the value
// of the constant.
bool GridManager::DoCementeryItemsCombinations(const std::string& c) { return Answer(Missions::Cemetery, c); }
bool GridManager::DoMineItemsCombinations(const std::string& c) { return Answer(Missions::Mine, c); }
bool GridManager::DoOilStationItemsCombinations(const std::string& c) { return Answer(Missions::OilStation, c); }
bool GridManager::DoAirportItemsCombinations(const std::string& c) { return Answer(Missions::Airport, c); }
bool GridManager::DoRocketryItemsCombinations(const std::string& c) { return Answer(Missions::Rocketry, c); }
bool GridManager::DoAmusementParkItemsCombinations(const std::string& c) { return Answer(Missions::AmusementPark, c); }
bool GridManager::DoBankItemsCombinations(const std::string& c) { return Answer(Missions::Bank, c); }
// Last in the chain, so a false from here becomes the result of DoCombination.
bool GridManager::DoCruiseItemsCombinations(const std::string& c) { return Answer(Missions::Cruise, c); }
