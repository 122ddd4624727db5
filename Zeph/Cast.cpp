/*
 * Converts a Dynamic, which holds a plain Value or a JSON token, to plain types, text or tokens.
 * Bool, Float and Int go through one text form that is trimmed and then parsed, so a number and a
 * text with the same digits read alike. IsNone is asked first, so that a missing value gives the
 * default before any parsing. JObject and JArray parse a text into a token and throw for a kind
 * they cannot take.
 */
#include "Zeph/Cast.h"

#include <cmath>
#include <cstdlib>
#include <regex>

namespace Zeph {

namespace {

const Node* NodeOf(const Dynamic& value) {
    const auto* token = std::get_if<Zeph::JToken>(&value);
    return token ? token->Get() : nullptr;
}

const Value* PlainOf(const Dynamic& value) { return std::get_if<Value>(&value); }

std::string Trim(const std::string& s, const std::string& blanks) {
    const size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Marked as not returning, which lets JObject and JArray end in a call of it without a return
// value.
[[noreturn]] void NotA(const char* what, const Dynamic& value) {
    throw InvalidCast(std::string("cannot make ") + what + " of " + Cast::Json(value));
}

}  // namespace

bool Cast::IsNone(const Dynamic& value) {
    if (const Value* v = PlainOf(value)) return v->IsNull();
    return !std::get<Zeph::JToken>(value).HasToken();
}

// A null token gives the empty text, an object or array its compact JSON.
std::string Cast::TextForm(const Dynamic& value) {
    if (const Value* v = PlainOf(value)) return v->Text();
    const Node* n = NodeOf(value);
    if (!n || n->is_null()) return "";
    if (n->is_structured()) return JsonNode::Compact(*n);
    return JsonNode::Text(*n);
}

bool Cast::Bool(const Dynamic& value, bool def) {
    if (IsNone(value)) return def;
    // The length 5 keeps the NUL among the blanks; without it the string would end before that
    // character. Letter case does not matter: " TRUE " is true, while "1" is false.
    return Lower(Trim(TextForm(value), std::string(" \t\r\n\0", 5))) == "true";
}

float Cast::Float(const Dynamic& value, float def) {
    if (IsNone(value)) return def;
    std::string text;
    for (char c : Trim(TextForm(value), " \t\r\n"))
        if (c != ',') text += c;  // group separators
    if (text.empty()) return 0.0f;
    char* end = nullptr;
    const float f = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so the end is compared with the end of
    // the text: "12abc" gives 0, not 12.
    return end == text.c_str() + text.size() ? f : 0.0f;
}

int Cast::Int(const Dynamic& value, int def) {
    const float f = Float(value, static_cast<float>(def));
    // Written as a negated range because comparisons with NaN are false, which sends NaN here too.
    // The upper bound is exclusive since a float cannot hold 2147483647; casting a value outside
    // the range would be undefined.
    if (!(f >= -2147483648.0f && f < 2147483648.0f)) return INT32_MIN;
    return static_cast<int>(f);
}

std::string Cast::String(const Dynamic& value) {
    if (IsNone(value)) return "null";
    if (const Value* v = PlainOf(value)) {
        if (v->IsString() || v->kind() == Value::Kind::Enum) return v->Text();
        // Goes through ToJArray, so a list or dictionary nested in this list throws InvalidCast.
        if (const auto* list = v->If<Value::List>()) return JsonNode::Compact(*ToJArray(*list).Get());
        if (const auto* t = v->If<Zeph::DateTime>()) return t->ToLongDateString();
        return Json(value);
    }
    const Node* n = NodeOf(value);
    if (n->is_string()) return n->get<std::string>();
    return Json(value);
}

std::string Cast::String(const std::vector<Value>& args) { return String(Value(Value::List(args))); }

Zeph::JToken Cast::ToJArray(const Value::List& value) {
    Node array = Node::array();
    for (const Value& item : value) {
        if (item.IsList() || item.IsDict()) throw InvalidCast("a list or dictionary is no value token");
        // An enumeration goes in as its text. An item without a node becomes a JSON null, which
        // keeps the later items at their positions.
        if (const auto* e = item.If<EnumValue>())
            array.push_back(e->Text());
        else
            array.push_back(SimpleCast::ToNode(item).value_or(Node(nullptr)));
    }
    return Zeph::JToken(std::move(array));
}

Zeph::DateTime Cast::DateTime(const std::string& value) {
    static const std::regex form(R"((\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2}):(\d{2}))?)");
    std::smatch m;
    const std::string text = Trim(value, " \t");
    // The whole trimmed text has to match, so anything after the seconds is refused.
    if (!std::regex_match(text, m, form)) throw std::invalid_argument("\"" + value + "\" is no date and time");
    // The time groups are unmatched for a date alone and count as 0: "2022-02-25" is midnight of
    // that day.
    auto field = [&](int i) { return m[i].matched ? std::stoi(m[i].str()) : 0; };
    const int month = field(2), day = field(3);
    // Hours, minutes and seconds need no lower bound, as the pattern admits digits without a sign.
    if (month < 1 || month > 12 || day < 1 || day > 31 || field(4) > 23 || field(5) > 59 || field(6) > 59)
        throw std::invalid_argument("\"" + value + "\" is no date and time");
    return Zeph::DateTime::FromDate(field(1), month, day, field(4), field(5), field(6));
}

std::string Cast::Json(const Dynamic& value) {
    if (const Value* v = PlainOf(value)) return SimpleCast::Json(*v);
    const Node* n = NodeOf(value);
    return n ? JsonNode::Compact(*n) : "null";
}

Zeph::JToken Cast::JToken(const std::string& value) { return Zeph::JToken::Parse(value); }

bool Cast::IsArray(const Dynamic& value) {
    const Value* v = PlainOf(value);
    return v && v->IsList();
}

bool Cast::Is(const Dynamic& value, Node::value_t kind) {
    const Node* n = NodeOf(value);
    return n && n->type() == kind;
}

bool Cast::IsJObject(const Dynamic& value) { return Is(value, Node::value_t::object); }

bool Cast::IsDictionary(const Dynamic& value) {
    const Value* v = PlainOf(value);
    return v && v->IsDict();
}

Zeph::JToken Cast::JObject(const Dynamic& value) { return JObject(value, Zeph::JToken(Node::object())); }

Zeph::JToken Cast::JObject(const Dynamic& value, const Zeph::JToken& def) {
    // A token holding a JSON null is tested for as well, so it gives the default like a missing
    // value.
    if (IsNone(value) || Is(value, Node::value_t::null)) return def;
    if (const Value* v = PlainOf(value)) {
        if (const auto* text = v->If<std::string>()) {
            Zeph::JToken parsed = Zeph::JToken::Parse(*text);
            if (!parsed.Get()->is_object()) throw std::invalid_argument("the text is no JSON object");
            return parsed;
        }
        NotA("an object", value);
    }
    // The token itself is handed back, not a copy of its tree: CastValue writes and erases through
    // what it gets here.
    if (IsJObject(value)) return std::get<Zeph::JToken>(value);
    NotA("an object", value);
}

Zeph::JToken Cast::JArray(const Dynamic& value) { return JArray(value, Zeph::JToken(Node::array())); }

Zeph::JToken Cast::JArray(const Dynamic& value, const Zeph::JToken& def) {
    if (IsNone(value)) return def;
    if (const Value* v = PlainOf(value)) {
        if (const auto* text = v->If<std::string>()) {
            Zeph::JToken parsed = Zeph::JToken::Parse(*text);
            if (!parsed.Get()->is_array()) throw std::invalid_argument("the text is no JSON array");
            return parsed;
        }
        if (v->kind() == Value::Kind::Int || v->kind() == Value::Kind::Float)
            return Zeph::JToken(Node::array({*SimpleCast::ToNode(*v)}));
        if (const auto* list = v->If<Value::List>()) return ToJArray(*list);
        NotA("an array", value);
    }
    const Node* n = NodeOf(value);
    // The values are copied into a new array and the names dropped: {"a":1,"b":2} gives [1,2].
    // Changing that array does not change the object.
    if (n->is_object()) {
        Node values = Node::array();
        for (auto& item : *n) values.push_back(item);
        return Zeph::JToken(std::move(values));
    }
    if (n->is_array()) return std::get<Zeph::JToken>(value);
    NotA("an array", value);
}

}  // namespace Zeph
