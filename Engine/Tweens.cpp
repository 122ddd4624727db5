/*
 * Turns requests such as fading a sprite or moving an object into a ValueTween with a getter, a
 * setter and an end value. Make registers each new tween with the current World's manager and
 * returns a handle to it; the component and object helpers then set the target, so the tween stops
 * when its owner is destroyed. Nothing is animated here: values change only when the manager
 * updates. The kill and query functions pass straight through to the same manager.
 */
#include "Engine/Tweens.h"

#include <memory>
#include <utility>

#include "Engine/AudioSource.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/SequenceState.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Text.h"
#include "Engine/TweenManager.h"
#include "Engine/ValueTween.h"
#include "Engine/World.h"

namespace Engine {

namespace {

// Looked up anew on each call, so a change of the current World takes effect at once; tweens of
// another World are not reached.
TweenManager& Manager() { return TweenManager::Of(World::Current()); }

// No tween is made or registered. The helper's name goes into the log, as in "Tweens::FadeText was
// given nothing to tween".
Tween NothingToTween(const char* helper) {
    Debug::LogError(std::string("Tweens::") + helper + " was given nothing to tween");
    return {};
}

// Callers name T themselves when they pass lambdas, because a lambda's type does not let the
// compiler deduce std::function<T()>.
template <class T>
Tween Make(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    auto state = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
    // The manager and the returned handle share the state. Adding it before the caller sets a
    // target or other settings is fine, since it does not start until the manager's next update.
    Manager().Add(state);
    return Tween(state);
}

// A tween of a value that `owner` holds, reached by `field`; the owner is its target, so the value is
// never touched once the owner is gone.
template <class T, class Owner, class Field>
Tween FieldOf(const char* helper, Owner* owner, Field field, T end, float duration) {
    if (!owner) return NothingToTween(helper);
    // The address is taken once, when the tween is made, so `field` must return a reference to
    // storage that stays in place as long as the owner lives. T comes from `end` alone, so the
    // field must have exactly the type of the end value.
    T* value = &field(*owner);
    return Make<T>([value] { return *value; }, [value](T v) { *value = v; }, end, duration).SetTarget(owner);
}

// A tween of one axis of an object's world position.
Tween WorldAxis(const char* helper, GameObject* object, float Vector3::*axis, float end, float duration) {
    if (!object) return NothingToTween(helper);
    Transform* t = &object->transform();
    return Make<float>([t, axis] { return t->position().*axis; },
                       [t, axis](float v) {
                           // The position is read afresh and only one axis replaced, so MoveX and
                           // MoveY can run together on one object: if y has just been set to 3,
                           // the x tween writes that 3 back.
                           Vector3 p = t->position();
                           p.*axis = v;
                           t->SetPosition(p);
                       },
                       end, duration)
        .SetTarget(object);
}

// Returns a reference, so the helpers that use it as their field write to the transform itself and
// not to a copy.
Vector3& LocalPosition(GameObject& o) { return o.transform().localPosition; }

}  // namespace

// No target is set, so whatever the two functions capture has to outlive the tween, unless the
// caller sets a target on the handle or kills the tween in time.
Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Make<float>(std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return Make<Vector3>(std::move(get), std::move(set), end, duration);
}

Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Make<Color>(std::move(get), std::move(set), end, duration);
}

// Registered while still empty, which fixes its place in the update order; steps added through the
// handle before the next update are there when it starts.
Sequence Tweens::NewSequence() {
    auto state = std::make_shared<SequenceState>();
    Manager().Add(state);
    return Sequence(state);
}

int Tweens::Kill(const std::string& id, bool complete) { return Manager().Kill(id, complete); }
int Tweens::Kill(const Object* target, bool complete) { return Manager().Kill(target, complete); }
int Tweens::KillAll(bool complete) { return Manager().KillAll(complete); }
int Tweens::KillAllExcept(const std::vector<std::string>& keepIds, bool complete) {
    return Manager().KillAllExcept(keepIds, complete);
}
bool Tweens::IsTweening(const std::string& id) { return Manager().IsTweening(id); }
bool Tweens::IsTweening(const Object* target) { return Manager().IsTweening(target); }
size_t Tweens::ActiveCount() { return Manager().ActiveCount(); }

Tween Tweens::FadeSprite(SpriteRenderer* renderer, float alpha, float duration) {
    // The `-> float&` is needed in these lambdas: without it they would return a copy, whose
    // address FieldOf cannot take.
    return FieldOf("FadeSprite", renderer, [](SpriteRenderer& r) -> float& { return r.materialColor.a; }, alpha, duration);
}

Tween Tweens::FadeImage(Image* image, float alpha, float duration) {
    return FieldOf("FadeImage", image, [](Image& i) -> float& { return i.color.a; }, alpha, duration);
}

Tween Tweens::FadeText(Text* text, float alpha, float duration) {
    return FieldOf("FadeText", text, [](Text& t) -> float& { return t.color.a; }, alpha, duration);
}

