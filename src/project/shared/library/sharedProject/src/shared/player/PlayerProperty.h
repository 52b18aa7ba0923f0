#ifndef INCLUDED_PlayerProperty_H
#define INCLUDED_PlayerProperty_H

#include "shared/core/Types.h"
#include "shared/player/CharacterFlagList.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/property/Property.h"
#include "shared/random/UniqueId.h"
#include "shared/time/Timestamp.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Ability;
class Mapping;
class AbilityEffectTemplate;
class PlayerPropertyTemplate;

// The property that makes an object a player character: identity, name, guild, level and
// progress, health and mana as fractions of their maxima, money and potions, the kill and
// death counters of the three kinds of play, slots, action points, achievements, titles,
// character flags and character options. The zone server's baselines set it when the object
// is made; afterwards only the events fired on the owner change it, and the rest of the
// client reads it through the queries it answers there and the accessors below. A query has
// one answerer, so an object holds one player property at most.
//
// The virtual hooks (shouldDie to onCharacterOptionChanged) do nothing here; they are called
// after the change they name (onHealthDamage, onManaDamage and onDying before it).
class PlayerProperty : public Property
{
public:
	typedef std::map<uint32, int32> OptionValues;
	typedef std::map<uint32, int32> AvatarPageCustomization;
	typedef std::set<uint32> Achievements;
	typedef std::vector<uint32> Titles;

	// Counters never go beyond it.
	static uint32 const cms_counterLimit = 1000000000u;

	// Reads "logAdvancement" of "SharedProject/PlayerProperty" and registers the section's
	// debug flags; the exit chain unregisters them.
	static void install();
	// The CRC-32C of "PlayerProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();
	// The object's player property; null when it has none.
	static PlayerProperty * find(Object & object);

	PlayerProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~PlayerProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	std::string getDebugInformation() const override;
	// Grants the unarmed ability.
	void addedToWorld() override;
	// Regeneration; always 0, to be altered again next frame.
	float alter(float elapsedSeconds) override;
	// The full form.
	void packBaselines(MessageWriter & writer) override;
	// The short form leaves out the flags, achievements and titles and the options that are
	// not shared with everyone.
	void packBaselines(bool full, MessageWriter & writer);
	// A block shorter than its fields changes nothing (the reader warns).
	void unpackBaselines(MessageReader & reader) override;
	// Writes the saved state under "player", in the form "DepersistEvent" restores: version 1
	// and every field it reads. Nothing else of the property is saved. A form kept in a file is
	// saved with DataFileSaver, never written in place.
	void persist(Mapping & mapping) const;

	// The stored value, else the option table's default.
	int32 getCharacterOption(uint32 optionId) const;
	std::string const & getName() const;
	std::string const & getGuildName() const;
	void setGuildName(std::string const & guildName);
	// A rank value of GuildRank; -1 for no rank.
	int32 getGuildRank() const;
	void setGuildRank(int32 rank);
	// The override's colour while it is set, else the one given.
	uint32 getNameColor(uint32 defaultColor) const;
	int getNumberOfTitles() const;
	// 0 out of range.
	uint32 getTitleId(int index) const;
	// Empty out of range.
	CrcString getTitleName(int index) const;
	// The first index holding the id; 0 when none does.
	int getTitleIndex(uint32 titleId) const;
	float getKillContinuity() const;
	// While dying, or while the owner carries the death effect.
	bool isDead() const;
	// Whether the character has earned the achievement of that id (the CRC-32C of its name).
	bool hasAchievement(uint32 achievementId) const;

	// The template, through which the advancement table is read.
	PlayerPropertyTemplate const & getPlayerPropertyTemplate() const;

