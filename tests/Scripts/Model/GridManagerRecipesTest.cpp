/*
 * Runs the item recipes against a real HUD and grid, and checks the recipe data itself for
 * mistakes. Most tests go through Begin, which wipes the mission and hands out items, then
 * Combine, and then compare inventory, flags, credits, shout and sounds with what is expected.
 * Cases lists the outcomes pair by pair, and further tests cover handler order, refusals, a full
 * briefcase, and broken or absent data. The recipes are read once per run at the first
 * combination, so a test that replaces them must write its data before combining and must clear
 * the cache or restart the world if recipes were already read. The last two tests need no world
 * and read the game's own files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/AudioSystem.h"
#include "Engine/EngineLog.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SceneManager.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Airport.h"
#include "Scripts/Constants/Items/AmusementPark.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Items/Diner.h"
#include "Scripts/Constants/Items/Mansion.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Items/OilStation.h"
#include "Scripts/Constants/Items/Rocketry.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Items/Swamp.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAirport.h"
#include "Scripts/Constants/Prefs/PrefsKeysAmusementPark.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Prefs/PrefsKeysDiner.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeysSwamp.h"
#include "Scripts/Managers/Cruise/SoundRecorderModal.h"
#include "Scripts/Managers/Cruise/TunerModal.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Engine::GameObject;
using Names = std::vector<std::string>;

// A mission without recipes of its own, so no hint of it becomes due while recipes run.
constexpr const char* kMission = "Swamp";

// The handlers in the order DoCombination tries them.
constexpr std::array<const char*, 11> kOrder{"Mansion", "NationalPark", "SkyTower", "Cemetery",      "Mine", "OilStation",
                                             "Airport", "Rocketry",     "AmusementPark", "Bank", "Cruise"};

// Builds an entry in the form in which the mission's preferences are listed: On("RopeUsed") is
// "[RopeUsed, true]". A flag that was cleared is still listed, as false, which is what Off
// describes.
std::string On(const std::string& flag) { return "[" + flag + ", true]"; }
std::string Off(const std::string& flag) { return "[" + flag + ", false]"; }
// A credited pick-up weighs 1, so Raft gives "picked_item_Raft=1". The text has to match what
// Weights prints.
std::string Credit(const std::string& item) { return "picked_item_" + item + "=1"; }
// Things put back or undone go to the separate extra list at half weight, for example
// "returned_item_CoatRestored=0.5". The key is a flag name, not an item.
std::string Returned(const std::string& key) { return "returned_item_" + key + "=0.5"; }

// One recipe run: the first two held items are combined, in both orders.
struct Case {
    // Entries after the second are bystanders. They are held because a recipe may look for them,
    // such as the Fabric that stops Coat and Scisors from yielding more.
    Names held;              // in pick-up order
    Names flags = {};        // mission flags set before
    // The default expects an empty briefcase, so a recipe that changes nothing has to repeat its
    // items here.
    Names after = {};        // the inventory after, in order
    // Flags set before the run belong here too unless the recipe changes them: FabricGlued on Coat
    // expects both Success, which was set, and CoatRestored, which is new.
    Names state = {};        // the mission's entries besides the items, in any order
    // A weight of 0 is a real entry and not the same as none: CanoeWheel with DeadBodyBackpack
    // must record "BodyInCanoe=0".
    Names progress = {};     // "key=weight" in recording order
    // The entries of the extra list, written in the same "key=weight" form.
    Names extras = {};
    std::string shout = {};  // the shout on screen after, "" for none
    Names sound = {};        // the one effect played, any of these; empty for none
    // The active scene while combining. CanoeWheel with SwissArmyKnife is refused in Room but
    // comes apart in NationalParkCamp.
    std::string scene = "Room";
};

// A recipe that only shouts: nothing else changes.
Case Says(const std::string& a, const std::string& b, const std::string& shout, Names flags = {}) {
    // A shout leaves the flags as they were, so each one set beforehand is expected again as true.
    Names state;
    for (auto& f : flags) state.push_back(On(f));
    return {.held = {a, b}, .flags = flags, .after = {a, b}, .state = state, .shout = shout};
}

// The effect is one of three variants, and a run may pick any of them, so rows using this list
// accept each.
const Names kTextiles{"Textile1", "Textile2", "Textile3"};
const Names kBodyFalls{"BodyFall1", "BodyFall2", "BodyFall3"};

// Every pair of every handler, each alternative of a side on its own.
const std::vector<Case>& Cases() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<Case> cases = [] {
        std::vector<Case> c{
            // Mansion
            {.held = {"DiplomaFrame", "CanOpener"}, .after = {"CanOpener", "Diploma", "EmptyFrame"},
             .progress = {Credit("Diploma"), Credit("EmptyFrame")}, .sound = {"Paper1"}},
            {.held = {"Diploma", "EmptyFrame"}, .after = {"DiplomaFrame"}, .progress = {Credit("DiplomaFrame")},
             .sound = {"Paper2"}},
            {.held = {"Shovel", "DeadBodyFrozen"}, .after = {"Shovel", "DeadBodyPieces"},
             .progress = {Credit("DeadBodyPieces")}, .sound = {"GlassBreak"}},
            {.held = {"WoolBall", "Mistletoe"}, .after = {"WoolBall", "WoolMistletoe"},
             .progress = {Credit("WoolMistletoe")}, .sound = {"Textile3"}},
            Says("WoolBall", "Mistletoe", "no.need", {"ThrowSmoke"}),
            Says("CanOpener", "DeadBodyFrozen", "need.something.bigger"),
            Says("Needle", "DeadBodyFrozen", "need.something.bigger"),
            Says("Spatula", "DeadBodyFrozen", "need.something.bigger"),
            Says("Needle", "DiplomaFrame", "something.thinner"),
            Says("Spatula", "DiplomaFrame", "something.thinner"),
            // NationalPark
            {.held = {"Rope", "Bamboo"}, .after = {"Raft"}, .state = {On("RopeUsed")}, .progress = {Credit("Raft")},
             .sound = {"Textile2"}},
            Says("Rocks", "Bottle", "use.rocks.on.bottle"),
            Says("SwissArmyKnife", "CanoeWheel", "should.disarm.trailer.on.camp"),
            {.held = {"SwissArmyKnife", "CanoeWheel"}, .after = {"SwissArmyKnife", "Canoe", "Cart", "Wheel"},
             .progress = {Credit("Canoe"), Credit("Cart"), Credit("Wheel")}, .scene = "NationalParkCamp"},
            Says("Rocks", "DeadBody", "use.rocks.on.body"),
            Says("Raft", "DeadBody", "try.on.water"),
            {.held = {"Backpack", "Rocks"}, .after = {"BackpackRocks"}, .state = {On("RocksUsed"), On("BackpackUsed")},
             .progress = {Credit("BackpackRocks")}, .sound = {"StoneLose"}},
            {.held = {"Backpack", "DeadBody"}, .after = {"DeadBodyBackpack"}, .state = {On("BackpackUsed")},
             .progress = {Credit("DeadBodyBackpack")}, .sound = {"Textile3"}},
            {.held = {"BackpackRocks", "DeadBody"}, .after = {"DeadBodyBackpackRocks"},
             .progress = {Credit("DeadBodyBackpackRocks")}, .sound = {"StoneLose"}},
            {.held = {"DeadBodyBackpack", "Rocks"}, .after = {"DeadBodyBackpackRocks"}, .state = {On("RocksUsed")},
             .progress = {Credit("BackpackRocks"), Credit("DeadBodyBackpackRocks")}, .sound = {"StoneLose"}},
            {.held = {"Cart", "Wheel"}, .after = {"CartWheel"}, .progress = {Credit("CartWheel")},
             .sound = {"MetalMechanism1"}},
            {.held = {"CanoeWheel", "DeadBody"}, .after = {"CanoeWheel"}, .state = {On("BodyInCanoe")},
             .sound = {"BodyFall1"}},
            Says("Canoe", "DeadBody", "kayak.needs.wheel"),
            Says("Canoe", "DeadBodyBackpack", "kayak.needs.wheel"),
            Says("Canoe", "DeadBodyBackpackRocks", "kayak.needs.wheel"),
            {.held = {"CanoeWheel", "DeadBodyBackpack"}, .after = {"CanoeWheel"}, .state = {On("BodyBackpackInCanoe")},
             .progress = {"BodyInCanoe=0"}, .sound = {"BodyFall1"}},
            {.held = {"CanoeWheel", "DeadBodyBackpackRocks"}, .after = {"CanoeWheel"},
             .state = {On("BodyBackpackRocksInCanoe")}, .progress = {"BodyBackpackRocksInCanoe=0", "BodyInCanoe=0"},
             .sound = {"BodyFall1"}},
            Says("Canoe", "Cart", "cart.missing.wheel"),
            {.held = {"Canoe", "CartWheel"}, .after = {"CanoeWheel"}, .state = {On("CartWheelUsed")},
             .progress = {Credit("CanoeWheel")}},
            {.held = {"SwissArmyKnife", "CartWheel"}, .after = {"SwissArmyKnife", "Cart", "Wheel"},
             .progress = {Credit("Cart")}, .sound = {"Wrench"}},
            {.held = {"Raft", "Machete"}, .flags = {"RopeUsed"}, .after = {"Machete", "Bamboo", "Rope"},
             .state = {Off("RopeUsed")}, .progress = {Credit("Bamboo"), Credit("Rope")}, .sound = {"Textile1"}},
            {.held = {"Raft", "SwissArmyKnife"}, .flags = {"RopeUsed"}, .after = {"SwissArmyKnife", "Bamboo", "Rope"},
             .state = {Off("RopeUsed")}, .progress = {Credit("Bamboo"), Credit("Rope")}, .sound = {"Textile1"}},
            {.held = {"BeanPods", "Bottle"}, .after = {"Rattle"}, .state = {On("BeanPodsUsed")},
             .progress = {Credit("Rattle")}, .sound = {"Textile1"}},
            {.held = {"Rake", "Plate"}, .after = {"Paddle"}, .state = {On("RakeUsed")}, .progress = {Credit("Paddle")},
             .sound = {"Textile1"}},
            {.held = {"Paddle", "SwissArmyKnife"}, .flags = {"RakeUsed"}, .after = {"SwissArmyKnife", "Rake", "Plate"},
             .state = {Off("RakeUsed")}, .progress = {Credit("Rake"), Credit("Plate")}, .sound = {"Textile1"}},
            // SkyTower (and Mine: the same pair, answered once)
            {.held = {"Wheelchair", "DeadBody"}, .after = {"WheelchairBody"}, .progress = {Credit("WheelchairBody")},
             .sound = {"BodyFall1"}},
            Says("Mameluke", "DeadBody", "use.mameluke.on.body"),
            Says("Sunglasses", "DeadBody", "use.sunglasses.on.body"),
            Says("Sunglasses", "Mameluke", "use.sunglasses.on.mameluke"),
            {.held = {"Water", "Laxative"}, .after = {"Laxative", "DoctoredWater"}, .state = {On("WaterUsed")},
             .progress = {Credit("DoctoredWater")}, .shout = "should.not.drink.that"},
            Says("DoctoredWater", "Laxative", "water.already.with.laxative"),
            {.held = {"WheelchairBody", "Sunglasses"}, .after = {"WheelchairBodyGlasses"}, .state = {On("SunglassesUsed")},
             .progress = {Credit("WheelchairBodyGlasses")}, .sound = {"Textile2"}},
            // Cemetery
            {.held = {"GarbageBin", "DeadBody"}, .after = {"DeadBodyTrashcan"}, .state = {On("DeadBodyInTrashcan")},
             .progress = {Credit("DeadBodyTrashcan")}, .sound = {"BodyFall3"}},
            // OilStation: the barrel stays
            {.held = {"Barrel", "DeadBody"}, .after = {"Barrel"}, .state = {On("BodyInBarrel")},
             .progress = {"BodyInBarrel=1"}, .sound = {"BodyFall2"}},
            Says("Barrel", "IronRod", "already.open"),
            {.held = {"Barrel", "ConcreteBlock"}, .after = {"Barrel"}, .state = {On("StoneInBarrel")},
             .progress = {"StoneInBarrel=1"}, .sound = {"StoneLose"}},
            // Airport: the alcohol stays
            {.held = {"Alcohol", "BrownBaggage"}, .after = {"Alcohol", "BrownBaggageNoStickers"},
             .state = {On("BrownBaggageStickersRemoved")}, .sound = {"Clean"}},
            {.held = {"Alcohol", "BrownBaggageBody"}, .after = {"Alcohol", "BrownBaggageBodyNoStickers"},
             .state = {On("BrownBaggageStickersRemoved")}, .sound = {"Clean"}},
            {.held = {"Alcohol", "RedBaggage"}, .after = {"Alcohol", "RedBaggageNoStickers"},
             .state = {On("RedBaggageStickersRemoved")}, .progress = {Credit("RedBaggageNoStickers")}, .sound = {"Clean"}},
            {.held = {"Alcohol", "RedBaggageBody"}, .after = {"Alcohol", "RedBaggageBodyNoStickers"},
             .state = {On("RedBaggageStickersRemoved")},
             .progress = {Credit("RedBaggageBodyNoStickers"), Credit("RedBaggageNoStickers")}, .sound = {"Clean"}},
            {.held = {"DeadBody", "RedBaggageNoStickers"}, .after = {"RedBaggageBodyNoStickers"},
             .state = {On("DeadBodyUsed")}, .progress = {Credit("RedBaggageBodyNoStickers")}},
            {.held = {"Alcohol", "LightBlueBaggage"}, .after = {"Alcohol", "LightBlueBaggageNoStickers"},
             .state = {On("LightBlueBaggageStickersRemoved")}},
            {.held = {"Alcohol", "LightBlueBaggageBody"}, .after = {"Alcohol", "LightBlueBaggageBodyNoStickers"},
             .state = {On("LightBlueBaggageStickersRemoved")}},
            {.held = {"Alcohol", "LightBrownBaggage"}, .after = {"Alcohol", "LightBrownBaggageNoStickers"},
             .state = {On("LightBrownBaggageStickersRemoved")}},
            {.held = {"Alcohol", "LightBrownBaggageBody"}, .after = {"Alcohol", "LightBrownBaggageBodyNoStickers"},
             .state = {On("LightBrownBaggageStickersRemoved")}},
            // Rocketry
            {.held = {"Coat", "Scisors"}, .after = {"Coat", "Scisors", "Fabric"}, .progress = {Credit("Fabric")},
             .sound = {"Textile2"}},
            Says("Coat", "Scisors", "dont.need.more.fabric", {"BoatFixed"}),
            Says("Coat", "Scisors", "dont.need.more.fabric", {"BoatFixed", "Success"}),
            Says("Coat", "Scisors", "no.need", {"Success"}),
            {.held = {"Coat", "Scisors", "Fabric"}, .after = {"Coat", "Scisors", "Fabric"}, .shout = "dont.need.more.fabric"},
            {.held = {"Coat", "Scisors", "FabricGlued"}, .after = {"Coat", "Scisors", "FabricGlued"},
             .shout = "dont.need.more.fabric"},
            {.held = {"Fabric", "Glue"}, .after = {"Glue", "FabricGlued"}, .progress = {Credit("FabricGlued")},
             .sound = kTextiles},
            Says("Fabric", "Glue", "no.need", {"Success"}),
            Says("Fabric", "Boat", "fabric.wont.stick"),
            Says("FabricGlued", "Coat", "i.might.need.that"),
            {.held = {"FabricGlued", "Coat"}, .flags = {"Success"}, .after = {"Coat"},
             .state = {On("Success"), On("CoatRestored")}, .extras = {Returned("CoatRestored")}, .shout = "coat.restored"},
            Says("Glue", "Boat", "use.glue.on.boat.directly"),
            Says("Glue", "Boat", "boat.already.fixed", {"BoatFixed"}),
            Says("Glue", "Boat", "no.need", {"BoatFixed", "Success"}),
            Says("Glue", "Coat", "use.glue.on.coat.directly"),
            {.held = {"FabricGlued", "Boat"}, .after = {"Boat"}, .state = {On("BoatFixed")}, .progress = {"BoatFixed=1"},
             .shout = "boat.fixed", .sound = kTextiles},
            Says("FabricGlued", "Boat", "no.need", {"Success"}),
            Says("HandPump", "Boat", "use.hand.pump.on.boat.inventory"),
            Says("HandPump", "Boat", "no.need", {"Success"}),
            // AmusementPark
            {.held = {"Pliers", "Pin"}, .after = {"Pliers", "BendedPin"}, .progress = {Credit("BendedPin")},
             .sound = {"MetalMechanism1"}},
            {.held = {"WoolGloves", "Silicone"}, .after = {"Silicone", "NonSlipWoolGloves"},
             .progress = {Credit("NonSlipWoolGloves")}, .sound = {"Textile2"}},
            Says("Bucket", "CausticSoda", "use.soda.on.bucket"),
            Says("BucketWater", "CausticSoda", "use.soda.on.bucket"),
            Says("BucketWater", "MetallicBallPainted", "use.painted.ball.on.water.bucket"),
            // Bank: no sounds
            {.held = {"Lime", "LetterOpener"}, .after = {"Lime", "LetterOpener", "WhitePowder"},
             .progress = {Credit("WhitePowder")}},
            Says("Lime", "LetterOpener", "dont.need.more.powder", {"CashierDoorUnlocked"}),
            Says("Lime", "LetterOpener", "dont.need.more.powder", {"FingerprintsFound"}),
            {.held = {"Lime", "LetterOpener", "WhitePowder"}, .after = {"Lime", "LetterOpener", "WhitePowder"},
             .shout = "already.have.some"},
            {.held = {"Cutter", "Cord"}, .after = {"Cutter", "CordOpen"}, .progress = {Credit("CordOpen")}},
            {.held = {"CarMirror", "ScotchTape"}, .after = {"ScotchTape", "CarMirrorTaped"},
             .progress = {Credit("CarMirrorTaped")}},
            Says("CordMagnet", "Videocasette", "should.remove.cord"),
            {.held = {"Magnet", "CordOpen"}, .after = {"CordMagnet"}, .progress = {Credit("CordMagnet")}},
            {.held = {"CordMagnet", "Screwdriver"}, .after = {"Screwdriver", "Magnet", "Cord"},
             .progress = {Credit("Magnet"), Credit("Cord")}},
            {.held = {"CordMagnet", "LetterOpener"}, .after = {"LetterOpener", "Magnet", "Cord"},
             .progress = {Credit("Magnet"), Credit("Cord")}},
            Says("Magnet", "Cord", "use.magnet.on.cord"),
            Says("Coffer", "Lime", "use.lime.with.coffer"),
            {.held = {"CofferBody", "Lime"}, .after = {"CofferLimeBody"}, .progress = {Credit("CofferLimeBody")}},
            {.held = {"Coffer", "DeadBody"}, .after = {"CofferBody"}, .progress = {Credit("CofferBody")}},
            {.held = {"HardDisk", "Magnet"}, .flags = {"MagnetRemoved"}, .after = {"HardDisk"},
             .state = {Off("MagnetRemoved")}, .extras = {Returned("MagnetRemoved")}, .shout = "magnet.back.in.disk"},
            {.held = {"Videocasette", "Magnet"}, .after = {"Videocasette", "Magnet"}, .state = {On("VidecasetteErased")},
             .extras = {Returned("VidecasetteErased")}, .shout = "use.magnet.on.videocasette"},
            Says("Videocasette", "Magnet", "videocasete.already.erased", {"VidecasetteErased"}),
            Says("Lime", "Screwdriver", "try.get.lime.screwdriver"),
            {.held = {"HardDisk", "Screwdriver"}, .after = {"HardDisk", "Screwdriver", "Magnet"},
             .state = {On("MagnetRemoved")}, .progress = {Credit("Magnet")}},
            {.held = {"HardDisk", "Screwdriver", "Magnet"}, .after = {"HardDisk", "Screwdriver", "Magnet"},
             .shout = "already.have.magnet"},
            {.held = {"HardDisk", "Screwdriver", "CordMagnet"}, .after = {"HardDisk", "Screwdriver", "CordMagnet"},
             .shout = "already.have.magnet"},
            // Cruise (the recorder and tuner have a test of their own)
            {.held = {"RoomService", "DeadBody"}, .after = {"RoomServiceBody"},
             .state = {On("BodyInServiceCart"), On("ProstituteCalled")},
             .progress = {"BodyInServiceCart=1", Credit("RoomServiceBody")}, .shout = "put.body.in.cart.comment",
             .sound = kBodyFalls},
            {.held = {"HeliumBalloon", "ThreadRoll"}, .after = {"ThreadRoll", "HeliumBalloonThread"},
             .progress = {Credit("HeliumBalloonThread")}},
            {.held = {"HeliumTank", "DeflatedBalloon"}, .after = {"HeliumTank", "HeliumBalloon"},
             .progress = {Credit("HeliumBalloon")}},
            Says("HeliumTank", "HeliumBalloonThread", "already.inflated"),
            Says("ThreadRoll", "HeliumBalloonThread", "already.has.thread"),
            Says("ThreadRoll", "DeflatedBalloon", "use.thread.on.deflated.balloon"),
            {.held = {"Coin", "ThreadRoll"}, .after = {"ThreadRoll", "CoinThread"}, .progress = {Credit("CoinThread")}},
            {.held = {"Dish", "Spoon"}, .after = {"DishSpoon"}, .progress = {Credit("DishSpoon")}},
        };
        // Airport: a body into a bag, before or after its stickers are cleaned; only the red bag
        // without stickers earns credit (listed above).
        for (const char* bag : {"BrownBaggageNoStickers", "LightBrownBaggageNoStickers", "LightBlueBaggageNoStickers",
                                "RedBaggage", "BrownBaggage", "LightBrownBaggage", "LightBlueBaggage", "GreenBaggage",
                                "BlueBaggage"}) {
            // Puts "Body" before the "NoStickers" ending if there is one. "BrownBaggageNoStickers"
            // is cut at 12 and becomes "BrownBaggageBodyNoStickers"; "RedBaggage" has no such
            // ending and becomes "RedBaggageBody".
            std::string filled = bag;
            const auto cut = filled.find("NoStickers");
            filled = cut == std::string::npos ? filled + "Body" : filled.substr(0, cut) + "BodyNoStickers";
            // Leaves progress and sound empty, so the test insists that these bags record no
            // credit and play nothing.
            c.push_back({.held = {"DeadBody", bag}, .after = {filled}, .state = {On("DeadBodyUsed")}});
        }
        // The green and blue bags stand here without the NoStickers ending: they get the same
        // answer as the cleaned ones, with or without a body inside.
        for (const char* clean : {"BrownBaggageNoStickers", "LightBrownBaggageNoStickers", "LightBlueBaggageNoStickers",
                                  "RedBaggageNoStickers", "BrownBaggageBodyNoStickers", "LightBrownBaggageBodyNoStickers",
                                  "LightBlueBaggageBodyNoStickers", "RedBaggageBodyNoStickers", "GreenBaggage",
                                  "BlueBaggage", "BlueBaggageBody", "GreenBaggageBody"})
            c.push_back(Says("Alcohol", clean, "nothing.to.clean"));
        return c;
    }();
    return cases;
}

class GridManagerRecipesTest : public ZephTest::StoreFixture {
protected:
    // The mission can start before the recipes are in place, because they are not read until two
    // items are combined. Tests that write their own data depend on that.
    void SetUp() override {
        StoreFixture::SetUp();
        StartMission();
        CopyRepoAsset(GridManager::kRecipesPath);
    }
    void TearDown() override {
        StoreFixture::TearDown();
    }

    // The HUD and the controller in the room "Room" of a mission without recipes of its own.
    void StartMission() {
        for (const char* path : {"Prefabs/HUD", "Prefabs/GridItem", "Prefabs/GameController", "Audio/clips",
                                 "Sprites/Common/Inventory"})
            CopyRepoAsset(path);
        // Two rooms with nothing but a marker object. NationalParkCamp exists for the recipe that
        // works only there, and Begin switches between the two.
        for (const char* scene : {"Room", "NationalParkCamp"})
            WriteScene(scene, std::string(R"({"scene": ")") + scene + R"(", "objects": [{"name": "Marker"}]})");
        // Set before the scene is loaded and the HUD is created, so both come up in the right
        // mission.
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, kMission);
        Engine::SceneManager::LoadScene("Room");
        Step();
        hud = HUD::Instance();
        grid = hud->gridManager.Get();
        dialog = hud->dialogController.Get();
        GameController::Instance();
        Step();
        // Throws away the sounds of starting up, so the first test doesn't count them as its own.
        Cues();
    }

    // A fresh mission state holding `items` (no credit for them) with `flags` set.
    void Begin(const Names& items, const Names& flags = {}, const std::string& scene = "Room") {
        // Items are removed through the HUD and not just from the list, so the grid's slots go
        // with them and Slot can't find leftovers of the previous run.
        for (const std::string& item : ItemsManager::GetItems()) hud->RemoveItem(item);
        // Comes after the removals, so that anything they record is wiped too, and before the
        // additions, because the held items are themselves saved among the mission's entries.
        Tools::DeleteAllMissionPrefs(kMission);
        // Reloads only on a change of scene. The table stays in Room for nearly its whole length,
        // so most runs skip the load.
        if (SceneLoader::GetActiveScene() != scene) Engine::SceneManager::LoadScene(scene);
        Step();
        for (const std::string& item : items) hud->AddItem(item, false, false, false, false);
        for (const std::string& flag : flags) Tools::SetPrefBool(flag, true);
        // A shout left from the previous run would otherwise be read as the answer of the next
        // combination.
        dialog->Kill();
        // Emptied last, so sounds made by handing out the items are dropped and the next Cues call
        // starts from here.
        Cues();
    }

    // Begin with `items` behind fillers, so that `count` items are held in all.
    void BeginWith(int count, const Names& items) {
        Names all;
        // BeginWith(15, {"Raft", "Machete"}) makes Thing0 to Thing12 and puts the two items behind
        // them. Having the real items at the end lets a test predict the order after the recipe.
        for (int i = 0; i < count - static_cast<int>(items.size()); ++i) all.push_back("Thing" + std::to_string(i));
        all.insert(all.end(), items.begin(), items.end());
        Begin(all);
        // Makes sure that the fullness a test relies on was really reached, for instance that no
        // item was turned away while filling up.
        ASSERT_EQ(ItemsManager::GetItems().size(), static_cast<size_t>(count));
    }

    // Null means that the grid shows no such item. Combine hands that on, and DoCombination treats
    // it as a missing item.
    GridItem* Slot(const std::string& item) {
        GameObject* slot = grid->GetGridItem(item);
        return slot ? slot->GetComponent<GridItem>() : nullptr;
    }
    // The result tells whether some handler knew the pair, not whether anything changed: a refusal
    // such as "briefcase.full" also gives true.
    bool Combine(const std::string& a, const std::string& b) { return grid->DoCombination(Slot(a), Slot(b)); }

    // The text counts only while the shout is showing. Otherwise the answer is empty, whatever
    // shoutText still holds.
    std::string Shout() const { return dialog->Shouting ? dialog->shoutText : ""; }

    // The mission's entries besides the items and the tutorial overlay's own step (the overlay's
    // tests check that), sorted.
    static Names State() {
        Names out;
        // A search from position 0 that must match at 0 is a prefix test, so only entries whose
        // key is exactly items or TutorialStep are left out.
        for (const std::string& entry : Tools::GetPrefsMission(kMission))
            if (entry.rfind("[items,", 0) != 0 && entry.rfind("[TutorialStep,", 0) != 0) out.push_back(entry);
        // Sorting makes the comparison independent of the order in which a recipe sets its flags.
        std::sort(out.begin(), out.end());
        return out;
    }
    static Names Weights(const Names& keys, float (*weight)(const std::string&)) {
        Names out;
        for (const std::string& key : keys) {
            // A stream prints 1 as "1" and 0.5 as "0.5", which is the form the expectations use.
            // std::to_string would give "1.000000".
            std::ostringstream text;
            text << key << "=" << weight(key);
            out.push_back(text.str());
        }
        return out;
    }
    // Left in recording order, unlike State, so a recipe that records the right credits in the
    // wrong order fails.
    static Names Progress() { return Weights(Tools::GetProgressList(kMission), Tools::GetProgressPref); }
    static Names Extras() { return Weights(Tools::GetProgressExtraList(kMission), Tools::GetProgressExtraPref); }

    // Taking the cues also removes them, so each call reports just what was played since the last
    // one. Calling it twice after one recipe gives an empty second list.
    Names Cues() {
        Names out;
        for (auto& cue : world().Service<Engine::AudioSystem>().TakeCues()) out.push_back(cue.clip);
        return out;
    }

    // Nothing but the shout changed since Begin(items).
    void ExpectOnlyShout(const Names& items, const std::string& shout) {
        // The last check here consumes the cues, so a test that wants to look at them has to do so
        // earlier. Because State must be empty, this helper fits only runs begun without flags.
        EXPECT_EQ(ItemsManager::GetItems(), items);
        EXPECT_EQ(Shout(), shout);
        EXPECT_EQ(Progress(), Names{});
        EXPECT_EQ(State(), Names{});
        EXPECT_EQ(Cues(), Names{});
    }

    // Plain pointers into the current world, filled in by StartMission. After RestartWorld they
    // are stale until StartMission has run again.
    HUD* hud = nullptr;
    GridManager* grid = nullptr;
    DialogController* dialog = nullptr;
};

// Rope and Bamboo show the path of one row: both are held, combining gives true, the list becomes
// Raft alone, the state is "[RopeUsed, true]", the progress is "picked_item_Raft=1", and exactly
// one sound, Textile2, was played.
TEST_F(GridManagerRecipesTest, EveryPairGivesItsOutcomeInEitherOrder) {
    for (const Case& c : Cases()) {
        // Only the arguments change places. The items are picked up in the same order both times,
        // so the same resulting order is expected for both.
        for (bool swapped : {false, true}) {
            const std::string& a = swapped ? c.held[1] : c.held[0];
            const std::string& b = swapped ? c.held[0] : c.held[1];
            SCOPED_TRACE(a + " on " + b + " in " + c.scene);
            // Starts from nothing for each run, so rows don't influence one another and can be
            // added or moved freely.
            Begin(c.held, c.flags, c.scene);
            EXPECT_TRUE(Combine(a, b));
            EXPECT_EQ(ItemsManager::GetItems(), c.after);
            // Sorted in a copy, since the table is shared and constant, to match the sorted result
            // of State.
            Names state = c.state;
            std::sort(state.begin(), state.end());
            EXPECT_EQ(State(), state);
            EXPECT_EQ(Progress(), c.progress);
            EXPECT_EQ(Extras(), c.extras);
            EXPECT_EQ(Shout(), c.shout);
            const Names cues = Cues();
            if (c.sound.empty()) {
                EXPECT_EQ(cues, Names{});
            } else {
                // Exactly one effect may be heard even where three variants are allowed. Stopping
                // here also protects cues[0] below from an empty list.
                ASSERT_EQ(cues.size(), 1u);
                EXPECT_TRUE(std::find(c.sound.begin(), c.sound.end(), cues[0]) != c.sound.end()) << cues[0];
            }
            // The grid shows what the list holds.
            for (const std::string& item : c.after) EXPECT_NE(Slot(item), nullptr) << item;
        }
    }
    // Checked once after the table: a fault in the recipe data would be logged at the first
    // combination and show up here.
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(GridManagerRecipesTest, AnUnknownPairIsAnsweredByNoHandlerAndChangesNothing) {
    // The calling slot shouts "does.not.work" on this answer.
    for (auto [a, b] : {std::pair{"Rope", "Shovel"}, {"DeadBody", "Coat"}, {"Mameluke", "Coat"}}) {
        SCOPED_TRACE(std::string(a) + " on " + b);
        Begin({a, b});
        EXPECT_FALSE(Combine(a, b));
        // The shout is expected to be empty, since DoCombination itself only returns false and
        // leaves the message to its caller.
        ExpectOnlyShout({a, b}, "");
    }
    // A missing slot reads as no item.
    Begin({"Rope"});
    EXPECT_FALSE(grid->DoCombination(Slot("Rope"), nullptr));
    ExpectOnlyShout({"Rope"}, "");
}

TEST_F(GridManagerRecipesTest, HandlersAnswerOnlyTheirOwnPairsWhateverTheMission) {
    Begin({"Rope", "Bamboo"});
    // Handlers are given the two names joined by an underscore, and accept them in either order.
    EXPECT_FALSE(grid->DoMansionItemsCombinations("Rope_Bamboo"));
    EXPECT_FALSE(grid->DoCruiseItemsCombinations("Bamboo_Rope"));
    // Two false answers must have left no trace, or the NationalPark recipe after this would start
    // from a changed state.
    ExpectOnlyShout({"Rope", "Bamboo"}, "");
    EXPECT_TRUE(grid->DoNationalParkItemsCombinations("Bamboo_Rope")) << "a NationalPark recipe runs in Swamp";
    EXPECT_EQ(ItemsManager::GetItems(), Names{"Raft"});

    // The one pair of two handlers: the earlier answers, and the later would say the same.
    Begin({"Mameluke", "DeadBody"});
    // Asked directly because DoCombination would never get this far: SkyTower stands before Mine
    // and already answers the pair.
    EXPECT_TRUE(grid->DoMineItemsCombinations("DeadBody_Mameluke"));
    EXPECT_EQ(Shout(), "use.mameluke.on.body");
}

// Data in which the handlers from `first` on list the pair "Pear" + "Plum", each shouting its
// own name; the first of them lists it twice, to show that a matched pair never falls through.
std::string PrecedenceData(size_t first) {
    nlohmann::json handlers = nlohmann::json::object();
    for (size_t i = 0; i < kOrder.size(); ++i) {
        // Makes the smallest valid recipe: two names and one step that shouts. The shout reveals
        // which entry answered.
        auto recipe = [](const char* a, const char* b, const std::string& shout) {
            nlohmann::json r = nlohmann::json::object();
            r["pair"] = nlohmann::json::array({a, b});
            r["steps"] = nlohmann::json::array({"shout " + shout});
            return r;
        };
        // Gives the handlers before `first` a recipe that doesn't match, so they are passed over
        // with data in them and not just because they are empty.
        nlohmann::json recipes = nlohmann::json::array({recipe("Apple", "Kiwi", "other")});
        // With first = 2, Mansion and NationalPark know only Apple and Kiwi, while SkyTower and
        // the handlers after it would each answer with their own name. Only "SkyTower" is then
        // correct.
        if (i >= first) recipes.push_back(recipe("Pear", "Plum", kOrder[i]));
        // Listed the other way round, which is exactly how the test combines the two. Even so the
        // earlier entry must win: an answer of "again" would mean that a later row was run or
        // preferred.
        if (i == first) recipes.push_back(recipe("Plum", "Pear", "again"));
        // A nlohmann::json object keeps its keys sorted by name, so the written file has the
        // handlers alphabetically. The order that the test finds therefore can't come from the
        // file.
        handlers[kOrder[i]] = recipes;
    }
    nlohmann::json doc = nlohmann::json::object();
    doc["handlers"] = handlers;
    return doc.dump();
}

TEST_F(GridManagerRecipesTest, DoCombinationTriesTheHandlersInTheirFixedOrder) {
    // One round per handler, each time moving the first match one place further back. Together the
    // rounds pin down the position of each of the eleven.
    for (size_t first = 0; first < kOrder.size(); ++first) {
        SCOPED_TRACE(kOrder[first]);
        WriteTemplate(GridManager::kRecipesPath, PrecedenceData(first));
        world().assetCache().clear();  // the data is read once per run
        Begin({"Plum", "Pear"});
        EXPECT_TRUE(Combine("Plum", "Pear"));
        // A handler tried too early would shout its own name here instead of the expected one.
        EXPECT_EQ(Shout(), kOrder[first]);
    }
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(GridManagerRecipesTest, RefusalsAreTriedInOrderAndRepeatsAreRefused) {
    // Both refusals apply at once: twelve fillers and three items make 15, and Fabric is among
    // them. The shout shows which is tested first.
    BeginWith(15, {"Fabric", "Coat", "Scisors"});
    EXPECT_TRUE(Combine("Scisors", "Coat"));
    EXPECT_EQ(Shout(), "briefcase.full") << "a full briefcase is told before the fabric held";

    // A second erasing of the tape records no second credit.
    Begin({"Videocasette", "Magnet"});
    // The first run sets VidecasetteErased, and the second, with the names swapped, is stopped by
    // that flag. Still a single extra entry may exist afterwards.
    EXPECT_TRUE(Combine("Videocasette", "Magnet"));
    EXPECT_TRUE(Combine("Magnet", "Videocasette"));
    EXPECT_EQ(Shout(), "videocasete.already.erased");
    EXPECT_EQ(Extras(), Names{Returned("VidecasetteErased")});

    // The magnet can be taken again once it is back in the disk.
    Begin({"HardDisk", "Screwdriver"});
    EXPECT_TRUE(Combine("HardDisk", "Screwdriver"));
    // Refused because the Magnet is held, not because it was once taken. That is why giving it
    // back below makes the recipe available again.
    EXPECT_TRUE(Combine("Screwdriver", "HardDisk"));
    EXPECT_EQ(Shout(), "already.have.magnet");
    // Putting the magnet back removes the item and clears MagnetRemoved; taking it out once more
    // sets the flag again, which the last check of this block confirms.
    EXPECT_TRUE(Combine("Magnet", "HardDisk"));
    EXPECT_FALSE(ItemsManager::ContainsItem("Magnet"));
    EXPECT_TRUE(Combine("HardDisk", "Screwdriver"));
    EXPECT_TRUE(ItemsManager::ContainsItem("Magnet"));
    EXPECT_TRUE(Tools::GetPrefBool("MagnetRemoved"));

    // Fabric again once some is held.
    Begin({"Coat", "Scisors"});
    EXPECT_TRUE(Combine("Coat", "Scisors"));
    // No flag is involved: the first run left a Fabric in the briefcase, and finding it there is
    // what stops the second.
    EXPECT_TRUE(Combine("Coat", "Scisors"));
    EXPECT_EQ(Shout(), "dont.need.more.fabric");
    EXPECT_EQ(ItemsManager::GetItems(), (Names{"Coat", "Scisors", "Fabric"}));
}

TEST_F(GridManagerRecipesTest, ARecipeThatWouldOverfillTheBriefcaseChangesNothing) {
    struct Capacity {
        const char* a;
        const char* b;
        int held;     // items held in all before
        Names after;  // the recipe's items after, behind the fillers; empty: refused
    };
    // Room is judged by the final count. DiplomaFrame turns into two items while CanOpener stays:
    // 14 - 1 + 2 = 15 fits, 15 - 1 + 2 = 16 does not. Rope and Bamboo become one Raft, 15 - 2 + 1
    // = 14, so that works even with a full briefcase.
    const Capacity cases[] = {
        // More results than inputs: fits at 14, refused at 15 rather than losing a result.
        {"DiplomaFrame", "CanOpener", 14, {"CanOpener", "Diploma", "EmptyFrame"}},
        {"DiplomaFrame", "CanOpener", 15, {}},
        {"Raft", "Machete", 14, {"Machete", "Bamboo", "Rope"}},
        {"Raft", "Machete", 15, {}},
        {"SwissArmyKnife", "CartWheel", 15, {}},
        {"CordMagnet", "Screwdriver", 14, {"Screwdriver", "Magnet", "Cord"}},
        {"CordMagnet", "Screwdriver", 15, {}},
        {"Coat", "Scisors", 14, {"Coat", "Scisors", "Fabric"}},
        {"Coat", "Scisors", 15, {}},
        {"Lime", "LetterOpener", 15, {}},
        {"HardDisk", "Screwdriver", 15, {}},
        // No more results than inputs: a full briefcase takes them.
        {"Rope", "Bamboo", 15, {"Raft"}},
        {"Alcohol", "RedBaggage", 15, {"Alcohol", "RedBaggageNoStickers"}},
        {"Diploma", "EmptyFrame", 15, {"DiplomaFrame"}},
    };
    for (const Capacity& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " on " + c.b + " with " + std::to_string(c.held));
        BeginWith(c.held, {c.a, c.b});
        // Taken before combining, both as the list a refusal must leave unchanged and as the
        // source of the fillers for a success.
        const Names before = ItemsManager::GetItems();
        EXPECT_TRUE(Combine(c.a, c.b));
        // Being refused still counts as an answer, so Combine gave true above. The shout and the
        // untouched items tell the two outcomes apart.
        if (c.after.empty()) {
            ExpectOnlyShout(before, "briefcase.full");
            // The slots are checked besides the list, because a recipe that took its inputs out
            // and put them back could leave the grid wrong.
            EXPECT_NE(Slot(c.a), nullptr);
            EXPECT_NE(Slot(c.b), nullptr);
        } else {
            // Drops the last two names, which are the inputs placed there by BeginWith. What
            // remains are the fillers, and they must keep their order in front of the results.
            Names expected(before.begin(), before.end() - 2);
            expected.insert(expected.end(), c.after.begin(), c.after.end());
            EXPECT_EQ(ItemsManager::GetItems(), expected);
            EXPECT_EQ(Shout(), "");
        }
    }

    // An item already held takes no room: the cart is held, only the wheel needs a place.
    BeginWith(15, {"Cart", "SwissArmyKnife", "CartWheel"});
    // CartWheel goes, Wheel comes and Cart is there already: 15 - 1 + 1 = 15. The same pair
    // without a held Cart is refused at 15 in the table above.
    EXPECT_TRUE(Combine("SwissArmyKnife", "CartWheel"));
    EXPECT_EQ(Shout(), "");
    EXPECT_TRUE(ItemsManager::ContainsItem("Wheel"));
    EXPECT_FALSE(ItemsManager::ContainsItem("CartWheel"));
    // Also shows that the Cart was not added a second time.
    EXPECT_EQ(ItemsManager::GetItems().size(), 15u);
}

TEST_F(GridManagerRecipesTest, TheRecorderAndTheTunerOpenTogether) {
    // Minimal windows with nothing but their component. The recipe only has to open them, so the
    // full templates aren't needed.
    WriteTemplate("Prefabs/Cruise/SoundRecorderModal", R"({"template": "Prefabs/Cruise/SoundRecorderModal",
      "object": {"name": "SoundRecorderModal", "components": [{"type": "SoundRecorderModal"}]}})");
    WriteTemplate("Prefabs/Cruise/TunerModal", R"({"template": "Prefabs/Cruise/TunerModal",
      "object": {"name": "TunerModal", "components": [{"type": "TunerModal"}]}})");
    Begin({"Tuner", "SoundRecorder"});
    // The briefcase must be open and at rest first, otherwise its closing by the recipe could not
    // be observed.
    hud->ShowInventory();
    RunSeconds(0.5f);
    ASSERT_TRUE(hud->Showing());
    Cues();

    EXPECT_TRUE(Combine("SoundRecorder", "Tuner"));
    EXPECT_TRUE(SoundRecorderModal::Showing && TunerModal::Showing);
    // The closing briefcase is the only sound, so neither the recipe nor the windows may add one.
    EXPECT_EQ(Cues(), Names{"BriefcaseClose"});
    EXPECT_TRUE(hud->movingInventory) << "the inventory closes";
    // Held as Ref because the second run destroys these objects: a Ref then reads as empty, where
    // a plain pointer would dangle.
    Engine::Ref<GameObject> recorder = GameObject::FindGlobal("SoundRecorderModal");
    Engine::Ref<GameObject> tuner = GameObject::FindGlobal("TunerModal");
    ASSERT_TRUE(recorder && tuner);
    // Neither item is used up, so the pair can be combined again later.
    EXPECT_EQ(ItemsManager::GetItems(), (Names{"Tuner", "SoundRecorder"}));
    EXPECT_EQ(State(), Names{}) << "nothing recorded before the melody";
    EXPECT_EQ(Progress(), Names{});
    RunSeconds(0.5f);

    // Again, once the melody is recorded: new windows replace the open ones.
    Tools::SetPrefBool("HasRecordedPassword", true);
    EXPECT_TRUE(Combine("Tuner", "SoundRecorder"));
    // The replaced windows are gone only after a frame, so the references are tested after it.
    Step();
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(tuner);
    EXPECT_NE(GameObject::FindGlobal("SoundRecorderModal"), nullptr);
    EXPECT_NE(GameObject::FindGlobal("TunerModal"), nullptr);
    EXPECT_TRUE(Tools::GetPrefBool("TunerPuzzleDone"));
    // The first run left the progress empty, so this one entry stems from the second run.
    EXPECT_EQ(Progress(), Names{"TunerPuzzleDone=1"});
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(GridManagerRecipesTest, MissingWindowTemplatesAreCountedMisses) {
    Begin({"Tuner", "SoundRecorder"}, {"HasRecordedPassword"});
    // Earlier steps may have counted misses of their own, so the check is for the difference.
    // Neither window template is put in place in this test, which makes it 2.
    const int misses = world().log().missCount();
    EXPECT_TRUE(Combine("Tuner", "SoundRecorder"));
    EXPECT_EQ(world().log().missCount(), misses + 2);
    EXPECT_EQ(GameObject::FindGlobal("SoundRecorderModal"), nullptr);
    EXPECT_TRUE(Tools::GetPrefBool("TunerPuzzleDone")) << "the rest of the recipe still runs";
}

// Bad data: the fault is named, once, and no handler then knows any pair.
TEST_F(GridManagerRecipesTest, MalformedRecipeDataIsAnErrorNamingThePlace) {
    // Mansion gets the text under test and the other ten handlers an empty list, since a handler
    // left out would be an error in itself. The text is pasted in unparsed, so a row can also
    // smuggle in an extra handler after its list.
    auto with = [](const std::string& mansion) {
        std::string text = R"({"handlers": {"Mansion": )" + mansion;
        for (size_t i = 1; i < kOrder.size(); ++i) text += std::string(R"(, ")") + kOrder[i] + R"(": [])";
        return text + "}}";
    };
    struct Bad {
        std::string text;
        // A part of the expected message: a path to the faulty spot, the kind of fault, or just
        // the file's name when the text can't be parsed at all.
        std::string error;
    };
    // Paths read as handler, recipe index, field and index, so "/handlers/Mansion/0/steps/0" is
    // the first step of Mansion's first recipe. "Rope_Bamboo" fails as a name because the
    // underscore is what joins two names into a key. The sound row fails because a sound belongs
    // among the steps, not beside them.
    const Bad bad[] = {
        {with(R"([{"pair": ["Rope", "Bamboo"], "steps": ["melt Rope"]}])"), "/handlers/Mansion/0/steps/0: unknown step"},
        {with(R"([{"pair": ["Rope", "Bamboo"], "steps": ["sound Kazoo"]}])"), "unknown sound effect \"Kazoo\""},
        {with(R"([{"pair": ["Rope", "Bamboo"], "steps": ["progress Raft much"]}])"), "/handlers/Mansion/0/steps/0"},
        {with(R"([{"pair": ["Rope", "Bamboo"], "steps": ["add"]}])"), "/handlers/Mansion/0/steps/0"},
        {with(R"([{"pair": ["Rope", "Bamboo"], "steps": ["run Juggle"]}])"), "unknown code step"},
        {with(R"([{"pair": ["Rope_Bamboo", "Raft"], "steps": ["shout x"]}])"), "/handlers/Mansion/0/pair/0"},
        {with(R"([{"pair": ["Rope"], "steps": ["shout x"]}])"), "/handlers/Mansion/0/pair"},
        {with(R"([{"pair": ["Rope", "Bamboo"], "steps": []}])"), "/handlers/Mansion/0/steps"},
        {with(R"([{"pair": ["Rope", "Bamboo"], "refusals": [{"if": ["flagged X"], "shout": "x"}], "steps": ["shout y"]}])"),
         "/handlers/Mansion/0/refusals/0/if/0: unknown test"},
        {with(R"([{"pair": ["Rope", "Bamboo"], "sound": "Paper1", "steps": ["shout y"]}])"), "/handlers/Mansion/0/sound"},
        {R"({"handlers": {"Mansion": []}})", "missing handler \"NationalPark\""},
        {with(R"([], "Swamp": [])"), "unknown handler \"Swamp\""},
        {R"({"handlers": {)", "Recipes.json"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.error);
        // A new world forgets that the recipes were read and reported, so each row gets its own
        // reading and its own message. StartMission must follow to renew the pointers.
        RestartWorld();
        StartMission();
        // Replaces the data before the first combination, which is when it is read.
        WriteTemplate(GridManager::kRecipesPath, b.text);
        hud->AddItem("Rope", false, false, false, false);
        hud->AddItem("Bamboo", false, false, false, false);
        EXPECT_FALSE(Combine("Rope", "Bamboo"));
        // The second attempt is there for the count below: it must fail like the first but without
        // logging the fault again.
        EXPECT_FALSE(Combine("Bamboo", "Rope"));
        EXPECT_EQ(ItemsManager::GetItems(), (Names{"Rope", "Bamboo"}));
        const std::string errors = ErrorText();
        EXPECT_TRUE(EngineTest::Contains(errors, "Recipes.json"));
        EXPECT_TRUE(EngineTest::Contains(errors, b.error));
        // Counts line ends, so one message means exactly one.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << "told once per run";
        // Leaves no items behind for the next row, which adds the same two and compares the whole
        // list.
        ItemsManager::DeleteItems();
    }
}

TEST_F(GridManagerRecipesTest, MissingRecipeDataIsACountedMiss) {
    // Removes the test's own copy, which SetUp placed there. The game's asset is untouched.
    std::filesystem::remove(assetsRoot() + "/" + GridManager::kRecipesPath + ".json");
    Begin({"Rope", "Bamboo"});
    const int misses = world().log().missCount();
    EXPECT_FALSE(Combine("Rope", "Bamboo"));
    EXPECT_FALSE(Combine("Bamboo", "Rope"));
    // Absent data counts as a miss, not as an error, and two attempts add just one.
    EXPECT_EQ(world().log().missCount(), misses + 1) << "told once per run";
    EXPECT_EQ(ItemsManager::GetItems(), (Names{"Rope", "Bamboo"}));
}

// The game's data names only declared items and mission flags, so no recipe waits on a typo.
TEST(RecipeData, NamesOnlyDeclaredItemsAndFlags) {
    std::set<std::string> items, flags;
    // The missions' lists differ in length, and wrapping each in a span gives them one type to
    // loop over. They are merged, so an item counts as declared no matter which mission it belongs
    // to.
    for (auto ids : {std::span<const char* const>(Common::All), std::span<const char* const>(OilStation::All),
                     std::span<const char* const>(Swamp::All), std::span<const char* const>(Diner::All),
                     std::span<const char* const>(Cemetery::All), std::span<const char* const>(Airport::All),
                     std::span<const char* const>(Mine::All), std::span<const char* const>(NationalPark::All),
                     std::span<const char* const>(Mansion::All), std::span<const char* const>(SkyTower::All),
                     std::span<const char* const>(AmusementPark::All), std::span<const char* const>(Rocketry::All),
                     std::span<const char* const>(Bank::All), std::span<const char* const>(Cruise::All)})
        items.insert(ids.begin(), ids.end());
    // Merged in the same way, so a recipe may name a flag of another mission without failing here.
    for (auto keys : {std::span<const char* const>(PrefsKeys::All), std::span<const char* const>(PrefsKeysAirport::All),
                      std::span<const char* const>(PrefsKeysAmusementPark::All),
                      std::span<const char* const>(PrefsKeysBank::All), std::span<const char* const>(PrefsKeysCemetery::All),
                      std::span<const char* const>(PrefsKeysCruise::All), std::span<const char* const>(PrefsKeysDiner::All),
                      std::span<const char* const>(PrefsKeysMansion::All), std::span<const char* const>(PrefsKeysMine::All),
                      std::span<const char* const>(PrefsKeysNationalPark::All),
                      std::span<const char* const>(PrefsKeysOileStation::All),
                      std::span<const char* const>(PrefsKeysRocketry::All),
                      std::span<const char* const>(PrefsKeysSkyTower::All), std::span<const char* const>(PrefsKeysSwamp::All)})
        flags.insert(keys.begin(), keys.end());

    std::ifstream in(std::string(PALEHARBOR_ASSETS_DIR) + "/" + GridManager::kRecipesPath + ".json");
    // Throws if the file is absent or malformed, which fails the test right here instead of
    // letting it pass over zero recipes.
    const nlohmann::json doc = nlohmann::json::parse(in);
    // Splits at white space, so "flag RopeUsed" gives the word flag and then its argument. Tests
    // and steps are both written in this form.
    auto words = [](const std::string& text) {
        std::istringstream s(text);
        Names out;
        for (std::string w; s >> w;) out.push_back(w);
        return out;
    };
    auto item = [&](const std::string& id) { EXPECT_TRUE(items.count(id)) << "item " << id; };
    auto flag = [&](const std::string& key) { EXPECT_TRUE(flags.count(key)) << "flag " << key; };
    size_t pairs = 0;
    for (auto& [handler, list] : doc["handlers"].items()) {
        for (auto& recipe : list) {
            ++pairs;
            // A side is either one name or a list of alternatives. A single name is wrapped in a
            // list so that both forms go through the same loop.
            for (auto& side : recipe["pair"])
                for (auto& id : side.is_array() ? side : nlohmann::json::array({side})) item(id.get<std::string>());
            // Refusals are optional, and an absent list counts as empty.
            for (auto& refusal : recipe.value("refusals", nlohmann::json::array()))
                for (auto& test : refusal["if"]) {
                    Names w = words(test.get<std::string>());
                    // A leading "not" only turns the test round, so it is dropped and "not flag X"
                    // is checked like "flag X".
                    if (w.front() == "not") w.erase(w.begin());
                    if (w.front() == "flag") flag(w[1]);
                    if (w.front() == "holds") item(w[1]);
                }
            for (auto& step : recipe["steps"]) {
                const Names w = words(step.get<std::string>());
                // Only steps that name an item or a flag are looked up. Shouts have a test of
                // their own below, and the remaining kinds of step are not checked here.
                if (w[0] == "add" || w[0] == "add-uncredited" || w[0] == "remove") item(w[1]);
                if (w[0] == "flag" || w[0] == "clear") flag(w[1]);
            }
        }
    }
    // Counts recipes, not pairs of names: a side with three alternatives is still one row. Adding
    // or removing a recipe means changing this number.
    EXPECT_EQ(pairs, 94u) << "the tables' rows";
}

TEST(RecipeData, EveryShoutIsALineOfItsMissionsScript) {
    std::ifstream in(std::string(PALEHARBOR_ASSETS_DIR) + "/" + GridManager::kRecipesPath + ".json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    // Collects the shout keys of one English script. Only the presence of a key matters, not its
    // text.
    auto shoutsOf = [](const std::string& file) {
        std::ifstream f(std::string(PALEHARBOR_ASSETS_DIR) + "/en/" + file);
        std::stringstream text;
        text << f.rdbuf();
        const nlohmann::json script = nlohmann::json::parse(text.str());  // it takes the byte order mark they start with
        std::set<std::string> keys;
        for (auto& shout : script["shout"]) keys.insert(shout["@key"].get<std::string>());
        return keys;
    };
    // Lines shared by the missions, loaded once and accepted for any handler.
    const std::set<std::string> common = shoutsOf("common_dialogs_voices.json");
    for (auto& [handler, list] : doc["handlers"].items()) {
        // The script is found by the handler's name: "OilStation" leads to
        // "oilstation_dialogs.json".
        std::string file = handler + "_dialogs.json";
        // The parameter is unsigned because std::tolower is undefined for negative values other
        // than EOF, which a plain char could hold.
        std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::set<std::string> own = shoutsOf(file);
        auto said = [&](const std::string& key) {
            // The message names the handler and the key, so a missing line can be found without
            // searching the data.
            EXPECT_TRUE(own.count(key) || common.count(key)) << handler << ": no line for the shout " << key;
        };
        for (auto& recipe : list) {
            // A refusal need not have a shout, so its presence is tested before it is read.
            for (auto& refusal : recipe.value("refusals", nlohmann::json::array()))
                if (refusal.contains("shout")) said(refusal["shout"].get<std::string>());
            for (auto& step : recipe["steps"]) {
                const std::string text = step.get<std::string>();
                // The prefix with its space is 6 characters long, so "shout coat.restored" yields
                // "coat.restored". Steps of other kinds are passed over.
                if (text.rfind("shout ", 0) == 0) said(text.substr(6));
            }
        }
    }
}

}  // namespace
