// The player property: its defaults, its baselines read and written against bytes laid out by
// hand, and its events, queries and rules as tables of what changes and which hooks run.
#include "PlayerPropertyTestKit.h"
#include "../ability/AbilityTemplateTestKit.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetUnarmedAbilityQuery.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/TitleTable.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/core/Crc.h"
#include "shared/log/Log.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

#include "testSupport/BaselinesBuilder.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/InjectedClock.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/WireBytes.h"

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace PlayerPropertyTestKit;

namespace PlayerPropertyTestNamespace
{
	// Baseline spans are counted from this instant. The next action point time read back is this
	// value plus the block's span, so a span of 90 gives cs_now + 90 and one of -30 gives cs_now -
	// 30.
	int64 const cs_now = InjectedClock::cms_defaultSecondsSinceEpoch;

	// Records every hook it is called with.
	class RecordingPlayerProperty : public PlayerProperty
	{
	public:
		using PlayerProperty::PlayerProperty;

		// Each override appends its name and arguments through std::to_string, so floats show six
		// decimals ("onHealthDamage 9 30.000000") and bools show as 0 or 1. The tests compare the
		// whole vector, so the order and number of calls both matter.
		std::vector<std::string> hooks;
		// What shouldDie answers. It starts false, so health reaching 0 only asks the hook. A test
		// sets it true to make the property go on to the death sequence and onDying.
		bool dies = false;

	protected:
		// Records the health ratio it is asked with. The tests expect 0.000000 here: the ratio
		// after health has been clamped, not a negative one.
		bool shouldDie(float ratio) override { hooks.push_back("shouldDie " + std::to_string(ratio)); return dies; }
		void onKilled(uint32 sourceId) override { hooks.push_back("onKilled " + std::to_string(sourceId)); }
		void onDying() override { hooks.push_back("onDying"); }
		void onHealthDamage(uint32 sourceId, float amount) override { hooks.push_back("onHealthDamage " + std::to_string(sourceId) + " " + std::to_string(amount)); }
		void onManaDamage(uint32 sourceId, float amount) override { hooks.push_back("onManaDamage " + std::to_string(sourceId) + " " + std::to_string(amount)); }
		void onCharacterFlagGranted(uint32 flag, bool value) override { hooks.push_back("onCharacterFlagGranted " + std::to_string(flag) + " " + std::to_string(value)); }
		void onCharacterFlagRevoked(uint32 flag, bool value) override { hooks.push_back("onCharacterFlagRevoked " + std::to_string(flag) + " " + std::to_string(value)); }
		void onLevelAdvanced() override { hooks.push_back("onLevelAdvanced"); }
		// Only the number of achievements is recorded; the grant results are left as they were
		// passed.
		void onAchievementsAdded(std::vector<uint32> const & achievements, AchievementGrantResults &) override { hooks.push_back("onAchievementsAdded " + std::to_string(achievements.size())); }
		void onCashAdjusted(int32 delta) override { hooks.push_back("onCashAdjusted " + std::to_string(delta)); }
		void onKillAdded() override { hooks.push_back("onKillAdded"); }
		void onDeathAdded() override { hooks.push_back("onDeathAdded"); }
		void onCtfKillAdded() override { hooks.push_back("onCtfKillAdded"); }
		void onCtfGoalAdded() override { hooks.push_back("onCtfGoalAdded"); }
		void onCtfDeathAdded() override { hooks.push_back("onCtfDeathAdded"); }
		void onDmKillAdded() override { hooks.push_back("onDmKillAdded"); }
		void onDmDeathAdded() override { hooks.push_back("onDmDeathAdded"); }
		void onInventorySlotsAdjusted(int32 delta) override { hooks.push_back("onInventorySlotsAdjusted " + std::to_string(delta)); }
		void onAuctionSlotsTotalAdjusted(int32 delta) override { hooks.push_back("onAuctionSlotsTotalAdjusted " + std::to_string(delta)); }
		void onAuctionSlotsInUseAdjusted(int32 delta) override { hooks.push_back("onAuctionSlotsInUseAdjusted " + std::to_string(delta)); }
		void onAchievementPointsAdded(int32 points) override { hooks.push_back("onAchievementPointsAdded " + std::to_string(points)); }
		void onNameChanged(std::string const & oldName) override { hooks.push_back("onNameChanged " + oldName); }
		// third and send are printed as 0 or 1, so a call with true and false ends in " 1 0".
		void onCharacterOptionChanged(uint32 optionId, int32 value, bool third, bool send) override
		{
			hooks.push_back("onCharacterOptionChanged " + std::to_string(optionId) + " " + std::to_string(value) + " " + std::to_string(third) + " " + std::to_string(send));
		}
	};

	// What the property fires on its object, what it asks there: the statistics it is given,
	// whether the object is invulnerable, and abilities by name.
	class ObjectSide
	{
	public:
		// Subscribes nine handlers on the given object only, each under this instance's address.
		// The object is held by reference, so it must outlive the ObjectSide; that is why every
		// owner here destroys the side before the object.
		explicit ObjectSide(Object & object) :
			m_object(object)
		{
			AddSkillEvent::get().subscribe(m_object, this, &ObjectSide::onAddSkill);
			AddAbilityEvent::get().subscribe(m_object, this, &ObjectSide::onAddAbility);
			PlayerAdvancedLevelEvent::get().subscribe(m_object, this, &ObjectSide::onAdvanced);
			CharacterOptionChangedEvent::get().subscribe(m_object, this, &ObjectSide::onOptionChanged);
			ActionPointsChangedEvent::get().subscribe(m_object, this, &ObjectSide::onActionPoints);
			AchievementsAddedEvent::get().subscribe(m_object, this, &ObjectSide::onAchievements);
			GetTotalStatisticDataQuery::get().subscribe(m_object, this, &ObjectSide::answerStatistics);
			IsInvulnerableQuery::get().subscribe(m_object, this, &ObjectSide::answerInvulnerable);
			GetAbilityQuery::get().subscribe(m_object, this, &ObjectSide::answerAbility);
		}

		// Undoes exactly the constructor's subscriptions through m_object, so the object must
		// still be alive when this runs.
		~ObjectSide()
		{
			AddSkillEvent::get().unsubscribe(m_object, this, &ObjectSide::onAddSkill);
			AddAbilityEvent::get().unsubscribe(m_object, this, &ObjectSide::onAddAbility);
			PlayerAdvancedLevelEvent::get().unsubscribe(m_object, this, &ObjectSide::onAdvanced);
			CharacterOptionChangedEvent::get().unsubscribe(m_object, this, &ObjectSide::onOptionChanged);
			ActionPointsChangedEvent::get().unsubscribe(m_object, this, &ObjectSide::onActionPoints);
			AchievementsAddedEvent::get().unsubscribe(m_object, this, &ObjectSide::onAchievements);
			GetTotalStatisticDataQuery::get().unsubscribe(m_object, this, &ObjectSide::answerStatistics);
			IsInvulnerableQuery::get().unsubscribe(m_object, this, &ObjectSide::answerInvulnerable);
			GetAbilityQuery::get().unsubscribe(m_object, this, &ObjectSide::answerAbility);
		}

		// The subscriptions are registered under this address. A copy would hold none of them, yet
		// it would still unsubscribe when destroyed.
		ObjectSide(ObjectSide const &) = delete;
		ObjectSide & operator=(ObjectSide const &) = delete;

		// Writes into the same StatisticData whose address answerStatistics hands out. The
		// property's next statistics query therefore sees the change without any new subscription.
		void setStatistic(int const index, float const value) { statistics.setStatistic(index, value); }

		// Events the property fired on the object, in order, each as its name and arguments. Tests
		// clear it before the step they check.
		std::vector<std::string> fired;
		StatisticData statistics;
		// Counts how many times the statistics query has been answered.
		int statisticQueries = 0;
		bool invulnerable = false;
		// Makes the Ability instances stored in abilities from fetched templates.
		AbilityTemplateTestKit::AbilityHolder abilityHolder;
		// Keyed by the ability's name as a plain string; answerAbility looks names up here.
		std::map<std::string, std::shared_ptr<Ability>> abilities;

	private:
		void onAddSkill(CrcString const & name) { fired.push_back("AddSkillEvent " + name.getStdString()); }
		void onAddAbility(CrcString const & name) { fired.push_back("AddAbilityEvent " + name.getStdString()); }
		void onAdvanced() { fired.push_back("PlayerAdvancedLevelEvent"); }
		void onOptionChanged(uint32 optionId, int32 value) { fired.push_back("CharacterOptionChangedEvent " + std::to_string(optionId) + " " + std::to_string(value)); }
		void onActionPoints(uint32 newPoints, uint32 oldPoints, Timestamp const & oldTime, Timestamp const & newTime)
		{
			// Both times print as seconds since the epoch. For a fresh property, the old time
			// comes out as the largest uint64 in the action point test.
			fired.push_back("ActionPointsChangedEvent " + std::to_string(newPoints) + " " + std::to_string(oldPoints) + " " + std::to_string(oldTime.getSecondsSinceEpoch()) + " "
				+ std::to_string(newTime.getSecondsSinceEpoch()));
		}
		void onAchievements(std::vector<uint32> const & ids) { fired.push_back("AchievementsAddedEvent " + std::to_string(ids.size())); }
		// Returns the address of a member, which stays valid for as long as this ObjectSide lives.
		StatisticData const * answerStatistics() { ++statisticQueries; return &statistics; }
		bool answerInvulnerable() { return invulnerable; }
		std::shared_ptr<Ability> answerAbility(CrcString const & name)
		{
			std::map<std::string, std::shared_ptr<Ability>>::const_iterator const found = abilities.find(name.getStdString());
			// An unknown name answers nullptr. The tests read that as no ability, for example a
			// primary ability range of 0.
			return found != abilities.end() ? found->second : nullptr;
		}

