#include "shared/window/RewardEffectCompletedEvent.h"

#include "shared/event/EventContext.h"
#include "shared/userInterface/UiParameterTable.h"

EventType<int32> const & RewardEffectCompletedEvent::get()
{
	static EventType<int32> const s_type("RewardEffectCompletedEvent");
	return s_type;
}

void RewardEffectCompletedEvent::fire(int32 const kind)
{
	get().fire(UiParameterTable::getLocalEventContext(), kind);
}
