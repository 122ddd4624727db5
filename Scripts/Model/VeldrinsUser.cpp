/*
 * Holds a player's id, e-mail and three lists of collectible numbers, and converts them to and
 * from stored objects. Local members are checked for their kind, while server members also have to
 * meet limits on range and length. The add and has methods keep no user in memory: they start from
 * Local, which first moves any separately stored comma list into the record and then loads it. An
 * addition changes that fresh copy and saves it.
 */
#include "Scripts/Model/VeldrinsUser.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "Engine/Debug.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Log.h"
#include "Zeph/Prefs.h"

namespace {

Zeph::Value Numbers(const std::vector<int32_t>& list) { return Zeph::Value(list); }

std::string Shown(const std::vector<int32_t>& list) {
    std::string text;
    // The comma goes before each number but the first, so 1 and 3 show as "[1,3]" and an empty
    // list as "[]".
    for (int32_t n : list) text += (text.empty() ? "" : ",") + std::to_string(n);
    return "[" + text + "]";
}

// A list member: whole numbers, each once; anything else in it is logged and dropped.
void ReadNumbers(const Zeph::Value::Dict& members, const char* name, std::vector<int32_t>& field) {
    const Zeph::Value* member = members.Find(name);
    // An absent member leaves the field alone, whereas an explicit null just below empties it.
    if (!member) return;
    if (member->IsNull()) {
        field.clear();
        return;
    }
    const auto* list = member->If<Zeph::Value::List>();
    if (!list) {
        Engine::Debug::LogError(std::string("VeldrinsUser: ") + name + " is no list; left as it was");
        return;
    }
    // Collected apart and moved in at the end, so the result replaces the old list and is not
    // added to it: 2, "x", 2, 5 becomes 2, 5.
    std::vector<int32_t> read;
    for (const Zeph::Value& item : *list) {
        // A number may arrive in either width. A 64-bit one counts if it fits 32 bits, so
        // 3000000000 is logged and left out.
        if (const auto* n = item.If<int32_t>()) VeldrinsUser::AddOnce(read, *n);
        else if (const auto* l = item.If<int64_t>(); l && *l >= INT32_MIN && *l <= INT32_MAX)
            VeldrinsUser::AddOnce(read, static_cast<int32_t>(*l));
        else Engine::Debug::LogError(std::string("VeldrinsUser: a ") + name + " entry is no whole number; left out");
    }
    field = std::move(read);
}

void ReadText(const Zeph::Value::Dict& members, const char* name, std::optional<std::string>& field) {
    const Zeph::Value* member = members.Find(name);
    if (!member) return;
    // Null means unset and clears the field; a value of another kind keeps the old text.
    if (member->IsNull()) field.reset();
    else if (const auto* text = member->If<std::string>()) field = *text;
    else Engine::Debug::LogError(std::string("VeldrinsUser: ") + name + " is no text; left as it was");
}

// A server list: whole numbers 1 to 6, each once, at most six; anything else is left out.
void ServerNumbers(const Zeph::Value::Dict& members, const char* name, std::vector<int32_t>& field) {
    const Zeph::Value* member = members.Find(name);
    if (!member) return;
    const auto* list = member->If<Zeph::Value::List>();
    // A null lands here too, so unlike in ReadNumbers it cannot empty the list.
    if (!list) {
        Zeph::Log::Warning(Zeph::LogTag::REDIS, std::string("VeldrinsUser: server ") + name + " is no list; ignored");
        return;
    }
    std::vector<int32_t> read;
    for (const Zeph::Value& item : *list) {
        // Starting from 0, which is below the accepted range, lets an entry that is no number fail
        // the test below. Thus 0, 3, "a", 3, 7, 6 gives 3, 6.
        int64_t n = 0;
        if (const auto* i = item.If<int32_t>()) n = *i;
        else if (const auto* l = item.If<int64_t>()) n = *l;
        if (n >= 1 && n <= 6 && read.size() < 6) VeldrinsUser::AddOnce(read, static_cast<int32_t>(n));
    }
    // A list whose entries were all rejected still replaces the field, leaving it empty.
    field = std::move(read);
}

void ServerText(const Zeph::Value::Dict& members, const char* name, std::optional<std::string>& field) {
    const Zeph::Value* member = members.Find(name);
    if (!member) return;
    // 254 bytes is the longest text accepted. A longer one is logged and the field kept; a null
    // also keeps it, but silently, so the server cannot clear an id or e-mail.
    if (const auto* text = member->If<std::string>(); text && text->size() <= 254) field = *text;
    else if (!member->IsNull()) Zeph::Log::Warning(Zeph::LogTag::REDIS, std::string("VeldrinsUser: server ") + name + " ignored");
}

}  // namespace

void VeldrinsUser::ImportFromServer(const Zeph::Value::Dict& members) {
    ServerText(members, "id", id);
    ServerText(members, "email", email);
    ServerNumbers(members, "greyOrchard", greyOrchard);
    ServerNumbers(members, "dudoVevare", dudoVevare);
    ServerNumbers(members, "ironLantern", ironLantern);
    // Whether this device writes the server copy is this device's own matter: "loggedIn" stays.
}

void VeldrinsUser::MergeServer(const Zeph::Value::Dict& members) {
    // The server's members go into a fresh user first, so they meet the same checks as an import
    // and cannot overwrite this record directly. Tools::MergeUsers then decides how the two
    // combine.
    VeldrinsUser server;
    server.ImportFromServer(members);
    Tools::MergeUsers(*this, server);
}

