/*
 * Builds a checkpoint list once from the dungeon tables and answers the "gameFlow|" labels over
 * rows drawn from it. The list's first group holds one entry for the player's last checkpoint, and
 * one group follows per dungeon category that has checkpoint dungeons. Rows are produced lazily,
 * only as far as a label's row number needs. Rows skip entries whose checkpoint flag the player
 * lacks and groups with no visible child, and show only the header of a collapsed group. The row
 * cache and its resume cursor are rechecked once per frame against the player, the character
 * flags, the last checkpoint and the tables' storage, and are rebuilt only when one of these
 * changed or a group was toggled.
 */
#include "shared/ui/GameFlowUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/window/PlatinumVendorWindow.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/message/DungeonMessages.h"
#include "shared/player/CharacterFlagList.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"

#include "shared/core/Os.h"
#include "shared/event/EventContext.h"
#include "shared/icon/Icon.h"
#include "shared/object/Object.h"

#include <limits>
#include <string_view>

namespace GameFlowUiHelperNamespace
{
	// Returned by reference where a table row is missing, so it must outlive every caller; a
	// namespace-level object does.
	std::string const cs_noText;

	// Row label families, each a prefix followed by a row number; the order must match
	// cs_prefixes, which processUiEvent indexes by these values.
	enum GameFlowFamily
	{
		F_itemType,
		F_dungeonIsCurrent,
		F_groupIsExpanded,
		F_groupText,
		F_dungeonText,
		F_dungeonImage,
		F_playCutscene,
		F_showPlatinumVendor,
		F_showStatusPage,
		F_checkpointEnter,
		F_groupExpandToggle
	};

	// Labels matched whole, in the order of the exact labels handed to the table in
	// gameFlowRowFamilies.
	enum GameFlowExact
	{
		E_listCount,
		E_listIndex,
		E_enterTown,
		E_leaveGame,
		E_toggleSinglePlayerMode
	};

	std::string_view const cs_prefixes[] = {"gameFlow|checkpointItemType_", "gameFlow|checkpointDungeonIsCurrent_", "gameFlow|checkpointGroupIsExpanded_",
		"gameFlow|checkpointGroupText_", "gameFlow|checkpointDungeonText_", "gameFlow|checkpointDungeonImage_", "gameFlow|PlayCutscene_",
		"gameFlow|ShowPlatinumVendor_", "gameFlow|ShowStatusPage_", "gameFlow|CheckpointEnter_", "gameFlow|CheckpointGroupExpandToggle_"};

	// Built on the first call and shared by every game flow helper afterwards.
	UiHelperLabels::RowFamilies & gameFlowRowFamilies()
	{
		static UiHelperLabels::RowFamilies s_families("gameFlow|", std::vector<std::string_view>(std::begin(cs_prefixes), std::end(cs_prefixes)),
			{"gameFlow|checkpointListCount", "gameFlow|checkpointListIndex", "gameFlow|EnterTown", "gameFlow|LeaveGame", "gameFlow|ToggleSinglePlayerMode"});
		return s_families;
	}

	// Bounds-checked lookup: any negative index, such as the -1 of a missing last checkpoint, or
	// one past the table gives null.
	DungeonTable::Dungeon const * dungeonAt(int32 const index)
	{
		std::vector<DungeonTable::Dungeon> const & rows = DungeonTable::getRows();
		return index >= 0 && static_cast<size_t>(index) < rows.size() ? &rows[static_cast<size_t>(index)] : nullptr;
	}

	// The dungeon the session is in; null in a zone without a dungeon.
	DungeonTable::Dungeon const * currentDungeonOf(DynamicData const * const session)
	{
		return session && session->getDungeonTemplate() ? session->getDungeon() : nullptr;
	}

	// Compares dungeons by name with isLabel rather than by table index.
	bool isCurrentDungeon(DynamicData const * const session, int32 const dungeonIndex)
	{
		DungeonTable::Dungeon const * const current = currentDungeonOf(session);
		if (!current)
			return false;
		DungeonTable::Dungeon const * const dungeon = dungeonAt(dungeonIndex);
		return dungeon && UiHelperLabels::isLabel(dungeon->getName(), current->getName());
	}

	GameFlowUiHelper::CheckpointItem * itemOf(GameFlowUiHelper::Row const * const row)
	{
		return row ? row->item : nullptr;
	}
}

