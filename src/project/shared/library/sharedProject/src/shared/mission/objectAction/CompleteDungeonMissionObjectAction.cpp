/*
 * Gives the dataless dungeon-completion action its tag "CDMA", its class name and a form layout.
 */
#include "shared/mission/objectAction/CompleteDungeonMissionObjectAction.h"

Tag const CompleteDungeonMissionObjectAction::cms_tag = makeTag("CDMA");
char const * const CompleteDungeonMissionObjectAction::cms_name = "CompleteDungeonMissionObjectAction";

CompleteDungeonMissionObjectAction::Layout CompleteDungeonMissionObjectAction::getLayout() const
{
	return L_form;
}
