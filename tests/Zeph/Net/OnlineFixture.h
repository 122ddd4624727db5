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

// A World whose client settings point at a test server (on loopback, trusted through its test CA)
// with the timings shortened; the servers a test starts end after the World and its connections.
class NetFixture : public StoreFixture {
protected:
    void PointAt(const std::string& url, const std::string& caFile) {
        Zeph::NetSettings& s = Zeph::NetSettings::Current();
        s = Zeph::NetSettings::Defaults();
        s.url = url;
        s.wireKey = OnlineServer::kWireKey;
        s.caFile = caFile;
        s.reconnectSeconds = 0.2;
        s.attemptTimeoutSeconds = 1.5;
        s.requestTimeoutSeconds = 1.0;
        ZephInit::url = s.url;
        ZephInit::mobilePlatform = false;
    }
    void TearDown() override {
        StoreFixture::TearDown();  // the World and its connections end first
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
};

// A NetFixture with the server stand-in running.
class OnlineFixture : public NetFixture {
protected:
    virtual OnlineServer::Options ServerOptions() const { return {}; }

    void SetUp() override {
        NetFixture::SetUp();
        server_ = std::make_unique<OnlineServer>(ServerOptions());
        ASSERT_TRUE(server_->ok());
        PointAt(server_->Url(), server_->CaFile());
    }
    void TearDown() override {
        NetFixture::TearDown();
        server_.reset();
    }

    // The run ends and a new one starts on the same save.
    void RestartRun() {
        RestartWorld();
        ASSERT_TRUE(Zeph::Prefs::SetStoreKey(kStoreKey));
    }

    std::unique_ptr<OnlineServer> server_;
};

}  // namespace ZephTest
