/*
 * Loads the option table into one vector sorted by name CRC and answers every lookup by binary
 * search on it. The value getters fall back to a row's default whenever there is no object or no
 * player property. load clears the rows, reads the file into a local vector, sorts it and only
 * then moves it in. install must run before the ProjectInitializeChain for the load to be
 * registered; remove drops both the rows and the event context.
 */
#include "shared/player/CharacterOptionTable.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/player/PlayerProperty.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <memory>

namespace CharacterOptionTableNamespace
{

	Tag const cms_optionVersion0000 = makeTag("0000");
	Tag const cms_optionVersion0001 = makeTag("0001");
	Tag const cms_optionVersion0002 = makeTag("0002");
	Tag const cms_optionVersion0003 = makeTag("0003");

	std::vector<CharacterOptionTable::Row> ms_optionRows;
	std::unique_ptr<LocalEventContext> ms_optionEventContext;

	// Comparator for lower_bound: the row's unsigned CRC against the sought id.
	bool isOptionLessById(CharacterOptionTable::Row const & row, uint32 const optionId)
	{
		return row.name.getCrc() < optionId;
	}

	// The row of that id, or null.
	CharacterOptionTable::Row const * findOptionRow(uint32 const optionId)
	{
		// lower_bound gives the first row whose CRC is not below the id, and it counts only when
		// it is equal. For example, with ids 5 and 9, seeking 7 lands on 9 and gives null. With
		// duplicate ids the first in sorted order wins. This needs ms_optionRows sorted by CRC,
		// which load keeps.
		std::vector<CharacterOptionTable::Row>::const_iterator const position = std::lower_bound(ms_optionRows.begin(), ms_optionRows.end(), optionId, &isOptionLessById);
		return position != ms_optionRows.end() && position->name.getCrc() == optionId ? &*position : nullptr;
	}

	// Each version added fields at the end of a row; those a version lacks keep the row's defaults.
	void readOptionRows(DataFileReadInterface & reader, Tag const version, std::vector<CharacterOptionTable::Row> & rows)
	{
		// Version 0000 rows hold a name only; 0002 adds the default value and the flag; 0003 adds
		// sharing as one signed byte. So a 0002 row is a name, a uint32 and a bool, with sharing
		// left at 0.
		reader.enterChunk(version);
		while (!reader.isAtEndOfChunk())
		{
			CharacterOptionTable::Row & row = rows.emplace_back();
			reader.readString(row.name);
			if (version == cms_optionVersion0000)
				continue;
			row.defaultValue = reader.readUint32();
			row.flag = reader.readBool();
			if (version == cms_optionVersion0003)
				row.sharing = reader.readInt8();
		}
		reader.exitChunk();
	}

	// A form of "DATA" chunks, one row each; reading stops at the first block of another kind
	// and leaves whatever follows it.
	void readOptionVersion0001(DataFileReadInterface & reader, std::vector<CharacterOptionTable::Row> & rows)
	{
		// Version 0001 rows have a name and a flag but no default value, so they keep default 0
		// and sharing 0.
		reader.enterForm(cms_optionVersion0001);
		while (reader.enterChunk(makeTag("DATA"), true))
		{
			CharacterOptionTable::Row & row = rows.emplace_back();
			reader.readString(row.name);
			row.flag = reader.readBool();
			reader.exitChunk();
		}
		reader.exitFormSkipping();
	}
}

using namespace CharacterOptionTableNamespace;

char const * const CharacterOptionTable::cms_fileName = "system/character_options.xml";

// Each id is compared against row.name.getCrc(). An option whose name the file lacks has no row,
// so hasOption is false for it and its default is 0.
uint32 const CharacterOptionTable::cms_disableXpGainOptionId = Crc::calculate("disable_xp_gain");
uint32 const CharacterOptionTable::cms_regionalLocationOptionId = Crc::calculate("regional_location");
uint32 const CharacterOptionTable::cms_autoAdvancementOptionId = Crc::calculate("auto_advancement");
uint32 const CharacterOptionTable::cms_rejectGiftsOptionId = Crc::calculate("reject_gifts");
uint32 const CharacterOptionTable::cms_rejectGuildInvitesOptionId = Crc::calculate("reject_guild_invites");
uint32 const CharacterOptionTable::cms_disableGuildChatOptionId = Crc::calculate("disable_guild_chat");
uint32 const CharacterOptionTable::cms_displayOverheadInfoSelfOptionId = Crc::calculate("display_overhead_info_self");
uint32 const CharacterOptionTable::cms_displayOverheadInfoOtherOptionId = Crc::calculate("display_overhead_info_other");

