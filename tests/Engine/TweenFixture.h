#pragma once

#include <cstdint>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "WorldFixture.h"

namespace EngineTest {

// A World with helpers for tween tests: plain float tweens with a linear ease, sprites, and the
// number of frames since a mark.
class TweenFixture : public WorldFixture {
protected:
    static Engine::Tween Linear(float& value, float end, float duration) {
        float* v = &value;
        return Engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, end, duration)
            .SetEase(Engine::Ease::Linear);
    }

    static Engine::SpriteRenderer* Sprite(const std::string& name, float alpha = 1.0f) {
        auto* r = Engine::GameObject::Create(name)->AddComponent<Engine::SpriteRenderer>();
        r->materialColor = {0.2f, 0.4f, 0.6f, alpha};
        return r;
    }

    void Mark() { mark_ = Engine::Time::frameCount(); }
    int64_t FramesSinceMark() const { return Engine::Time::frameCount() - mark_; }

private:
    int64_t mark_ = 0;
};

}  // namespace EngineTest
