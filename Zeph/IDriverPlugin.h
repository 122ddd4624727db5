#pragma once

#include <string>

namespace Zeph {

class DriverBase;

// A part of a feature built on one room router: attached, it registers its handlers on the
// driver's router with `Router::GetTarget(*this)` as their target, so that they go with it.
class IDriverPlugin {
public:
    virtual ~IDriverPlugin() = default;
    virtual void Setup(DriverBase& driver) = 0;
    virtual std::string GetTargetId() const = 0;
};

}  // namespace Zeph