using namespace GameFlowUiHelperNamespace;

// ======================================================================
// The item classes.

QEL_RTTI_DEFINE(GameFlowUiHelper::CheckpointItem)
QEL_RTTI_DEFINE(CheckpointGroup)
QEL_RTTI_DEFINE(CheckpointCategory)
QEL_RTTI_DEFINE(CheckpointLabeledGroup)
QEL_RTTI_DEFINE(CheckpointDungeon)
QEL_RTTI_DEFINE(CheckpointLastDungeon)

GameFlowUiHelper::CheckpointItem::~CheckpointItem() = default;

// Groups start expanded, so a fresh list shows every visible child.
CheckpointGroup::CheckpointGroup() :
	GameFlowUiHelper::CheckpointItem(),
	m_expanded(true),
	m_children()
{
}

CheckpointGroup::~CheckpointGroup() = default;

bool CheckpointGroup::isExpanded() const
{
	return m_expanded;
}

void CheckpointGroup::setExpanded(bool const expanded)
{
	m_expanded = expanded;
}

std::vector<std::shared_ptr<GameFlowUiHelper::CheckpointItem>> const & CheckpointGroup::getChildren() const
{
	return m_children;
}

void CheckpointGroup::addChild(std::shared_ptr<GameFlowUiHelper::CheckpointItem> const & child)
{
	m_children.push_back(child);
}

CheckpointCategory::CheckpointCategory(int32 const categoryIndex) :
	CheckpointGroup(),
	m_categoryIndex(categoryIndex)
{
}

CheckpointCategory::~CheckpointCategory() = default;

int32 CheckpointCategory::getCategoryIndex() const
{
	return m_categoryIndex;
}

std::string const & CheckpointCategory::getText() const
{
	std::vector<DungeonCategoryTable::Category> const & categories = DungeonCategoryTable::getCategories();
	// An index outside the category table gives the empty text instead of a read past its end.
	return UiHelperLabels::isInList(m_categoryIndex, categories.size()) ? categories[static_cast<size_t>(m_categoryIndex)].displayName.getStdString() : cs_noText;
}

CheckpointLabeledGroup::CheckpointLabeledGroup(std::string const & label) :
	CheckpointGroup(),
	m_label(label)
{
}

CheckpointLabeledGroup::~CheckpointLabeledGroup() = default;

std::string const & CheckpointLabeledGroup::getText() const
{
	return m_label;
}

CheckpointDungeon::CheckpointDungeon(int32 const dungeonIndex) :
	GameFlowUiHelper::CheckpointItem(),
	m_dungeonIndex(dungeonIndex)
{
}

CheckpointDungeon::~CheckpointDungeon() = default;

int32 CheckpointDungeon::getDungeonIndex() const
{
	return m_dungeonIndex;
}

std::string const & CheckpointDungeon::getText() const
{
	DungeonTable::Dungeon const * const dungeon = dungeonAt(m_dungeonIndex);
	return dungeon ? dungeon->getDisplayName() : cs_noText;
}

CheckpointLastDungeon::CheckpointLastDungeon(std::shared_ptr<DynamicData> const & session) :
	GameFlowUiHelper::CheckpointItem(),
	m_session(session)
{
}

CheckpointLastDungeon::~CheckpointLastDungeon() = default;

std::shared_ptr<DynamicData> const & CheckpointLastDungeon::getSession() const
{
	return m_session;
}

// The option holds the CRC of a dungeon's checkpoint character flag, as getDungeonIndex compares
// it; a missing session, player or property gives 0.
uint32 CheckpointLastDungeon::getLastCheckpoint() const
{
	Object * const player = m_session ? m_session->getPlayer().get() : nullptr;
	PlayerProperty const * const property = player ? PlayerProperty::find(*player) : nullptr;
	return property ? static_cast<uint32>(property->getCharacterOption(SharedGameConfig::getLastCheckpointName().getCrc())) : 0;
}

// First table row whose checkpoint flag CRC matches; -1 when the player has no last checkpoint (0)
// or no row matches it.
int32 CheckpointLastDungeon::getDungeonIndex() const
{
	uint32 const checkpoint = getLastCheckpoint();
	if (checkpoint == 0)
		return -1;
	std::vector<DungeonTable::Dungeon> const & rows = DungeonTable::getRows();
	for (size_t index = 0; index < rows.size(); ++index)
		if (rows[index].getCheckpointCharacterFlag().getCrc() == checkpoint)
			return static_cast<int32>(index);
	return -1;
}

