/*
 * Supplies the "FCMO" action's tag, name, description, form layout and the texts its editor file
 * picker uses; the stored value is a mission template file name under the key "MissionTemplate".
 */
#include "shared/mission/objectAction/ForceCompleteMissionObjectAction.h"

#include "shared/core/FormattedString.h"

Tag const ForceCompleteMissionObjectAction::cms_tag = makeTag("FCMO");
char const * const ForceCompleteMissionObjectAction::cms_name = "ForceCompleteMissionObjectAction";

std::string ForceCompleteMissionObjectAction::describe() const
{
	char buffer[1024];
	// The text is the class name alone, well inside the 1024-byte buffer.
	return FormattedString<1024>::sprintf(buffer, "%s", cms_name);
}

// Empty: the named template file is not checked, so a bad name passes validation.
void ForceCompleteMissionObjectAction::validate(CrcString const &, void *) const
{
}

ForceCompleteMissionObjectAction::Layout ForceCompleteMissionObjectAction::getLayout() const
{
	return L_form;
}

char const * ForceCompleteMissionObjectAction::getKey() const
{
	return "MissionTemplate";
}

char const * ForceCompleteMissionObjectAction::getDialogTitle() const
{
	return "Select MissionTemplate";
}

char const * ForceCompleteMissionObjectAction::getDirectory() const
{
	// The folder the file dialog lists templates from.
	return "mission";
}
