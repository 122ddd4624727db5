#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Zeph/Live.h"

namespace Zeph {

// A live dictionary of live values: adding one notifies the dictionary's subscribers; an element
// added takes the dictionary as its parent. A key is added once.
template <class K, class T>
class LiveDict : public Live<std::map<K, std::shared_ptr<T>>> {
    static_assert(std::is_base_of_v<Live<>, T>, "the values of a live dictionary are live values");

public:
    using Item = std::shared_ptr<T>;

    LiveDict() = default;
    LiveDict(std::initializer_list<std::pair<const K, Item>> pairs) {
        for (auto& [k, i] : pairs)
            if (!this->value.emplace(k, i).second) throw std::invalid_argument("a live dictionary key is added once");
    }

    void Add(const K& k, Item item) {
        if (!item) throw std::invalid_argument("a live dictionary takes live values only");
        if (this->value.count(k)) throw std::invalid_argument("a live dictionary key is added once");
        item->SetParent(this);
        this->value.emplace(k, std::move(item));
        this->Refresh();
    }
};

}  // namespace Zeph