std::string const & CheckpointLastDungeon::getText() const
{
	DungeonTable::Dungeon const * const dungeon = dungeonAt(getDungeonIndex());
	return dungeon ? dungeon->getDisplayName() : cs_noText;
}

// ======================================================================

GameFlowUiHelper::GameFlowUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session),
	m_checkpointList(),
	m_images(),
	m_families(gameFlowRowFamilies()),
	m_rows(),
	m_rowsFrame(0),
	m_rowsPlayer(nullptr),
	m_rowsValid(false),
	m_rowsFlags(),
	m_rowsLastCheckpoint(0),
	m_rowsDungeons(nullptr),
	m_rowsDungeonsEnd(nullptr),
	m_rowsCategories(nullptr),
	m_rowsCategoriesEnd(nullptr),
	m_dungeons(DungeonTable::getRows()),
	m_categories(DungeonCategoryTable::getCategories()),
	m_nextItem(0),
	m_nextChild(0),
	m_inGroup(false)
{
	// The last-checkpoint group always comes first, with its single child reading the session
	// live.
	std::shared_ptr<CheckpointLabeledGroup> const last = std::make_shared<CheckpointLabeledGroup>(ClientGameConfig::getLastCheckpointName().getStdString());
	last->addChild(std::make_shared<CheckpointLastDungeon>(m_session));
	m_checkpointList.push_back(last);

	std::vector<DungeonCategoryTable::Category> const & categories = DungeonCategoryTable::getCategories();
	std::vector<DungeonTable::Dungeon> const & dungeons = DungeonTable::getRows();
	// Categories and their dungeons keep table order; dungeons without a checkpoint flag are left
	// out, a dungeon whose category name matches no category is never listed, and categories left
	// empty are dropped.
	for (size_t category = 0; category < categories.size(); ++category)
	{
		std::shared_ptr<CheckpointCategory> const group = std::make_shared<CheckpointCategory>(static_cast<int32>(category));
		for (size_t dungeon = 0; dungeon < dungeons.size(); ++dungeon)
			if (dungeons[dungeon].getCategoryName() == categories[category].name && !dungeons[dungeon].getCheckpointCharacterFlag().isEmpty())
				group->addChild(std::make_shared<CheckpointDungeon>(static_cast<int32>(dungeon)));
		if (!group->getChildren().empty())
			m_checkpointList.push_back(group);
	}
}

GameFlowUiHelper::~GameFlowUiHelper() = default;

std::shared_ptr<GameSettings> const & GameFlowUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & GameFlowUiHelper::getSession() const
{
	return m_session;
}

std::vector<std::shared_ptr<GameFlowUiHelper::CheckpointItem>> const & GameFlowUiHelper::getCheckpointList() const
{
	return m_checkpointList;
}

// ----------------------------------------------------------------------

bool GameFlowUiHelper::isVisible(CheckpointItem const & item, DynamicData const & session)
{
	// A dungeon shows only when its flag CRC is nonzero and the session has that flag; a group
	// shows when any child shows (recursively); any other item kind always shows.
	if (CheckpointDungeon const * const dungeon = qel::rtti_cast<CheckpointDungeon const>(&item))
	{
		DungeonTable::Dungeon const * const row = dungeonAt(dungeon->getDungeonIndex());
		uint32 const flag = row ? row->getCheckpointCharacterFlag().getCrc() : 0;
		return flag != 0 && session.hasCharacterFlag(flag);
	}
	if (CheckpointLastDungeon const * const last = qel::rtti_cast<CheckpointLastDungeon const>(&item))
	{
		uint32 const flag = last->getLastCheckpoint();
		return flag != 0 && session.hasCharacterFlag(flag);
	}
	if (CheckpointGroup const * const group = qel::rtti_cast<CheckpointGroup const>(&item))
	{
		for (std::shared_ptr<CheckpointItem> const & child : group->getChildren())
			if (isVisible(*child, session))
				return true;
		return false;
	}
	return true;
}

bool GameFlowUiHelper::isSameTables() const
{
	// The ends, not the sizes: a clear keeps a list's rows where they were.
	return m_rowsDungeons == m_dungeons.data() && m_rowsDungeonsEnd == std::to_address(m_dungeons.end()) && m_rowsCategories == m_categories.data()
		&& m_rowsCategoriesEnd == std::to_address(m_categories.end());
}

