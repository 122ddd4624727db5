#pragma once

#include <string>

namespace Zeph {

// A module of the client library that hears the application's and the connection's events.
class IZephModule {
public:
    virtual ~IZephModule() = default;
    virtual void OnQuit() {}
    virtual void OnPause(bool /*pauseStatus*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPreAuth() {}
    virtual void OnPosAuth(const std::string& /*preHid*/, const std::string& /*posHid*/) {}
    virtual void OnConnect() {}
    virtual void OnDisconnect() {}
    virtual void OnConnectionFail() {}
};

}  // namespace Zeph
