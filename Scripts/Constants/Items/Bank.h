#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the Bank mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_BANK(NAME, VALUE) \
    NAME(FireExtinguisher) NAME(Lime) NAME(CarMirror) NAME(CarMirrorTaped) NAME(ScotchTape) \
    NAME(WhitePowder) NAME(LetterOpener) NAME(FingerprintOnTape) NAME(HardDisk) NAME(Cutter) \
    NAME(Stethoscope) NAME(Cord) NAME(CordOpen) NAME(Magnet) NAME(Screwdriver) NAME(Keys) \
    NAME(CordMagnet) NAME(Passport) NAME(Key) NAME(Coffer) NAME(ShreddedPapers) NAME(CofferBody) \
    NAME(CofferLimeBody) NAME(Videocasette) NAME(VCR) NAME(Painting) NAME(CarWindow) NAME(DoorCashier) \
    NAME(SecurityPad) NAME(FileCabinet) NAME(ShredderMachine) NAME(Extender) NAME(SecurityMonitor) \
    NAME(Cashiers) NAME(Safe) NAME(DoorOffice) NAME(MeetingTable) NAME(DoorLock) NAME(OfficeChair) \
    NAME(OfficeTable) NAME(Trashcan) NAME(CombinationLock) NAME(SecurityBoxCorrect) \
    NAME(BodyInSecurityBox) NAME(Car) NAME(FloorParking) NAME(FirstAid) NAME(Lasers) NAME(Handle) \
    NAME(SafeBoxOpen) NAME(Fingerprints) NAME(FireExtinguisherBox)

class Bank {
public:
    CONSTANT_TEXTS(ITEM_IDS_BANK)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_BANK);
};