// Valid rows count only within the frame that checked them, so each frame rechecks the flags at
// least once.
bool GameFlowUiHelper::areRowsCurrent(void const * const player) const
{
	return m_rowsValid && m_rowsFrame == Os::getFrameNumber() && m_rowsPlayer == player && isSameTables();
}

// Resets the row cache and its resume cursor when what visibility depends on changed; otherwise
// keeps the rows already built and only stamps the frame.
void GameFlowUiHelper::checkRows()
{
	void const * const player = m_session ? m_session->getPlayer().get() : nullptr;
	if (areRowsCurrent(player))
		return;
	// Visibility follows from the flags and the last checkpoint alone: rows worked out from
	// the same ones and the same tables stand. The rows hold texts of the tables' rows.
	Object * const object = m_session ? m_session->getPlayer().get() : nullptr;
	std::vector<uint32> const & flags = object ? GetCharacterFlagsQuery::query(*object, CharacterFlagList::cms_empty).getIds() : CharacterFlagList::cms_empty.getIds();
	PlayerProperty const * const property = object ? PlayerProperty::find(*object) : nullptr;
	uint32 const lastCheckpoint = property ? static_cast<uint32>(property->getCharacterOption(SharedGameConfig::getLastCheckpointName().getCrc())) : 0;
	// A cleared m_rowsValid, as after a group toggle, makes this false and forces a rebuild even
	// when nothing else changed.
	bool const same = m_rowsValid && m_rowsPlayer == player && m_rowsLastCheckpoint == lastCheckpoint && isSameTables() && m_rowsFlags == flags;
	// Stamped even when unchanged, so later label reads in the same frame skip the flag query
	// through areRowsCurrent.
	m_rowsFrame = Os::getFrameNumber();
	if (same)
		return;
	m_rows.clear();
	m_rowsValid = true;
	m_rowsPlayer = player;
	m_rowsFlags = flags;
	m_rowsLastCheckpoint = lastCheckpoint;
	m_rowsDungeons = m_dungeons.data();
	m_rowsDungeonsEnd = std::to_address(m_dungeons.end());
	m_rowsCategories = m_categories.data();
	m_rowsCategoriesEnd = std::to_address(m_categories.end());
	m_nextItem = 0;
	m_nextChild = 0;
	m_inGroup = false;
}

// Appends visible rows until wanted are built or the list ends, resuming at m_nextItem,
// m_nextChild and m_inGroup, so a page asking for row 3 builds only rows 0 to 3. Without a session
// no rows are built.
void GameFlowUiHelper::extendRows(size_t const wanted)
{
	checkRows();
	if (!m_session || m_rows.size() >= wanted)
		return;
	// The dungeon index is set only for a table dungeon entry; text points at the item's own text,
	// which lives in the item or the tables.
	auto const rowOf = [](CheckpointItem & item) {
		Row row;
		row.item = &item;
		row.group = qel::rtti_cast<CheckpointGroup>(&item) != nullptr;
		if (CheckpointDungeon const * const dungeon = qel::rtti_cast<CheckpointDungeon>(&item))
			row.dungeonIndex = dungeon->getDungeonIndex();
		row.text = &item.getText();
		return row;
	};
	// Example: a last group whose child shows, then an expanded category with children d1 hidden,
	// d2 and d3 shown, gives five rows: last group, its child, category, d2, d3.
	while (m_rows.size() < wanted && m_nextItem < m_checkpointList.size())
	{
		CheckpointItem & item = *m_checkpointList[m_nextItem];
		CheckpointGroup const * const group = qel::rtti_cast<CheckpointGroup>(&item);
		// The cursor enters a group only on a group item, so group is non-null here.
		if (m_inGroup)
		{
			// The listed group's children after the first visible one.
			if (m_nextChild >= group->getChildren().size())
			{
				m_inGroup = false;
				++m_nextItem;
				continue;
			}
			CheckpointItem & child = *group->getChildren()[m_nextChild++];
			if (isVisible(child, *m_session))
				m_rows.push_back(rowOf(child));
			continue;
		}
		if (!group)
		{
			if (isVisible(item, *m_session))
				m_rows.push_back(rowOf(item));
			++m_nextItem;
			continue;
		}
		// A group is a row when a child is visible; that child is its first row below it.
		size_t first = 0;
		while (first < group->getChildren().size() && !isVisible(*group->getChildren()[first], *m_session))
			++first;
		if (first == group->getChildren().size())
		{
			++m_nextItem;
			continue;
		}
		m_rows.push_back(rowOf(item));
		// A collapsed group gives its header row only and the cursor moves past it.
		if (!group->isExpanded())
		{
			++m_nextItem;
			continue;
		}
		m_rows.push_back(rowOf(*group->getChildren()[first]));
		m_nextChild = first + 1;
		m_inGroup = true;
	}
}

