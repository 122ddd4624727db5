/*
 * Keeps the entries in one vector and looks names up by walking it, so order is preserved and the
 * cost of a lookup grows with the size.
 */
#include "Zeph/ValueDict.h"

#include <algorithm>

#include "Zeph/Value.h"

namespace Zeph {

ValueDict::ValueDict() = default;
// Goes through Set, so a repeated name keeps its first position and takes its last value: a=1,
// b=2, a=3 becomes a=3, b=2.
ValueDict::ValueDict(std::initializer_list<Entry> entries) {
    for (auto& e : entries) Set(e.first, e.second);
}
ValueDict::ValueDict(const ValueDict&) = default;
ValueDict::ValueDict(ValueDict&&) noexcept = default;
ValueDict& ValueDict::operator=(const ValueDict&) = default;
ValueDict& ValueDict::operator=(ValueDict&&) noexcept = default;
ValueDict::~ValueDict() = default;

size_t ValueDict::size() const { return entries_.size(); }
bool ValueDict::empty() const { return entries_.empty(); }
std::vector<ValueDict::Entry>::const_iterator ValueDict::begin() const { return entries_.begin(); }
std::vector<ValueDict::Entry>::const_iterator ValueDict::end() const { return entries_.end(); }

const Value* ValueDict::Find(const std::string& name) const {
    for (auto& e : entries_)
        if (e.first == name) return &e.second;
    return nullptr;
}

Value* ValueDict::Find(const std::string& name) {
    for (auto& e : entries_)
        if (e.first == name) return &e.second;
    return nullptr;
}

// A new name is appended, which can reallocate the vector, so a pointer from an earlier Find must
// not be kept across this call.
void ValueDict::Set(const std::string& name, Value value) {
    if (Value* v = Find(name))
        *v = std::move(value);
    else
        entries_.emplace_back(name, std::move(value));
}

bool ValueDict::Remove(const std::string& name) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

// Compares the vectors, so order counts: a=1, b=2 differs from b=2, a=1.
bool operator==(const ValueDict& a, const ValueDict& b) { return a.entries_ == b.entries_; }

}  // namespace Zeph
