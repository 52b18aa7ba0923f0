#include "shared/network/EncryptionKeyList.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/FileSystem.h"
#include "shared/network/EncryptionKey.h"

#include <map>

namespace EncryptionKeyListNamespace
{
	typedef std::map<CrcString, std::weak_ptr<EncryptionKey const>> Cache;

	Cache * ms_cache = nullptr;
}

void EncryptionKeyList::install()
{
	FATAL(EncryptionKeyListNamespace::ms_cache, ("EncryptionKeyList already installed"));
	EncryptionKeyListNamespace::ms_cache = new EncryptionKeyListNamespace::Cache;
	ExitChain::add(remove, "EncryptionKeyList");
}

void EncryptionKeyList::remove()
{
	delete EncryptionKeyListNamespace::ms_cache;
	EncryptionKeyListNamespace::ms_cache = nullptr;
}

bool EncryptionKeyList::isInstalled()
{
	return EncryptionKeyListNamespace::ms_cache != nullptr;
}

std::shared_ptr<EncryptionKey const> EncryptionKeyList::fetch(CrcString const & name)
{
	FATAL(!EncryptionKeyListNamespace::ms_cache, ("EncryptionKeyList::fetch: not installed"));

	EncryptionKeyListNamespace::Cache::iterator const cached = EncryptionKeyListNamespace::ms_cache->find(name);
	if (cached != EncryptionKeyListNamespace::ms_cache->end())
	{
		if (std::shared_ptr<EncryptionKey const> key = cached->second.lock())
			return key;
	}

	FATAL(!FileSystem::exists(name, true), ("EncryptionKeyList::fetch: file resource %s does not exist, and the default file resource name is not specified", name.getString()));
	std::shared_ptr<EncryptionKey const> const key = std::make_shared<EncryptionKey const>(name);
	(*EncryptionKeyListNamespace::ms_cache)[name] = key;
	return key;
}
