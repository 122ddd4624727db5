#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A list of subscribers; raising it calls each one subscribed at that moment, in order.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void Raise(Args... args) const {
        auto snapshot = handlers_;
        for (auto& h : snapshot) h.second(args...);
    }
    bool Empty() const { return handlers_.empty(); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace Engine
