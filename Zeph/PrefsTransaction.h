#pragma once

namespace Zeph {

// Writes that belong together: while one is open the store's saves wait, and when the outermost
// one ends all its writes are committed at once, so a crash leaves all of them or none. Scopes
// nest (the engine's frame is one too); an inner one commits nothing of its own. Main thread
// only, like the store.
class PrefsTransaction {
public:
    PrefsTransaction();
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;
};

}  // namespace Zeph
