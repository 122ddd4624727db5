/*
 * Keeps the list of effect names in one macro and builds from it both an enumeration and a table
 * of text names, so the two cannot drift apart. ClipName goes from value to text and SoundFxNamed
 * from text back to value, both through that table and both constexpr, so they can run at compile
 * time. A new effect needs just one more V(...) entry, and its spelling must match the clip's
 * resource name, since SoundsManager loads the clips by walking the table.
 */
#pragma once

#include <optional>
#include <string_view>

#include "Scripts/Constants/ConstantNames.h"

// The game's sound effects. A value's name is also its clip's name, a resource under "Sfx/".
#define SOUND_FX_VALUES(V) \
    V(None) V(Switch1) V(Switch2) V(ButtonClick) V(BriefcaseClose) V(BriefcaseOpen) V(MouseOver) \
    V(PickedItem) V(Footsteps) V(FootstepsMetal) V(FootstepsSnow) V(WoodDoorOpen) V(WoodDoorClose) \
    V(Textile1) V(Textile2) V(Textile3) V(DoorLock1) V(DoorLock2) V(DoorLock3) V(DoorLockOpen1) \
    V(DoorLockOpen2) V(Keys) V(DrawerOpen) V(DrawerClose) V(MetalHit) V(MetalShelf1) V(MetalShelf2) \
    V(Tap) V(PaperFlip1) V(PaperFlip2) V(PaperFlip3) V(BodyFall1) V(BodyFall2) V(BodyFall3) V(Wood) \
    V(Matches) V(GlassBreak) V(ButtonSwitch1) V(ButtonSwitch2) V(PoliceSiren1) V(PoliceSiren2) \
    V(PoliceRadio1) V(PoliceRadio2) V(Crickets) V(Paper1) V(Paper2) V(Paper3) V(PaperRip) \
    V(FurnitureDoor) V(Tic) V(Toc) V(Ding) V(GarbageDisposal) V(Gas) V(GasOff) V(StoneLose) \
    V(MetalMechanism3) V(MetalMechanism1) V(MetalMechanism2) V(Elevator) V(ElevatorDoor) V(CarDoorLock) \
    V(MetalDetector) V(Wind2) V(MetalCrash1) V(MetalCrash2) V(MetalCrash3) V(WomanScream) V(CarHorn) \
    V(MachineCoin) V(PhoneAnswer) V(PayphonePickup) V(PayphoneHung) V(PhoneBusy) V(PhoneCalling) \
    V(PhoneToneLoop) V(PhoneBut1) V(PhoneBut2) V(PhoneBut3) V(PhoneBut4) V(PhoneBut5) V(PhoneBut6) \
    V(PhoneBut7) V(PhoneBut8) V(PhoneBut9) V(Wrench) V(BoxCheck2) V(PlasticOpen) V(Rattle) V(Shouting) \
    V(Splash) V(WoodDry) V(WaterDrip) V(WaterEnd) V(Whoosh) V(Whoosh2) V(Whoosh3) V(Knife) V(Knife2) \
    V(KnifeHit) V(ManHurt) V(KeyDown) V(KeyUp) V(AccessError) V(AccessOk) V(Beep) V(Harness) V(Flush) \
    V(TrunkClose) V(TrunkOpen) V(DoorMetalClose) V(DoorMetalOpen) V(ToolAdjust) V(ToolClip) \
    V(ToolRachet) V(FootstepGravel) V(CameraPolaroid) V(HammerHit) V(MineCart) V(WoodBreak) \
    V(MetalHitDeep) V(MetalHitShort) V(RocksFalling) V(Boom) V(Jack) V(SirenTsunami) V(FlatTire) \
    V(Mining) V(Hit1) V(Chain) V(TruckReverse) V(MetalTurn) V(FlyAway) V(CarMove) V(Digging1) \
    V(Digging2) V(Bubbles) V(GlassTap) V(GlassTouch) V(TapeClick1) V(TapeClick2) V(Geysir) V(Flame) \
    V(WitchLaugh1) V(WitchLaugh2) V(WitchLaugh3) V(PhoneButtonClick) V(Sms) V(DiskRead) V(FaxPrint) \
    V(Airplane) V(Cup) V(Clean) V(BigButton) V(Cannon) V(PadlockOpen) V(WoodGentle) V(MetalSlide) \
    V(Bowling) V(SoftHit) V(PinsMoving) V(Drop) V(Vomit) V(ShortCircuit) V(Acid) V(RocketTakeoff) \
    V(DoorGarageOpen) V(Scaffold) V(AirIn) V(Rocket) V(TerminalOk) V(TerminalError) V(VCRInsert) \
    V(KnockKnock) V(VaultDoorClose) V(VaultDoorOpen) V(FireExtinguisher) V(PadlockMove) \
    V(DoorCabinetClose) V(DoorCabinetOpen) V(LeverDown) V(Jackpot) V(Snap1) V(Snap2) V(Snap3) V(Snap4) \
    V(BubblesOcean) V(Rolling) V(Scream) V(A) V(B) V(C) V(D) V(E) V(F) V(As) V(Cs) V(Ds) V(Fs) \
    V(FoldingOpen) V(FoldingClose) V(MetalTrayHit) V(BoilWater) V(CollectibleFound)

// The values count up from 0 in list order: None is 0, Switch1 is 1, Switch2 is 2, ButtonClick is
// 3. The name table relies on the same order, so an entry put in the middle renumbers everything
// after it, which matters wherever a number rather than a name is stored. None is a list entry
// like the others, and its name goes through the same loading.
enum class SoundFx : int { SOUND_FX_VALUES(CONSTANT_ENUM_MEMBER) };

// The names by value.
inline constexpr std::array SoundFxNames{SOUND_FX_VALUES(CONSTANT_ENUM_NAME)};

// The clip name of an effect; "" for a value outside the enumeration.
constexpr const char* ClipName(SoundFx fx) { return ConstantNames::NameOf(SoundFxNames, fx); }

// The effect with that name, for callers that hold a name (scene files, lookups by text).
constexpr std::optional<SoundFx> SoundFxNamed(std::string_view name) {
    // The result is optional because the text may match no entry. Callers cannot take None as the
    // sign of failure, since the text "None" is itself a listed name.
    return ConstantNames::ValueNamed<SoundFx>(SoundFxNames, name);
}
