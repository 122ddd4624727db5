#include "Engine/Debug.h"
#include "Scripts/Model/VeldrinsUser.h"
#include "Scripts/Utils/Tools.h"

namespace {

std::vector<int32_t> OrderedUnion(const std::vector<int32_t>& first, const std::vector<int32_t>& then) {
    std::vector<int32_t> all;
    for (const auto* list : {&first, &then})
        for (int32_t n : *list) VeldrinsUser::AddOnce(all, n);
    return all;
}

}  // namespace

VeldrinsUser& Tools::MergeUsers(VeldrinsUser& currentUser, const VeldrinsUser& newUser) {
    Engine::Debug::Log("**************** MergeUsers *****************");
    Engine::Debug::Log("current user");
    currentUser.Print();
    Engine::Debug::Log("newUser");
    newUser.Print();
    currentUser.greyOrchard = OrderedUnion(newUser.greyOrchard, currentUser.greyOrchard);
    currentUser.dudoVevare = OrderedUnion(newUser.dudoVevare, currentUser.dudoVevare);
    currentUser.ironLantern = OrderedUnion(newUser.ironLantern, currentUser.ironLantern);
    Engine::Debug::Log("AFTER MERGE");
    currentUser.Print();
    return currentUser;
}
