/*
 * Shows one message over a dimmed backdrop and takes it down again. Show stores the callback, puts
 * the window on the WindowStack and fills in the text; a click, a button or the back key then
 * leads to one of the closes. Close and CloseToBriefcase set the closing flag, which stops a
 * second close, and leave Destroy to the end of the backdrop's fade. Destroy takes the window off
 * the stack and requests the end of its object.
 */
#include "Scripts/Help/Pager.h"

#include <utility>

#include "Engine/Button.h"
#include "Engine/Debug.h"
#include "Engine/Image.h"
#include "Engine/Sequence.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/ToUpperCase.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(Pager);

namespace {

constexpr float kBackdropAlpha = 0.5f;
constexpr float kBriefcaseSeconds = 0.6f;

}  // namespace

void Pager::Describe(Engine::TypeInfo& t) {
    t.Field("body", &Pager::body);
    t.Field("contentRectTransform", &Pager::contentRectTransform);
    t.Field("moreHints", &Pager::moreHints);
    t.Field("width", &Pager::width);
    t.Field("height", &Pager::height);
    t.Field("logic", &Pager::logic);
    t.Field("closing", &Pager::closing);
    t.Operation("Click", &Pager::Click);
    t.Operation("CloseButton", &Pager::CloseButton);
    t.Operation("OnClickMoreHints", &Pager::OnClickMoreHints);
    t.Operation("CloseToBriefcase", &Pager::CloseToBriefcase);
    t.Operation("Close", &Pager::Close);
    t.Operation("Destroy", &Pager::Destroy);
    t.Operation("DisableMoreHints", &Pager::DisableMoreHints);
}

Pager* Pager::Create() { return InstantiateTemplate<Pager>(TemplatePath); }

void Pager::Awake() {
    gameObject()->SetAsLastSibling();  // drawn above its siblings
    gameObject()->SetName(ObjectName);
    if (body) body->text.clear();
}

// The short form takes content as a text key, not as the text itself.
void Pager::Show(bool pLogic, const std::string& content) { Show(pLogic, true, content, {}); }

void Pager::Show(bool pLogic, bool isKey, const std::string& content) { Show(pLogic, isKey, content, {}); }

void Pager::Show(bool pLogic, bool isKey, const std::string& content, Action callback) {
    mCallback = std::move(callback);
    logic = pLogic;
    WindowStack::Open(this, Engine::Bind(this, &Pager::BackKey));
    currentKey = content;
    const std::string text = isKey ? Tools::GetNaturalString(content) : content;
    if (body)
        body->text = ToUpperCase::Upper(text);
    else
        Engine::Debug::LogMiss("pager text", gameObject()->name() + "/body");
    if (Engine::Image* panel = PanelImage()) Engine::Tweens::FadeImage(panel, kBackdropAlpha, 0.0f);
}

// With logic false the pager stays open, so the callback runs again at every further click until a
// close begins.
void Pager::Click() {
    if (closing) return;
    if (mCallback) mCallback();
    if (logic) Close();
}

void Pager::CloseButton() {
    SoundsManager::PlayEffect(SoundFx::PhoneButtonClick);
    Close();
}

void Pager::OnClickMoreHints() {
    SoundsManager::PlayEffect(SoundFx::PhoneButtonClick);
    // The window leaves the stack before the callback runs, so a window opened by the callback
    // comes after it.
    Destroy();
    if (callbackMoreAds) callbackMoreAds();
}

// Moves the content to half the pager's width and height, (960, 540) with the default size, while
// it shrinks to nothing and the backdrop fades over the same 0.6 seconds.
void Pager::CloseToBriefcase() {
    if (closing) return;
    if (contentRectTransform) {
        Engine::Sequence sequence = Engine::Tweens::NewSequence();
        sequence.Append(Engine::Tweens::Move(contentRectTransform.Get(), {width / 2.0f, height / 2.0f, 0.0f}, kBriefcaseSeconds))
            .Join(Engine::Tweens::Scale(contentRectTransform.Get(), 0.0f, kBriefcaseSeconds));
        sequence.SetTarget(this);
    }
    // Set before the callback runs, so a Click or Close made from inside it returns at once.
    closing = true;
    if (mCallback) mCallback();
    Engine::Image* panel = PanelImage();
    // No fade means no completion to wait for, so the pager goes now, without waiting for the
    // content's move.
    if (!panel) {
        Destroy();
        return;
    }
    Engine::Tweens::FadeImage(panel, 0.0f, kBriefcaseSeconds).OnComplete(Engine::Bind(this, &Pager::Destroy));
}

void Pager::Close() {
    if (closing) return;  // one fade, one destruction
    closing = true;
    // The time scale becomes 1 whatever it was before, and at the start of the close rather than
    // in Destroy.
    Engine::Time::SetTimeScale(1.0f);
    Engine::Image* panel = PanelImage();
    // Without its backdrop there is nothing to fade: the pager goes at once.
    if (!panel) {
        Destroy();
        return;
    }
    Engine::Tweens::FadeImage(panel, 0.0f, 0.0f).OnComplete(Engine::Bind(this, &Pager::Destroy));
}

void Pager::Destroy() {
    // Once: a late second call must not clear the flags of a window opened since.
    if (gameObject()->IsDestroyRequested()) return;
    closing = false;
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}

void Pager::BackKey() {
    if (HUD::Exists() && HUD::Instance()->IsTutorial()) return;
    Close();
}

void Pager::DisableMoreHints() {
    // The button's object stays active; it just stops answering, and its caption is hidden.
    if (!moreHints) {
        Engine::Debug::LogMiss("pager button", gameObject()->name() + "/moreHints");
        return;
    }
    if (auto* button = moreHints->GetComponent<Engine::Button>()) button->interactable = false;
    if (Engine::GameObject* label = moreHints->Find("Label")) label->SetActive(false);
}

// A missing child and a child without an image both give null, after one log entry per call, so
// callers must be ready to go on without a backdrop.
Engine::Image* Pager::PanelImage() const {
    Engine::GameObject* panel = gameObject()->Find("Panel");
    Engine::Image* image = panel ? panel->GetComponent<Engine::Image>() : nullptr;
    if (!image) Engine::Debug::LogMiss("pager backdrop", gameObject()->name() + "/Panel");
    return image;
}
