#include "Zeph/PrefsTransaction.h"

#include "Engine/PlayerPrefs.h"

namespace Zeph {

PrefsTransaction::PrefsTransaction() { Engine::PlayerPrefs::BeginTransaction(); }

PrefsTransaction::~PrefsTransaction() { Engine::PlayerPrefs::EndTransaction(); }

}  // namespace Zeph
