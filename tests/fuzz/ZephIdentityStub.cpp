// The harnesses link the cloud copy's code, which leaves the device's identity entries out of the
// copy, but not the network client that owns them: its two identity names, as the client has them
// on a desktop build with no second local user.
#include <string>

#include "Engine/Application.h"
#include "Zeph/ZephInit.h"

int ZephInit::instcount = 0;

std::string ZephInit::GetHIDKey(int index) {
    return "hid:" + std::to_string(index) + ":" + Engine::Application::persistentDataPath();
}