Tween Tweens::FadeCanvasGroup(CanvasGroup* group, float alpha, float duration) {
    return FieldOf("FadeCanvasGroup", group, [](CanvasGroup& g) -> float& { return g.alpha; }, alpha, duration);
}

Tween Tweens::FadeSkeleton(SkeletonAnimation* skeleton, float alpha, float duration) {
    return FieldOf("FadeSkeleton", skeleton, [](SkeletonAnimation& s) -> float& { return s.color.a; }, alpha, duration);
}

Tween Tweens::FadeVolume(AudioSource* source, float volume, float duration) {
    // Volume is reached through volume() and SetVolume rather than a field, so FieldOf does not
    // fit and the null check is made here.
    if (!source) return NothingToTween("FadeVolume");
    return Make<float>([source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, volume, duration)
        .SetTarget(source);
}

// The whole colour includes alpha. Run beside FadeSprite on the same renderer, both write alpha
// and the tween made later decides it.
Tween Tweens::ColorSprite(SpriteRenderer* renderer, Color color, float duration) {
    return FieldOf("ColorSprite", renderer, [](SpriteRenderer& r) -> Color& { return r.materialColor; }, color, duration);
}

Tween Tweens::ColorImage(Image* image, Color color, float duration) {
    return FieldOf("ColorImage", image, [](Image& i) -> Color& { return i.color; }, color, duration);
}

Tween Tweens::ColorText(Text* text, Color color, float duration) {
    return FieldOf("ColorText", text, [](Text& t) -> Color& { return t.color; }, color, duration);
}

// Writes all three world axes at each step, so it overrides a MoveX, MoveY or MoveZ made earlier
// on the same object.
Tween Tweens::Move(GameObject* object, Vector3 position, float duration) {
    if (!object) return NothingToTween("Move");
    Transform* t = &object->transform();
    return Make<Vector3>([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, position, duration)
        .SetTarget(object);
}

Tween Tweens::MoveX(GameObject* object, float x, float duration) { return WorldAxis("MoveX", object, &Vector3::x, x, duration); }
Tween Tweens::MoveY(GameObject* object, float y, float duration) { return WorldAxis("MoveY", object, &Vector3::y, y, duration); }
Tween Tweens::MoveZ(GameObject* object, float z, float duration) { return WorldAxis("MoveZ", object, &Vector3::z, z, duration); }

// Unlike MoveAnchored, this also drives z to the given position's z.
Tween Tweens::MoveLocal(GameObject* object, Vector3 position, float duration) {
    return FieldOf("MoveLocal", object, LocalPosition, position, duration);
}

Tween Tweens::MoveLocalX(GameObject* object, float x, float duration) {
    return FieldOf("MoveLocalX", object, [](GameObject& o) -> float& { return LocalPosition(o).x; }, x, duration);
}

Tween Tweens::MoveLocalY(GameObject* object, float y, float duration) {
    return FieldOf("MoveLocalY", object, [](GameObject& o) -> float& { return LocalPosition(o).y; }, y, duration);
}

Tween Tweens::MoveLocalZ(GameObject* object, float z, float duration) {
    return FieldOf("MoveLocalZ", object, [](GameObject& o) -> float& { return LocalPosition(o).z; }, z, duration);
}

Tween Tweens::MoveAnchored(GameObject* object, Vector2 position, float duration) {
    if (!object) return NothingToTween("MoveAnchored");
    // Both ends of the tween carry z as 0 and the setter drops it: an object at z -3 sent to (100,
    // 40) ends at (100, 40, -3).
    Vector3* p = &LocalPosition(*object);
    // Only x and y: z stays free for other tweens.
    return Make<Vector3>([p] { return Vector3{p->x, p->y, 0.0f}; },
                         [p](Vector3 v) {
                             p->x = v.x;
                             p->y = v.y;
                         },
                         Vector3{position.x, position.y, 0.0f}, duration)
        .SetTarget(object);
}

// Drives the same value as MoveLocalY; only the name logged for a null object differs.
Tween Tweens::MoveAnchoredY(GameObject* object, float y, float duration) {
    return FieldOf("MoveAnchoredY", object, [](GameObject& o) -> float& { return LocalPosition(o).y; }, y, duration);
}

// Each axis goes from its own start to the same end, so a scale of (1, 2, 1) sent to 2 ends at (2,
// 2, 2).
Tween Tweens::Scale(GameObject* object, float scale, float duration) {
    return FieldOf("Scale", object, [](GameObject& o) -> Vector3& { return o.transform().localScale; },
                   Vector3{scale, scale, scale}, duration);
}

Tween Tweens::ScaleX(GameObject* object, float x, float duration) {
    return FieldOf("ScaleX", object, [](GameObject& o) -> float& { return o.transform().localScale.x; }, x, duration);
}

// The angle is handed on as a plain number and not wrapped here: going from 350 to 10 asks for a
// change of -340, not a turn of 20 through 360.
Tween Tweens::RotateZ(GameObject* object, float degrees, float duration) {
    return FieldOf("RotateZ", object, [](GameObject& o) -> float& { return o.transform().localRotationZ; }, degrees,
                   duration);
}

}  // namespace Engine
