/*
 * Fades sprites, UI images and skeletons by starting tweens, and runs the caller's action from the
 * tween's completion callback. Calls by name look the object up first, then share the same small
 * helpers as calls by pointer. A helper that finds no renderer returns an empty tween handle, so
 * the completion step chained to it is dropped along with its action. Lookups differ on a missing
 * object: some methods return silently, others log it through FindRequired.
 */
#include <utility>
#include <vector>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Scripts/Utils/Tools.h"

using Engine::GameObject;
using Engine::Tween;
using Engine::Tweens;

namespace {

// An object the caller counts on: a missing one is logged and the operation does nothing.
GameObject* FindRequired(const std::string& name) {
    GameObject* obj = GameObject::FindGlobal(name);
    if (!obj) Engine::Debug::LogMiss("object", name);
    return obj;
}

// Guard for the pointer overloads: it logs, for example, "Tools.FadeOutSprite: no object given"
// and returns false, so the caller can leave before dereferencing.
bool Given(const GameObject* obj, const char* operation) {
    if (!obj) Engine::Debug::LogError(std::string("Tools.") + operation + ": no object given");
    return obj != nullptr;
}

// The renderer whose material colour fades, or null with the error line the rooms know.
Engine::SpriteRenderer* SpriteOf(GameObject* obj) {
    auto* r = obj->GetComponent<Engine::SpriteRenderer>();
    if (!r) Engine::Debug::Log("ERROR: SpriteRenderer should not be null: " + obj->name());
    return r;
}

Engine::Image* ImageOf(GameObject* obj) {
    auto* image = obj->GetComponent<Engine::Image>();
    if (!image) Engine::Debug::LogError("Tools: no Image on " + obj->name());
    return image;
}

// A sprite fade of `obj`; an empty handle (which ignores its settings) when it has no sprite.
Tween FadeSpriteOf(GameObject* obj, float alpha, float speed) {
    auto* r = SpriteOf(obj);
    return r ? Tweens::FadeSprite(r, alpha, speed) : Tween();
}

// Without an Image the handle is empty, so an action chained with OnComplete does not run.
Tween FadeImageOf(GameObject* obj, float alpha, float speed) {
    auto* image = ImageOf(obj);
    return image ? Tweens::FadeImage(image, alpha, speed) : Tween();
}

// Both tweens start at the same update in the order made, so the second fades up from 0.
void FadeSpriteInFromZero(GameObject* obj, float speed) {
    if (auto* r = SpriteOf(obj)) {
        Tweens::FadeSprite(r, 0.0f, 0.0f);
        Tweens::FadeSprite(r, 1.0f, speed);
    }
}

// Callers may pass an empty Action, as the overloads with {} do; the test turns that into a no-op.
void Run(const Tools::Action& action) {
    if (action) action();
}

}  // namespace

// Sprite fade-outs.

void Tools::FadeOutSpriteNamed(const std::string& name, bool disableOnFade, float speed, Action action) {
    GameObject* obj = GameObject::FindGlobal(name);
    if (!obj) return;
    // The object is held through a Ref and read again only when the fade ends. DisableObject
    // accepts null, so the action runs even if Get() returns none.
    FadeSpriteOf(obj, 0.0f, speed).OnComplete([ref = Engine::Ref<GameObject>(obj), disableOnFade, action] {
        if (disableOnFade)
            DisableObjectAndExecuteAction(ref.Get(), action);
        else
            Run(action);
    });
}

void Tools::FadeOutSprite(const std::string& name) { FadeOutSpriteNamed(name, true, General::FadeSpeed, {}); }

void Tools::FadeOutSprite(const std::string& name, float speed) { FadeOutSpriteNamed(name, true, speed, {}); }

void Tools::FadeOutSprite(const std::string& name, float speed, Action action) {
    FadeOutSpriteNamed(name, true, speed, std::move(action));
}

// Unlike the overload that also takes a speed, this one passes false: the object stays active at
// alpha 0 and the action decides what happens to it.
void Tools::FadeOutSprite(const std::string& name, Action action) {
    FadeOutSpriteNamed(name, false, General::FadeSpeed, std::move(action));
}

// The object is left active after the fade; a caller that wants it disabled must do so in the
// action.
void Tools::FadeOutSprite(GameObject* gameObject, float speed, Action action) {
    if (!Given(gameObject, "FadeOutSprite")) return;
    FadeSpriteOf(gameObject, 0.0f, speed).OnComplete([action] { Run(action); });
}

void Tools::DisableObject(GameObject* gameObject) {
    if (gameObject) gameObject->SetActive(false);
}

