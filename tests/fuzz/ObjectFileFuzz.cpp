// Scene and template files: any text is a file that builds, or an AssetError naming the file; any
// other exception or a crash is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine/AssetError.h"
#include "Engine/Behaviour.h"
#include "Engine/Callback.h"
#include "Engine/Color.h"
#include "Engine/GameObject.h"
#include "Engine/ObjectFile.h"
#include "Engine/Ref.h"
#include "Engine/TypeRegistry.h"
#include "Engine/Vector3.h"
#include "FuzzWorld.h"

namespace {

// A component with a field of every kind files set.
class FuzzFields : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t) {
        t.Field("count", &FuzzFields::count);
        t.Field("ratio", &FuzzFields::ratio);
        t.Field("label", &FuzzFields::label);
        t.Field("on", &FuzzFields::on);
        t.Field("where", &FuzzFields::where);
        t.Field("tint", &FuzzFields::tint);
        t.Field("buddy", &FuzzFields::buddy);
        t.Field("other", &FuzzFields::other);
        t.Field("onTap", &FuzzFields::onTap);
        t.Field("names", &FuzzFields::names);
        t.Operation("Poke", &FuzzFields::Poke);
    }
    void Poke(int) {}

    int count = 0;
    float ratio = 0.0f;
    std::string label;
    bool on = false;
    Engine::Vector3 where;
    Engine::Color tint;
    Engine::Ref<Engine::GameObject> buddy;
    Engine::Ref<FuzzFields> other;
    Engine::Callback onTap;
    std::vector<std::string> names;
};
ENGINE_REGISTER_COMPONENT(FuzzFields);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::TheWorld();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (auto kind : {Engine::ObjectFile::Kind::Scene, Engine::ObjectFile::Kind::Template}) {
        try {
            auto file = Engine::ObjectFile::Parse(text, "Assets/Scenes/Fuzz.json", kind);
            auto objects = file->Build();
            if (objects.size() != file->rootCount()) Fuzz::Fail("a file built another number of roots");
        } catch (const Engine::AssetError& e) {
            if (std::string(e.what()).rfind("Assets/Scenes/Fuzz.json", 0) != 0) Fuzz::Fail("an error names no file");
        }
    }
    return 0;
}
