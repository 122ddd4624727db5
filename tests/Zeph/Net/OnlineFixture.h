#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Engine/Time.h"
#include "Zeph/NetSettings.h"
#include "Zeph/ZephInit.h"
#include "tests/Zeph/Net/OnlineServer.h"
#include "tests/Zeph/StoreFixture.h"

namespace ZephTest {

// A World with the server stand-in running, the client's settings pointed at it and its timings
// shortened; the World (and with it every connection) ends before the server does.
class OnlineFixture : public StoreFixture {
protected:
    virtual OnlineServer::Options ServerOptions() const { return {}; }

    void SetUp() override {
        StoreFixture::SetUp();
        server_ = std::make_unique<OnlineServer>(ServerOptions());
        ASSERT_TRUE(server_->ok());
        Zeph::NetSettings& s = Zeph::NetSettings::Current();
        s = Zeph::NetSettings::Defaults();
        s.url = server_->Url();
        s.wireKey = OnlineServer::kWireKey;
        s.caFile = server_->CaFile();
        s.reconnectSeconds = 0.2;
        s.attemptTimeoutSeconds = 1.5;
        s.requestTimeoutSeconds = 1.0;
        ZephInit::url = s.url;
        ZephInit::mobilePlatform = false;
    }
    void TearDown() override {
        StoreFixture::TearDown();  // the World and its connections end first
        server_.reset();
        Zeph::NetSettings::Current() = Zeph::NetSettings::Defaults();
        ZephInit::url = Zeph::NetSettings::Current().url;
        ZephInit::mobilePlatform = false;
    }

    // Runs frames (with a little real time between them, the network being real) until `done`.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 8.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (std::chrono::steady_clock::now() < until) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void PumpFor(double seconds) {
        PumpUntil([] { return false; }, seconds);
    }
    // A signed-on initialiser of this World.
    ZephInit* SignedOn() {
        ZephInit* z = ZephInit::Instance();
        EXPECT_TRUE(PumpUntil([z] { return z->signed_ && z->core->IsConnected(); }));
        return z;
    }
    size_t CountLogged(const std::string& text) const {
        size_t n = 0;
        for (auto& l : logged()) n += l.text.find(text) != std::string::npos;
        return n;
    }
    // The run ends and a new one starts on the same save.
    void RestartRun() {
        RestartWorld();
        ASSERT_TRUE(Zeph::Prefs::SetStoreKey(kStoreKey));
    }

    std::unique_ptr<OnlineServer> server_;
};

}  // namespace ZephTest