		Object & m_object;
	};

	// A default-constructed Block carries the field values that the expected map in
	// theBaselinesAreReadFieldByFieldWithFencingOnAndOff lists, for example the name "Aria", cash
	// 1234 and level 4.
	typedef PlayerBaselines Block;

	// Returns only the property's own bytes, with no baselines frame. unpack adds the frame, and
	// packBaselines output is compared with this string directly.
	std::string write(Block const & block)
	{
		return block.bytes();
	}

	// Unpacks the block framed as the baselines frame it; answers the bytes left.
	size_t unpack(Object & object, std::string const & data, bool const fencing)
	{
		// Fencing is a global switch on Property. The builder below gets the same flag so the
		// frame and the reader agree. The switch is set back to false afterwards so later reads in
		// the same test are unfenced.
		Property::setBaselineFencing(fencing);
		// Places the data as the "PlayerProperty" entry of a CreateObject baselines message.
		std::string const bytes = BaselinesBuilder(fencing).property("PlayerProperty", data).bytes();
		MessageReader reader("CreateObject", bytes.data(), bytes.size());
		// The event reaches the subscribers on the object, and the property reads its own entry
		// from the shared reader.
		EventType<MessageReader &>("UnpackBaselinesEvent").fire(object, reader);
		Property::setBaselineFencing(false);
		// A result of 0 means the reader consumed the whole frame, property bytes included; a
		// short or failed read leaves a different count.
		return reader.getBytesRemaining();
	}

	// Collects everything packBaselines writes, so it can be compared byte for byte with write()
	// of an expected Block.
	class KeepingWriter : public MessageWriter
	{
	public:
		void write(void const * const data, size_t const count) override { bytes.append(static_cast<char const *>(data), count); }
		std::string bytes;
	};

	// Every query's answer as text, so that two properties can be compared at once.
	std::map<std::string, std::string> answers(Object & object)
	{
		// A generic lambda, so ints, unsigned values and floats all go through std::to_string.
		// Floats therefore appear with six decimals, and the expected values are built with
		// std::to_string of the same float so they match.
		auto const text = [](auto const value) { return std::to_string(value); };
		// Each id is followed by a space, duplicates included, so a list of 10, 30, 30 gives "10
		// 30 30 ".
		std::string flags;
		for (uint32 const id : GetCharacterFlagsQuery::query(object, CharacterFlagList::cms_empty).getIds())
			flags += text(id) + " ";
		// Most defaults passed here (-1, -1.0f, "none", 7) lie outside the values a property
		// stores in these tests. A query nobody answered therefore shows up as such a value when
		// two maps are compared.
		return {
			{"GetAchievementPointsQuery", text(GetAchievementPointsQuery::ask(object, -1))},
			{"GetActionPointLimitQuery", text(GetActionPointLimitQuery::ask(object, -1))},
			{"GetActionPointsQuery", text(GetActionPointsQuery::ask(object, -1))},
			{"GetAuctionSlotsInUseQuery", text(GetAuctionSlotsInUseQuery::ask(object, -1))},
			{"GetAuctionSlotsTotalQuery", text(GetAuctionSlotsTotalQuery::ask(object, -1))},
			{"GetAvatarPageCustomizationQuery 1", text(GetAvatarPageCustomizationQuery::ask(object, 1, -1))},
			{"GetAvatarPageCustomizationQuery 2", text(GetAvatarPageCustomizationQuery::ask(object, 2, -1))},
			{"GetAvatarPageCustomizationQuery 3", text(GetAvatarPageCustomizationQuery::ask(object, 3, -1))},
			{"GetCashQuery", text(GetCashQuery::ask(object, -1))},
			{"GetCharacterFlagsQuery", flags},
			{"GetCharacterIdQuery", GetCharacterIdQuery::query(object, UniqueId::cms_invalid).getString(true)},
			{"GetCtfDeathsQuery", text(GetCtfDeathsQuery::ask(object, -1))},
			{"GetCtfGoalsQuery", text(GetCtfGoalsQuery::ask(object, -1))},
			{"GetCtfKillsQuery", text(GetCtfKillsQuery::ask(object, -1))},
			{"GetCurrentHealthQuery", text(GetCurrentHealthQuery::ask(object, -1.0f))},
			{"GetCurrentManaQuery", text(GetCurrentManaQuery::ask(object, -1.0f))},
			{"GetCurrentLevelAdvancementDataQuery", text(GetCurrentLevelAdvancementDataQuery::query(object, AdvancementTable::Level()).experienceToNextLevel)},
			{"GetDeathsQuery", text(GetDeathsQuery::ask(object, -1))},
			{"GetDmDeathsQuery", text(GetDmDeathsQuery::ask(object, -1))},
			{"GetDmKillsQuery", text(GetDmKillsQuery::ask(object, -1))},
			{"GetExpectedLevelProgressQuery", text(GetExpectedLevelProgressQuery::ask(object, 1.0f, {-1, -1.0f}).first) + " " + text(GetExpectedLevelProgressQuery::ask(object, 1.0f, {-1, -1.0f}).second)},
			{"GetExperienceQuery", text(GetExperienceQuery::ask(object, -1))},
			{"GetExperienceRatioQuery", text(GetExperienceRatioQuery::ask(object, {-1.0f, -1.0f}).first) + " " + text(GetExperienceRatioQuery::ask(object, {-1.0f, -1.0f}).second)},
			{"GetGuildNameQuery", GetGuildNameQuery::query(object, "none")},
			{"GetHealthPotionsQuery", text(GetHealthPotionsQuery::ask(object, -1))},
			{"GetHealthRatioQuery", text(GetHealthRatioQuery::ask(object, -1.0f))},
			{"GetIgnoreDamageQuery", text(GetIgnoreDamageQuery::ask(object, false))},
			{"GetInventorySlotsQuery", text(GetInventorySlotsQuery::query(object, -1))},
			{"GetKillsQuery", text(GetKillsQuery::ask(object, -1))},
			{"GetLevelFractionQuery", text(GetLevelFractionQuery::ask(object, -1.0f))},
			{"GetLevelQuery", text(GetLevelQuery::query(object, -1))},
			{"GetManaPotionsQuery", text(GetManaPotionsQuery::ask(object, -1))},
			{"GetManaRatioQuery", text(GetManaRatioQuery::ask(object, -1.0f))},
			{"GetMaximumHealthQuery", text(GetMaximumHealthQuery::ask(object, -1.0f))},
			{"GetMaximumManaQuery", text(GetMaximumManaQuery::ask(object, -1.0f))},
			{"GetNameColorOverrideQuery", text(GetNameColorOverrideQuery::ask(object, 7))},
			{"GetNameQuery", GetNameQuery::query(object, "none")},
			{"GetNextActionPointTimeQuery", text(GetNextActionPointTimeQuery::query(object, Timestamp()).getSecondsSinceEpoch())},
			{"GetNextExperienceQuery", text(GetNextExperienceQuery::ask(object, -1))},
			{"GetPrimaryAbilityRangeQuery", text(GetPrimaryAbilityRangeQuery::ask(object, -1.0f))},
			{"HasAchievementQuery 400", text(HasAchievementQuery::ask(object, false, 400))},
			{"HasAchievementQuery 401", text(HasAchievementQuery::ask(object, true, 401))},
			{"HasCharacterFlagQuery 10", text(HasCharacterFlagQuery::ask(object, 10, false))},
			{"HasCharacterFlagQuery 11", text(HasCharacterFlagQuery::ask(object, 11, true))},
			{"IsBusyQuery", text(IsBusyQuery::ask(object, false))},
			{"IsDeadQuery", text(IsDeadQuery::ask(object, true))},
		};
	}

	// Fixture for the rules tests. SetUp runs the base setup and then the initialize chain.
	// makeRecording builds the object under test, and TearDown drops the side before the object.
	class PlayerPropertyRulesTest : public PlayerPropertyTest
	{
	protected:
		void SetUp() override
		{
			PlayerPropertyTest::SetUp();
			// Loads the files the base setup wrote. Tests that write another table call
			// runInitializeChain again before making a property, so the property reads the new
			// table.
			runInitializeChain();
		}

		void TearDown() override
		{
			// The side holds the object by reference and unsubscribes through it, so it must be
			// destroyed first.
			m_side.reset();
			m_object.reset();
			PlayerPropertyTest::TearDown();
		}

		// An object without a template holding a recording property of the template.
		RecordingPlayerProperty & makeRecording(PlayerTemplateData const & data)
		{
			// Drops the old side while the old object is still held, because assigning m_object
			// below may destroy that object.
			m_side.reset();
			m_template = fetchTemplate(data);
			m_object = std::make_shared<Object>();
			// The object owns the property through the shared_ptr. The returned reference stays
			// valid until the next makeRecording or TearDown replaces m_object.
			std::shared_ptr<RecordingPlayerProperty> const property(new RecordingPlayerProperty(*m_object, m_template));
			m_object->addProperty(property);
			// Made last, once the property is on the object, and subscribed on that object only.
			m_side = std::make_unique<ObjectSide>(*m_object);
			return *property;
		}

