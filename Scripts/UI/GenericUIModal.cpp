/*
 * Fills and runs the general message window, and lends its buttons, hover colours and closing to
 * windows whose texts are fixed. Awake puts either kind on the window stack; a Show overload then
 * stores the callbacks and, for the general window, the texts. A button press plays its sound,
 * runs its callback and goes on to Close, which hides the banner and calls Destroy. Destroy also
 * sets the game's time scale back to 1.
 */
#include "Scripts/UI/GenericUIModal.h"

#include <algorithm>
#include <cctype>

#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Resources.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/RemoteConfigParams.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/BannerLayout.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/ToUpperCase.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(GenericUIModal);

namespace {

constexpr const char* kHoverColor = "#AE0103";

// Writes a label and its shadow together so the two never differ; either may be unset.
void SetPair(const Engine::Ref<Engine::Text>& text, const Engine::Ref<Engine::Text>& shadow, const std::string& value) {
    if (text) text->text = value;
    if (shadow) shadow->text = value;
}

// Changes only the local x, so the button keeps its height and depth.
void CenterX(Engine::GameObject* object) {
    if (object) object->transform().localPosition.x = 0.0f;
}

}  // namespace

void GenericUIModal::Describe(Engine::TypeInfo& t) {
    t.Field("body", &GenericUIModal::body);
    t.Field("bodyShadow", &GenericUIModal::bodyShadow);
    t.Field("title", &GenericUIModal::title);
    t.Field("titleShadow", &GenericUIModal::titleShadow);
    t.Field("butPositiveText", &GenericUIModal::butPositiveText);
    t.Field("butPositiveTextShadow", &GenericUIModal::butPositiveTextShadow);
    t.Field("butNegativeText", &GenericUIModal::butNegativeText);
    t.Field("butNegativeTextShadow", &GenericUIModal::butNegativeTextShadow);
    t.Field("buttonPos", &GenericUIModal::buttonPos);
    t.Field("buttonNeg", &GenericUIModal::buttonNeg);
    t.Field("width", &GenericUIModal::width);
    t.Operation("OnClickPositive", &GenericUIModal::OnClickPositive);
    t.Operation("OnClickNegative", &GenericUIModal::OnClickNegative);
    t.Operation("Close", &GenericUIModal::Close);
    t.Operation("CenterPosbutton", &GenericUIModal::CenterPosbutton);
    t.Operation("ChangeButtonRightName", &GenericUIModal::ChangeButtonRightName);
    t.Operation("ConfigureForExit", &GenericUIModal::ConfigureForExit);
    t.Operation("ClickMoreSeasonsLink", &GenericUIModal::ClickMoreSeasonsLink);
    // Bindings pass a field name while the public handlers take a text object, so the private
    // wrappers look the label up first.
    t.Operation("ButtonPointerEnter", &GenericUIModal::PointerEnterNamed);
    t.Operation("ButtonPointerExit", &GenericUIModal::PointerExitNamed);
}

GenericUIModal* GenericUIModal::Create() { return InstantiateTemplate<GenericUIModal>(TemplatePath); }