std::vector<GameFlowUiHelper::Row> const & GameFlowUiHelper::getRows()
{
	// Builds every remaining row; list count and list index need the whole list.
	extendRows(std::numeric_limits<size_t>::max());
	return m_rows;
}

// Negative numbers give null; otherwise the cache is extended, after a frame check, up to the
// requested row.
GameFlowUiHelper::Row * GameFlowUiHelper::findRowToKeep(int64 const number)
{
	if (number < 0)
		return nullptr;
	size_t const index = static_cast<size_t>(number);
	// A row of this frame's rows answers at once; a page asks several labels of each.
	if (index >= m_rows.size() || !areRowsCurrent(m_session ? m_session->getPlayer().get() : nullptr))
		extendRows(index + 1);
	return index < m_rows.size() ? &m_rows[index] : nullptr;
}

GameFlowUiHelper::Row const * GameFlowUiHelper::findRow(int64 const number)
{
	return findRowToKeep(number);
}

// ----------------------------------------------------------------------

bool GameFlowUiHelper::getBoolean(CrcString const & label, bool & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	if (row.family == F_dungeonIsCurrent)
	{
		Row const * const found = findRow(row.row);
		out = found && found->dungeonIndex >= 0 && isCurrentDungeon(m_session.get(), found->dungeonIndex);
		return true;
	}
	if (row.family == F_groupIsExpanded)
	{
		Row const * const found = findRow(row.row);
		// The cast holds because rowOf sets group only for CheckpointGroup items.
		out = found && found->group && static_cast<CheckpointGroup const *>(found->item)->isExpanded();
		return true;
	}
	return false;
}

bool GameFlowUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	if (row.family != F_dungeonImage)
		return false;
	// Fetches through the mutable row so the icon is looked up once per row and kept until the
	// rows are rebuilt.
	Row * const kept = findRowToKeep(row.row);
	if (!kept)
		return true;
	Row & found = *kept;
	if (!found.iconFetched)
	{
		DungeonTable::Dungeon const * const dungeon = dungeonAt(found.dungeonIndex);
		// Rows that are not table dungeons, or dungeons without a checkpoint image, are marked
		// unnamed and leave out untouched.
		found.imageNamed = dungeon && !dungeon->getCheckpointImage().isEmpty();
		if (found.imageNamed)
			found.icon = m_images.fetch(dungeon->getCheckpointImage());
		found.iconFetched = true;
	}
	// The icon's image, not a copy kept: a reload of the icon replaces it.
	if (found.imageNamed)
		out = found.icon ? found.icon->getImage() : nullptr;
	return true;
}

bool GameFlowUiHelper::getInteger(CrcString const & label, int32 & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	if (row.family == F_itemType)
	{
		Row const * const found = findRow(row.row);
		// -1 past the last row, 0 for a group header, 1 for any other entry.
		out = !found ? -1 : found->group ? 0 : 1;
		return true;
	}
	if (row.exact == E_listCount)
	{
		out = static_cast<int32>(getRows().size());
		return true;
	}
	if (row.exact == E_listIndex)
	{
		out = -1;
		std::vector<Row> const & rows = getRows();
		for (size_t index = 0; index < rows.size(); ++index)
			if (rows[index].dungeonIndex >= 0 && isCurrentDungeon(m_session.get(), rows[index].dungeonIndex))
			{
				out = static_cast<int32>(index);
				break;
			}
		return true;
	}
	return false;
}

bool GameFlowUiHelper::getString(CrcString const & label, std::string const * & out)
{
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	if (row.family != F_groupText && row.family != F_dungeonText)
		return false;
	// A row number past the list still claims the label but leaves out unchanged.
	if (Row const * const found = findRow(row.row))
		out = found->text;
	return true;
}

