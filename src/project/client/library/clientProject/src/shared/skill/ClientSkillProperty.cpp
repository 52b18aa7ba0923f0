/*
 * Fills the game library's skill property on the client: the baselines set the ranks and slots,
 * and events on the owner keep the ranks and the unspent points current. The constructor links
 * every handler and the baselines subscription through subscribeAll(true), and the destructor
 * unlinks them through subscribeAll(false), so one list serves both directions. Each path that
 * changes ranks, and every full baselines read, ends in updateNumberOfSkillPoints, which
 * recomputes the points from the owner's level instead of adjusting them by a difference. Rank
 * changes and respecs then fire AvailableSkillPointsChangedEvent with the new count; the baselines
 * do not.
 */
#include "shared/skill/ClientSkillProperty.h"

#include "shared/game/PlayerSessionEvents.h"
#include "shared/property/PropertySubscriptions.h"

#include "shared/message/AssetName.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace ClientSkillPropertyNamespace
{
	// The extension and the context text passed to findOrWarn with each CRC, so the warnings say
	// which file type and which block failed.
	char const * const cs_skillExtension = "skl";
	char const * const cs_baselinesWhat = "skill, baselines";
	// A skill's CRC and its rank.
	size_t const cs_rankEntrySize = 5;

	// The name of the ".skl" file of that CRC; empty, with the warning, when none is known.
	CrcString findSkillName(uint32 const crc)
	{
		return AssetName::findOrWarn(crc, cs_skillExtension, cs_baselinesWhat);
	}
}

using namespace ClientSkillPropertyNamespace;

ClientSkillProperty::ClientSkillProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	SkillProperty(owner, propertyTemplate)
{
	subscribeAll(true);
}

ClientSkillProperty::~ClientSkillProperty()
{
	subscribeAll(false);
}

// The same calls serve subscribing and unsubscribing, so a handler added here is also removed in
// the destructor; both respec events go to the one onRespec.
void ClientSkillProperty::subscribeAll(bool const subscribe)
{
	using PropertySubscriptions::link;
	Object & owner = getOwner();
	link(subscribe, PlayerAdvancedLevelEvent::get(), owner, this, &ClientSkillProperty::onPlayerAdvancedLevel);
	link(subscribe, RespecEvent::get(), owner, this, &ClientSkillProperty::onRespec);
	link(subscribe, RespecSkillsEvent::get(), owner, this, &ClientSkillProperty::onRespec);
	link(subscribe, SkillRankChangedEvent::get(), owner, this, &ClientSkillProperty::onSkillRankChanged);
	if (subscribe)
		subscribeToBaselines();
	else
		unsubscribeFromBaselines();
}

void ClientSkillProperty::unpackBaselines(MessageReader & reader)
{
	bool present = false;
	// With present false the block carries nothing and the held ranks and slots stay as they were.
	reader >> present;
	if (!present)
		return;

	// Everything is read before a name is looked up: the entries of a short block would read as
	// CRC 0 and warn one by one.
	uint8 count = 0;
	reader >> count;
	// The width of one entry is the 4 bytes of the CRC plus the 1 byte of the rank.
	if (!reader.checkCount(count, cs_rankEntrySize))
		return;
	std::vector<std::pair<uint32, uint8>> ranks(count);
	for (std::pair<uint32, uint8> & entry : ranks)
		reader >> entry.first >> entry.second;
	// One CRC is read for each slot the property already holds, so the read stays in step only
	// while this slot count matches the block's.
	std::vector<uint32> slotCrcs(getSlots().size());
	for (uint32 & skillCrc : slotCrcs)
		reader >> skillCrc;
	// A short read of the slot CRCs is caught here, before any lookup, so a failed block changes
	// neither ranks nor slots.
	if (reader.hasFailed())
		return;

	// The ranks held are kept: the block adds to them.
	for (auto const & [skillCrc, rank] : ranks)
	{
		// An unknown CRC gives an empty name and its own warning; only that entry is dropped,
		// since every field has already been read.
		CrcString const skillName = findSkillName(skillCrc);
		if (!skillName.isEmpty())
			getRanksForChange()[skillName] = rank;
	}

	for (size_t slot = 0; slot < slotCrcs.size(); ++slot)
	{
		// A CRC of 0 marks an empty slot: it is skipped without a lookup or a warning, and that
		// slot keeps whatever it held.
		if (slotCrcs[slot] == 0)
			continue;
		CrcString const skillName = findSkillName(slotCrcs[slot]);
		if (!skillName.isEmpty())
			setSlot(static_cast<int32>(slot), skillName);
	}

	// Runs even when no entry applied, so the points always match the level after a baselines
	// read.
	updateNumberOfSkillPoints();
}

void ClientSkillProperty::updateNumberOfSkillPoints()
{
	// The level comes from GetLevelQuery, with 1 when no one answers.
	int64 const granted = getSkillPointsForLevel(GetLevelQuery::query(getOwner(), 1));
	// The difference is taken in int64 and then clamped to the int32 range. A negative result
	// stays negative, e.g. 10 granted less 15 spent gives -5.
	int64 const available = granted - getSpentSkillPoints();
	setNumberOfSkillPoints(static_cast<int32>(std::clamp<int64>(available, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max())));
}

void ClientSkillProperty::onPlayerAdvancedLevel()
{
	updateNumberOfSkillPoints();
}

void ClientSkillProperty::onRespec(bool & changed)
{
	SkillRules::Ranks & ranks = getRanksForChange();
	// With no ranks held nothing changes: changed is left as it was and no event fires.
	if (ranks.empty())
		return;
	ranks.clear();
	updateNumberOfSkillPoints();
	changed = true;
	// Fired after the recount, so the event carries the new number of points.
	AvailableSkillPointsChangedEvent::fire(getOwner(), getNumberOfSkillPoints());
}

void ClientSkillProperty::onSkillRankChanged(CrcString const & skillName, uint8 const rank)
{
	// operator[] adds a skill not yet held or overwrites its rank; a rank of 0 is kept as an
	// entry.
	getRanksForChange()[skillName] = rank;
	updateNumberOfSkillPoints();
	AvailableSkillPointsChangedEvent::fire(getOwner(), getNumberOfSkillPoints());
}
