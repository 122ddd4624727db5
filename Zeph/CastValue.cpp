/*
 * Reads and changes one held Dynamic, by itself or along a path of keys. An empty plain array is
 * treated as no value, so readers give their default and a write starts a new object. The path
 * methods walk from object to object through tokens that share one tree, so a change made at the
 * end of the path shows in the held token.
 */
#include "Zeph/CastValue.h"

#include <stdexcept>

namespace Zeph {

namespace {

std::string KeyName(const Zeph::Value& key) { return Cast::String(key); }

bool IsIndex(const std::vector<Zeph::Value>& args) { return !args.empty() && args[0].kind() == Zeph::Value::Kind::Int; }

}  // namespace

CastValue::CastValue() : value_(Zeph::Value(Zeph::Value::List{})) {}

Dynamic CastValue::Value() const { return IsNull() ? Dynamic(Zeph::Value()) : value_; }

bool CastValue::IsNull() const {
    if (Cast::IsNone(value_)) return true;
    const auto* plain = std::get_if<Zeph::Value>(&value_);
    const auto* list = plain ? plain->If<Zeph::Value::List>() : nullptr;
    // This holds for a plain list; an empty JSON array token is not null.
    return list && list->empty();
}

std::string CastValue::GetValueType() const {
    if (const auto* v = std::get_if<Zeph::Value>(&value_)) return Zeph::Value::KindName(v->kind());
    const Node* n = std::get<JToken>(value_).Get();
    return n ? std::string("token ") + n->type_name() : "none";
}

// Compares texts, so the number 5 equals the text "5", and a null value equals the empty text.
bool CastValue::IsEqual(const Dynamic& other) const { return AsString("") == Factory(other).AsString(""); }

std::string CastValue::AsString(const std::string& defaultValue) const {
    return IsNull() ? defaultValue : Cast::String(value_);
}

std::string CastValue::AsJson(const std::string& defaultValue) const {
    return IsNull() ? defaultValue : Cast::Json(value_);
}

std::vector<std::string> CastValue::AsKeys() const {
    std::vector<std::string> keys;
    // Kept in a variable so that begin and end belong to the same tree; for a text or a missing
    // value each AsJObject call makes a new one.
    const JToken object = AsJObject();
    for (auto it = object.Get()->begin(); it != object.Get()->end(); ++it) keys.push_back(it.key());
    return keys;
}

JToken CastValue::GetJTokenPath(const std::vector<Zeph::Value>& keys) const {
    if (keys.empty()) return JToken();
    JToken at = AsJObject();
    // Walks all keys but the last: for "a", "b", "c" it enters a and b, and c is read below. A
    // missing step gives an empty token, a step that is no object throws.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const std::string key = KeyName(keys[i]);
        if (!at.Get()->contains(key)) return JToken();
        at = at.Child(key);
        if (!at.Get()->is_object()) throw InvalidCast("the property \"" + key + "\" is no object");
    }
    JToken found = at.Child(KeyName(keys.back()));
    return found.HasToken() ? found : JToken();
}

CastValue CastValue::GetPath(const std::vector<Zeph::Value>& keys) const {
    if (keys.empty() || IsNull()) return *this;
    if (IsJObject()) return CastValue(GetJTokenPath(keys));
    if (IsArray() || Cast::Is(value_, Node::value_t::array)) {
        if (!IsIndex(keys)) throw InvalidCast("an array is indexed by a 32-bit integer");
        const JToken array = AsJArray();
        const int index = *keys[0].If<int32_t>();
        if (index < 0 || static_cast<size_t>(index) >= array.Get()->size()) throw std::out_of_range("index outside the array");
        return CastValue(array.Element(static_cast<size_t>(index)));
    }
    // A value that is neither object nor array ignores the keys: Get("x") on the number 5 gives 5.
    return *this;
}

CastValue& CastValue::SetPath(const std::vector<Zeph::Value>& args) {
    if (args.size() == 1) {
        value_ = args[0];
        return *this;
    }
    // An empty plain array is no array here, so Set(0, "x") on it goes on to SetJObjectPath and
    // makes {"0":"x"}.
    const bool array = (IsArray() && !IsNull()) || Cast::Is(value_, Node::value_t::array);
    if (args.size() == 2 && IsIndex(args) && array) {
        JToken tokens = AsJArray();
        const int index = *args[0].If<int32_t>();
        if (index < 0 || static_cast<size_t>(index) >= tokens.Get()->size()) throw std::out_of_range("index outside the array");
        (*tokens.Get())[static_cast<size_t>(index)] = SimpleCast::ToNode(args[1]).value_or(Node(nullptr));
        // AsJArray builds a new token from a plain list, so the change would be lost if it were
        // not stored.
        value_ = tokens;
        return *this;
    }
    return SetJObjectPath(args);
}

CastValue& CastValue::SetJObjectPath(std::vector<Zeph::Value> args) {
    if (args.size() < 2) throw std::invalid_argument("SetJObject takes keys and a value");
    Zeph::Value v = args.back();
    if (const auto* e = v.If<EnumValue>()) v = e->Text();
    JToken at = AsJObject();
    // Stored before the walk because the object may be new, parsed from a text or made for a
    // missing value. If a later step throws, this object stays held.
    value_ = at;
    // The last two arguments are the final key and the value: for "a", "b", 7 the loop enters a,
    // creating it if absent, and b is written after it.
    for (size_t i = 0; i + 2 < args.size(); ++i) {
        const std::string key = KeyName(args[i]);
        if (!at.Get()->contains(key)) (*at.Get())[key] = Node::object();
        at = at.Child(key);
        if (!at.Get()->is_object()) throw InvalidCast("the property \"" + key + "\" is no object");
    }
    (*at.Get())[KeyName(args[args.size() - 2])] = SimpleCast::ToNode(v).value_or(Node(nullptr));
    return *this;
}

CastValue& CastValue::UnSetPath(const std::vector<Zeph::Value>& keys) {
    if (keys.empty()) throw std::invalid_argument("UnSet takes at least one key");
    JToken parent = AsJObject();
    if (keys.size() > 1) {
        parent = GetJTokenPath(std::vector<Zeph::Value>(keys.begin(), keys.end() - 1));
        // Nothing to remove when the path to the parent is missing.
        if (!parent.HasToken()) return *this;
        if (!parent.Get()->is_object()) throw InvalidCast("the path does not lead to an object");
    }
    parent.Get()->erase(KeyName(keys.back()));
    return *this;
}

}  // namespace Zeph