void CharacterOptionTable::install()
{
	// Registers load so that it reruns on every run of the ProjectInitializeChain; the event
	// context exists from install on.
	ProjectInitializeChain::add(load, "CharacterOptionTable");
	ExitChain::add(remove, "CharacterOptionTable");
	ms_optionEventContext = std::make_unique<LocalEventContext>();
}

void CharacterOptionTable::remove()
{
	ms_optionEventContext.reset();
	ms_optionRows.clear();
}

void CharacterOptionTable::load()
{
	// Emptied first, so no lookup sees rows of the previous load while the file is being read.
	ms_optionRows.clear();
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	std::vector<CharacterOptionTable::Row> rows;
	reader->enterForm(makeTag("COPT"));
	// The first block inside COPT names the version. Version 0001 is a form while the others are
	// chunks, so they need separate readers.
	Tag const version = reader->getCurrentTag();
	if (version == cms_optionVersion0001)
		readOptionVersion0001(*reader, rows);
	else if (version == cms_optionVersion0000 || version == cms_optionVersion0002 || version == cms_optionVersion0003)
		readOptionRows(*reader, version, rows);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	// Unsigned, as the lookups search; rows of one id stay side by side.
	std::sort(rows.begin(), rows.end(), [](CharacterOptionTable::Row const & lhs, CharacterOptionTable::Row const & rhs) { return lhs.name.getCrc() < rhs.name.getCrc(); });
	// Moved in only after sorting, since findOptionRow's binary search depends on that order.
	ms_optionRows = std::move(rows);
}

bool CharacterOptionTable::hasOption(uint32 const optionId)
{
	return findOptionRow(optionId) != nullptr;
}

uint32 CharacterOptionTable::getDefaultValue(uint32 const optionId)
{
	CharacterOptionTable::Row const * const row = findOptionRow(optionId);
	return row ? row->defaultValue : 0;
}

int32 CharacterOptionTable::getSharing(uint32 const optionId)
{
	CharacterOptionTable::Row const * const row = findOptionRow(optionId);
	return row ? row->sharing : 0;
}

void CharacterOptionTable::getOptionNames(std::vector<CrcString> & names)
{
	// Appends without clearing, so the caller's vector keeps whatever it already held.
	for (CharacterOptionTable::Row const & row : ms_optionRows)
		names.push_back(row.name);
}

uint32 CharacterOptionTable::getRegionalLocationOptionId()
{
	return cms_regionalLocationOptionId;
}

uint32 CharacterOptionTable::getAutoAdvancementOptionId()
{
	return cms_autoAdvancementOptionId;
}

uint32 CharacterOptionTable::getDisplayOverheadInfoSelfOptionId()
{
	return cms_displayOverheadInfoSelfOptionId;
}

uint32 CharacterOptionTable::getDisplayOverheadInfoOtherOptionId()
{
	return cms_displayOverheadInfoOtherOptionId;
}

std::vector<CharacterOptionTable::Row> const & CharacterOptionTable::getRows()
{
	return ms_optionRows;
}

LocalEventContext * CharacterOptionTable::getLocalEventContext()
{
	return ms_optionEventContext.get();
}

int32 CharacterOptionTable::getValue(Object & object, uint32 const optionId)
{
	// PlayerProperty::find may give null, which the pointer overload turns into the table default.
	return getValue(PlayerProperty::find(object), optionId);
}

int32 CharacterOptionTable::getValue(PlayerProperty const * const player, uint32 const optionId)
{
	// Without a player, the unsigned default is cast to int32, so a default above 2147483647 reads
	// as a negative value.
	return player ? player->getCharacterOption(optionId) : static_cast<int32>(getDefaultValue(optionId));
}

bool CharacterOptionTable::isOptionSet(Object & object, uint32 const optionId)
{
	// Any nonzero value counts as set, negative ones included.
	return getValue(object, optionId) != 0;
}

int32 CharacterOptionTable::getValueOrDefault(Object * const object, uint32 const optionId)
{
	// A null object goes straight to the table default, with no player lookup.
	return object ? getValue(*object, optionId) : static_cast<int32>(getDefaultValue(optionId));
}

bool CharacterOptionTable::isOptionSet(Object * const object, uint32 const optionId)
{
	return getValueOrDefault(object, optionId) != 0;
}
