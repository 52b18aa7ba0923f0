/*
 * Checks the object for an effect of a named ability effect template, storing the template's file
 * name through the name base. It replaces the base's encoder handling with a file-name entry in
 * the "abilityeffect" directory. validate asks the file system whether the named file exists.
 */
#include "shared/ability/objectPrerequisite/HasAbilityEffectObjectPrerequisite.h"

#include "shared/ability/AbilityEffectInterface.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/file/FileSystem.h"

Tag const HasAbilityEffectObjectPrerequisite::cms_tag = makeTag("HAEO");
char const * const HasAbilityEffectObjectPrerequisite::cms_name = "HasAbilityEffectObjectPrerequisite";

bool HasAbilityEffectObjectPrerequisite::isSatisfied(Object const & object) const
{
	// Unlike the category check, an empty name is passed to the interface as it stands.
	return AbilityEffectInterface::hasAbilityEffect(asked(object), getNameValue());
}

void HasAbilityEffectObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	CrcString name;
	// The name changes only when the encoder reports one; otherwise the current value stays.
	if (encoder.getFileName(getKey(), name))
		setNameValue(name);
}

void HasAbilityEffectObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setFileName(getKey(), "Select AbilityEffectTemplate", "abilityeffect", getNameValue(), false);
}

void HasAbilityEffectObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	WARNING(!FileSystem::exists(getNameValue(), true), ("%s %s references missing ability effect template %s", ownerName.getString(), cms_name, getNameValue().getString()));
}

char const * HasAbilityEffectObjectPrerequisite::getKey() const
{
	return "AbilityEffectTemplate";
}

std::vector<CrcString> HasAbilityEffectObjectPrerequisite::getChoices() const
{
	// No fixed choices; the file-name entry takes their place.
	return {};
}
