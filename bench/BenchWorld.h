#pragma once

#include <unistd.h>

#include <string>

#include "Engine/World.h"

namespace Bench {

// A fresh folder under /tmp for one benchmark's data and assets.
inline std::string TempDir() {
    char tmpl[] = "/tmp/paleharbor-bench-XXXXXX";
    return mkdtemp(tmpl) ? tmpl : "/tmp";
}

inline Engine::WorldOptions Options(const std::string& dir) {
    Engine::WorldOptions o;
    o.assetsRoot = dir;
    o.dataDir = dir;
    o.echoLog = false;
    return o;
}

}  // namespace Bench
