#ifndef INCLUDED_PlayerProperty_H
#define INCLUDED_PlayerProperty_H

#include <memory>
#include <string>

class AbilityEffectTemplate;

// The player character's property. So far its character name rules.
class PlayerProperty
{
public:
	// The house style of a name as it is typed: one capital letter, then lower case; every
	// byte that is not an ASCII letter is dropped, but for one hyphen after the fourth letter
	// or later. Rewrites the name in place.
	static void normalizeName(std::string & name);
	// 3 to 13 bytes, an upper-case letter then lower-case letters only (no hyphen), and clean
	// by the content filter.
	static bool isValidName(std::string const & name);

	// The death effect, "abilityeffect/system/death.aet": an object is dead while it carries it.
	static std::shared_ptr<AbilityEffectTemplate const> const & getDeathAbilityEffectTemplate();
};

#endif