		// Four records of 10 experience each, skills at levels 1 and 3.
		PlayerTemplateData fourLevels()
		{
			// Four records of 10 experience each. From level 3 with fraction 0.5, the character
			// holds 5 of the 10 it needs, so 7 more experience reaches level 4 holding 2 of 10, a
			// fraction of 0.2.
			return {"ability/punch.abt", writeAdvancementTable({advancementRow(10, "skill/first.skl"), advancementRow(10), advancementRow(10, "skill/third.skl"), advancementRow(10)}), {}};
		}

		InjectedClock m_clock;
		std::shared_ptr<PlayerPropertyTemplate const> m_template;
		std::shared_ptr<Object> m_object;
		std::unique_ptr<ObjectSide> m_side;
	};
}

using namespace PlayerPropertyTestNamespace;

TEST_F(PlayerPropertyRulesTest, aFreshPropertyHasTheDefaults)
{
	// Empty template data: no ability and no advancement table.
	makeRecording({"", "", {}});
	Object & object = *m_object;
	EXPECT_EQ(GetLevelQuery::query(object, -1), 1);
	EXPECT_EQ(GetLevelFractionQuery::ask(object, -1.0f), 0.0f);
	EXPECT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 1.0f);
	EXPECT_EQ(GetManaRatioQuery::ask(object, -1.0f), 1.0f);
	EXPECT_EQ(GetInventorySlotsQuery::query(object, -1), 50);
	EXPECT_EQ(GetAuctionSlotsTotalQuery::ask(object, -1), 3);
	EXPECT_EQ(GetAuctionSlotsInUseQuery::ask(object, -1), 0);
	// A fresh property reports busy. IsDeadQuery is given true as its default, so a false answer
	// shows the property answered it.
	EXPECT_TRUE(IsBusyQuery::ask(object, false));
	EXPECT_FALSE(IsDeadQuery::ask(object, true));
	EXPECT_EQ(player(object).getGuildRank(), -1);
	// A property with no next action point time reports the largest uint64. The action point event
	// later hands on that same value as the old time.
	EXPECT_EQ(GetNextActionPointTimeQuery::query(object, Timestamp()).getSecondsSinceEpoch(), std::numeric_limits<uint64>::max());
	EXPECT_EQ(player(object).getPropertyId(), Crc::calculate("PlayerProperty"));
	EXPECT_EQ(PlayerProperty::getPropertyClassId(), Crc::calculate("PlayerProperty"));
	// Both ids are nil in a fresh property.
	EXPECT_EQ(player(object).getDebugInformation(), "(accountId:{00000000-0000-0000-0000-000000000000}) (characterId:{00000000-0000-0000-0000-000000000000})");
}

TEST_F(PlayerPropertyRulesTest, theBaselinesAreReadFieldByFieldWithFencingOnAndOff)
{
	// Each pass makes a new object, so nothing read with fencing off carries into the fenced pass.
	for (bool const fencing : {false, true})
	{
		makeRecording(fourLevels());
		// With these maxima, the block's ratios give the expected absolute values: health 0.5 ×
		// 200 = 100 and mana 0.75 × 40 = 30.
		m_side->setStatistic(StatisticData::cms_maximumHealth, 200.0f);
		m_side->setStatistic(StatisticData::cms_maximumMana, 40.0f);
		// Registered so that the primary ability range query finds the template's ability by name.
		m_side->abilities["ability/punch.abt"] = m_side->abilityHolder.make(AbilityTemplateList::fetch(CrcString("ability/punch.abt")));
		Block const block;
		EXPECT_EQ(unpack(*m_object, write(block), fencing), 0u) << fencing;
		EXPECT_TRUE(m_errors.warnings().empty());

		// The next action point time is cs_now + 90 because the default block's span is 90.
		// GetCurrentLevelAdvancementDataQuery answers the 10 of the level's record, and the
		// experience ratio pairs the fraction 0.25 with that 10.
		std::map<std::string, std::string> const expected = {
			{"GetAchievementPointsQuery", "77"}, {"GetActionPointLimitQuery", "9"}, {"GetActionPointsQuery", "3"}, {"GetAuctionSlotsInUseQuery", "2"},
			{"GetAuctionSlotsTotalQuery", "8"}, {"GetAvatarPageCustomizationQuery 1", "10"}, {"GetAvatarPageCustomizationQuery 2", "-20"},
			{"GetAvatarPageCustomizationQuery 3", "0"}, {"GetCashQuery", "1234"}, {"GetCharacterFlagsQuery", "10 30 30 "},
			{"GetCharacterIdQuery", UniqueId::fromBytes(block.characterId).getString(true)}, {"GetCtfDeathsQuery", "13"}, {"GetCtfGoalsQuery", "14"},
			{"GetCtfKillsQuery", "15"}, {"GetCurrentHealthQuery", std::to_string(100.0f)}, {"GetCurrentManaQuery", std::to_string(30.0f)},
			{"GetCurrentLevelAdvancementDataQuery", "10"}, {"GetDeathsQuery", "11"}, {"GetDmDeathsQuery", "16"}, {"GetDmKillsQuery", "17"},
			// Level 4 is the cap of none here (25): a quarter plus a tenth of the level.
			{"GetExpectedLevelProgressQuery", "4 " + std::to_string(0.35f)}, {"GetExperienceQuery", "0"},
			{"GetExperienceRatioQuery", std::to_string(0.25f) + " " + std::to_string(10.0f)}, {"GetGuildNameQuery", "Wardens"},
			{"GetHealthPotionsQuery", "5"}, {"GetHealthRatioQuery", std::to_string(0.5f)}, {"GetIgnoreDamageQuery", "1"},
			{"GetInventorySlotsQuery", "60"}, {"GetKillsQuery", "12"}, {"GetLevelFractionQuery", std::to_string(0.25f)}, {"GetLevelQuery", "4"},
			{"GetManaPotionsQuery", "6"}, {"GetManaRatioQuery", std::to_string(0.75f)}, {"GetMaximumHealthQuery", std::to_string(200.0f)},
			{"GetMaximumManaQuery", std::to_string(40.0f)}, {"GetNameColorOverrideQuery", std::to_string(0xff102030u)}, {"GetNameQuery", "Aria"},
			{"GetNextActionPointTimeQuery", std::to_string(cs_now + 90)}, {"GetNextExperienceQuery", "1"},
			{"GetPrimaryAbilityRangeQuery", std::to_string(3.5f)}, {"HasAchievementQuery 400", "1"}, {"HasAchievementQuery 401", "0"},
			{"HasCharacterFlagQuery 10", "1"}, {"HasCharacterFlagQuery 11", "0"}, {"IsBusyQuery", "0"}, {"IsDeadQuery", "0"},
		};
		EXPECT_EQ(answers(*m_object), expected) << fencing;

		PlayerProperty const & property = player(*m_object);
		// The default block holds three titles, with id 9 at index 0 and id 7 at index 2.
		EXPECT_EQ(property.getNumberOfTitles(), 3);
		EXPECT_EQ(property.getTitleId(0), 9u);
		EXPECT_EQ(property.getTitleId(2), 7u);
		// Indices outside 0..2, on either side, give 0.
		EXPECT_EQ(property.getTitleId(-1), 0u);
		EXPECT_EQ(property.getTitleId(3), 0u);
		EXPECT_EQ(property.getTitleIndex(7), 2);
		EXPECT_EQ(property.getTitleIndex(9), 0);
		// An id that is not held also gives index 0, the same as the first title's index, so 0 on
		// its own does not tell the two cases apart.
		EXPECT_EQ(property.getTitleIndex(8), 0);
		// An out-of-range index gives an empty name.
		EXPECT_TRUE(property.getTitleName(-1).isEmpty());
		EXPECT_EQ(property.getKillContinuity(), 2.5f);
		EXPECT_EQ(property.getCharacterOption(200), -2);
		// The skills of records 1 and 3 (level 4), once each.
		EXPECT_EQ(m_side->fired, (std::vector<std::string>{"AddSkillEvent skill/first.skl", "AddSkillEvent skill/third.skl"}));
	}
}

TEST_F(PlayerPropertyRulesTest, aLaterBlockKeepsTheOptionsAndAvatarEntriesItLeavesOut)
{
	makeRecording({"", "", {}});
	Block first;
	first.avatar = {{1, 10}, {2, 20}};
	first.options = {{100, 1}, {200, 2}};
	unpack(*m_object, write(first), false);
	// The avatar and option entries merge by key. Keys left out of the later block keep their
	// values, keys in it are overwritten, and new keys are added.
	Block second;
	second.avatar = {{2, 22}};
	second.options = {{200, 5}, {300, 3}};
	// The span is not merged but replaced, so -30 gives cs_now - 30.
	second.span = -30;
	unpack(*m_object, write(second), false);

	PlayerProperty const & property = player(*m_object);
	EXPECT_EQ(GetAvatarPageCustomizationQuery::ask(*m_object, 1, -1), 10);
	EXPECT_EQ(GetAvatarPageCustomizationQuery::ask(*m_object, 2, -1), 22);
	EXPECT_EQ(property.getCharacterOption(100), 1);
	EXPECT_EQ(property.getCharacterOption(200), 5);
	EXPECT_EQ(property.getCharacterOption(300), 3);
	EXPECT_EQ(GetNextActionPointTimeQuery::query(*m_object, Timestamp()).getSecondsSinceEpoch(), static_cast<uint64>(cs_now - 30));
}

