/*
 * Narrows the client log when the component awakes, and converts the trial user record to and from
 * a Zeph value, leaving the reading to the real record.
 */
#include "Scripts/Utils/test.h"

#include "Engine/TypeRegistry.h"
#include "Zeph/Log.h"

ENGINE_REGISTER_COMPONENT(test);

void test::Awake() { Zeph::Log::enabled = std::vector<Zeph::LogTag>{Zeph::LogTag::MSG}; }

Zeph::Value test::VeldrinsUser::ToValue() const {
    Zeph::Value::Dict members;
    members.Set("email", Zeph::Value(email));
    members.Set("greyOrchard", Zeph::Value(greyOrchard));
    members.Set("dudoVevare", Zeph::Value(dudoVevare));
    members.Set("ironLantern", Zeph::Value(ironLantern));
    members.Set("loggedIn", Zeph::Value(loggedIn));
    return Zeph::Value(std::move(members));
}

// The current values go into `full` before the reading, so a field the reader leaves untouched
// comes back unchanged. A field added to this shape needs a copy in both directions.
void test::VeldrinsUser::FromValue(const Zeph::Value::Dict& members) {
    // The real record's reading, on the members this shape has.
    ::VeldrinsUser full;
    full.email = email;
    full.greyOrchard = greyOrchard;
    full.dudoVevare = dudoVevare;
    full.ironLantern = ironLantern;
    full.loggedIn = loggedIn;
    full.FromValue(members);
    email = full.email;
    greyOrchard = full.greyOrchard;
    dudoVevare = full.dudoVevare;
    ironLantern = full.ironLantern;
    loggedIn = full.loggedIn;
}
