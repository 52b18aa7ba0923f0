#ifndef INCLUDED_SessionPreferences_H
#define INCLUDED_SessionPreferences_H

#include "shared/random/UniqueId.h"

#include <string>

// Flags kept per character for as long as the program runs, never written: what a notice
// already shown to a character within this run remembers. They survive logging out and
// changing characters; the exit chain empties them.
class SessionPreferences
{
public:
	static void install();

	static void setBoolean(UniqueId const & characterId, std::string const & key, bool value);
	// Leaves the output untouched and answers false for a key never set. Asking also makes
	// the character's (empty) flags.
	static bool getBoolean(UniqueId const & characterId, std::string const & key, bool & value);

	// How many characters have flags.
	static size_t getCharacterCount();

private:
	static void remove();
};

#endif
