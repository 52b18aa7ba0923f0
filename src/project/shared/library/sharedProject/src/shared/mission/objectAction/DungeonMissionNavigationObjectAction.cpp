/*
 * Gives the dataless dungeon-navigation action its tag "DMNA", its class name and a form layout.
 */
#include "shared/mission/objectAction/DungeonMissionNavigationObjectAction.h"

Tag const DungeonMissionNavigationObjectAction::cms_tag = makeTag("DMNA");
char const * const DungeonMissionNavigationObjectAction::cms_name = "DungeonMissionNavigationObjectAction";

DungeonMissionNavigationObjectAction::Layout DungeonMissionNavigationObjectAction::getLayout() const
{
	return L_form;
}