	// ----------------------------------------------------------------------
	// The guild stores of the zone handlers, which reach the property through its base: a fake
	// installed by their tests answers first (an installed implementation is not owned).
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void setGuildName(Property & property, std::string const & guildName) = 0;
		virtual void setGuildRank(Property & property, int32 rank) = 0;
	};

	static void install(Implementation * implementation);
	static void setGuildName(Property & property, std::string const & guildName);
	static void setGuildRank(Property & property, int32 rank);

	// The house style of a name as it is typed: one capital letter, then lower case; every
	// byte that is not an ASCII letter is dropped, but for one hyphen after the fourth letter
	// or later. Rewrites the name in place.
	static void normalizeName(std::string & name);
	// 3 to 13 bytes, an upper-case letter then lower-case letters only (no hyphen), and clean
	// by the content filter.
	static bool isValidName(std::string const & name);

	// "abilityeffect/system/death.aet": an object is dead while it carries it. Empty until the
	// game's initialize chain fetched it.
	static std::shared_ptr<AbilityEffectTemplate const> const & getDeathAbilityEffectTemplate();
	// "abilityeffect/system/revive.aet"; empty until fetched.
	static std::shared_ptr<AbilityEffectTemplate const> const & getReviveAbilityEffectTemplate();

protected:
	virtual bool shouldDie(float ratio);
	virtual void onKilled(uint32 sourceId);
	virtual void onDying();
	virtual void onHealthDamage(uint32 sourceId, float amount);
	virtual void onManaDamage(uint32 sourceId, float amount);
	virtual void onCharacterFlagGranted(uint32 flag, bool value);
	virtual void onCharacterFlagRevoked(uint32 flag, bool value);
	virtual void onLevelAdvanced();
	virtual void onAchievementsAdded(std::vector<uint32> const & achievements, AchievementGrantResults & results);
	virtual void onCashAdjusted(int32 delta);
	virtual void onKillAdded();
	virtual void onDeathAdded();
	virtual void onCtfKillAdded();
	virtual void onCtfGoalAdded();
	virtual void onCtfDeathAdded();
	virtual void onDmKillAdded();
	virtual void onDmDeathAdded();
	virtual void onInventorySlotsAdjusted(int32 delta);
	virtual void onAuctionSlotsTotalAdjusted(int32 delta);
	virtual void onAuctionSlotsInUseAdjusted(int32 delta);
	virtual void onAchievementPointsAdded(int32 points);
	virtual void onNameChanged(std::string const & oldName);
	virtual void onCharacterOptionChanged(uint32 optionId, int32 value, bool third, bool send);

