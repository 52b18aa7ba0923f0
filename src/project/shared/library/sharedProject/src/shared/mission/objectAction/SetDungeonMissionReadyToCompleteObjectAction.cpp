/*
 * Gives the dataless action that marks a dungeon mission ready to complete its tag "SDMA", its
 * class name and a form layout.
 */
#include "shared/mission/objectAction/SetDungeonMissionReadyToCompleteObjectAction.h"

Tag const SetDungeonMissionReadyToCompleteObjectAction::cms_tag = makeTag("SDMA");
char const * const SetDungeonMissionReadyToCompleteObjectAction::cms_name = "SetDungeonMissionReadyToCompleteObjectAction";

SetDungeonMissionReadyToCompleteObjectAction::Layout SetDungeonMissionReadyToCompleteObjectAction::getLayout() const
{
	return L_form;
}
