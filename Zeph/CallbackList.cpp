/*
 * Keeps callbacks in the order added; Add, Invoke and Clear return the list so that calls chain.
 */
#include "Zeph/CallbackList.h"

namespace Zeph {

CallbackList& CallbackList::Add(std::function<void()> cbk, const std::string& owner) {
    list.emplace_back(owner + std::to_string(i), std::move(cbk));
    ++i;
    return *this;
}

CallbackList& CallbackList::Invoke() {
    for (auto& [key, cbk] : list)
        if (cbk) cbk();
    return *this;
}

// The counter runs on, so later keys do not restart at 0.
CallbackList& CallbackList::Clear() {
    list.clear();
    return *this;
}

}  // namespace Zeph
