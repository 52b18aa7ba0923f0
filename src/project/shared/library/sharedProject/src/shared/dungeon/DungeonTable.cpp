/*
 * Loads every dungeon row through a step added to the ProjectInitializeChain and serves the rows
 * from a file-ordered vector with a hash index from each name's CRC to its row. Dungeon::read
 * parses one row's "DATA", "DESC" and "FICT" chunks, reading only the fields its version holds.
 * load reads the whole file into a fresh vector and installs it through setRows, so the vector and
 * the index change together. It then fires the file-changed event when install's context exists.
 */
#include "shared/dungeon/DungeonTable.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <memory>
#include <unordered_map>

namespace DungeonTableNamespace
{
	// The shared configuration's built-in default player limit: the default row is built
	// before the configuration is read, and keeps it.
	int32 const cms_builtInPlayerLimit = 5;

	std::vector<DungeonTable::Dungeon> ms_dungeonRows;
	// Each name's CRC to its first row: labels and lists ask getDungeon at every request.
	std::unordered_map<uint32, size_t> ms_rowByCrc;

	// Every change of rows goes through here so the index never points past the vector. emplace
	// leaves an existing key alone, so when rows 0 and 3 share a CRC the index keeps 0 and the
	// first row wins.
	void setRows(std::vector<DungeonTable::Dungeon> && rows)
	{
		ms_dungeonRows = std::move(rows);
		ms_rowByCrc.clear();
		for (size_t i = 0; i < ms_dungeonRows.size(); ++i)
			ms_rowByCrc.emplace(ms_dungeonRows[i].getName().getCrc(), i);
	}
	std::unique_ptr<LocalEventContext> ms_dungeonEventContext;

	// 16 to 21 for the known version tags, else 0.
	int versionOf(Tag const tag)
	{
		// Example: "0019" matches index 3 and gives 19; the numeric version lets read compare
		// versions with >= and <=.
		Tag const versions[] = {makeTag("0016"), makeTag("0017"), makeTag("0018"), makeTag("0019"), makeTag("0020"), makeTag("0021")};
		for (int index = 0; index < 6; ++index)
			if (tag == versions[index])
				return 16 + index;
		return 0;
	}

	void readLines(DataFileReadInterface & reader, Tag const chunkTag, CrcString & icon, std::vector<CrcString> & lines)
	{
		reader.enterChunk(chunkTag);
		// The chunk's first string is the icon; every further string becomes one line.
		reader.readString(icon);
		while (!reader.isAtEndOfChunk())
			reader.readString(lines.emplace_back());
		reader.exitChunk();
	}
}

using namespace DungeonTableNamespace;

char const * const DungeonTable::cms_fileName = "system/dungeon_table.xml";

DungeonTable::Dungeon::Dungeon() :
	m_playerLimit(SharedGameConfig::getDefaultPlayerLimit())
{
}

// "0017" added the cutscene, "0018" the purchase vendor and item and the optional completion
// flags, "0019" the stored player limit, "0020" the continuous kills, "0021" the checkpoint.
void DungeonTable::Dungeon::read(DataFileReadInterface & reader, int const version)
{
	reader.enterChunk(makeTag("DATA"));
	reader.readString(m_name);
	reader.readString(m_category);
	reader.readString(m_displayName);
	reader.readString(m_spareNameA);
	reader.readString(m_purchaseRequiredCharacterFlag);
	if (version >= 21)
	{
		// The checkpoint strings sit between the purchase flag and the second spare name, so they
		// must be read here for the later fields to line up.
		reader.readString(m_checkpointCharacterFlag);
		reader.readString(m_checkpointSpawnLocation);
		reader.readString(m_checkpointImage);
	}
	reader.readString(m_spareNameB);
	reader.readString(m_followupDungeon);
	m_minimumAiLevel = reader.readInt32();
	m_maximumAiLevel = reader.readInt32();
	reader.readString(m_storyPage);
	if (version >= 17)
		reader.readString(m_cutscene);
	reader.readString(m_introClientEffect);
	reader.readString(m_hudPage);
	reader.readString(m_ambientSound);
	reader.readString(m_musicSound);
	m_visible = reader.readBool();
	m_type = reader.readInt8();
	m_playerLimit = reader.readInt32();
	m_arenaMaximumScore = reader.readInt32();
	if (version >= 18)
	{
		reader.readString(m_purchaseVendorFileName);
		reader.readString(m_purchaseItemFileName);
		// A version 18 chunk may end before the completion flags, which then keep their default of
		// true; from version 19 on they are always read.
		if (version >= 19 || !reader.isAtEndOfChunk())
		{
			m_allowKillCompletion = reader.readBool();
			m_allowFlagCompletion = reader.readBool();
		}
	}
	if (version >= 20)
	{
		m_continuousKillsMinimum = reader.readFloat();
		m_continuousKillsMaximum = reader.readFloat();
		m_continuousKillsTimerLength = reader.readFloat();
		m_continuousKillsTimerPenalty = reader.readFloat();
		reader.readString(m_continuousKillsAchievedEffect);
		m_continuousKillsRadius = reader.readFloat();
	}
	reader.exitChunk();

	if (version <= 18 && !isPvp())
		m_playerLimit = isTowne() ? 25 : (isNewbieDungeon() ? 1 : 5);

	readLines(reader, makeTag("DESC"), m_lobbyIcon, m_lobbyDescription);
	readLines(reader, makeTag("FICT"), m_fictionIcon, m_fictionDescription);
}

