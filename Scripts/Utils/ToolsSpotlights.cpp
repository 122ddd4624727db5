/*
 * Fades the room's Spotlight markers in and out, and shows or hides arrows and buttons.
 * ShowSpotlights builds one sequence of fade-in, hold and fade-out, and seqHotspots keeps it so
 * that a later show or hide can kill it first. showingSpotlights is set when a reveal starts, and
 * cleared when a fade-out completes or a hide finds markers.
 */
#include <vector>

#include "Engine/Button.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

using Engine::GameObject;
using Engine::Tweens;

namespace {

// A reveal takes 0.3 to fade in, 2.0 to hold and 0.3 to fade out; a hide takes 0.2.
constexpr float kRevealFade = 0.3f;
constexpr float kRevealHold = 2.0f;
constexpr float kHideFade = 0.2f;

// The room's markers that can fade; one without a sprite is logged and left out.
std::vector<Engine::SpriteRenderer*> Markers(const std::vector<GameObject*>& objects) {
    std::vector<Engine::SpriteRenderer*> markers;
    for (GameObject* o : objects) {
        if (auto* r = o->GetComponent<Engine::SpriteRenderer>())
            markers.push_back(r);
        else
            Engine::Debug::LogError("Tools: spotlight " + o->name() + " has no SpriteRenderer");
    }
    return markers;
}

std::vector<Engine::SpriteRenderer*> RoomMarkers() { return Markers(GameObject::FindGameObjectsWithTag("Spotlight")); }

// The first marker's fade, then all of them together, each ending the reveal as it completes.
void AppendFadeOut(Engine::Sequence& seq, const std::vector<Engine::SpriteRenderer*>& markers, float speed) {
    // front() needs at least one marker, so both callers return early when the list is empty.
    seq.Append(Tweens::FadeSprite(markers.front(), 0.0f, speed));
    for (auto* r : markers) seq.Join(Tweens::FadeSprite(r, 0.0f, speed).OnComplete(&Tools::SpotlightEnd));
}

void KillReveal() {
    if (Tools::seqHotspots.IsActive()) Tools::seqHotspots.Kill(false);
}

void HideSpotlightsOver(float speed) {
    // The running reveal must end first, or its remaining steps would drive the same alpha values
    // as the new fade.
    KillReveal();
    Tools::seqHotspots = Tweens::NewSequence();
    auto objects = GameObject::FindGameObjectsWithTag("Spotlight");
    if (objects.empty()) return;
    Tools::TurnOffHotspots(objects, speed);
    // Cleared at once, without waiting for SpotlightEnd to be called when the fade completes.
    Tools::showingSpotlights = false;
}

}  // namespace

void Tools::InitSpotlights() {
    for (auto* r : RoomMarkers()) r->materialColor.a = 0.0f;
}

void Tools::ShowSpotlights() {
    // Returns before KillReveal, so a sequence already running is left as it is.
    if (HUD::ShowingLost) return;
    KillReveal();
    showingSpotlights = true;
    auto markers = RoomMarkers();
    if (markers.empty()) return;
    Engine::Sequence seq = Tweens::NewSequence();
    seqHotspots = seq;
    // Joined, not appended, so the markers brighten together and the hold starts after one fade,
    // however many there are.
    for (auto* r : markers) seq.Join(Tweens::FadeSprite(r, 1.0f, kRevealFade));
    seq.AppendInterval(kRevealHold);
    AppendFadeOut(seq, markers, kRevealFade);
}

void Tools::HideSpotlights() { HideSpotlightsOver(kHideFade); }

// Takes the same path as HideSpotlights with a fade of zero length.
void Tools::ForceHideSpotlights() { HideSpotlightsOver(0.0f); }

void Tools::TurnOffHotspots(const std::vector<GameObject*>& objects, float speed) {
    auto markers = Markers(objects);
    if (markers.empty()) return;
    // One that has ended takes no more steps: the fade-out gets a sequence of its own.
    if (!seqHotspots.IsActive()) seqHotspots = Tweens::NewSequence();
    AppendFadeOut(seqHotspots, markers, speed);
}

void Tools::SpotlightEnd() { showingSpotlights = false; }

void Tools::TurnOffArrows() {
    for (GameObject* arrow : GameObject::FindGameObjectsWithTag("Arrow")) arrow->SetActive(false);
}

void Tools::DoArrowsEffect() {}

// Back button and buttons.

namespace {

// Switches the child Back and leaves BackButton itself active, so the next call can start from the
// same parent.
void SetBackShown(bool shown) {
    if (GameObject* back = GameObject::FindGlobal("BackButton"))
        if (GameObject* visible = back->Find("Back")) visible->SetActive(shown);
}

// The object itself stays active: hiding disables its button and makes its image transparent.
// Either component may be missing, and the other is still handled.
void SetButtonShown(GameObject* obj, bool shown) {
    if (auto* button = obj->GetComponent<Engine::Button>()) button->SetEnabled(shown);
    if (auto* image = obj->GetComponent<Engine::Image>()) image->color.a = shown ? 1.0f : 0.0f;
}

}  // namespace

void Tools::HideBackButton() { SetBackShown(false); }

void Tools::ShowBackButton() { SetBackShown(true); }

void Tools::EndBackHide() {
    if (GameObject* back = GameObject::FindGlobal("Back")) back->SetActive(false);
}

// A missing object is passed over silently here, whereas ShowButton logs it.
void Tools::HideButton(const std::string& name) {
    if (GameObject* obj = GameObject::FindGlobal(name)) SetButtonShown(obj, false);
}

void Tools::ShowButton(const std::string& name) {
    if (GameObject* obj = GameObject::FindGlobal(name))
        SetButtonShown(obj, true);
    else
        Engine::Debug::LogMiss("object", name);
}
