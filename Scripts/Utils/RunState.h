#pragma once

// The game's switches that live for a run of the program rather than in a world. A new game in
// the same process (a save restored again) starts from them as a new run does.
class RunState {
public:
    static void Reset();
};