TEST_F(PlayerPropertyRulesTest, spansThatWouldWrapTheClockStopAtItsEnds)
{
	makeRecording({"", "", {}});
	struct Case
	{
		int64 span;
		uint64 expected;
	};
	// Cases where cs_now + span would fall below 0: both the lowest span and -cs_now - 1 are held
	// at 0. The largest span still fits in a uint64 and is added as it is, and 0 gives cs_now
	// itself.
	Case const cases[] = {
		{std::numeric_limits<int64>::min(), 0},
		{-cs_now - 1, 0},
		{std::numeric_limits<int64>::max(), static_cast<uint64>(cs_now) + static_cast<uint64>(std::numeric_limits<int64>::max())},
		{0, static_cast<uint64>(cs_now)},
	};
	// All cases use one object; each block replaces the span read by the one before.
	for (Case const & check : cases)
	{
		Block block;
		block.span = check.span;
		unpack(*m_object, write(block), false);
		EXPECT_EQ(GetNextActionPointTimeQuery::query(*m_object, Timestamp()).getSecondsSinceEpoch(), check.expected) << check.span;
	}
}

TEST_F(PlayerPropertyRulesTest, aCountBeyondTheBytesLeftFailsTheReaderOnceAndChangesNothing)
{
	makeRecording({"", "", {}});
	std::map<std::string, std::string> const before = answers(*m_object);
	Block block;
	// With the options cleared, their count is the last field, so the final two bytes are that
	// count.
	block.options.clear();
	std::string bytes = write(block);
	// The options' count says 1000 entries; none follows.
	bytes[bytes.size() - 2] = static_cast<char>(0xe8);
	bytes[bytes.size() - 1] = static_cast<char>(0x03);
	// Reads through unpackBaselines directly, without the frame that unpack adds.
	MessageReader reader("CreateObject", bytes.data(), bytes.size());
	player(*m_object).unpackBaselines(reader);
	EXPECT_TRUE(reader.hasFailed());
	// One warning for the whole failed block, not one per missing entry.
	EXPECT_EQ(m_errors.warnings().size(), 1u);
	// Nothing of the block was taken, the fields before the count neither.
	EXPECT_EQ(answers(*m_object), before);
	// A fresh property has no titles, so none of the block's titles were kept.
	EXPECT_EQ(player(*m_object).getNumberOfTitles(), 0);
}

TEST_F(PlayerPropertyRulesTest, aBlockShorterThanItsFieldsChangesNothingWithOneWarning)
{
	makeRecording({"", "", {}});
	// The first, default block sets every field, including its 3 titles. These are the values
	// every cut read below must leave untouched.
	ASSERT_EQ(unpack(*m_object, write(Block()), false), 0u);
	std::map<std::string, std::string> const before = answers(*m_object);
	// Every field differs from the first block's, so that a field taken from a cut block shows.
	Block other;
	other.characterId[0] = 99;
	other.name = "Bran";
	other.nameColor = 0xff405060u;
	other.guildName = "Keep";
	other.guildRank = 2;
	other.level = 6;
	other.levelFraction = 0.5f;
	other.healthRatio = 0.25f;
	other.manaRatio = 0.125f;
	other.cash = 99;
	other.healthPotions = 1;
	other.manaPotions = 2;
	other.busy = true;
	// Each counter moves 100 away from its default.
	for (uint32_t & counter : other.counters)
		counter += 100;
	other.span = 30;
	other.avatar = {{1, 30}, {3, 40}};
	other.achievementPoints = 5;
	other.ignoreDamage = false;
	other.killContinuity = 1.0f;
	other.flags = {20};
	other.achievements = {600};
	other.titles = {4};
	other.options = {{100, 5}};
	std::string const whole = write(other);
	// Cut in the id, the name, the level, the counters, the span, the lists and the last option.
	for (size_t const length : {size_t(0), size_t(8), size_t(19), size_t(45), size_t(80), size_t(120), size_t(140), whole.size() - 1})
	{
		// SCOPED_TRACE names the cut length in any failure inside the loop.
		SCOPED_TRACE(length);
		ASSERT_LT(length, whole.size());
		// Cleared for each length, so every cut must produce exactly one warning of its own.
		m_errors.clear();
		// Only the property's data is cut; unpack builds the frame around whatever bytes it is
		// passed.
		unpack(*m_object, whole.substr(0, length), false);
		EXPECT_EQ(answers(*m_object), before);
		// The title count stays at the first block's 3, not the single title of the cut block.
		EXPECT_EQ(player(*m_object).getNumberOfTitles(), 3);
		EXPECT_EQ(m_errors.warnings().size(), 1u);
	}
}

TEST_F(PlayerPropertyRulesTest, packingWritesTheFullAndTheShortFormAsLaidOutByHand)
{
	// Option 100 shared with everyone, 200 with the owner only, 300 never; 400 unknown.
	DataFileBuilder options;
	options.form("COPT").chunk("0003").str("public").u32(0).i8(1).i8(1).str("private").u32(0).i8(1).i8(0).str("secret").u32(0).i8(1).i8(2).end().end();
	// The options table must be written before runInitializeChain so that CharacterOptionTable
	// loads it. The two asserts below confirm that it did.
	m_kit.writeFile(SharedGameKitFiles::cms_characterOptionTableName, options.toIff());
	runInitializeChain();
	uint32 const publicId = Crc::calculate("public");
	uint32 const privateId = Crc::calculate("private");
	uint32 const secretId = Crc::calculate("secret");
	ASSERT_EQ(CharacterOptionTable::getSharing(publicId), 1);
	ASSERT_EQ(CharacterOptionTable::getSharing(secretId), 2);

	makeRecording({"", "", {}});
	Block block;
	block.busy = true;
	block.flags = {30, 10, 30};
	block.options = {{publicId, 1}, {privateId, 2}, {secretId, 3}, {400, 4}};
	// Sorted so that the expected blocks built from it below list the options in this same order.
	std::sort(block.options.begin(), block.options.end());
	unpack(*m_object, write(block), false);

	// The expected full form has the flags in ascending order although they were given as 30, 10,
	// 30, the achievements 400 and 500, and every option except the one never shared. The unknown
	// id 400 is kept.
	Block full = block;
	full.flags = {10, 30, 30};
	full.achievements = {400, 500};
	full.options.clear();
	for (auto const & option : block.options)
		if (option.first != secretId)
			full.options.push_back(option);
	KeepingWriter fullWriter;
	// true asks for the full form.
	player(*m_object).packBaselines(true, fullWriter);
	EXPECT_EQ(fullWriter.bytes, write(full));
	// The base's slot writes the full form.
	KeepingWriter slotWriter;
	// Called through the base class, packBaselines without the flag is expected to write the same
	// bytes as the full form.
	static_cast<Property &>(player(*m_object)).packBaselines(slotWriter);
	EXPECT_EQ(slotWriter.bytes, fullWriter.bytes);

	// The expected short form has no flags, achievements or titles, and only the option shared
	// with everyone.
	Block partial = block;
	partial.flags.clear();
	partial.achievements.clear();
	partial.titles.clear();
	partial.options = {{publicId, 1}};
	KeepingWriter shortWriter;
	player(*m_object).packBaselines(false, shortWriter);
	EXPECT_EQ(shortWriter.bytes, write(partial));

	// The full form read into a second property answers every query alike.
	std::shared_ptr<Object> const copy = std::make_shared<Object>();
	// Built from the same template but as a plain property, so it has no recording hooks.
	copy->addProperty(m_template->createProperty(*copy));
	// Declared after copy, so it is destroyed first and unsubscribes while the object still lives.
	// It gives the copy the same kind of statistics and ability answers that m_side gives the
	// first object.
	ObjectSide copySide(*copy);
	unpack(*copy, fullWriter.bytes, false);
	// Every query is compared at once. Equal maps mean the full form carries everything the
	// queries can see.
	EXPECT_EQ(answers(*copy), answers(*m_object));
}

