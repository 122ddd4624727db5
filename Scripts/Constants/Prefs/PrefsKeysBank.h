#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the Bank mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_BANK(NAME, VALUE) \
    NAME(InitWithLime) NAME(InitWithPowder) NAME(VaultDoorSolved) NAME(VaultDoorOpen) \
    NAME(CashierDoorUnlocked) NAME(FingerprintsFound) NAME(FingerprintsTaped) NAME(FileCabinetOpen) \
    NAME(FirstAidKitOpen) NAME(BodyInSecurityBox) NAME(BodyInSecurityBoxLime) NAME(SafeOpen) \
    NAME(SafeClosedOnce) NAME(SafeCracked) NAME(SecurityBoxOpened) NAME(SecurityBoxOpenedUsedKey) \
    NAME(SecurityBoxClosed) NAME(PaperPuzzleDone) NAME(PassportInSecurityBox) NAME(LoginFound) \
    NAME(DoOpenDoorOffice) NAME(TriedMyFingerprint) NAME(MagnetRemoved) NAME(VidecasetteErased) \
    NAME(SecurityPadBroken) NAME(OpenVaultEffect) NAME(LasersDusted) NAME(LasersBlocked) \
    NAME(MirrorUsed) NAME(KeyInTrashcan) NAME(SafeWithStethoscope) NAME(StethoscopeUsedInSafe)

class PrefsKeysBank {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks. The main total is all
    // the mission can record (the passport and the tape count too), so no road passes 100 %.
    static constexpr float TotalPrefs = 38.0f;
    static constexpr float TotalPrefsExtras = 9.5f;

    CONSTANT_TEXTS(PREFS_KEYS_BANK)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_BANK);
};