Zeph::Value VeldrinsUser::ToValue() const {
    Zeph::Value::Dict members;
    // These names must match the ones FromValue and ImportFromServer look up; a name changed on
    // one side would be ignored as absent on the other.
    members.Set("id", Zeph::Value(id));
    members.Set("email", Zeph::Value(email));
    members.Set("greyOrchard", Numbers(greyOrchard));
    members.Set("dudoVevare", Numbers(dudoVevare));
    members.Set("ironLantern", Numbers(ironLantern));
    members.Set("loggedIn", Zeph::Value(loggedIn));
    return Zeph::Value(std::move(members));
}

void VeldrinsUser::FromValue(const Zeph::Value::Dict& members) {
    ReadText(members, "id", id);
    ReadText(members, "email", email);
    ReadNumbers(members, "greyOrchard", greyOrchard);
    ReadNumbers(members, "dudoVevare", dudoVevare);
    ReadNumbers(members, "ironLantern", ironLantern);
    // Save consults this flag, so the loaded record decides whether later saves go to the server
    // as well.
    if (const Zeph::Value* member = members.Find("loggedIn")) {
        if (const auto* b = member->If<bool>()) loggedIn = *b;
        else Engine::Debug::LogError("VeldrinsUser: loggedIn is no boolean; left as it was");
    }
}

void VeldrinsUser::AddOnce(std::vector<int32_t>& list, int32_t v) {
    // New numbers go to the end, so a list keeps the order of collection and is not sorted.
    if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

void VeldrinsUser::MigrateStandIn() {
    // Local calls this each time; once the key is gone, this test is all that is left of the work.
    if (!Zeph::Prefs::HasKey(StandInKey)) return;
    const Zeph::Value stored = Zeph::Prefs::Get(StandInKey);
    const auto* standIn = stored.If<std::string>();
    if (!standIn) {  // some other kind of value: nothing to move
        Engine::Debug::LogError(std::string(StandInKey) + ": no list of collectibles; deleted");
        Zeph::Prefs::UnSet(StandInKey);
        Zeph::Prefs::Save();
        return;
    }
    VeldrinsUser user;
    // Loaded first so that the moved numbers join the collectibles already recorded and do not
    // replace them.
    user.LoadFromPrefs();
    std::stringstream text(*standIn);
    std::string piece;
    while (std::getline(text, piece, ',')) {
        // At most two digits, so std::stoi can neither throw nor overflow. From "3,12,,x,100" it
        // takes 3 and 12, skips the empty piece silently and logs "x" and "100" as left out.
        const bool number = !piece.empty() && piece.size() < 3 &&
                            std::all_of(piece.begin(), piece.end(), [](unsigned char c) { return std::isdigit(c); });
        if (number) AddOnce(user.dudoVevare, std::stoi(piece));
        else if (!piece.empty()) Engine::Debug::LogWarning(std::string(StandInKey) + ": \"" + piece + "\" left out");
    }
    // The record first: should the program stop in between, the list is moved again, harmlessly.
    user.Save();
    Zeph::Prefs::UnSet(StandInKey);
    Zeph::Prefs::Save();
}

VeldrinsUser VeldrinsUser::Local() {
    // The move must precede the load, or the user returned would lack the numbers just added to
    // the store.
    MigrateStandIn();
    VeldrinsUser user;
    user.LoadFromPrefs();
    return user;
}

void VeldrinsUser::AddItemDudoVevare(int v) {
    // Starting from the stored record keeps what other saves have put there. The record is saved
    // even when the number was already in the list.
    VeldrinsUser user = Local();
    AddOnce(user.dudoVevare, v);
    Engine::Debug::Log("Item added to User " + std::to_string(v) + " " + Shown(user.dudoVevare));
    user.Save();
}

void VeldrinsUser::AddItemIronLantern(int v) {
    VeldrinsUser user = Local();
    AddOnce(user.ironLantern, v);
    Engine::Debug::Log("Item added to User " + std::to_string(v) + " " + Shown(user.ironLantern));
    user.Save();
}

bool VeldrinsUser::HasItemDudoVevare(CollectibleDudoVevare value) {
    const VeldrinsUser user = Local();
    // The enum counts from 0 and the list from 1, so the enum value 0 is looked up as 1.
    // AddItemDudoVevare takes the list's number as it is, without this shift.
    const int32_t n = static_cast<int32_t>(value) + 1;
    return std::find(user.dudoVevare.begin(), user.dudoVevare.end(), n) != user.dudoVevare.end();
}

bool VeldrinsUser::HasItemIronLantern(int v) {
    const VeldrinsUser user = Local();
    // Here `v` is already the number as stored, so nothing is added to it.
    return std::find(user.ironLantern.begin(), user.ironLantern.end(), v) != user.ironLantern.end();
}

void VeldrinsUser::Print() const {
    // The address stays out of the log: only whether there is one.
    Engine::Debug::Log(std::string("Email ") + (email && !email->empty() ? "set" : "unset"));
    Engine::Debug::Log(std::string("LoggedIn ") + (loggedIn ? "True" : "False"));
    Engine::Debug::Log("Grey Orchard " + Shown(greyOrchard));
    // The log shows `dudoVevare` under this label, so search for the label and not the field's
    // name.
    Engine::Debug::Log("Pale Harbor " + Shown(dudoVevare));
    Engine::Debug::Log("Iron Lantern " + Shown(ironLantern));
}