TEST_F(PlayerPropertyRulesTest, countersSaturateAndAdjustmentsClampAsTheTableSays)
{
	RecordingPlayerProperty & property = makeRecording({"", "", {}});
	Object & object = *m_object;
	Block block;
	block.cash = 100;
	block.healthPotions = 10;
	// One counter sits just below 1000000000 and one above it. After an add, both are read back as
	// 1000000000, and a further add at that value leaves it there.
	block.counters[0] = 999999999u;
	block.counters[1] = 1000000005u;
	unpack(object, write(block), false);

	// Each add runs its hook even when the counter is already held, as the two onDeathAdded
	// entries show.
	AddDeathEvent::fire(object);
	EXPECT_EQ(GetDeathsQuery::ask(object, -1), 1000000000);
	AddDeathEvent::fire(object);
	EXPECT_EQ(GetDeathsQuery::ask(object, -1), 1000000000);
	AddKillEvent::fire(object);
	EXPECT_EQ(GetKillsQuery::ask(object, -1), 1000000000);

	// 100 + 2000000000 is held at 9999999, and subtracting twice that amount is held at 0. The
	// hook receives the delta as it was asked, not the change actually applied.
	AdjustCashEvent::fire(object, 2000000000);
	EXPECT_EQ(GetCashQuery::ask(object, -1), 9999999);
	AdjustCashEvent::fire(object, -2 * 9999999);
	EXPECT_EQ(GetCashQuery::ask(object, -1), 0);
	// 10 + 20000 potions are held at 9999, and a negative adjustment stops at 0. Potion
	// adjustments run no hook.
	AdjustHealthPotionsEvent::fire(object, 20000);
	EXPECT_EQ(GetHealthPotionsQuery::ask(object, -1), 9999);
	AdjustManaPotionsEvent::fire(object, -100);
	EXPECT_EQ(GetManaPotionsQuery::ask(object, -1), 0);
	EXPECT_EQ(property.hooks, (std::vector<std::string>{"onDeathAdded", "onDeathAdded", "onKillAdded", "onCashAdjusted 2000000000", "onCashAdjusted -19999998"}));

	property.hooks.clear();
	struct Case
	{
		// fire and ask are plain function pointers, so every counter's event and query can share
		// one loop.
		void (*fire)(EventContextOwner &);
		int32 (*ask)(EventContextOwner &, int32);
		char const * hook;
	};
	Case const cases[] = {
		{CtfAddDeathEvent::fire, GetCtfDeathsQuery::ask, "onCtfDeathAdded"},
		{CtfAddGoalEvent::fire, GetCtfGoalsQuery::ask, "onCtfGoalAdded"},
		{CtfAddKillEvent::fire, GetCtfKillsQuery::ask, "onCtfKillAdded"},
		{DmAddDeathEvent::fire, GetDmDeathsQuery::ask, "onDmDeathAdded"},
		{DmAddKillEvent::fire, GetDmKillsQuery::ask, "onDmKillAdded"},
	};
	for (Case const & check : cases)
	{
		// Read before firing, so the check does not depend on the counter's value from the default
		// block.
		int32 const before = check.ask(object, -1);
		property.hooks.clear();
		check.fire(object);
		EXPECT_EQ(check.ask(object, -1), before + 1) << check.hook;
		EXPECT_EQ(property.hooks, std::vector<std::string>{check.hook});
	}

	property.hooks.clear();
	// Worked from the default block: inventory 60 - 5 = 55, auction total 8 + 2 = 10, auctions in
	// use 2 + 1 = 3, and achievement points 77 + 5 = 82.
	AdjustInventorySlotsEvent::get().fire(object, -5);
	AdjustAuctionSlotsTotalEvent::fire(object, 2);
	AdjustAuctionSlotsInUseEvent::fire(object, 1);
	AddAchievementPointsEvent::fire(object, 5);
	EXPECT_EQ(GetInventorySlotsQuery::query(object, -1), 55);
	EXPECT_EQ(GetAuctionSlotsTotalQuery::ask(object, -1), 10);
	EXPECT_EQ(GetAuctionSlotsInUseQuery::ask(object, -1), 3);
	EXPECT_EQ(GetAchievementPointsQuery::ask(object, -1), 82);
	EXPECT_EQ(property.hooks, (std::vector<std::string>{"onInventorySlotsAdjusted -5", "onAuctionSlotsTotalAdjusted 2", "onAuctionSlotsInUseAdjusted 1", "onAchievementPointsAdded 5"}));
}

TEST_F(PlayerPropertyRulesTest, experienceAdvancesThroughTheTable)
{
	RecordingPlayerProperty & property = makeRecording(fourLevels());
	Object & object = *m_object;
	// NaN compares false with 0, so it is checked together with 0 and a negative amount.
	float const nan = std::numeric_limits<float>::quiet_NaN();
	Block block;
	block.level = 3;
	block.levelFraction = 0.5f;
	// Level 3 with half of its 10 done, that is 5 experience in.
	unpack(object, write(block), false);
	m_side->fired.clear();

	// Nothing for experience that is not above 0.
	for (float const experience : {0.0f, -3.0f, nan})
	{
		GrantExperienceEvent::fire(object, experience);
		EXPECT_EQ(GetLevelQuery::query(object, -1), 3);
		EXPECT_EQ(GetLevelFractionQuery::ask(object, -1.0f), 0.5f);
	}
	// The ignored grants ran no hook.
	EXPECT_TRUE(property.hooks.empty());

	// The 5 held plus 7 gives 12: 10 of it completes level 3, leaving 2 of level 4's 10.
	GrantExperienceEvent::fire(object, 7.0f);
	EXPECT_EQ(GetLevelQuery::query(object, -1), 4);
	EXPECT_FLOAT_EQ(GetLevelFractionQuery::ask(object, -1.0f), 0.2f);
	// Advancing a level refills health and mana.
	EXPECT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 1.0f);
	EXPECT_EQ(GetManaRatioQuery::ask(object, -1.0f), 1.0f);
	EXPECT_EQ(property.hooks, std::vector<std::string>{"onLevelAdvanced"});
	// The advance event comes first, then the skills of every record up to the new level,
	// including skills granted before.
	EXPECT_EQ(m_side->fired, (std::vector<std::string>{"PlayerAdvancedLevelEvent", "AddSkillEvent skill/first.skl", "AddSkillEvent skill/third.skl"}));

	// Two levels past the last record share it: they are reached in one step, which fires and
	// grants once; the rest stays as the fraction.
	property.hooks.clear();
	m_side->fired.clear();
	// From level 4 holding 2, 8 finishes level 4 and the next 10 pass level 5, which has no record
	// of its own. That leaves 5 of 10, so level 6 at 0.5.
	GrantExperienceEvent::fire(object, 23.0f);
	EXPECT_EQ(GetLevelQuery::query(object, -1), 6);
	EXPECT_NEAR(GetLevelFractionQuery::ask(object, -1.0f), 0.5f, 1e-5f);
	EXPECT_EQ(property.hooks, std::vector<std::string>{"onLevelAdvanced"});
	EXPECT_EQ(m_side->fired, (std::vector<std::string>{"PlayerAdvancedLevelEvent", "AddSkillEvent skill/first.skl", "AddSkillEvent skill/third.skl"}));

	// Two levels inside the table: both fire and grant.
	block.level = 1;
	block.levelFraction = 0.0f;
	// Back to level 1 with no experience held.
	unpack(object, write(block), false);
	property.hooks.clear();
	m_side->fired.clear();
	// 25 experience: 10 reaches level 2, another 10 reaches level 3, and the 5 left give a
	// fraction of 0.5.
	GrantExperienceEvent::fire(object, 25.0f);
	EXPECT_EQ(GetLevelQuery::query(object, -1), 3);
	EXPECT_NEAR(GetLevelFractionQuery::ask(object, -1.0f), 0.5f, 1e-5f);
	EXPECT_EQ(property.hooks, (std::vector<std::string>{"onLevelAdvanced", "onLevelAdvanced"}));
	// Reaching level 2 grants only the first record's skill, while reaching level 3 grants both
	// skills.
	EXPECT_EQ(m_side->fired, (std::vector<std::string>{"PlayerAdvancedLevelEvent", "AddSkillEvent skill/first.skl", "PlayerAdvancedLevelEvent", "AddSkillEvent skill/first.skl", "AddSkillEvent skill/third.skl"}));
}

TEST_F(PlayerPropertyRulesTest, reachingTheCapLeavesNoFractionAndAtTheCapNothingChanges)
{
	// The cap is set before the property is made, so the property uses 5.
	loadConfigurationChanging("maximumLevel", 5);
	RecordingPlayerProperty & property = makeRecording(fourLevels());
	Object & object = *m_object;
	// 1000 is far more than four levels of 10 need. Level 5 is reached and the rest is dropped:
	// the fraction is 0, and there is one hook per level gained, 4 from level 1 to 5.
	GrantExperienceEvent::fire(object, 1000.0f);
	EXPECT_EQ(GetLevelQuery::query(object, -1), 5);
	EXPECT_EQ(GetLevelFractionQuery::ask(object, -1.0f), 0.0f);
	EXPECT_EQ(property.hooks.size(), 4u);

	property.hooks.clear();
	m_side->fired.clear();
	// At the cap, a grant changes nothing and fires nothing.
	GrantExperienceEvent::fire(object, 5.0f);
	EXPECT_EQ(GetLevelQuery::query(object, -1), 5);
	EXPECT_TRUE(property.hooks.empty());
	EXPECT_TRUE(m_side->fired.empty());
}

