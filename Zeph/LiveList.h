#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Zeph/Live.h"

namespace Zeph {

// A live list of live values: adding or removing one notifies the list's subscribers; an element
// added takes the list as its parent.
template <class T>
class LiveList : public Live<std::vector<std::shared_ptr<T>>> {
    static_assert(std::is_base_of_v<Live<>, T>, "the elements of a live list are live values");

public:
    using Item = std::shared_ptr<T>;
    using Base = Live<std::vector<Item>>;

    LiveList() = default;
    // The items in order, without a parent and without a notification.
    LiveList(std::initializer_list<Item> items) {
        for (auto& i : items) this->value.push_back(i);
    }

    void Add(Item item) {
        if (!item) throw std::invalid_argument("a live list takes live values only");
        item->SetParent(this);
        this->value.push_back(std::move(item));
        this->Refresh();
    }
    void Remove(const Item& item) {
        auto it = std::find(this->value.begin(), this->value.end(), item);
        if (it != this->value.end()) this->value.erase(it);
        this->Refresh();
    }
    using Base::Remove;
    // `each` runs over the entries now and after every refresh; a second `EachOn` replaces the first.
    void EachOn(std::function<void(const Item&)> each) {
        this->GetOn([each](const std::vector<Item>& items) {
            for (auto& i : items) each(i);
        }, "LiveList.EachOn");
    }
    void Each(const std::function<void(const Item&)>& each) const {
        for (auto& i : this->GetValue()) each(i);
    }
};

}  // namespace Zeph
