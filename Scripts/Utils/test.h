#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Model/Persist.h"
#include "Scripts/Model/VeldrinsUser.h"

// A development component: once awake, the client library's log writes only its wire-message
// lines (MSG) besides the test lines, which always pass. Errors are not affected.
class test : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo&) {}
    void Awake() override;

    // A second shape of the user record for trials, on the same entries (no id). Its lists start
    // empty, so a save of one writes empty lists, never missing ones.
    class VeldrinsUser : public Persist {
    public:
        std::optional<std::string> email;
        std::vector<int32_t> greyOrchard, dudoVevare, ironLantern;

        std::string Key() const override { return "VeldrinsUser"; }
        Zeph::Value ToValue() const override;
        void FromValue(const Zeph::Value::Dict& members) override;
        std::shared_ptr<Persist> Clone() const override { return std::make_shared<VeldrinsUser>(*this); }
    };
};