TEST_F(PlayerPropertyRulesTest, aLevelPastTheSignedRangeIsHeldAtTheCapAndLevelsFarPastTheTableTakeOneStep)
{
	// 2^31 compared signed would pass the cap and count up one level at a time.
	RecordingPlayerProperty & property = makeRecording(fourLevels());
	Object & object = *m_object;
	Block block;
	block.level = 0x80000000u;
	unpack(object, write(block), false);
	// The level read is held at the configured cap, and one warning names the value that was read.
	EXPECT_EQ(GetLevelQuery::query(object, -1), SharedGameConfig::getMaximumLevel());
	EXPECT_EQ(m_errors.countWarningsContaining("baseline level 2147483648 is held at the level cap"), 1u);
	m_side->fired.clear();
	// Already at the cap, so even a huge grant changes nothing.
	GrantExperienceEvent::fire(object, 1.0e9f);
	EXPECT_EQ(GetLevelQuery::query(object, -1), SharedGameConfig::getMaximumLevel());
	EXPECT_TRUE(m_side->fired.empty());
	EXPECT_TRUE(property.hooks.empty());

	// A cap far above a table of three records: two steps through the table, one to the cap.
	loadConfigurationChanging("maximumLevel", 1000000);
	// The cap is loaded before makeRecording, which also replaces the previous side and object.
	RecordingPlayerProperty & far = makeRecording({"", writeAdvancementTable({advancementRow(10), advancementRow(10), advancementRow(10)}), {}});
	// 1e9 far exceeds the roughly 1e7 that 999999 levels of 10 each would need, so the cap is
	// reached and the rest is dropped.
	GrantExperienceEvent::fire(*m_object, 1.0e9f);
	EXPECT_EQ(GetLevelQuery::query(*m_object, -1), 1000000);
	EXPECT_EQ(GetLevelFractionQuery::ask(*m_object, -1.0f), 0.0f);
	// Three advances: levels 2 and 3 from the records, then one step from the last record straight
	// to the cap.
	EXPECT_EQ(m_side->fired, (std::vector<std::string>{"PlayerAdvancedLevelEvent", "PlayerAdvancedLevelEvent", "PlayerAdvancedLevelEvent"}));
	EXPECT_EQ(far.hooks.size(), 3u);
}

TEST_F(PlayerPropertyRulesTest, withoutATableExperienceChangesNothingAndTheExpectationIsTheCurrentLevel)
{
	RecordingPlayerProperty & property = makeRecording({"", "", {}});
	Object & object = *m_object;
	Block block;
	block.level = 2;
	block.levelFraction = 0.5f;
	unpack(object, write(block), false);
	// With no table there is no experience per level, so the grant is dropped.
	GrantExperienceEvent::fire(object, 50.0f);
	EXPECT_EQ(GetLevelQuery::query(object, -1), 2);
	EXPECT_EQ(GetLevelFractionQuery::ask(object, -1.0f), 0.5f);
	EXPECT_TRUE(property.hooks.empty());
	// The expectation for 50 more experience is the current level and fraction, unchanged.
	EXPECT_EQ(GetExpectedLevelProgressQuery::ask(object, 50.0f, {-1, -1.0f}), (GetExpectedLevelProgressQuery::Progress{2, 0.5f}));
	// The fraction 0.5 is paired with 0 experience per level.
	EXPECT_EQ(GetExperienceRatioQuery::ask(object, {-1.0f, -1.0f}), (GetExperienceRatioQuery::Ratio{0.5f, 0.0f}));
}

TEST_F(PlayerPropertyRulesTest, theLevelSkillsStopAtTheLastRecordHoweverHighTheLevel)
{
	makeRecording(fourLevels());
	Block block;
	block.level = 0xffffffffu;
	unpack(*m_object, write(block), false);
	// Only the records present grant skills, records 1 and 3, each once, however far the level
	// lies past them.
	EXPECT_EQ(m_side->fired, (std::vector<std::string>{"AddSkillEvent skill/first.skl", "AddSkillEvent skill/third.skl"}));

	// With every level's skills granted, the levels above go on below the last record.
	loadConfigurationChanging("grantingSkillsOfAllLevels", 1);
	m_side->fired.clear();
	block.level = 1;
	// With this setting, even levels 1 and 0 grant the same two skills as the highest level.
	unpack(*m_object, write(block), false);
	EXPECT_EQ(m_side->fired, (std::vector<std::string>{"AddSkillEvent skill/first.skl", "AddSkillEvent skill/third.skl"}));
	m_side->fired.clear();
	block.level = 0;
	unpack(*m_object, write(block), false);
	EXPECT_EQ(m_side->fired, (std::vector<std::string>{"AddSkillEvent skill/first.skl", "AddSkillEvent skill/third.skl"}));
}

TEST_F(PlayerPropertyRulesTest, damageAndHealFollowTheRatioRules)
{
	RecordingPlayerProperty & property = makeRecording({"", "", {}});
	Object & object = *m_object;
	// Damage and heals work as ratios of these maxima: 30 out of 100 leaves 0.7, and 10 out of 50
	// leaves 0.8.
	m_side->setStatistic(StatisticData::cms_maximumHealth, 100.0f);
	m_side->setStatistic(StatisticData::cms_maximumMana, 50.0f);

	ApplyHealthDamageEvent::fire(object, 30.0f, 9);
	EXPECT_FLOAT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 0.7f);
	ApplyManaDamageEvent::fire(object, 10.0f, 8);
	EXPECT_FLOAT_EQ(GetManaRatioQuery::ask(object, -1.0f), 0.8f);
	EXPECT_EQ(property.hooks, (std::vector<std::string>{"onHealthDamage 9 30.000000", "onManaDamage 8 10.000000"}));
	// A heal past the maximum is held at a ratio of 1.
	ApplyHealthHealEvent::fire(object, 500.0f);
	EXPECT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 1.0f);
	// Mana goes from 0.8 × 50 = 40 to 45, which is 0.9.
	ApplyManaHealEvent::fire(object, 5.0f);
	EXPECT_FLOAT_EQ(GetManaRatioQuery::ask(object, -1.0f), 0.9f);
	// An absolute value is stored against the maximum, so 25 out of 100 reads back as 25.
	SetCurrentHealthEvent::fire(object, 25.0f);
	EXPECT_FLOAT_EQ(GetCurrentHealthQuery::ask(object, -1.0f), 25.0f);
	// A negative absolute value is held at a ratio of 0.
	SetCurrentManaEvent::fire(object, -5.0f);
	EXPECT_EQ(GetManaRatioQuery::ask(object, -1.0f), 0.0f);

	// Damage changes nothing while ignored, dead or invulnerable.
	struct Case
	{
		char const * what;
		bool ignore;
		bool dead;
		bool invulnerable;
	};
	// Each case turns on one of the three blockers. Health must stay at 25 out of 100, a ratio of
	// 0.25.
	Case const cases[] = {{"ignoring", true, false, false}, {"dead", false, true, false}, {"invulnerable", false, false, true}};
	for (Case const & check : cases)
	{
		SetIgnoreDamageEvent::fire(object, check.ignore);
		m_side->invulnerable = check.invulnerable;
		// The death effect is held for one pass only, and the holder goes out of scope at the end
		// of that pass.
		std::unique_ptr<HeldEffects> held;
		if (check.dead)
		{
			held = std::make_unique<HeldEffects>(object);
			held->hold("abilityeffect/system/death.aet");
		}
		property.hooks.clear();
		ApplyHealthDamageEvent::fire(object, 10.0f, 1);
		ApplyManaDamageEvent::fire(object, 10.0f, 1);
		EXPECT_FLOAT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 0.25f) << check.what;
		EXPECT_TRUE(property.hooks.empty()) << check.what;
		// IsDeadQuery follows whether the death effect is held.
		EXPECT_EQ(IsDeadQuery::ask(object, false), check.dead) << check.what;
		if (check.dead)
		{
			// A dead character's health is not healed or set either.
			ApplyHealthHealEvent::fire(object, 50.0f);
			SetCurrentHealthEvent::fire(object, 90.0f);
			EXPECT_FLOAT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 0.25f);
		}
	}
	// Both blockers are cleared so the heal checks below are not blocked.
	SetIgnoreDamageEvent::fire(object, false);
	m_side->invulnerable = false;

	// With a maximum of 0 a heal leaves the ratio and an absolute value gives 0.
	m_side->setStatistic(StatisticData::cms_maximumHealth, 0.0f);
	ApplyHealthHealEvent::fire(object, 50.0f);
	EXPECT_FLOAT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 0.25f);
	// Setting 50 against a maximum of 0 stores a ratio of 0.
	SetCurrentHealthEvent::fire(object, 50.0f);
	EXPECT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 0.0f);
}

TEST_F(PlayerPropertyRulesTest, theDeathSequenceRunsOnlyWhenTheHookSaysSo)
{
	RecordingPlayerProperty & property = makeRecording({"", "", {}});
	Object & object = *m_object;
	HeldEffects held(object);
	// The combat effect is held so the death sequence has something to remove.
	held.hold("abilityeffect/combat.aet");
	m_side->setStatistic(StatisticData::cms_maximumHealth, 100.0f);

	// 150 out of 100 is held at a ratio of 0. The damage hook runs before shouldDie.
	ApplyHealthDamageEvent::fire(object, 150.0f, 4);
	EXPECT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 0.0f);
	EXPECT_EQ(property.hooks, (std::vector<std::string>{"onHealthDamage 4 150.000000", "shouldDie 0.000000"}));
	// With shouldDie answering false, no effect is removed or added.
	EXPECT_TRUE(m_abilities.calls.empty());

	// Health is set back above 0 so the next damage reaches 0 again and the hook is asked again.
	SetCurrentHealthEvent::fire(object, 50.0f);
	property.hooks.clear();
	property.dies = true;
	ApplyHealthDamageEvent::fire(object, 150.0f, 4);
	// The combat effect is removed before the death effect is added.
	EXPECT_EQ(m_abilities.calls, (std::vector<std::string>{"remove abilityeffect/combat.aet", "add abilityeffect/system/death.aet"}));
	// The fake adds nothing, so the character is not dead afterwards and no kill is told.
	EXPECT_EQ(property.hooks, (std::vector<std::string>{"onHealthDamage 4 150.000000", "shouldDie 0.000000", "onDying"}));
	EXPECT_FALSE(player(object).isDead());
}

