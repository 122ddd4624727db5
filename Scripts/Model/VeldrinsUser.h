#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Model/CollectibleDudoVevare.h"
#include "Scripts/Model/Persist.h"

// The cross-game user record: the collectibles owned in this game and in its two sibling games
// (numbers 1 to 6, each once, in the order found) and the e-mail account it belongs to.
class VeldrinsUser : public Persist {
public:
    static constexpr const char* TypeName = "VeldrinsUser";
    // The list of found collectibles kept before the record existed ("3,6"), moved into the
    // record the first time the record is read, then deleted.
    static constexpr const char* StandInKey = "DudoVevare";

    std::optional<std::string> id;
    std::optional<std::string> email;
    std::vector<int32_t> greyOrchard, dudoVevare, ironLantern;

    std::string Key() const override { return TypeName; }
    Zeph::Value ToValue() const override;
    void FromValue(const Zeph::Value::Dict& members) override;
    // Other games and devices write the server copy: only numbers 1 to 6 are kept, each once and
    // at most six, an address of at most 254 characters; members of another kind are ignored.
    void ImportFromServer(const Zeph::Value::Dict& members) override;
    // The server's numbers first, then this record's (Tools::MergeUsers).
    void MergeServer(const Zeph::Value::Dict& members) override;
    std::shared_ptr<Persist> Clone() const override { return std::make_shared<VeldrinsUser>(*this); }

    // The local record, with the stand-in list moved into it when one is left.
    static VeldrinsUser Local();
    static void AddItemDudoVevare(int v);
    static void AddItemIronLantern(int v);
    static bool HasItemDudoVevare(CollectibleDudoVevare value);
    static bool HasItemIronLantern(int v);
    void Print() const;

    // Appends v unless the list holds it.
    static void AddOnce(std::vector<int32_t>& list, int32_t v);

private:
    static void MigrateStandIn();
};
