#pragma once

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Utils/UICursor.h"

// The persistent menu controller. For now only the pointer cursor that rooms and scene exits set;
// the menus, the loading overlay and the front end's scene loads come with the front end.
class MenuController : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);
    // The live controller, created (surviving scene loads) when there is none.
    static MenuController* Instance();

    Engine::Ref<UICursor> cursor;  // the pointer's cursor; one of its own when the scene sets none

    void Awake() override;
    void SetDefaultCursor();

private:
    static Engine::Ref<MenuController> instance_;
};
