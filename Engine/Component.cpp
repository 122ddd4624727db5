/*
 * Forwards to the owning object and the type record, so both pointers must be set before these
 * calls.
 */
#include "Engine/Component.h"

#include "Engine/GameObject.h"
#include "Engine/TypeInfo.h"

namespace Engine {

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

const std::string& Component::TypeName() const { return type_->name; }

}  // namespace Engine