TEST_F(PlayerPropertyRulesTest, optionsFlagsTitlesAchievementsAndNamesChangeOnlyWhenTheyDiffer)
{
	// "auto_advancement" defaults to 1.
	DataFileBuilder options;
	options.form("COPT").chunk("0003").str("auto_advancement").u32(1).i8(1).i8(0).end().end();
	m_kit.writeFile(SharedGameKitFiles::cms_characterOptionTableName, options.toIff());
	// Reloaded so the new table is in use before the property is made.
	runInitializeChain();
	uint32 const option = Crc::calculate("auto_advancement");

	RecordingPlayerProperty & property = makeRecording({"", "", {}});
	Object & object = *m_object;
	struct Case
	{
		uint32 value;
		bool fires;
	};
	// Setting the value the option already has fires nothing, and that includes the default. 1
	// first, then 0 twice, then 1 twice: only the two changes fire.
	Case const cases[] = {{1, false}, {0, true}, {0, false}, {1, true}, {1, false}};
	for (Case const & check : cases)
	{
		property.hooks.clear();
		m_side->fired.clear();
		// third is true and send is false, which the hook prints as " 1 0".
		SetCharacterOptionEvent::fire(object, option, check.value, true, false);
		if (check.fires)
		{
			EXPECT_EQ(m_side->fired, std::vector<std::string>{"CharacterOptionChangedEvent " + std::to_string(option) + " " + std::to_string(check.value)});
			EXPECT_EQ(property.hooks, std::vector<std::string>{"onCharacterOptionChanged " + std::to_string(option) + " " + std::to_string(check.value) + " 1 0"});
		}
		else
		{
			EXPECT_TRUE(m_side->fired.empty()) << check.value;
			EXPECT_TRUE(property.hooks.empty()) << check.value;
		}
	}
	// Set back to its default, the option stays stored: the full form carries it.
	KeepingWriter writer;
	property.packBaselines(true, writer);
	// A count of 1 followed by the option id and the value 1, expected at the very end of the full
	// form.
	std::string const optionBytes = WireBuilder().u16(1).u32(option).u32(1).bytes();
	EXPECT_EQ(writer.bytes.substr(writer.bytes.size() - optionBytes.size()), optionBytes);
	// A lookup through the object reads the stored value.
	EXPECT_EQ(CharacterOptionTable::getValue(object, option), 1);

	property.hooks.clear();
	m_side->fired.clear();
	// Granting the same flag twice runs the hook once. Revoking flag 6, which is not held, runs no
	// hook.
	GrantCharacterFlagEvent::get().fire(object, 5, false);
	GrantCharacterFlagEvent::get().fire(object, 5, false);
	RevokeCharacterFlagEvent::get().fire(object, 6, true);
	RevokeCharacterFlagEvent::get().fire(object, 5, true);
	EXPECT_FALSE(HasCharacterFlagQuery::ask(object, 5, true));

	// Titles already held are not added twice: the three distinct ids give three titles, with 3 at
	// index 0 and 9 at index 2.
	AddTitlesEvent::fire(object, {9, 3});
	AddTitlesEvent::fire(object, {3, 9, 4});
	EXPECT_EQ(player(object).getNumberOfTitles(), 3);
	EXPECT_EQ(player(object).getTitleId(0), 3u);
	EXPECT_EQ(player(object).getTitleId(2), 9u);

	AchievementGrantResults results;
	// An empty list runs no hook and fires no event.
	AddAchievementsEvent::fire(object, {}, results);
	AddAchievementsEvent::fire(object, {7, 8}, results);
	EXPECT_TRUE(HasAchievementQuery::ask(object, false, 8));

	// Setting the name to the value it already has ("" at first, then "Bryn" the second time) runs
	// no hook. The single change passes the old name, "", to onNameChanged.
	SetNameEvent::fire(object, "");
	SetNameEvent::fire(object, "Bryn");
	SetNameEvent::fire(object, "Bryn");
	EXPECT_EQ(GetNameQuery::query(object, ""), "Bryn");
	EXPECT_EQ(player(object).getName(), "Bryn");

	// Collected over the whole sequence above, so only the calls that changed something appear.
	EXPECT_EQ(property.hooks, (std::vector<std::string>{"onCharacterFlagGranted 5 0", "onCharacterFlagRevoked 5 1", "onAchievementsAdded 2", "onNameChanged "}));
	EXPECT_EQ(m_side->fired, std::vector<std::string>{"AchievementsAddedEvent 2"});

	SetBusyEvent::fire(object, false);
	SetKillContinuityEvent::fire(object, 4.0f);
	// The value passed as 0xfffffffe is answered as -2 by the int32 query.
	SetAvatarPageCustomizationEvent::fire(object, 3, 0xfffffffeu);
	EXPECT_FALSE(IsBusyQuery::ask(object, true));
	EXPECT_EQ(player(object).getKillContinuity(), 4.0f);
	EXPECT_EQ(GetAvatarPageCustomizationQuery::ask(object, 3, 0), -2);
}

TEST_F(PlayerPropertyRulesTest, actionPointsTellTheOldAndTheNewValues)
{
	makeRecording({"", "", {}});
	Object & object = *m_object;
	// The first change reports old points of 0 and an old time of the largest uint64, which is a
	// fresh property's value for no time.
	UpdateActionPointsEvent::get().fire(object, 4, Timestamp(1000));
	UpdateActionPointsEvent::get().fire(object, 6, Timestamp(2000));
	EXPECT_EQ(GetActionPointsQuery::ask(object, -1), 6);
	EXPECT_EQ(m_side->fired, (std::vector<std::string>{"ActionPointsChangedEvent 4 0 " + std::to_string(std::numeric_limits<uint64>::max()) + " 1000", "ActionPointsChangedEvent 6 4 1000 2000"}));
}

TEST_F(PlayerPropertyRulesTest, queriesOfTheTemplateTheClassAndTheAbilities)
{
	DataFileBuilder creation;
	creation.form("CHAR").form("0014");
	// The hero template appears twice with different class names, after another template. The test
	// expects the class of the first matching entry.
	std::pair<char const *, char const *> const classes[] = {{"object/other.obt", "other"}, {"object/hero.obt", "first"}, {"object/hero.obt", "second"}};
	for (auto const & [objectTemplate, className] : classes)
	{
		creation.form("CLAS").chunk("DATA").str(objectTemplate).str("").str("").str("").str("").str(className).str("").i32(0).i32(0).i32(0).end();
		creation.chunk("ITEM").end().form("CUST").end().chunk("QEST").end().chunk("DESC").end().end();
	}
	creation.end().end();
	m_kit.writeFile(CharacterCreationTable::cms_fileName, creation.toIff());
	runInitializeChain();
	ASSERT_EQ(CharacterCreationTable::getNumberOfEntries(), 3);

	// The second argument is the object template name that is matched against the class table.
	std::shared_ptr<Object> const hero = makePlayer({"ability/fist.abt", "", {}}, "object/hero.obt");
	ObjectSide side(*hero);
	EXPECT_EQ(GetClassNameQuery::query(*hero, CrcString("none")).getStdString(), "first");
	// With no override set, the query answers the default it is given, and getNameColor likewise
	// returns what it is passed.
	EXPECT_EQ(GetNameColorOverrideQuery::ask(*hero, 0x11223344u), 0x11223344u);
	EXPECT_EQ(player(*hero).getNameColor(5), 5u);

	// No ability answers: the range is 0.
	EXPECT_EQ(GetPrimaryAbilityRangeQuery::ask(*hero, -1.0f), 0.0f);
	side.abilities["ability/fist.abt"] = side.abilityHolder.make(AbilityTemplateList::fetch(CrcString("ability/fist.abt")));
	// The range comes from the fist ability once the side can answer for it.
	EXPECT_EQ(GetPrimaryAbilityRangeQuery::ask(*hero, -1.0f), 2.25f);
	// The same shared pointer the side holds.
	EXPECT_EQ(GetUnarmedAbilityQuery::ask(*hero, nullptr), side.abilities["ability/fist.abt"]);

	// Entering the world fires AddAbilityEvent with the template's ability name.
	hero->addToWorld();
	EXPECT_EQ(side.fired, std::vector<std::string>{"AddAbilityEvent ability/fist.abt"});
	hero->removeFromWorld();

	std::shared_ptr<Object> const stranger = makePlayer({"", "", {}}, "object/stranger.obt");
	// No matching entry gives an empty class name and no unarmed ability.
	EXPECT_TRUE(GetClassNameQuery::query(*stranger, CrcString("none")).isEmpty());
	EXPECT_FALSE(GetUnarmedAbilityQuery::ask(*stranger, nullptr));
}

