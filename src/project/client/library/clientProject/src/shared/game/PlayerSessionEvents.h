#ifndef INCLUDED_PlayerSessionEvents_H
#define INCLUDED_PlayerSessionEvents_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

// Events of the player's fights and skills that only the client's own parts hear: the
// user-interface scene hears damage on the session model, the client skill property the skill
// events on the character's object.

// The network id of an object that took damage, fired on the session model.
struct ObjectTookDamageEvent
{
	static EventType<uint32> const & get();
	static void fire(EventContextOwner & owner, uint32 targetId);
};

// On the local player: the skill's file name and its new rank.
struct SkillRankChangedEvent
{
	static EventType<CrcString const &, uint8> const & get();
	static void fire(EventContextOwner & player, CrcString const & skillName, uint8 rank);
};

// On a character: its skills are respecified; subscribers that changed anything set the bool.
struct RespecSkillsEvent
{
	static EventType<bool &> const & get();
	static void fire(EventContextOwner & object, bool & changed);
};

#endif