private:
	static void remove();

	void subscribeAll(bool subscribe);
	int getLevelAsIndex() const;
	void grantLevelSkills();
	void setHealthRatio(float ratio);
	void setManaRatio(float ratio);
	// Without the check for death: the caller made it.
	void storeHealthRatio(float ratio);
	void storeManaRatio(float ratio);
	void runDeathSequence();
	// Of a living character.
	void heal(float amount, float maximum, bool health);
	StatisticData const & getStatistics();

	// Event handlers.
	void handleAddAchievementPoints(int32 points);
	void handleAddAchievements(std::vector<uint32> const & achievements, AchievementGrantResults & results);
	void handleAddDeath();
	void handleAddKill();
	void handleAddTitles(std::vector<uint32> const & titles);
	void handleAdjustAuctionSlotsInUse(int32 delta);
	void handleAdjustAuctionSlotsTotal(int32 delta);
	void handleAdjustCash(int32 delta);
	void handleAdjustHealthPotions(int32 delta);
	void handleAdjustInventorySlots(int32 delta);
	void handleAdjustManaPotions(int32 delta);
	void handleApplyHealthDamage(float amount, uint32 sourceId);
	void handleApplyHealthHeal(float amount);
	void handleApplyManaDamage(float amount, uint32 sourceId);
	void handleApplyManaHeal(float amount);
	void handleCtfAddDeath();
	void handleDepersist(Mapping const & mapping);
	void handleCtfAddGoal();
	void handleCtfAddKill();
	void handleDmAddDeath();
	void handleDmAddKill();
	void handleGrantCharacterFlag(uint32 flag, bool value);
	void handleGrantExperience(float experience);
	void handlePlayerAdvancedLevel();
	void handleRevokeCharacterFlag(uint32 flag, bool value);
	void handleSetAvatarPageCustomization(uint32 key, uint32 value);
	void handleSetBusy(bool busy);
	void handleSetCharacterOption(uint32 optionId, uint32 value, bool third, bool send);
	void handleSetCurrentHealth(float health);
	void handleSetCurrentMana(float mana);
	void handleSetIgnoreDamage(bool ignore);
	void handleSetKillContinuity(float value);
	void handleSetName(std::string const & name);
	void handleUpdateActionPoints(int32 points, Timestamp const & nextTime);

	// Query answers.
	int32 answerAchievementPoints();
	int32 answerActionPointLimit();
	int32 answerActionPoints();
	int32 answerAuctionSlotsInUse();
	int32 answerAuctionSlotsTotal();
	int32 answerAvatarPageCustomization(uint32 key);
	int32 answerCash();
	CharacterFlagList const * answerCharacterFlags();
	UniqueId const * answerCharacterId();
	CrcString const * answerClassName();
	int32 answerCtfDeaths();
	int32 answerCtfGoals();
	int32 answerCtfKills();
	float answerCurrentHealth();
	AdvancementTable::Level const * answerCurrentLevelAdvancementData();
	float answerCurrentMana();
	int32 answerDeaths();
	int32 answerDmDeaths();
	int32 answerDmKills();
	GetExpectedLevelProgressQuery::Progress answerExpectedLevelProgress(float experience);
	int32 answerExperience();
	GetExperienceRatioQuery::Ratio answerExperienceRatio();
	std::string const * answerGuildName();
	int32 answerHealthPotions();
	float answerHealthRatio();
	bool answerIgnoreDamage();
	int32 answerInventorySlots();
	int32 answerKills();
	float answerLevelFraction();
	int32 answerLevel();
	int32 answerManaPotions();
	float answerManaRatio();
	float answerMaximumHealth();
	float answerMaximumMana();
	uint32 answerNameColorOverride(uint32 defaultColor);
	std::string const * answerName();
	Timestamp const * answerNextActionPointTime();
	int32 answerNextExperience();
	float answerPrimaryAbilityRange();
	std::shared_ptr<Ability> answerUnarmedAbility();
	bool answerHasAchievement(uint32 achievementId);
	bool answerHasCharacterFlag(uint32 flag);
	bool answerIsBusy();
	bool answerIsDead();

	UniqueId m_accountId;
	UniqueId m_characterId;
	std::string m_name;
	uint32 m_nameColorOverride;
	std::string m_guildName;
	int32 m_guildRank;
	uint32 m_level;
	float m_levelFraction;
	float m_healthRatio;
	float m_manaRatio;
	bool m_ignoreDamage;
	uint32 m_cash;
	uint32 m_healthPotions;
	uint32 m_manaPotions;
	uint32 m_deaths;
	uint32 m_kills;
	uint32 m_ctfDeaths;
	uint32 m_ctfGoals;
	uint32 m_ctfKills;
	uint32 m_dmDeaths;
	uint32 m_dmKills;
	uint32 m_inventorySlots;
	uint32 m_auctionSlotsInUse;
	uint32 m_auctionSlotsTotal;
	uint32 m_actionPoints;
	uint32 m_actionPointLimit;
	Timestamp m_nextActionPointTime;
	uint32 m_achievementPoints;
	OptionValues m_characterOptions;
	AvatarPageCustomization m_avatarPageCustomization;
	CharacterFlagList m_characterFlags;
	Achievements m_achievements;
	Titles m_titles;
	float m_killContinuity;
	bool m_busy : 1;
	bool m_dying : 1;

	// Reused by every unpack, so that a second block allocates no more than the first: the
	// flags, and the other lists' values in the order of the block.
	std::vector<uint32> m_unpackedFlags;
	std::vector<uint32> m_unpackedValues;
};

#endif
