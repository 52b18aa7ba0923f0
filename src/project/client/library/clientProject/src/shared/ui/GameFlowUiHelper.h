#ifndef INCLUDED_GameFlowUiHelper_H
#define INCLUDED_GameFlowUiHelper_H

#include "shared/ui/UiHelper.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/utility/IconListCache.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"

#include "shared/core/Rtti.h"

#include <memory>
#include <string>
#include <vector>

class DynamicData;
class GameSettings;
class Icon;

// The game's flow between places and screens (domain "gameFlow"): the checkpoint list from
// which the player jumps to an unlocked dungeon checkpoint, grouped by campaign with the
// character's last checkpoint on top, and the commands that enter a town or a checkpoint,
// leave the game, play a cutscene and open a platinum vendor or a status page. The item tree
// is built once; which rows show, with their texts, is worked out again when the character's
// flags or options or the tables change, and whether a row is the current dungeon at each
// request.
class GameFlowUiHelper : public UiHelper
{
public:
	// One entry of the checkpoint tree.
	class CheckpointItem : public qel::Rtti
	{
		QEL_RTTI_DECLARE(qel::Rtti)

	public:
		~CheckpointItem() override;
		virtual std::string const & getText() const = 0;
	};

	// A row of the flattened list: its item and, for a dungeon row, the dungeon table row.
	struct Row
	{
		CheckpointItem * item = nullptr;
		bool group = false;
		// -1 for anything but a dungeon row (the last-dungeon row included).
		int32 dungeonIndex = -1;
		// The item's text, which follows from what the rows are worked out from.
		std::string const * text = nullptr;
		// The checkpoint's icon, fetched at the first request of its image; none for a row
		// without an image's name.
		bool iconFetched = false;
		bool imageNamed = false;
		std::shared_ptr<Icon const> icon;
	};

	GameFlowUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~GameFlowUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::vector<std::shared_ptr<CheckpointItem>> const & getCheckpointList() const;

	// The visible rows in order; null for a number outside them.
	std::vector<Row> const & getRows();
	Row const * findRow(int64 number);

	// Whether an item shows in the list for the session's character.
	static bool isVisible(CheckpointItem const & item, DynamicData const & session);

private:
	GameFlowUiHelper(GameFlowUiHelper const &) = delete;
	GameFlowUiHelper & operator=(GameFlowUiHelper const &) = delete;

	void enterCheckpoint(int32 number);
	// The row to keep its icon on; null for a number outside the rows.
	Row * findRowToKeep(int64 number);
	// Whether the tables' rows are where the rows were worked out from.
	bool isSameTables() const;
	// Whether the rows stand as they are: the same frame, player and tables.
	bool areRowsCurrent(void const * player) const;
	// Starts the rows afresh when the frame or the player changed.
	void checkRows();
	// Flattens the tree on until there are that many rows or no more.
	void extendRows(size_t wanted);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::vector<std::shared_ptr<CheckpointItem>> m_checkpointList;
	IconListCache m_images;
	UiHelperLabels::RowFamilies & m_families;

	// The rows, worked out once a frame (a page asks several labels of every row) and again
	// after a toggle or a change of player, and only as far as the rows asked: a page shows
	// the first few of a long list.
	std::vector<Row> m_rows;
	uint32 m_rowsFrame;
	void const * m_rowsPlayer;
	bool m_rowsValid;
	// What the rows were worked out from: the character's flags and last checkpoint, and the
	// dungeon and campaign tables (a load replaces a table's rows, so that they are elsewhere).
	// A frame that finds them unchanged keeps the rows, their texts and their images.
	std::vector<uint32> m_rowsFlags;
	uint32 m_rowsLastCheckpoint;
	void const * m_rowsDungeons;
	void const * m_rowsDungeonsEnd;
	void const * m_rowsCategories;
	void const * m_rowsCategoriesEnd;
	// The tables' lists, which stay where they are (a load moves their rows): every request
	// checks them, so that a load within a frame leaves no row holding a text that is gone.
	std::vector<DungeonTable::Dungeon> const & m_dungeons;
	std::vector<DungeonCategoryTable::Category> const & m_categories;
	// Where the flattening goes on: the top-level item, and the next child of an expanded
	// group whose row is listed.
	size_t m_nextItem;
	size_t m_nextChild;
	bool m_inGroup;
};

// The item classes of the checkpoint tree.
namespace GameFlowUiHelperNamespace
{
	// Items with children, shown under them while expanded.
	class CheckpointGroup : public GameFlowUiHelper::CheckpointItem
	{
		QEL_RTTI_DECLARE(GameFlowUiHelper::CheckpointItem)

	public:
		CheckpointGroup();
		~CheckpointGroup() override;

		bool isExpanded() const;
		void setExpanded(bool expanded);
		std::vector<std::shared_ptr<GameFlowUiHelper::CheckpointItem>> const & getChildren() const;
		void addChild(std::shared_ptr<GameFlowUiHelper::CheckpointItem> const & child);

	private:
		bool m_expanded;
		std::vector<std::shared_ptr<GameFlowUiHelper::CheckpointItem>> m_children;
	};

	// A campaign: its place in the dungeon-category table; its text is the category's "Name".
	class CheckpointCategory : public CheckpointGroup
	{
		QEL_RTTI_DECLARE(CheckpointGroup)

	public:
		explicit CheckpointCategory(int32 categoryIndex);
		~CheckpointCategory() override;

		int32 getCategoryIndex() const;
		// Empty for an index outside the table.
		std::string const & getText() const override;

	private:
		int32 const m_categoryIndex;
	};

	// A group under a label of its own.
	class CheckpointLabeledGroup : public CheckpointGroup
	{
		QEL_RTTI_DECLARE(CheckpointGroup)

	public:
		explicit CheckpointLabeledGroup(std::string const & label);
		~CheckpointLabeledGroup() override;

		std::string const & getText() const override;

	private:
		std::string const m_label;
	};

	// A dungeon's checkpoint: its row of the dungeon table.
	class CheckpointDungeon : public GameFlowUiHelper::CheckpointItem
	{
		QEL_RTTI_DECLARE(GameFlowUiHelper::CheckpointItem)

	public:
		explicit CheckpointDungeon(int32 dungeonIndex);
		~CheckpointDungeon() override;

		int32 getDungeonIndex() const;
		// The row's display text; empty for an index outside the table.
		std::string const & getText() const override;

	private:
		int32 const m_dungeonIndex;
	};

	// The checkpoint the character last reached. It reads the session's player at each
	// request, so that it follows the character the session holds now.
	class CheckpointLastDungeon : public GameFlowUiHelper::CheckpointItem
	{
		QEL_RTTI_DECLARE(GameFlowUiHelper::CheckpointItem)

	public:
		explicit CheckpointLastDungeon(std::shared_ptr<DynamicData> const & session);
		~CheckpointLastDungeon() override;

		std::shared_ptr<DynamicData> const & getSession() const;
		// The player's "last_checkpoint" option; 0 without a player or a player property.
		uint32 getLastCheckpoint() const;
		// The first dungeon-table row whose checkpoint key has that CRC; -1 for none.
		int32 getDungeonIndex() const;
		// The display text of that dungeon; empty for none.
		std::string const & getText() const override;

	private:
		std::shared_ptr<DynamicData> const m_session;
	};
}

#endif
