/*
 * Gives the account-flag kind its tag, editor key and choices. A flag name is checked against the
 * game's flag table first, and against the authentication table only when that fails.
 */
#include "shared/objectPrerequisite/HasAccountFlagObjectPrerequisite.h"

#include "shared/player/AccountFlagTable.h"

#include "shared/AuthAccountFlagTable.h"

#include "shared/core/ErrorReporter.h"

#include <algorithm>

Tag const HasAccountFlagObjectPrerequisite::cms_tag = makeTag("HAFO");
char const * const HasAccountFlagObjectPrerequisite::cms_name = "HasAccountFlagObjectPrerequisite";

bool HasAccountFlagObjectPrerequisite::isSatisfied(Object const &) const
{
	return false;
}

void HasAccountFlagObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	CrcString const & flag = getNameValue();
	std::vector<CrcString> const & accountFlags = AccountFlagTable::getFlags();
	if (std::find(accountFlags.begin(), accountFlags.end(), flag) != accountFlags.end())
		return;
	// This is reached only when the game table lacks the flag, so the authentication list is built
	// just for the other names.
	std::vector<CrcString> authenticationFlags;
	AuthAccountFlagTable::getAllFlags(authenticationFlags);
	WARNING(std::find(authenticationFlags.begin(), authenticationFlags.end(), flag) == authenticationFlags.end(), ("'%s' specifies unknown account flag '%s'", ownerName.getString(), flag.getString()));
}

char const * HasAccountFlagObjectPrerequisite::getKey() const
{
	return "Flag";
}

std::vector<CrcString> HasAccountFlagObjectPrerequisite::getChoices() const
{
	std::vector<CrcString> choices = AccountFlagTable::getFlags();
	AuthAccountFlagTable::getAllFlags(choices);
	// stable_sort keeps entries of equal text in the order they were gathered, game flags before
	// authentication flags, so a name in both lists appears twice, side by side.
	std::stable_sort(choices.begin(), choices.end(), CrcStringTextLess());
	return choices;
}
