#ifndef INCLUDED_QuestUiHelper_H
#define INCLUDED_QuestUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <functional>
#include <memory>
#include <string>

class DynamicData;
class GameSettings;
class Object;
class QuestTemplate;
struct ActiveQuest;

// The quest pages' labels (domain "quest"): the player's active quests, the current quest (the
// one picked on the page, else the quest manager's) with its texts, reminder and associated
// dungeon, the hint quest and the shown object's completed quests by campaign; and the
// commands that pick, abandon and remind of the current quest, enter its dungeon or buy
// access to it. Everything but the picked quest is read afresh at each request.
class QuestUiHelper : public UiHelper
{
public:
	// The host's dungeon entry: (static data, session, return window name, dungeon name).
	typedef std::function<void(std::shared_ptr<GameSettings> const &, std::shared_ptr<DynamicData> const &, std::string const &, CrcString const &)> DungeonEntry;

	// The object is the one whose completed quests are shown; the window name goes to the
	// dungeon entry.
	QuestUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object, std::string const & windowName, DungeonEntry const & dungeonEntry);
	~QuestUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<Object> const & getObject() const;
	std::string const & getWindowName() const;
	DungeonEntry const & getDungeonEntry() const;
	// 0 until the page picks a quest.
	uint32 getPickedQuest() const;

	// Null for none.
	ActiveQuest const * getActiveQuest(int64 index) const;
	ActiveQuest const * getCurrentQuest() const;
	QuestTemplate const * getHintQuest() const;
	// Empty for none.
	CrcString const & getAssociatedDungeon() const;

private:
	QuestUiHelper(QuestUiHelper const &) = delete;
	QuestUiHelper & operator=(QuestUiHelper const &) = delete;

	// The account flag that marks the dungeon's campaign bought; 0 when the campaign sells
	// no access.
	uint32 getAccessFlag(CrcString const & dungeon) const;
	bool isAccessNotOwned(CrcString const & dungeon) const;
	uint32 getShownObjectId() const;

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> const m_object;
	std::string const m_windowName;
	DungeonEntry const m_dungeonEntry;
	uint32 m_pickedQuest;
};

#endif
