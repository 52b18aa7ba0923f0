#ifndef INCLUDED_MissionProgressHelper_H
#define INCLUDED_MissionProgressHelper_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/game/SocialManager.h"
#include "shared/mission/MissionTemplate.h"
#include "shared/time/TimeSpan.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class DynamicData;
class Icon;
class ItemTemplate;
class MissionProgress;
class Object;
class ObjectTemplate;

// What the mission pages show of one of the player's mission records: flags, costs, timers,
// rewards, texts and the items each iteration choice's loot table can drop, and the requests
// the player can make about it. The record is shared with the player's mission log, so its
// later changes show at once; icons, reward items, effects and the friends view are fixed at
// construction, the loot lists follow the player's level. Without a record, a session or a
// player every answer is its default.
class MissionProgressHelper
{
public:
	class IterationChoice;

	// One item a choice's loot table can drop.
	class LootItemEntry
	{
	public:
		LootItemEntry();
		LootItemEntry(std::shared_ptr<ItemTemplate const> const & item, std::string const & chanceText);

		std::shared_ptr<ItemTemplate const> const & getItem() const;
		std::string const & getName() const;
		std::string const & getDescription() const;
		std::string const & getExpandedDescription() const;
		std::shared_ptr<Icon const> const & getIcon() const;
		std::string const & getChanceText() const;
		// The item's requirements for the player, coloured as met or unmet; empty without an
		// item or a player.
		std::string const & getRequirementsText(Object * player);

	private:
		std::shared_ptr<ItemTemplate const> m_item;
		std::shared_ptr<Icon const> m_icon;
		std::string m_requirementsText;
		std::string m_chanceText;
	};

	class IterationChoice
	{
	public:
		// A null helper makes the empty choice.
		IterationChoice(MissionProgressHelper const * helper, int32 index);

		int32 getIndex() const;
		std::string const & getName() const;
		TimeSpan getDuration() const;
		// Never scaled; the mission reward is added when this iteration completes the mission.
		int32 getCashReward() const;
		int32 getExperienceReward() const;
		bool hasItemReward() const;
		std::shared_ptr<Icon const> const & getItemRewardIcon() const;
		std::string const & getItemRewardName() const;
		// "any" counts every item.
		int32 getLootItemCount(CrcString const & rarity);
		LootItemEntry & getLootItem(CrcString const & rarity, int32 index);
		std::string const & getRarityChanceText(CrcString const & rarity);
		// Sends the start request; true only when a mission with a dungeon was started.
		bool activate() const;

		// The player level the loot lists were built for; -1 before the first build.
		int32 getLootLevel() const;

	private:
		friend class MissionProgressHelper;

		// The template's choice of this index; null for the empty choice.
		MissionTemplate::IterationChoice const * getRecord() const;
		void buildLootLists();
		void refreshLootLists();
		int32 getRewardWithMission(int32 choiceAmount, int32 missionAmount) const;

		MissionProgressHelper const * const m_helper;
		int32 const m_index;
		std::shared_ptr<Icon const> m_itemRewardIcon;
		std::string m_itemRewardName;
		std::map<CrcString, std::vector<LootItemEntry>> m_lootByRarity;
		std::map<CrcString, std::string> m_rarityChanceTexts;
		int32 m_lootLevel;
	};

	// The player's level and action points, read once a frame for the player asked: every row of
	// a list tests them. The helpers of one list share one.
	struct PlayerFrameValues
	{
		Object const * player = nullptr;
		uint32 frame = 0;
		int32 level = 1;
		int32 actionPoints = 0;
	};

	// The key under which every item of a choice is listed.
	static CrcString const & getAnyRarity();
	// "HasDungeonAccessQuery" on the session's dungeon-access cache; false without it.
	static bool hasDungeonAccess(DynamicData & session, CrcString const & dungeon);

	// Without frame values the helper reads its own.
	MissionProgressHelper(std::shared_ptr<MissionProgress> const & progress, std::shared_ptr<DynamicData> const & session, std::shared_ptr<PlayerFrameValues> const & frameValues = nullptr);
	~MissionProgressHelper();
	MissionProgressHelper(MissionProgressHelper const &) = delete;
	MissionProgressHelper & operator=(MissionProgressHelper const &) = delete;

