#pragma once

#include <functional>
#include <string>

#include "Engine/OperationArg.h"

namespace Engine {

class Component;
class GameObject;

// Calls of registered operations by name. An unknown operation, or an argument of the wrong kind,
// is logged as an error naming it and nothing else happens; the result says whether it ran.
class Operations {
public:
    static bool Call(Component& target, const std::string& operation, const OperationArg& arg = {});
    // The first component of `object` that is a `typeName` (or, when empty, any that has the operation).
    static bool Call(GameObject* object, const std::string& typeName, const std::string& operation,
                     const OperationArg& arg = {});
    // A dialog trigger "<ObjectName>:<Method>": the active object of that name, its component whose
    // type is named like the object, the operation without argument.
    static bool CallTrigger(const std::string& trigger);
    // The same; `onFound` runs once the object, its component and the operation are found, just
    // before the call (a failed lookup runs nothing).
    static bool CallTrigger(const std::string& trigger, const std::function<void()>& onFound);
    static bool Has(const Component& target, const std::string& operation);
};

}  // namespace Engine
