#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Zeph {

class Value;

// The dictionary of a dynamic value: named entries in insertion order. Setting a name that is
// present replaces its value in place, so the order is that of the first writes.
class ValueDict {
public:
    using Entry = std::pair<std::string, Value>;

    ValueDict();
    ValueDict(std::initializer_list<Entry> entries);
    ValueDict(const ValueDict&);
    ValueDict(ValueDict&&) noexcept;
    ValueDict& operator=(const ValueDict&);
    ValueDict& operator=(ValueDict&&) noexcept;
    ~ValueDict();

    // Out of line: Value is incomplete here, and clang instantiates inline members eagerly.
    size_t size() const;
    bool empty() const;
    const Value* Find(const std::string& name) const;
    Value* Find(const std::string& name);
    bool Contains(const std::string& name) const { return Find(name) != nullptr; }
    void Set(const std::string& name, Value value);
    bool Remove(const std::string& name);

    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

    friend bool operator==(const ValueDict& a, const ValueDict& b);

private:
    std::vector<Entry> entries_;
};

}  // namespace Zeph
