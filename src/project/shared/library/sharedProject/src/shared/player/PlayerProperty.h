#ifndef INCLUDED_PlayerProperty_H
#define INCLUDED_PlayerProperty_H

#include "shared/core/Types.h"

#include <memory>
#include <string>

class AbilityEffectTemplate;
class Property;

// The player character's property. So far its character name rules, the death effect's
// template, and the stores of the guild a character shows, which do nothing until the
// property installs its implementation (tests install fakes; an installed implementation is
// not owned).
class PlayerProperty
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void setGuildName(Property & property, std::string const & guildName) = 0;
		virtual void setGuildRank(Property & property, int32 rank) = 0;
	};

	static void install(Implementation * implementation);
	// The property is an object's player property.
	static void setGuildName(Property & property, std::string const & guildName);
	// A rank value of GuildRank; -1 for no rank.
	static void setGuildRank(Property & property, int32 rank);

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
