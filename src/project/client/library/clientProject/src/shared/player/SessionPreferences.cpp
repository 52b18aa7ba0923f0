/*
 * Keeps one Mapping of flags for each character in a process-wide map keyed by UniqueId. install
 * puts remove on the exit chain, and remove empties the map.
 */
#include "shared/player/SessionPreferences.h"

#include "shared/core/CallChain.h"
#include "shared/data/Mapping.h"

#include <map>
#include <memory>

namespace SessionPreferencesNamespace
{
	std::map<UniqueId, std::shared_ptr<Mapping>> ms_characters;

	Mapping & findOrCreate(UniqueId const & characterId)
	{
		// operator[] adds an empty entry for an unknown id, and the entry then gets a fresh
		// Mapping. So a plain getBoolean also adds the character, and getCharacterCount counts it.
		std::shared_ptr<Mapping> & mapping = ms_characters[characterId];
		if (!mapping)
			mapping = std::make_shared<Mapping>();
		return *mapping;
	}
}

using namespace SessionPreferencesNamespace;

void SessionPreferences::install()
{
	ExitChain::add(remove, "SessionPreferences");
}

void SessionPreferences::remove()
{
	ms_characters.clear();
}

void SessionPreferences::setBoolean(UniqueId const & characterId, std::string const & key, bool const value)
{
	findOrCreate(characterId).setBoolean(key, value);
}

bool SessionPreferences::getBoolean(UniqueId const & characterId, std::string const & key, bool & value)
{
	return findOrCreate(characterId).getBoolean(key, value);
}

size_t SessionPreferences::getCharacterCount()
{
	return ms_characters.size();
}
