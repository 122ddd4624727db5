/*
 * Merges two user records, reads and clears the e-mail sign-in preferences, and checks and trims
 * text. The pieces share no state beyond the global preferences.
 */
#include <algorithm>
#include <cctype>
#include <cstring>

#include "Engine/Debug.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Model/VeldrinsUser.h"
#include "Scripts/Utils/Tools.h"

namespace {

// Offers the entries of `first` before those of `then`, so the order of `first` leads. The result
// is a new vector, so a caller may assign it to one of the inputs.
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
    // The new user's entries come first and the current ones follow. Only these three lists are
    // merged; the other fields of `currentUser` keep their values.
    currentUser.greyOrchard = OrderedUnion(newUser.greyOrchard, currentUser.greyOrchard);
    currentUser.dudoVevare = OrderedUnion(newUser.dudoVevare, currentUser.dudoVevare);
    currentUser.ironLantern = OrderedUnion(newUser.ironLantern, currentUser.ironLantern);
    Engine::Debug::Log("AFTER MERGE");
    currentUser.Print();
    return currentUser;
}

bool Tools::IsEmailLoggedIn() { return GetPrefGlobalBool(PrefsKeys::EmailLogin, false); }

void Tools::EmailSignOut() {
    DeletePrefsGlobalKey(PrefsKeys::EmailLogin);
    DeletePrefsGlobalKey(PrefsKeys::EmailConfirmed);
    DeletePrefsGlobalKey(PrefsKeys::EmailSent);
}

bool Tools::IsValidEmailAddress(const std::string& text) {
    auto all = [](std::string_view part, const char* extra, bool digits) {
        // The unsigned char parameter keeps bytes above 127 in the range that isalpha and isdigit
        // accept. strchr also finds the terminating zero of `extra`, so a zero byte has to be
        // ruled out first.
        return !part.empty() && std::all_of(part.begin(), part.end(), [&](unsigned char c) {
            return std::isalpha(c) || (digits && std::isdigit(c)) || (c != 0 && std::strchr(extra, c));
        });
    };
    const size_t at = text.find('@');
    if (at == std::string::npos || text.find('@', at + 1) != std::string::npos) return false;
    const std::string_view local(text.data(), at), domain(text.data() + at + 1, text.size() - at - 1);
    const size_t dot = domain.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view head = domain.substr(0, dot), tail = domain.substr(dot + 1);
    return all(local, "._%+-", true) && all(head, ".-", true) && tail.size() >= 2 && all(tail, "", false);
}

std::string Tools::Trim(const std::string& text) {
    const auto blank = [](unsigned char c) { return std::isspace(c); };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() of the reverse iterator is one past the last non-blank: " ab " gives 1 and 3. For
    // blank text `first` is the end and `last` the beginning, hence the comparison below.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}
