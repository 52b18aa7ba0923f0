#include "shared/player/statistic/StatisticEvents.h"

#define STATISTIC_EVENT(Name, ...) \
	EventType<__VA_ARGS__> const & Name::get() \
	{ \
		static EventType<__VA_ARGS__> const s_type(#Name); \
		return s_type; \
	}

STATISTIC_EVENT(RespecEvent, bool &)
STATISTIC_EVENT(SetSpentAttributePointsEvent, int32, int32, int32, bool &)
STATISTIC_EVENT(SpendAttributePointEvent, int32)
STATISTIC_EVENT(SetAttributeBuildEvent, int32, int32, int32, int32)
STATISTIC_EVENT(SetAttributeBuildNameEvent, int32, std::string const &)

void RespecEvent::fire(EventContextOwner & object, bool & changed) { get().fire(object, changed); }

void SetSpentAttributePointsEvent::fire(EventContextOwner & object, int32 const strength, int32 const dexterity, int32 const intelligence, bool & changed)
{
	get().fire(object, strength, dexterity, intelligence, changed);
}

void SpendAttributePointEvent::fire(EventContextOwner & object, int32 const attribute) { get().fire(object, attribute); }

void SetAttributeBuildEvent::fire(EventContextOwner & object, int32 const buildIndex, int32 const strength, int32 const dexterity, int32 const intelligence)
{
	get().fire(object, buildIndex, strength, dexterity, intelligence);
}

void SetAttributeBuildNameEvent::fire(EventContextOwner & object, int32 const buildIndex, std::string const & name) { get().fire(object, buildIndex, name); }