// The action runs first and still finds the object active; if it activates this same object, the
// next step undoes that.
void Tools::DisableObjectAndExecuteAction(GameObject* gameObject, const Action& action) {
    Run(action);
    DisableObject(gameObject);
}

// Sprite fade-ins.

void Tools::FadeInSprite(const std::string& name, const std::string& father, float speed) {
    SetObjectActive(name, father);
    if (GameObject* obj = GameObject::FindGlobal(name)) FadeSpriteInFromZero(obj, speed);
}

// There is no reset to 0 here, unlike the overload with a speed: a sprite at alpha 0.4 fades from
// 0.4 to 1. Set the sprite transparent beforehand for a full fade.
void Tools::FadeInSprite(const std::string& name, const std::string& father, Action action) {
    SetObjectActive(name, father);
    if (GameObject* obj = GameObject::FindGlobal(name))
        FadeSpriteOf(obj, 1.0f, General::FadeSpeed).OnComplete([action] { Run(action); });
}

// Null is ignored without a log line, and the object is not activated here.
void Tools::FadeInSprite(GameObject* obj, float speed, Action action) {
    if (!obj) return;
    FadeSpriteOf(obj, 1.0f, speed).OnComplete([action] { Run(action); });
}

// Plain fades.

void Tools::SimpleFadeInSprite(const std::string& name, float speed) {
    if (GameObject* obj = FindRequired(name)) FadeSpriteOf(obj, 1.0f, speed);
}

void Tools::SimpleFadeOutSprite(const std::string& name, float speed) {
    if (GameObject* obj = FindRequired(name)) FadeSpriteOf(obj, 0.0f, speed);
}

void Tools::SimpleFadeOutSprite(GameObject* obj, float speed) {
    if (Given(obj, "SimpleFadeOutSprite")) FadeSpriteOf(obj, 0.0f, speed);
}

// Set-up of objects that fade in later.

void Tools::InitSpriteFadedOut(const std::string& name, bool isActive) {
    if (GameObject* obj = GameObject::FindGlobal(name)) InitSpriteFadedOut(obj, isActive);
}

// A fade of speed 0 is used to set the alpha. An object without a sprite still gets its active
// state, since the empty handle does not stop the method.
void Tools::InitSpriteFadedOut(GameObject* val, bool active) {
    if (!Given(val, "InitSpriteFadedOut")) return;
    FadeSpriteOf(val, 0.0f, 0.0f);
    val->SetActive(active);
}

// The form by name always deactivates the object; use the pointer overload to keep it active.
void Tools::InitUIImageFadedOut(const std::string& name) {
    if (GameObject* obj = GameObject::FindGlobal(name)) InitUIImageFadedOut(obj, false);
}

void Tools::InitUIImageFadedOut(GameObject* val, bool active) {
    if (!Given(val, "InitUIImageFadedOut")) return;
    FadeImageOf(val, 0.0f, 0.0f);
    val->SetActive(active);
}

// UI images.

void Tools::FadeOutUIImage(GameObject* obj, float speed, Action action) {
    if (!Given(obj, "FadeOutUIImage")) return;
    FadeImageOf(obj, 0.0f, speed).OnComplete([action] { Run(action); });
}

void Tools::FadeOutUIImage(const std::string& name, float speed, Action action) {
    if (GameObject* obj = FindRequired(name)) FadeOutUIImage(obj, speed, std::move(action));
}

void Tools::FadeInUIImage(GameObject* obj, float speed, Action action) {
    FadeInUIImage(obj, 1.0f, speed, std::move(action));
}

// The intensity is the target alpha, so 0.5 ends half transparent. The object is not activated
// here; the overloads by name do that first.
void Tools::FadeInUIImage(GameObject* obj, float intensity, float speed, Action action) {
    if (!Given(obj, "FadeInUIImage")) return;
    FadeImageOf(obj, intensity, speed).OnComplete([action] { Run(action); });
}

void Tools::FadeInUIImage(const std::string& name, float speed, Action action) {
    GameObject* obj = FindRequired(name);
    if (!obj) return;
    obj->SetActive(true);
    FadeInUIImage(obj, speed, std::move(action));
}

void Tools::FadeInUIImage(const std::string& name, const std::string& father, float speed, Action action) {
    SetObjectActive(name, father);
    if (GameObject* obj = FindRequired(name)) FadeInUIImage(obj, speed, std::move(action));
}

// Hierarchies.

namespace {
// Copies the pointers of the direct children in index order; grandchildren are not included.
std::vector<GameObject*> ChildrenOf(const GameObject& obj) {
    std::vector<GameObject*> children;
    for (size_t i = 0; i < obj.childCount(); ++i) children.push_back(obj.GetChild(i));
    return children;
}

}  // namespace