std::optional<Engine::Color> GenericUIModal::ParseHtmlColor(const std::string& text) {
    // Seven characters are "#" and three pairs, nine add an alpha pair. The digit check that
    // follows matters because stoi throws on text that is not a number.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    // Reads two hex digits at the given offset and scales them to 0..1. For "#AE0103", offset 1
    // gives AE, which is 174, so red is 174 / 255, about 0.68; with no fourth pair, alpha is 1.
    auto channel = [&](size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
    return Engine::Color{channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

void GenericUIModal::Awake() {
    // Dereferenced without a test, so kHoverColor must stay in a form that ParseHtmlColor accepts.
    redcolor = *ParseHtmlColor(kHoverColor);
    gameObject()->SetName("GenericUIModal");
    // Open from its creation: the fixed-text windows are never shown with texts, and answer the
    // back key all the same.
    WindowStack::Open(this, Engine::Bind(this, &GenericUIModal::Close));
}

void GenericUIModal::Show(const std::string& pTitle, const std::string& pBody, Action posCallback) {
    Show(pTitle, pBody, Tools::GetString("yes"), Tools::GetString("no"), std::move(posCallback), {});
}

void GenericUIModal::Show(const std::string& pTitle, const std::string& pBody,
                          const std::optional<std::string>& pButTextPositive,
                          const std::optional<std::string>& pButTextNegative, Action posCallback, Action negCallback) {
    possitiveCallback = std::move(posCallback);
    negativeCallback = std::move(negCallback);
    // An absent label becomes empty text, which also clears whatever the template had there.
    SetPair(butPositiveText, butPositiveTextShadow, ToUpperCase::Upper(pButTextPositive.value_or("")));
    SetPair(butNegativeText, butNegativeTextShadow, ToUpperCase::Upper(pButTextNegative.value_or("")));
    SetPair(body, bodyShadow, pBody);
    SetPair(title, titleShadow, pTitle);
    WindowStack::Open(this, Engine::Bind(this, &GenericUIModal::Close));
    // Without callbacks both buttons would merely close the window, so one is hidden and the other
    // centred. A single callback is enough to keep both: with only a positive one, the negative
    // button just closes.
    if (!possitiveCallback && !negativeCallback) {
        if (buttonNeg) buttonNeg->gameObject()->SetActive(false);
        CenterPosbutton();
    }
}

void GenericUIModal::Show(Action posCallback, Action negCallback) {
    possitiveCallback = std::move(posCallback);
    negativeCallback = std::move(negCallback);
}

void GenericUIModal::CenterPosbutton() {
    if (buttonPos) CenterX(buttonPos->gameObject());
}

// Searches for the button by its global name and not through this window's fields, then words its
// label by a remote setting.
void GenericUIModal::ChangeButtonRightName() {
    auto* button = Engine::GameObject::FindGlobal("ButtonRight");
    auto* label = button ? button->GetComponentInChildren<Engine::Text>(true) : nullptr;
    if (!label) {
        Engine::Debug::LogMiss("button label", "ButtonRight");
        return;
    }
    bool collectables = RemoteConfigManager::Instance()->GetBoolRemoteConfigParameter(RemoteConfigParams::WithCollectables);
    label->text = Tools::GetString(collectables ? "click_for_more" : "pre_register");
}

void GenericUIModal::OnClickPositive() {
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch1);
    // The callback runs while this window is still open and on the stack. Close comes after it, so
    // a time scale set in the callback is put back to 1.
    if (possitiveCallback) possitiveCallback();
    Close();
}

void GenericUIModal::OnClickNegative() {
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch2);
    if (negativeCallback) negativeCallback();
    Close();
}

// Reached from both buttons and the back key. The back key runs neither callback, and calling
// Destroy directly would leave the banner as it is.
void GenericUIModal::Close() {
    AdsManager::Instance()->HideBanner();
    Destroy();
}

void GenericUIModal::Destroy() {
    WindowStack::Close(this);
    // Set to 1 whatever it was before: a game paused at 0 runs again, and one slowed to 0.5
    // returns to full speed.
    Engine::Time::SetTimeScale(1.0f);
    Engine::Destroy(gameObject());
}

// Hovering swaps the colours: the button's image, on the label's parent, turns red and the label
// black. A null label, as LabelNamed returns for an unknown name, is ignored.
void GenericUIModal::ButtonPointerEnter(Engine::Text* text) {
    if (!text) return;
    SoundsManager::PlayEffect(SoundFx::MouseOver);
    if (auto* parent = text->gameObject()->parent())
        if (auto* image = parent->GetComponent<Engine::Image>()) image->color = redcolor;
    text->color = {0.0f, 0.0f, 0.0f, 1.0f};
}

void GenericUIModal::ButtonPointerExit(Engine::Text* text) {
    if (!text) return;
    // The image goes fully transparent instead of back to a remembered colour, and the label turns
    // red.
    if (auto* parent = text->gameObject()->parent())
        if (auto* image = parent->GetComponent<Engine::Image>()) image->color = {1.0f, 1.0f, 1.0f, 0.0f};
    text->color = redcolor;
}

void GenericUIModal::ConfigureForExit() { BannerLayout::MakeRoom(gameObject(), width); }

void GenericUIModal::ClickMoreSeasonsLink() { Engine::Application::OpenURL(General::MoreSeasonsUrl); }

// Knows only the two button labels; another name is logged and gives null.
Engine::Text* GenericUIModal::LabelNamed(const std::string& field) const {
    if (field == "butPositiveText") return butPositiveText.Get();
    if (field == "butNegativeText") return butNegativeText.Get();
    Engine::Debug::LogMiss("button label", field);
    return nullptr;
}