TEST_F(PlayerPropertyRulesTest, regenerationHealsByRateTimesTimeOverTheMaximum)
{
	makeRecording({"", "", {}});
	Object & object = *m_object;
	SetCurrentHealthEvent::fire(object, 0.0f);
	m_side->setStatistic(StatisticData::cms_maximumHealth, 200.0f);
	m_side->setStatistic(StatisticData::cms_healthRegeneration, 10.0f);
	m_side->setStatistic(StatisticData::cms_maximumMana, 100.0f);
	m_side->setStatistic(StatisticData::cms_manaRegeneration, -10.0f);
	// 20 out of 200 is a ratio of 0.1.
	SetCurrentHealthEvent::fire(object, 20.0f);
	SetCurrentManaEvent::fire(object, 50.0f);

	// Over 2 seconds health gains 10 × 2 = 20, so 40 out of 200 gives 0.2. alter returns 0.
	EXPECT_EQ(player(object).alter(2.0f), 0.0f);
	EXPECT_FLOAT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 0.2f);
	// Mana, with a negative rate, is expected to stay at 0.5.
	EXPECT_FLOAT_EQ(GetManaRatioQuery::ask(object, -1.0f), 0.5f);

	HeldEffects held(object);
	held.hold("abilityeffect/system/death.aet");
	// While the death effect is held, regeneration leaves health at 0.2.
	EXPECT_EQ(player(object).alter(2.0f), 0.0f);
	EXPECT_FLOAT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 0.2f);
}

TEST_F(PlayerPropertyRulesTest, regenerationThatChangesNothingStillLetsHealthAtZeroAskWhetherToDie)
{
	RecordingPlayerProperty & property = makeRecording({"", "", {}});
	Object & object = *m_object;
	m_side->setStatistic(StatisticData::cms_healthRegeneration, 10.0f);
	m_side->setStatistic(StatisticData::cms_manaRegeneration, 10.0f);
	m_side->setStatistic(StatisticData::cms_maximumMana, 100.0f);

	// Full, and kept full by any regeneration: nothing is stored or asked of the hooks.
	m_side->setStatistic(StatisticData::cms_maximumHealth, 100.0f);
	// Full health and mana stay full: nothing is stored and no hook runs.
	EXPECT_EQ(property.alter(2.0f), 0.0f);
	EXPECT_EQ(GetHealthRatioQuery::ask(object, -1.0f), 1.0f);
	EXPECT_EQ(GetManaRatioQuery::ask(object, -1.0f), 1.0f);
	EXPECT_TRUE(property.hooks.empty());

	// At 0 with a maximum of 0, regeneration adds nothing, yet storing 0 asks the hook, and
	// a yes runs the death sequence.
	SetCurrentHealthEvent::fire(object, 0.0f);
	m_side->setStatistic(StatisticData::cms_maximumHealth, 0.0f);
	property.hooks.clear();
	property.dies = true;
	EXPECT_EQ(property.alter(2.0f), 0.0f);
	EXPECT_EQ(property.hooks, (std::vector<std::string>{"shouldDie 0.000000", "onDying"}));
	// Only the add is called, because no other effect is held that could be removed.
	EXPECT_EQ(m_abilities.calls, std::vector<std::string>{"add abilityeffect/system/death.aet"});

	// While the death effect is held, it is not asked again.
	HeldEffects held(object);
	held.hold("abilityeffect/system/death.aet");
	property.hooks.clear();
	EXPECT_EQ(property.alter(2.0f), 0.0f);
	// The hook was not asked again while the death effect is held.
	EXPECT_TRUE(property.hooks.empty());
}

TEST_F(PlayerPropertyRulesTest, theOptionLookupsGiveTheDefaultWithoutAProperty)
{
	DataFileBuilder options;
	options.form("COPT").chunk("0003").str("auto_advancement").u32(3).i8(1).i8(0).end().end();
	m_kit.writeFile(SharedGameKitFiles::cms_characterOptionTableName, options.toIff());
	runInitializeChain();
	uint32 const option = Crc::calculate("auto_advancement");

	// An object with no property at all.
	Object bare;
	// Without a property, each lookup falls back to the table's default of 3, and the option
	// counts as set.
	EXPECT_EQ(CharacterOptionTable::getValue(bare, option), 3);
	EXPECT_TRUE(CharacterOptionTable::isOptionSet(bare, option));
	EXPECT_EQ(CharacterOptionTable::getValueOrDefault(nullptr, option), 3);
	EXPECT_EQ(CharacterOptionTable::getValue(static_cast<PlayerProperty const *>(nullptr), option), 3);
	// An id the table does not have, asked with no object, is not set.
	EXPECT_FALSE(CharacterOptionTable::isOptionSet(static_cast<Object *>(nullptr), 12345u));

	PlayerProperty const & recording = makeRecording({"", "", {}});
	EXPECT_EQ(CharacterOptionTable::getValue(&recording, option), 3);
	// The stored 0 is read back through both the object form and the property form, and it counts
	// as not set.
	SetCharacterOptionEvent::fire(*m_object, option, 0, false, false);
	EXPECT_EQ(CharacterOptionTable::getValueOrDefault(m_object.get(), option), 0);
	EXPECT_EQ(CharacterOptionTable::getValue(&recording, option), 0);
	EXPECT_FALSE(CharacterOptionTable::isOptionSet(m_object.get(), option));
}

TEST_F(PlayerPropertyRulesTest, theAnswersOfTheGuildStoresGoToTheProperty)
{
	makeRecording({"", "", {}});
	// The static setters take the property by its base type, which is how getProperty returns it.
	std::shared_ptr<Property> const property = m_object->getProperty(PlayerProperty::getPropertyClassId());
	PlayerProperty::setGuildName(*property, "Keepers");
	PlayerProperty::setGuildRank(*property, 3);
	EXPECT_EQ(GetGuildNameQuery::query(*m_object, ""), "Keepers");
	EXPECT_EQ(player(*m_object).getGuildRank(), 3);
}

namespace PlayerPropertyTestNamespace
{
	class KeepingLog : public Log::LogTarget
	{
	public:
		// Keeps only the severity name, channel and text of each line.
		void write(int32, char const *, Log::Severity severity, char const * channel, char const *, char const *, char const * text) override
		{
			lines.push_back(std::string(Log::getSeverityName(severity)) + " " + channel + " " + text);
		}

		std::vector<std::string> lines;
	};

	class PlayerPropertyLogTest : public PlayerPropertyRulesTest
	{
	protected:
		// Turns advancement logging on for the tests of this fixture.
		std::string extraConfiguration() const override { return "[SharedProject/PlayerProperty]\nlogAdvancement=true\n"; }
	};
}

TEST_F(PlayerPropertyLogTest, advancementIsLoggedWithTheKeyOnAndATarget)
{
	makeRecording(fourLevels());
	// Logged before any target is added, so nothing is kept. 5 out of 10 gives a fraction of 0.5.
	GrantExperienceEvent::fire(*m_object, 5.0f);
	EXPECT_EQ(GetLevelFractionQuery::ask(*m_object, -1.0f), 0.5f);

	std::shared_ptr<KeepingLog> const log = std::make_shared<KeepingLog>();
	// Added after the first grant, so only the second grant's line is kept.
	Log::addTarget(log);
	GrantExperienceEvent::fire(*m_object, 15.0f);
	ASSERT_EQ(log->lines.size(), 1u);
	// 15 experience against a record of 10 is 1.5 levels, and killScale shows the 15 granted.
	EXPECT_NE(log->lines[0].find(" advancement increased level ratio by 1.5 (killScale=15)"), std::string::npos) << log->lines[0];
}

// Writes the player property fuzz target's seeds into QM_WRITE_PLAYER_PROPERTY_CORPUS: the byte
// that chooses the kind (even a baseline block, odd a template file), then the bytes.
TEST(PlayerPropertyFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_PLAYER_PROPERTY_CORPUS");
	// Skipped unless the directory variable is set, so ordinary runs write nothing.
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_PLAYER_PROPERTY_CORPUS not set";
	Block const block;
	std::string const full = write(block);
	// Extreme values: the largest level, the lowest span and a duplicated title.
	Block wrapping;
	wrapping.level = 0xffffffffu;
	wrapping.span = std::numeric_limits<int64>::min();
	wrapping.titles = {5, 1, 5};
	// The full block with one byte near its end changed to 0xff.
	std::string longCount = full;
	longCount[longCount.size() - 2] = static_cast<char>(0xff);
	DataFileBuilder playerTemplate;
	addPlayerTemplate(playerTemplate, {"ability/punch.abt", "advancement/default.adv", {{10, "Ten"}, {10, "Again"}, {25, "Many"}}});
	DataFileBuilder oldVersion;
	// Passes "0001" as the fourth member of the template data.
	addPlayerTemplate(oldVersion, {"", "", {}, "0001"});
	// Each seed is a name plus its bytes: the kind byte, 0 for a block and 1 for a template,
	// followed by the data.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"block-full", '\0' + full},
		{"block-wrapping", '\0' + write(wrapping)},
		{"block-cut", '\0' + full.substr(0, 60)},
		{"block-long-count", '\0' + longCount},
		{"template", '\1' + playerTemplate.toIff()},
		{"template-iff2", '\1' + playerTemplate.toIff2()},
		{"template-old-version", '\1' + oldVersion.toIff()},
	};
	std::string failedPath;
	// On failure, the path that could not be written is printed.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