// The action runs once for each child that has a sprite: three such children give three calls,
// none gives no call. The parent itself is neither faded nor disabled.
void Tools::FadeOutSpriteWithChildren(const std::string& name, Action action, float speed) {
    GameObject* obj = FindRequired(name);
    if (!obj) return;
    for (GameObject* child : ChildrenOf(*obj)) {
        auto* r = child->GetComponent<Engine::SpriteRenderer>();
        // With nothing to fade, the child is disabled at once and does not trigger the action.
        if (!r) {
            child->SetActive(false);
            continue;
        }
        Tweens::FadeSprite(r, 0.0f, speed).OnComplete([ref = Engine::Ref<GameObject>(child), action] {
            DisableObjectAndExecuteAction(ref.Get(), action);
        });
    }
}

// Every direct child is activated, with or without a sprite, but only those with one fade and run
// the action, once each.
void Tools::FadeInSpriteWithChildren(const std::string& name, Action action, float speed) {
    GameObject* obj = FindRequired(name);
    if (!obj) return;
    for (GameObject* child : ChildrenOf(*obj)) {
        child->SetActive(true);
        if (auto* r = child->GetComponent<Engine::SpriteRenderer>())
            Tweens::FadeSprite(r, 1.0f, speed).OnComplete([action] { Run(action); });
    }
}

void Tools::FadeOutSpriteWithChildren(const std::string& name, const std::string& avoid, float speed, Action action) {
    GameObject* obj = FindRequired(name);
    if (!obj) return;
    std::vector<GameObject*> listed;
    obj->VisitDepthFirst([&](GameObject& o) { listed.push_back(&o); }, true);
    for (GameObject* o : listed) {
        // A substring match: "Door" also skips "BackDoor2", and an empty text skips everything,
        // since it is found in any name. The list is flat, so descendants of a skipped object are
        // still faded.
        if (o->name().find(avoid) != std::string::npos) continue;
        Tween fade = FadeSpriteOf(o, 0.0f, speed);
        // The action hangs on a single tween, so it runs at most once, unlike in the overload that
        // fades direct children.
        if (o == listed.back()) fade.OnComplete([action] { Run(action); });
    }
}

// Skeletons.

void Tools::FadeOutSkeleton(Engine::SkeletonAnimation* skeleton, float pSpeed, const std::string& name,
                            Action callback) {
    if (!skeleton) {
        Engine::Debug::LogError("Tools.FadeOutSkeleton: no skeleton given");
        return;
    }
    // Only zero or non-zero matters: 0 stays 0, while 0.1 and 5 both become General::Speed.
    float speed = pSpeed == 0.0f ? 0.0f : General::Speed;
    // The name is looked up when the fade ends, not when it starts. An empty name disables
    // nothing; a missing object is logged and the callback still runs, after the disabling step.
    Tweens::FadeSkeleton(skeleton, 0.0f, speed).OnComplete([name, callback] {
        if (!name.empty())
            if (GameObject* obj = FindRequired(name)) obj->SetActive(false);
        Run(callback);
    });
}

void Tools::FadeOutSkeleton(Engine::SkeletonAnimation* skeleton, float pSpeed) {
    FadeOutSkeleton(skeleton, pSpeed, "", {});
}

void Tools::FadeOutSkeleton(Engine::SkeletonAnimation* skeleton, const std::string& name, Action callback) {
    FadeOutSkeleton(skeleton, 0.1f, name, std::move(callback));
}

// Both pointers are required: if either is null, nothing is activated and the callback does not
// run.
void Tools::FadeInSkeleton(Engine::SkeletonAnimation* skeleton, float pSpeed, GameObject* obj, Action callback) {
    if (!skeleton || !obj) {
        Engine::Debug::LogError("Tools.FadeInSkeleton: no skeleton or object given");
        return;
    }
    obj->SetActive(true);
    float speed = pSpeed == 0.0f ? 0.0f : General::Speed;
    Tweens::FadeSkeleton(skeleton, 1.0f, speed).OnComplete([callback] { Run(callback); });
}

void Tools::FadeInSkeleton(Engine::SkeletonAnimation* skeleton, GameObject* obj, Action callback) {
    FadeInSkeleton(skeleton, 0.1f, obj, std::move(callback));
}

// This form uses General::FadeSpeed and activates no object, so the caller must have made the
// skeleton's object active.
void Tools::FadeInSkeleton(Engine::SkeletonAnimation* skeleton) {
    if (skeleton)
        Tweens::FadeSkeleton(skeleton, 1.0f, General::FadeSpeed);
    else
        Engine::Debug::LogError("Tools.FadeInSkeleton: no skeleton given");
}
