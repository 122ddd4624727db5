/*
 * Gives each object, copies included, its own life token, cleared on destruction.
 */
#include "Engine/Object.h"

namespace Engine {

Object::Object() : life_(std::make_shared<LifeToken>()) {}

Object::Object(const Object&) : life_(std::make_shared<LifeToken>()) {}

Object::~Object() { Die(); }

}  // namespace Engine
