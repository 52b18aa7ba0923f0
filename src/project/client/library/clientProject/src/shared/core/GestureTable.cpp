/*
 * Keeps two static tables: a map from touch count and direction to an action, and a single shake
 * action. install registers load on the ProjectInitializeChain and remove on the ExitChain, then
 * loads once. Each load clears both tables before the versioned loader fills them again.
 * Performing an action goes through performAction, which checks the kind, the session and the
 * countdown before it sends one emote message per allowed group.
 */
#include "shared/core/GestureTable.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/player/EmoteTable.h"
#include "shared/player/PlayerMessages.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/resource/VersionedDataFile.h"

#include <algorithm>
#include <map>
#include <utility>

namespace GestureTableNamespace
{
	char const * const cms_gestureTableFileName = "system/gesture_table.xml";

	// Ordered on the touch count, then the direction.
	typedef std::pair<int32, int32> GestureKey;

	// getGestureAction hands out pointers into this map, so a reload or an exit invalidates them.
	std::map<GestureKey, GestureTable::Action> ms_gestureActions;
	GestureTable::Action ms_shakeAction;

	void readGestureAction(DataFileReadInterface & reader, GestureTable::Action & action)
	{
		// Only one kind exists, so the clamp turns every read value into K_emote: both 5 and -3
		// become 0.
		action.kind = std::clamp(reader.readInt32(), static_cast<int32>(GestureTable::K_emote), static_cast<int32>(GestureTable::K_numberOfKinds - 1));
		reader.readString(action.name);
	}

	// The tag argument is unused; the version form is entered by name.
	void loadGestureTable_0001(DataFileReadInterface & reader, Tag)
	{
		reader.enterForm(makeTag("0001"));
		reader.enterChunk(makeTag("SHAK"));
		readGestureAction(reader, ms_shakeAction);
		reader.exitChunk();
		// The loop ends as soon as enterChunk reports that no further "DATA" chunk follows.
		while (reader.enterChunk(makeTag("DATA"), true))
		{
			int32 const touchCount = reader.readInt32();
			int32 const direction = reader.readInt32();
			GestureTable::Action action;
			readGestureAction(reader, action);
			ms_gestureActions[GestureKey(touchCount, direction)] = action;
			reader.exitChunk();
		}
		reader.exitForm();
	}

	// The checks run in a fixed order: the kind first, then the session, its player, its
	// connection and the name, and last the countdown. The countdown is restarted even when no
	// group matches.
	void performAction(GestureTable::Action const & action, DynamicData * const session)
	{
		if (action.kind != GestureTable::K_emote)
			return;
		if (!session || !session->getPlayer() || !session->getZoneConnection() || action.name.isEmpty())
			return;
		if (!session->isCountdownElapsed())
			return;
		session->startCountdown();

		// Every usable group that holds the emote gets a message of its own.
		std::vector<EmoteTable::Group> const & groups = EmoteTable::getEmotes();
		for (size_t groupIndex = 0; groupIndex < groups.size(); ++groupIndex)
		{
			EmoteTable::Group const & group = groups[groupIndex];
			std::vector<EmoteTable::Emote> const & emotes = group.emotes;
			// Only the first emote of that name in a group counts, and its offset in the group is
			// the index sent.
			auto const emote = std::find_if(emotes.begin(), emotes.end(), [&](EmoteTable::Emote const & candidate) { return candidate.name == action.name; });
			if (emote == emotes.end())
				continue;
			// A group with an empty name is free to all accounts; any other group needs the
			// account flag whose id is the CRC of its name.
			if (group.name.isEmpty() || session->hasAccountFlag(group.name.getCrc()))
				session->getZoneConnection()->send(EmoteMessage(static_cast<uint32>(groupIndex), static_cast<uint32>(emote - emotes.begin())));
		}
	}
}

using namespace GestureTableNamespace;

void GestureTable::install()
{
	ProjectInitializeChain::add(load, "GestureTable");
	ExitChain::add(remove, "GestureTable");
	load();
}

void GestureTable::load()
{
	// Clears first, so a reload cannot keep a swipe that the new file dropped.
	remove();
	// Version "0001" is the only one accepted under form "GEST".
	VersionedDataFile::load(cms_gestureTableFileName, false, true, makeTag("GEST"), {makeTag("0001")}, &loadGestureTable_0001);
}

void GestureTable::remove()
{
	ms_gestureActions.clear();
	ms_shakeAction = Action();
}

GestureTable::Action const * GestureTable::getGestureAction(int32 const touchCount, int32 const direction)
{
	auto const found = ms_gestureActions.find(GestureKey(touchCount, direction));
	// The pointer stays valid only until the next load or remove.
	return found != ms_gestureActions.end() ? &found->second : nullptr;
}

GestureTable::Action const & GestureTable::getShakeAction()
{
	return ms_shakeAction;
}

void GestureTable::performGesture(int32 const touchCount, int32 const direction, DynamicData * const session)
{
	Action const * const action = getGestureAction(touchCount, direction);
	if (action)
		performAction(*action, session);
}

void GestureTable::performShake(DynamicData * const session)
{
	performAction(ms_shakeAction, session);
}
