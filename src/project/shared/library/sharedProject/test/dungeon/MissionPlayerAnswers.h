/*
 * Stands in for the player's level and mission progress in tests. The constructor subscribes this
 * object to the level and progress queries on the player's context, and the destructor
 * unsubscribes it, so it must not outlive that player. Tests set level and records directly.
 */
#ifndef INCLUDED_MissionPlayerAnswers_H
#define INCLUDED_MissionPlayerAnswers_H

#include "shared/mission/GetMissionProgressQuery.h"
#include "shared/mission/MissionProgress.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/CrcString.h"
#include "shared/event/Event.h"
#include "shared/time/Timestamp.h"

#include <map>
#include <memory>
#include <string>

// Answers the level and the progress records on the player's context, as the client's
// properties would.
class MissionPlayerAnswers
{
public:
	explicit MissionPlayerAnswers(EventContextOwner & player) :
		m_player(player)
	{
		GetLevelQuery::get().subscribe(m_player, this, &MissionPlayerAnswers::getLevel);
		GetMissionProgressQuery::get().subscribe(m_player, this, &MissionPlayerAnswers::getProgress);
	}

	~MissionPlayerAnswers()
	{
		GetLevelQuery::get().unsubscribe(m_player, this, &MissionPlayerAnswers::getLevel);
		GetMissionProgressQuery::get().unsubscribe(m_player, this, &MissionPlayerAnswers::getProgress);
	}

	// Copies are deleted because the subscriptions are registered with this object's address.
	MissionPlayerAnswers(MissionPlayerAnswers const &) = delete;
	MissionPlayerAnswers & operator=(MissionPlayerAnswers const &) = delete;

	// A record of the mission's template from the list.
	void set(std::string const & mission, int32 const iterationsCompleted, int32 const state)
	{
		// Replaces any earlier record of the same mission. The template is fetched from the list
		// by the mission name, and the remaining fields are zero or empty.
		records[mission] = std::make_shared<MissionProgress>(CrcString(), MissionTemplateList::fetch(CrcString(mission.c_str())), iterationsCompleted, state, 0, Timestamp(), 0);
	}

	int32 level = 1;
	std::map<std::string, std::shared_ptr<MissionProgress>> records;

private:
	int32 getLevel() { return level; }

	std::shared_ptr<MissionProgress> getProgress(CrcString const & mission)
	{
		auto const found = records.find(mission.getStdString());
		// A mission with no record answers an empty pointer.
		return found == records.end() ? std::shared_ptr<MissionProgress>() : found->second;
	}

	EventContextOwner & m_player;
};

#endif
