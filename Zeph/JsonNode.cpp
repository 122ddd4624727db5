/*
 * Reads JSON text into node trees, writes them back compactly and converts single nodes to plain
 * values. Text is the common ground of the conversions: a node that is not already of a fitting
 * kind is turned into text and that text is parsed. Parse refuses deep nesting by scanning the
 * text first, while ParseDroppingDeep feeds parser events to DroppingBuilder, which counts depth
 * as it builds. Writing goes through Append, which calls itself for each nested value.
 */
#include "Zeph/JsonNode.h"

#include "Engine/JsonDepth.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Zeph {

namespace {

// Clamps before the cast, because casting NaN or an out-of-range double to an integer is
// undefined. INT64_MAX becomes 2^63 as a double, one above the real maximum, so >= is needed to
// keep that value out of the cast.
template <class I>
I Saturate(double d) {
    if (std::isnan(d)) return 0;
    if (d <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (d >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(d);
}

// Bytes from 0x80 up go the slow way too, since the library's writer is what checks that they are
// valid UTF-8.
bool NeedsEscape(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) return true;
    return false;
}

// The whole text as a number of type T, else 0.
template <class T>
T ParseOrZero(const std::string& t) {
    T v{};
    // from_chars skips no blanks and stops at the first foreign character, so " 5" and "12x" both
    // end as 0.
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && end == t.data() + t.size() ? v : T{};
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string JsonNode::NumberText(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    // Fits every finite double: the longest fixed forms, near the smallest magnitudes, need about
    // 330 characters.
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

void JsonNode::AppendString(std::string& out, const std::string& text) {
    if (!NeedsEscape(text)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    // Invalid UTF-8 is replaced rather than refused, so any text can be stored.
    out += Node(text).dump(-1, ' ', false, Node::error_handler_t::replace);
}

void JsonNode::Append(std::string& out, const Node& node) {
    switch (node.type()) {
        case Node::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = node.begin(); it != node.end(); ++it) {
                if (!first) out += ',';
                first = false;
                AppendString(out, it.key());
                out += ':';
                Append(out, it.value());
            }
            out += '}';
            return;
        }
        case Node::value_t::array: {
            out += '[';
            bool first = true;
            for (auto& child : node) {
                if (!first) out += ',';
                first = false;
                Append(out, child);
            }
            out += ']';
            return;
        }
        case Node::value_t::string: AppendString(out, node.get_ref<const std::string&>()); return;
        case Node::value_t::boolean: out += node.get<bool>() ? "true" : "false"; return;
        case Node::value_t::number_integer: out += std::to_string(node.get<int64_t>()); return;
        case Node::value_t::number_unsigned: out += std::to_string(node.get<uint64_t>()); return;
        case Node::value_t::number_float: {
            const double d = node.get<double>();
            // A whole float such as 2.0 is written as 2 and is parsed back as an integer node.
            out += std::isfinite(d) ? NumberText(d) : "null";
            return;
        }
        default: out += "null"; return;
    }
}

std::string JsonNode::Compact(const Node& node) {
    std::string out;
    Append(out, node);
    return out;
}

Node JsonNode::Parse(const std::string& text) {
    if (Engine::JsonDepth::FirstTooDeep(text) != std::string::npos)
        throw TooDeep("JSON nested deeper than " + std::to_string(Engine::JsonDepth::kLimit) + " levels");
    return Node::parse(text);
}

namespace {

// Builds the tree as the parser reports it, without recursion; a member of the top-level object
// that goes deeper than the limit is skipped to its end and taken out again.
class DroppingBuilder {
public:
    DroppingBuilder(Node& root, std::vector<std::string>& dropped) : root_(root), dropped_(dropped) {}

    bool null() { return Value(nullptr); }
    bool boolean(bool v) { return Value(v); }
    bool number_integer(Node::number_integer_t v) { return Value(v); }
    bool number_unsigned(Node::number_unsigned_t v) { return Value(v); }
    bool number_float(Node::number_float_t v, const std::string&) { return Value(v); }
    bool string(std::string& v) { return Value(v); }
    bool binary(Node::binary_t& v) { return Value(Node::binary(v)); }
    bool start_object(std::size_t) { return Open(Node::object()); }
    bool start_array(std::size_t) { return Open(Node::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& k) {
        // While skipping, stack_ holds just the top-level object, so a key let through would land
        // there.
        if (skipping_) return true;
        if (stack_.size() == 1) member_ = k;
        // Creates the member at once, and the value event that follows fills it; a repeated key
        // reuses its slot, so the later value wins.
        slot_ = &(*stack_.back())[k];
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }
    const std::string& error() const { return error_; }

private:
    template <class V>
    bool Value(V&& v) {
        if (!skipping_) Place(Node(std::forward<V>(v)));
        return true;
    }
    Node* Place(Node v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        if (stack_.back()->is_array()) {
            stack_.back()->push_back(std::move(v));
            return &stack_.back()->back();
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool Open(Node container) {
        ++depth_;
        if (skipping_) return true;
        if (depth_ > Engine::JsonDepth::kLimit) {
            // Nothing can be left out when the root is an array, so the whole text is refused.
            if (stack_.empty() || !stack_.front()->is_object() || depth_ < 2)
                throw JsonNode::TooDeep("JSON nested deeper than " + std::to_string(Engine::JsonDepth::kLimit) + " levels");
            // Pointers into the member go first, as erase frees the nodes they point to. depth_
            // keeps its count, so that Close can find the end of the member.
            stack_.resize(1);
            stack_.front()->erase(member_);
            dropped_.push_back(member_);
            skipping_ = true;
            return true;
        }
        stack_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        --depth_;
        if (skipping_) {
            // The top-level object is depth 1. In {"a":[[...]],"b":1} with a too deep, its last
            // bracket brings depth_ from 2 to 1, and b is stored as usual.
            if (depth_ == 1) skipping_ = false;  // the dropped member's value has ended
            return true;
        }
        stack_.pop_back();
        return true;
    }

    Node& root_;
    std::vector<std::string>& dropped_;
    // Open containers from the root down. The pointers hold because a container gets no new child
    // while one of its children is still open.
    std::vector<Node*> stack_;
    Node* slot_ = nullptr;
    std::string member_;
    std::string error_;
    int depth_ = 0;
    bool skipping_ = false;
};

}  // namespace

Node JsonNode::ParseDroppingDeep(const std::string& text, std::vector<std::string>& dropped) {
    Node root;
    DroppingBuilder builder(root, dropped);
    // A syntax error arrives here as false, with the parser's message kept in the builder; TooDeep
    // passes straight through from Open.
    if (!Node::sax_parse(text, &builder)) throw std::invalid_argument(builder.error());
    return root;
}

std::string JsonNode::Text(const Node& node) {
    switch (node.type()) {
        case Node::value_t::string: return node.get<std::string>();
        case Node::value_t::boolean: return node.get<bool>() ? "True" : "False";
        case Node::value_t::number_integer: return std::to_string(node.get<int64_t>());
        case Node::value_t::number_unsigned: return std::to_string(node.get<uint64_t>());
        case Node::value_t::number_float: return NumberText(node.get<double>());
        case Node::value_t::null: return "null";
        default: return "";
    }
}

double JsonNode::Double(const Node& node) {
    if (node.is_number()) return node.get<double>();
    return ParseOrZero<double>(Text(node));
}

int64_t JsonNode::Long(const Node& node) {
    if (node.is_number_integer()) {
        // Larger unsigned values would turn negative in the int64_t conversion.
        if (node.is_number_unsigned() && node.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return INT64_MAX;
        return node.get<int64_t>();
    }
    if (node.is_number()) return Saturate<int64_t>(node.get<double>());
    return ParseOrZero<int64_t>(Text(node));
}

int32_t JsonNode::Int(const Node& node) {
    if (node.is_number_integer()) {
        // Clamped by way of Long, so 3000000000 gives 2147483647.
        const int64_t v = Long(node);
        return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
    }
    return Saturate<int32_t>(Double(node));
}

bool JsonNode::Bool(const Node& node) {
    if (node.is_boolean()) return node.get<bool>();
    // Tested before the text, since "null" is not empty and would read as true.
    if (node.is_null()) return false;
    const std::string t = Lower(Text(node));
    if (t == "true") return true;
    if (t == "false") return false;
    // Objects and arrays have empty text and so read as false.
    return !t.empty();
}

}  // namespace Zeph
