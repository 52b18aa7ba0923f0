#include "shared/player/PlayerProperty.h"

#include "shared/ability/AbilityEffectTemplate.h"

#include "shared/player/ContentFilter.h"
#include "shared/player/PlayerTextLetters.h"

#include <algorithm>

namespace PlayerPropertyNamespace
{
	char const cs_marked = '*';
	PlayerProperty::Implementation * ms_guildStores = nullptr;
}

using namespace PlayerPropertyNamespace;

PlayerProperty::Implementation::~Implementation() = default;

void PlayerProperty::install(Implementation * const implementation)
{
	PlayerPropertyNamespace::ms_guildStores = implementation;
}

void PlayerProperty::setGuildName(Property & property, std::string const & guildName)
{
	if (PlayerPropertyNamespace::ms_guildStores)
		PlayerPropertyNamespace::ms_guildStores->setGuildName(property, guildName);
}

void PlayerProperty::setGuildRank(Property & property, int32 const rank)
{
	if (PlayerPropertyNamespace::ms_guildStores)
		PlayerPropertyNamespace::ms_guildStores->setGuildRank(property, rank);
}

void PlayerProperty::normalizeName(std::string & name)
{
	// 0: before the first letter; 1 to 3: after that many letters; 4: after four letters or
	// more, no hyphen yet; 5: after the hyphen.
	int state = 0;
	for (char & c : name)
	{
		bool const letter = PlayerTextLetters::isLetter(c);
		if (state == 0)
		{
			if (letter)
			{
				c = PlayerTextLetters::toUpper(c);
				state = 1;
			}
			else
				c = cs_marked;
		}
		else if (letter)
		{
			c = PlayerTextLetters::toLower(c);
			if (state < 4)
				++state;
		}
		else if (state == 4 && c == '-')
			state = 5;
		else
			c = cs_marked;
	}
	// A typed asterisk goes as well.
	name.erase(std::remove(name.begin(), name.end(), cs_marked), name.end());
}

bool PlayerProperty::isValidName(std::string const & name)
{
	if (name.size() < 3 || name.size() > 13 || !PlayerTextLetters::isUpper(name[0]))
		return false;
	if (!std::all_of(name.begin() + 1, name.end(), PlayerTextLetters::isLower))
		return false;
	return ContentFilter::isClean(name);
}

std::shared_ptr<AbilityEffectTemplate const> const & PlayerProperty::getDeathAbilityEffectTemplate()
{
	// Only its name is read until the effect templates are loaded from their files.
	static std::shared_ptr<AbilityEffectTemplate const> const s_death = std::make_shared<AbilityEffectTemplate const>(CrcString("abilityeffect/system/death.aet"));
	return s_death;
}
