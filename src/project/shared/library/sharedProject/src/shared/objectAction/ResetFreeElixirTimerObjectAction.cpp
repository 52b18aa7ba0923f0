/*
 * Gives the elixir-timer action its RETA tag and class name; performing fires
 * ResetFreeElixirTimerEvent on the given object and returns.
 */
#include "shared/objectAction/ResetFreeElixirTimerObjectAction.h"

#include "shared/player/PlayerEvents.h"

#include "shared/object/Object.h"

Tag const ResetFreeElixirTimerObjectAction::cms_tag = makeTag("RETA");
char const * const ResetFreeElixirTimerObjectAction::cms_name = "ResetFreeElixirTimerObjectAction";

void ResetFreeElixirTimerObjectAction::perform(Object & object) const
{
	ResetFreeElixirTimerEvent::fire(object);
}
