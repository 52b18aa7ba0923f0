/*
 * Supplies the editor label, file dialog title and directory that the file-name base uses for an
 * ability template. validate checks that the named file exists.
 */
#include "shared/ability/objectAction/CastAbilityObjectAction.h"

#include "shared/core/ErrorReporter.h"

Tag const CastAbilityObjectAction::cms_tag = makeTag("CAOA");
char const * const CastAbilityObjectAction::cms_name = "CastAbilityObjectAction";

void CastAbilityObjectAction::validate(CrcString const &, void *) const
{
	WARNING(!fileExists(), ("Missing abilityTemplate %s", getNameValue().getString()));
}

char const * CastAbilityObjectAction::getKey() const
{
	return "AbilityTemplate";
}

char const * CastAbilityObjectAction::getDialogTitle() const
{
	return "Select AbilityTemplate";
}

char const * CastAbilityObjectAction::getDirectory() const
{
	return "ability";
}
