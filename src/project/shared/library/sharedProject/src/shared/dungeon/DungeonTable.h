#ifndef INCLUDED_DungeonTable_H
#define INCLUDED_DungeonTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <string>
#include <vector>

class DataFileReadInterface;
class EventContextOwner;
class LocalEventContext;

// Every playable place of "system/dungeon_table.xml": form "DUNG", version form "0016" to
// "0021", one group of chunks "DATA", "DESC" and "FICT" per row. Look-ups are linear scans in
// file order and never fail: an unknown name or id gives the default row (empty name, type 2,
// visible, player limit 5). A missing file or an unknown version is fatal; a file that fails
// part-way leaves the previous rows. References to rows stay valid until the next load.
class DungeonTable
{
public:
	class Dungeon
	{
	public:
		// The defaults; the player limit is the shared configuration's default.
		Dungeon();

		// The template's file name; its CRC is the dungeon id.
		CrcString const & getName() const { return m_name; }
		CrcString const & getCategoryName() const { return m_category; }
		std::string const & getDisplayName() const { return m_displayName; }
		CrcString const & getSpareNameA() const { return m_spareNameA; }
		CrcString const & getPurchaseRequiredCharacterFlag() const { return m_purchaseRequiredCharacterFlag; }
		CrcString const & getCheckpointCharacterFlag() const { return m_checkpointCharacterFlag; }
		CrcString const & getCheckpointSpawnLocation() const { return m_checkpointSpawnLocation; }
		CrcString const & getCheckpointImage() const { return m_checkpointImage; }
		CrcString const & getSpareNameB() const { return m_spareNameB; }
		CrcString const & getFollowupDungeon() const { return m_followupDungeon; }
		int32 getMinimumAiLevel() const { return m_minimumAiLevel; }
		int32 getMaximumAiLevel() const { return m_maximumAiLevel; }
		CrcString const & getStoryPage() const { return m_storyPage; }
		CrcString const & getCutscene() const { return m_cutscene; }
		CrcString const & getIntroClientEffect() const { return m_introClientEffect; }
		CrcString const & getHudPage() const { return m_hudPage; }
		CrcString const & getAmbientSound() const { return m_ambientSound; }
		CrcString const & getMusicSound() const { return m_musicSound; }
		bool isVisible() const { return m_visible; }
		// 0 towne, 1 and 4 player versus player, 2 and 3 player versus environment.
		int32 getType() const { return m_type; }
		int32 getPlayerLimit() const { return m_playerLimit; }
		int32 getArenaMaximumScore() const { return m_arenaMaximumScore; }
		CrcString const & getLobbyIcon() const { return m_lobbyIcon; }
		std::vector<CrcString> const & getLobbyDescription() const { return m_lobbyDescription; }
		CrcString const & getFictionIcon() const { return m_fictionIcon; }
		std::vector<CrcString> const & getFictionDescription() const { return m_fictionDescription; }
		CrcString const & getPurchaseVendorFileName() const { return m_purchaseVendorFileName; }
		CrcString const & getPurchaseItemFileName() const { return m_purchaseItemFileName; }
		bool isKillCompletionAllowed() const { return m_allowKillCompletion; }
		bool isFlagCompletionAllowed() const { return m_allowFlagCompletion; }
		float getContinuousKillsMinimum() const { return m_continuousKillsMinimum; }
		float getContinuousKillsMaximum() const { return m_continuousKillsMaximum; }
		float getContinuousKillsTimerLength() const { return m_continuousKillsTimerLength; }
		float getContinuousKillsTimerPenalty() const { return m_continuousKillsTimerPenalty; }
		CrcString const & getContinuousKillsAchievedEffect() const { return m_continuousKillsAchievedEffect; }
		float getContinuousKillsRadius() const { return m_continuousKillsRadius; }

		bool isTowne() const;
		bool isPvp() const;
		bool isPve() const;
		// The name holds "guildhall" (case-sensitive) anywhere.
		bool isGuildHall() const;
		bool isNewbieDungeon() const;
		// The purchase flag, vendor and item are all set.
		bool isPurchaseRequired() const;
		// 0 for townes and player-versus-player dungeons, else the category's minimum entry level.
		int32 getMinimumEntryLevel() const;
		// Not 0: entering needs free room in the inventory. The table has no column of its own
		// for it: a dungeon with opponents (a maximum AI level) can drop loot, while townes and
		// arenas (0) need no room.
		int32 getInventoryCheck() const { return m_maximumAiLevel; }

	private:
		friend class DungeonTable;
		void read(DataFileReadInterface & reader, int version);

		CrcString m_name;
		CrcString m_category;
		std::string m_displayName;
		CrcString m_spareNameA;
		CrcString m_purchaseRequiredCharacterFlag;
		CrcString m_checkpointCharacterFlag;
		CrcString m_checkpointSpawnLocation;
		CrcString m_checkpointImage;
		CrcString m_spareNameB;
		CrcString m_followupDungeon;
		int32 m_minimumAiLevel = 0;
		int32 m_maximumAiLevel = 0;
		CrcString m_storyPage;
		CrcString m_cutscene;
		CrcString m_introClientEffect;
		CrcString m_hudPage;
		CrcString m_ambientSound;
		CrcString m_musicSound;
		bool m_visible = true;
		int32 m_type = 2;
		int32 m_playerLimit;
		int32 m_arenaMaximumScore = 0;
		CrcString m_lobbyIcon;
		std::vector<CrcString> m_lobbyDescription;
		CrcString m_fictionIcon;
		std::vector<CrcString> m_fictionDescription;
		CrcString m_purchaseVendorFileName;
		CrcString m_purchaseItemFileName;
		bool m_allowKillCompletion = true;
		bool m_allowFlagCompletion = true;
		float m_continuousKillsMinimum = 0.0f;
		float m_continuousKillsMaximum = 0.0f;
		float m_continuousKillsTimerLength = 0.0f;
		float m_continuousKillsTimerPenalty = 0.0f;
		CrcString m_continuousKillsAchievedEffect;
		float m_continuousKillsRadius = 0.0f;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "DungeonTable", and the table's event context.
	static void install();

	// In file order.
	static std::vector<Dungeon> const & getRows();
	// The first row whose name has that CRC, else the default row.
	static Dungeon const & getDungeon(uint32 dungeonId);
	static Dungeon const & getDungeonByName(CrcString const & name);
	// Whether a player-versus-player game of that level is open to the player: within the
	// shared configuration's join level range of the player's level (0 without a player).
	static bool isWithinPvpLevelRange(int32 level, EventContextOwner * player);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