	std::shared_ptr<MissionProgress> const & getProgress() const;
	CrcString const & getTag() const;
	CrcString const & getTemplateName() const;
	std::string const & getName() const;
	std::string const & getDescription() const;
	std::string const & getIterationSuccessDescription() const;
	std::string const & getMissionSuccessDescription() const;
	std::string const & getTypeName() const;
	std::string const & getTypeVerb() const;
	std::shared_ptr<Icon const> const & getIcon() const;
	std::shared_ptr<Icon const> const & getTypeBackground() const;
	std::shared_ptr<Icon const> const & getMissionItemRewardIcon() const;
	std::string const & getMissionItemRewardName() const;
	bool hasMissionItemReward() const;

	int32 getActionPointCost() const;
	bool isActionPointCostAffordable() const;
	bool isAvailable() const;
	bool areRequirementsCompleted() const;
	int32 getLevelRequirement() const;
	bool isLevelRequirementMet() const;

	bool isIdle() const;
	bool isWaiting() const;
	bool isReadyForCompletion() const;
	bool isFailed() const;
	bool isCompleted() const;
	bool isAtRequiredIterations() const;
	bool willIterationCompleteMission() const;
	int32 getIterationsCompleted() const;
	int32 getIterationsRequired() const;
	float getProgressRatio() const;
	std::string const & getProgressPercentageText();

	bool hasDungeon() const;
	CrcString const & getDungeonName() const;
	bool hasMultiplayerDungeon() const;
	int32 getNumberFriendsInDungeon() const;

	int32 getIterationChoiceIndex() const;
	int32 getIterationChoiceCount() const;
	// -1 means the record's choice index; an index outside the choices gives the shared empty
	// choice.
	IterationChoice & getIterationChoice(int32 index) const;
	IterationChoice & getCurrentIterationChoice() const;

	std::shared_ptr<ObjectTemplate const> const & getActivationEffect() const;
	TimeSpan getTimeRemaining() const;
	float getTimerProgressRatio() const;
	int32 getTimerBuyOffPlatinumPrice() const;
	bool canBuyOffTimer() const;
	int32 getIterationBuyOffPlatinumPrice() const;
	bool canBuyIteration() const;
	// The current choice's reward, scaled by the failure multipliers when asked, with the
	// mission reward added unscaled once every iteration is done.
	int32 getCashReward(bool scaled) const;
	int32 getExperienceReward(bool scaled) const;
	std::shared_ptr<ItemTemplate const> getAwardedLootItem();
	// True for a mission without a dungeon; otherwise the session's verdict on its dungeon.
	bool isDungeonAccessible(DynamicData * session) const;
	// Why the session's player may not enter the mission's dungeon: the notice's text, or its
	// label; empty for a mission without a dungeon or without the session's cache.
	std::string const & getDungeonAccessText(DynamicData const * session, bool label) const;

	void buyOffTimer() const;
	void completeIteration() const;
	void buyIteration() const;

	// The session's player; null without a session or a player.
	std::shared_ptr<Object> getPlayer() const;
	// The same without taking a count, for asking the player's values.
	Object * findPlayer() const;
	std::shared_ptr<DynamicData> getSession() const;

private:
	MissionTemplate const * getTemplate() const;
	// The template's choice the record is on: the first one for an index of 0 or less or past
	// the last.
	int32 getCurrentChoiceRecordIndex() const;
	void sendRequest(int kind) const;
	int32 getReward(bool scaled, bool cash) const;
	PlayerFrameValues const & readPlayerValues(Object & player) const;

	std::shared_ptr<MissionProgress> const m_progress;
	std::weak_ptr<DynamicData> const m_session;
	// What m_session points at, read only while it has not expired.
	DynamicData const * const m_sessionPointer;
	// The friends view keeps a reference to the name and one to the manager.
	CrcString m_templateName;
	std::shared_ptr<SocialManager> m_socialManager;
	std::shared_ptr<Icon const> m_icon;
	std::shared_ptr<Icon const> m_typeBackground;
	std::string m_percentageText;
	int32 m_percentageCompleted;
	int32 m_percentageRequired;
	std::shared_ptr<Icon const> m_missionItemRewardIcon;
	std::string m_missionItemRewardName;
	std::shared_ptr<ObjectTemplate const> m_iterationActivationEffect;
	std::shared_ptr<ObjectTemplate const> m_finalActivationEffect;
	std::unique_ptr<SocialManager::FriendsInMissionView> m_friendsView;
	std::vector<std::shared_ptr<IterationChoice>> m_choices;
	std::shared_ptr<ItemTemplate const> m_awardedItem;
	uint32 m_awardedItemCrc;
	std::shared_ptr<PlayerFrameValues> const m_frameValues;
};

#endif
