#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

namespace Zeph {

// For diagnosis on desktop machines: while enabled, every engine log message is appended as one
// line to "VeldrinsPH_Logs/veldrins_pale_harbor.txt" on the desktop. Only placed in scenes.
class LogAnywhere : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    std::string filename;  // worked out on the first message, never reset

    void OnEnable() override;
    void OnDisable() override;
    void Log(const std::string& logString);

private:
    int subscription_ = 0;
};

}  // namespace Zeph
