#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Zeph/JsonNode.h"

namespace Zeph {

// A token of a JSON document: a place in a tree that its copies share, so that a change made
// through one token shows through every token of the same tree, as with the tokens of one parsed
// document. A token whose place no longer exists reads as no token.
class JToken {
public:
    JToken() = default;  // no token
    explicit JToken(Node node);
    // Throws as JsonNode::Parse does: on text that is no JSON, or nested too deep.
    static JToken Parse(const std::string& text);

    // The node at this place, or null for no token.
    Node* Get() const;
    bool HasToken() const { return Get() != nullptr; }
    // The property `key` of an object token, or the element at `index` of an array token.
    JToken Child(const std::string& key) const;
    JToken Element(size_t index) const;
    bool SameAs(const JToken& other) const { return root_ == other.root_ && path_ == other.path_; }

private:
    struct Step {
        bool isIndex = false;
        std::string key;
        size_t index = 0;
        friend bool operator==(const Step&, const Step&) = default;
    };
    std::shared_ptr<Node> root_;
    std::vector<Step> path_;
};

}  // namespace Zeph
