/*
 * Resolves a token by walking its stored path from the shared root at each Get, so no token keeps
 * a node pointer that a change to the tree could leave dangling.
 */
#include "Zeph/JToken.h"

namespace Zeph {

JToken::JToken(Node node) : root_(std::make_shared<Node>(std::move(node))) {}

JToken JToken::Parse(const std::string& text) { return JToken(JsonNode::Parse(text)); }

Node* JToken::Get() const {
    Node* at = root_.get();
    for (const Step& s : path_) {
        if (!at) return nullptr;
        if (s.isIndex) {
            if (!at->is_array() || s.index >= at->size()) return nullptr;
            at = &(*at)[s.index];
        } else {
            if (!at->is_object()) return nullptr;
            auto it = at->find(s.key);
            if (it == at->end()) return nullptr;
            at = &*it;
        }
    }
    return at;
}

// Existence is not checked here; the path may name a property added later.
JToken JToken::Child(const std::string& key) const {
    JToken t = *this;
    t.path_.push_back({false, key, 0});
    return t;
}

JToken JToken::Element(size_t index) const {
    JToken t = *this;
    t.path_.push_back({true, "", index});
    return t;
}

}  // namespace Zeph
