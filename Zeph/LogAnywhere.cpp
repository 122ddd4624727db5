#include "Zeph/LogAnywhere.h"

#include <filesystem>
#include <fstream>

#include "Engine/Application.h"
#include "Engine/EngineLog.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"

namespace Zeph {

ENGINE_REGISTER_COMPONENT(LogAnywhere);

void LogAnywhere::Describe(Engine::TypeInfo&) {}

void LogAnywhere::OnEnable() {
    auto handler = Engine::BindTo(this, [this](const std::string& text, const std::string&, Engine::LogType) { Log(text); });
    subscription_ = Engine::World::Current().log().messageReceived().Subscribe(handler);
}

void LogAnywhere::OnDisable() {
    if (subscription_) Engine::World::Current().log().messageReceived().Unsubscribe(subscription_);
    subscription_ = 0;
}

void LogAnywhere::Log(const std::string& logString) {
    if (filename.empty()) {
        // Without a desktop (a server, a phone) the player's data folder takes the logs.
        std::string base = Engine::Application::desktopPath();
        if (base.empty()) base = Engine::Application::persistentDataPath();
        const std::string folder = base + "/VeldrinsPH_Logs";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec || !std::filesystem::is_directory(folder)) return;  // the next message tries again
        filename = folder + "/veldrins_pale_harbor.txt";
    }
    // A failed append loses this message only.
    std::ofstream out(filename, std::ios::app | std::ios::binary);
    out << logString << '\n';
}

}  // namespace Zeph