bool DungeonTable::Dungeon::isTowne() const { return m_type == 0; }
bool DungeonTable::Dungeon::isPvp() const { return m_type == 1 || m_type == 4; }
bool DungeonTable::Dungeon::isPve() const { return m_type == 2 || m_type == 3; }

bool DungeonTable::Dungeon::isGuildHall() const
{
	return m_name.getStdString().find("guildhall") != std::string::npos;
}

bool DungeonTable::Dungeon::isNewbieDungeon() const
{
	return SharedGameConfig::isNewbieDungeon(m_name.getCrc());
}

bool DungeonTable::Dungeon::isPurchaseRequired() const
{
	// An empty flag, vendor or item makes the dungeon need no purchase.
	return !m_purchaseRequiredCharacterFlag.isEmpty() && !m_purchaseVendorFileName.isEmpty() && !m_purchaseItemFileName.isEmpty();
}

int32 DungeonTable::Dungeon::getMinimumEntryLevel() const
{
	if (isTowne() || isPvp())
		return 0;
	// An unknown category gives the default category, whose recommended minimum is 1.
	return DungeonCategoryTable::getCategory(m_category).getMinimumEntryLevel();
}

// ======================================================================

void DungeonTable::install()
{
	ProjectInitializeChain::add(load, "DungeonTable");
	ExitChain::add(remove, "DungeonTable");
	ms_dungeonEventContext = std::make_unique<LocalEventContext>();
}

void DungeonTable::remove()
{
	ms_dungeonEventContext.reset();
	// Clearing through setRows empties the index together with the vector.
	setRows({});
}

void DungeonTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	// Read whole before replacing: a file that fails part-way leaves the previous rows.
	std::vector<Dungeon> rows;
	reader->enterForm(makeTag("DUNG"));
	Tag const versionTag = reader->getCurrentTag();
	if (int const version = versionOf(versionTag))
	{
		reader->enterForm(versionTag);
		while (!reader->isAtEndOfForm())
			rows.emplace_back().read(*reader, version);
		reader->exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
	setRows(std::move(rows));

	if (ms_dungeonEventContext)
		FileResource::getChangedEvent().fire(*ms_dungeonEventContext);
}

std::vector<DungeonTable::Dungeon> const & DungeonTable::getRows()
{
	return ms_dungeonRows;
}

DungeonTable::Dungeon const & DungeonTable::getDungeon(uint32 const dungeonId)
{
	static Dungeon const s_default = [] {
		// Built once, on the first call; the configured default player limit is replaced by the
		// built-in one.
		Dungeon row;
		row.m_playerLimit = cms_builtInPlayerLimit;
		return row;
	}();
	auto const found = ms_rowByCrc.find(dungeonId);
	// The index holds positions into ms_dungeonRows, which stay valid because setRows rebuilds
	// both together.
	return found != ms_rowByCrc.end() ? ms_dungeonRows[found->second] : s_default;
}

DungeonTable::Dungeon const & DungeonTable::getDungeonByName(CrcString const & name)
{
	return getDungeon(name.getCrc());
}

bool DungeonTable::isWithinPvpLevelRange(int32 const level, EventContextOwner * const player)
{
	// Levels come from the server: the bounds are taken in 64 bits.
	int64 const playerLevel = player ? GetLevelQuery::query(*player, 0) : 0;
	int64 const range = SharedGameConfig::getJoinLevelRange();
	// Both bounds are inclusive. Example: level 10 with a range of 3 accepts 7 through 13; without
	// a player, -3 through 3.
	return playerLevel - range <= level && level <= playerLevel + range;
}

LocalEventContext * DungeonTable::getLocalEventContext()
{
	return ms_dungeonEventContext.get();
}