bool GameFlowUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	UiHelperLabels::RowFamilies::Row const row = m_families.find(label);
	// Labels outside "gameFlow|" are left to other helpers; in-domain labels that match no family
	// fall through to the exact switch.
	if (!row.inDomain)
		return false;
	Object * const player = m_session ? m_session->getPlayer().get() : nullptr;
	switch (row.family)
	{
	case F_playCutscene:
		// The cutscene name is the label's tail after its prefix, e.g.
		// "gameFlow|PlayCutscene_intro" fires "intro"; nothing fires without a session context.
		if (m_session && m_session->getSessionContext())
			CutsceneEvent::fire(*m_session->getSessionContext(), CrcString(std::string(UiHelperLabels::getTail(label, cs_prefixes[F_playCutscene]))));
		return true;
	case F_showPlatinumVendor:
		// The vendor entry is looked up by the label's tail.
		new PlatinumVendorWindow(m_staticData, m_session, PlatinumVendorTable::find(CrcString(std::string(UiHelperLabels::getTail(label, cs_prefixes[F_showPlatinumVendor])))));
		return true;
	case F_showStatusPage:
	{
		// The page, then the rest as its argument text, colons and all.
		std::string_view const tail = UiHelperLabels::getTail(label, cs_prefixes[F_showStatusPage]);
		// Example: a tail of "quest:a:b" opens page "quest" with argument "a:b"; a tail without a
		// colon opens the whole tail with an empty argument.
		size_t const colon = tail.find(':');
		if (player && !tail.empty())
			ShowStatusWindowEvent::fire(*player, std::string(tail.substr(0, colon)), colon == std::string_view::npos ? std::string() : std::string(tail.substr(colon + 1)), CrcString(), 0);
		return true;
	}
	case F_checkpointEnter:
		enterCheckpoint(row.row);
		return true;
	case F_groupExpandToggle:
		// Only group rows toggle; a toggle on any other row or past the list does nothing.
		if (CheckpointGroup * const group = qel::rtti_cast<CheckpointGroup>(itemOf(findRow(row.row))))
		{
			group->setExpanded(!group->isExpanded());
			// Forces the next row read to rebuild, so the group's children appear or vanish at
			// once.
			m_rowsValid = false;
		}
		return true;
	default: break;
	}
	// Reached for in-domain labels whose family matched no case above; an unknown one returns
	// false.
	switch (row.exact)
	{
	case E_enterTown:
		if (m_session && m_session->getZoneConnection())
		{
			DungeonTable::Dungeon const * const current = currentDungeonOf(m_session.get());
			// Outside a dungeon the message carries an empty category name.
			m_session->getZoneConnection()->send(EnterTowneMessage(current ? current->getCategoryName() : CrcString()));
		}
		return true;
	case E_leaveGame:
		if (player)
			ShowStatusWindowEvent::fire(*player, ClientGameConfig::getDefaultWindowName(), std::string(), CrcString(), 0);
		return true;
	case E_toggleSinglePlayerMode:
		if (m_session)
			m_session->setSinglePlayerMode(!m_session->isSinglePlayerMode());
		return true;
	default: return false;
	}
}

void GameFlowUiHelper::enterCheckpoint(int32 const number)
{
	// A group row or a missing row yields -1, so nothing is sent; the last-checkpoint entry
	// resolves through the player's last checkpoint.
	CheckpointItem * const item = itemOf(findRow(number));
	int32 index = -1;
	if (CheckpointDungeon const * const dungeon = qel::rtti_cast<CheckpointDungeon>(item))
		index = dungeon->getDungeonIndex();
	else if (CheckpointLastDungeon const * const last = qel::rtti_cast<CheckpointLastDungeon>(item))
		index = last->getDungeonIndex();
	DungeonTable::Dungeon const * const dungeon = dungeonAt(index);
	if (!dungeon || !m_session || !m_session->getZoneConnection())
		return;
	DungeonTable::Dungeon const * const current = currentDungeonOf(m_session.get());
	// Entering the dungeon the session is already in sends nothing.
	if (current && UiHelperLabels::isLabel(dungeon->getName(), current->getName()))
		return;
	// The server is sent the checkpoint's flag CRC rather than the table index.
	m_session->getZoneConnection()->send(EnterCheckpointMessage(dungeon->getCheckpointCharacterFlag().getCrc()));
}
