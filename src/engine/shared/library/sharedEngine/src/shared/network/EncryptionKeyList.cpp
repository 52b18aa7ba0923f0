/*
 * Keeps one process-wide FileResourceList of EncryptionKey, made by install and destroyed by
 * remove. install queues remove on the exit chain so it runs at shut-down. fetch forwards to the
 * list, so install must come before any fetch, and a second install is fatal.
 */
#include "shared/network/EncryptionKeyList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/network/EncryptionKey.h"
#include "shared/resource/FileResourceList.h"

namespace EncryptionKeyListNamespace
{
	// A plain pointer: a list left installed at exit must not be destroyed after the
	// services it unregisters from.
	FileResourceList<EncryptionKey> * ms_encryptionKeyList = nullptr;
}

using namespace EncryptionKeyListNamespace;

void EncryptionKeyList::install()
{
	FATAL(ms_encryptionKeyList, ("EncryptionKeyList already installed"));
	ms_encryptionKeyList = new FileResourceList<EncryptionKey>("EncryptionKeyList", CrcString(), false);
	ExitChain::add(EncryptionKeyList::remove, "EncryptionKeyList");
}

void EncryptionKeyList::remove()
{
	delete ms_encryptionKeyList;
	// Cleared so that isInstalled answers false and a later install is allowed again.
	ms_encryptionKeyList = nullptr;
}

bool EncryptionKeyList::isInstalled()
{
	return ms_encryptionKeyList != nullptr;
}

std::shared_ptr<EncryptionKey const> EncryptionKeyList::fetch(CrcString const & fileName)
{
	FATAL(!ms_encryptionKeyList, ("not installed"));
	return ms_encryptionKeyList->fetch(fileName);
}
