#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Sequence.h"
#include "Engine/Tween.h"
#include "Engine/Vector3.h"

namespace Engine {

class AudioSource;
class CanvasGroup;
class GameObject;
class Image;
class Object;
class SkeletonAnimation;
class SpriteRenderer;
class Text;

// The value-tweening facility of the current World.
//
// Timing: a tween starts at the next update of the World's tweens (the frame phase Tweens), in the
// order tweens were made; it takes its start value then, so the value is the one the target has when
// the tween starts. Time counts from the moment it was made: one made between frames gets the whole
// next frame, one made during a frame none of it. A duration of 0 sets the end value at that update
// and still completes. Tweens on the same target run side by side; each update, the one made later
// sets the value last. Tweens follow game time (they stand still while the time scale is 0) unless
// SetUpdate(true) puts them on real time.
class Tweens {
public:
    // A tween of a value through a getter and a setter, to `end` over `duration` seconds.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    static Sequence NewSequence();

    // Kills tweens of their own (a sequence counts with its steps, which these never reach one by
    // one), where they stand or (complete) at their ends with their callbacks; return how many.
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int KillAllExcept(const std::vector<std::string>& keepIds, bool complete = false);
    static bool IsTweening(const std::string& id);
    static bool IsTweening(const Object* target);
    static size_t ActiveCount();

    // Helpers: their target is the component or object they change, so they stop once it is gone.
    // A null argument is logged as an error and gives an empty handle.

    // Alphas (red, green and blue stay as they are) and levels.
    static Tween FadeSprite(SpriteRenderer* renderer, float alpha, float duration);  // its material colour
    static Tween FadeImage(Image* image, float alpha, float duration);
    static Tween FadeText(Text* text, float alpha, float duration);
    static Tween FadeCanvasGroup(CanvasGroup* group, float alpha, float duration);
    static Tween FadeSkeleton(SkeletonAnimation* skeleton, float alpha, float duration);
    static Tween FadeVolume(AudioSource* source, float volume, float duration);

    // Whole colours.
    static Tween ColorSprite(SpriteRenderer* renderer, Color color, float duration);  // its material colour
    static Tween ColorImage(Image* image, Color color, float duration);
    static Tween ColorText(Text* text, Color color, float duration);

    // Positions: world (through the parents) and local.
    static Tween Move(GameObject* object, Vector3 position, float duration);
    static Tween MoveX(GameObject* object, float x, float duration);
    static Tween MoveY(GameObject* object, float y, float duration);
    static Tween MoveZ(GameObject* object, float z, float duration);
    static Tween MoveLocal(GameObject* object, Vector3 position, float duration);
    static Tween MoveLocalX(GameObject* object, float x, float duration);
    static Tween MoveLocalY(GameObject* object, float y, float duration);
    static Tween MoveLocalZ(GameObject* object, float z, float duration);
    // The anchored position of a UI element. There are no UI rectangles yet: it is the local position.
    static Tween MoveAnchored(GameObject* object, Vector2 position, float duration);
    static Tween MoveAnchoredY(GameObject* object, float y, float duration);

    // Local scale (uniform: x, y and z) and local z rotation in degrees.
    static Tween Scale(GameObject* object, float scale, float duration);
    static Tween ScaleX(GameObject* object, float x, float duration);
    static Tween RotateZ(GameObject* object, float degrees, float duration);
};

}  // namespace Engine
