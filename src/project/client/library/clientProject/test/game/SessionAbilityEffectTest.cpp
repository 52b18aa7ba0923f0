// Ability effects of a character made from the zone server's "CreateObject", whose template
// holds the player, statistic, derivation and ability effect property templates: the zone
// server's frames, written by hand, add and remove effects through the zone connection, the
// statistic totals follow, the death effect kills, persisted effects come back with their time,
// and the effects' block of the baselines is read and written field by field.
#include "StatisticHeroFixture.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectProperty.h"
#include "shared/ability/AbilityEffectPropertyTemplate.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "testSupport/PlayerBaselines.h"
#include "testSupport/StatisticBaselines.h"

namespace SessionAbilityEffectTestNamespace
{
	uint32 const cs_heroId = 21;

	class SessionAbilityEffectFixture : public StatisticHeroFixture
	{
	protected:
		void SetUp() override
		{
			// Strength 4 and armor 2 for 30 seconds; a plain timed effect; a server-only one.
			AbilityEffectFile might;
			might.duration = 30.0f;
			might.statistics = {{"strength", 4.0f}, {"armor", 2.0f}};
			m_data.writeFile("abilityeffect/might.aet", might.tree().toIff());
			AbilityEffectFile stored;
			stored.duration = 30.0f;
			stored.persistType = "PT_persistCountDownAlways";
			m_data.writeFile("abilityeffect/stored.aet", stored.tree().toIff());
			AbilityEffectFile hidden;
			hidden.serverOnly = true;
			m_data.writeFile("abilityeffect/hidden.aet", hidden.tree().toIff());
			StatisticHeroFixture::SetUp();
			AbilityEffectProperty::install();
			AbilityEffectPropertyTemplate::install();
		}

		// No effect of its own.
		void addHeroProperties(DataFileBuilder & hero) const override
		{
			hero.form("AETP").chunk("0000").end().end();
		}

		// The hero through the zone server, no point spent and nothing modified, its effects'
		// block as given.
		Object & createHero(uint32 const id, std::string const & effects, bool const fencing = false)
		{
			Property::setBaselineFencing(fencing);
			StatisticBaselines statistics;
			statistics.spentStrength = statistics.spentDexterity = statistics.spentIntelligence = statistics.availablePoints = 0;
			statistics.modifiers.assign(12, 0.0f);
			serverCreates(id, "object/hero.obt", Vector(),
				BaselinesBuilder(fencing).property("PlayerProperty", PlayerBaselines().bytes()).property("StatisticProperty", statistics.bytes()).property("AbilityEffectProperty", effects).bytes());
			std::shared_ptr<Object> const hero = m_model->getObjectById(id);
			EXPECT_TRUE(hero);
			return *hero;
		}

		static AbilityEffectProperty & effectsOf(Object & object)
		{
			return static_cast<AbilityEffectProperty &>(*object.getProperty(AbilityEffectProperty::getPropertyClassId()));
		}

		// The effects' file names, in order.
		static std::string names(Object & object)
		{
			std::string result;
			for (std::shared_ptr<AbilityEffect> const & effect : effectsOf(object).getAbilityEffects())
				result += (result.empty() ? "" : " ") + effect->getTemplate()->getName().getStdString();
			return result;
		}

		// "AddAbilityEffect" or "RemoveAbilityEffect" of the file, until the object's effects
		// number the count given.
		void sendEffect(char const * const wireName, uint32 const id, char const * const fileName, size_t const effectsAfter)
		{
			Object & object = *m_model->getObjectById(id);
			serverSends(wireName, WireBuilder().u32(id).u32(wireTypeId(fileName)).bytes(), [&] { return effectsOf(object).getAbilityEffects().size() == effectsAfter; });
		}

		static std::string totals(Object & object)
		{
			StatisticData const & total = GetTotalStatisticDataQuery::ask(object);
			return "strength " + std::to_string(static_cast<int>(total.getStatistic(StatisticData::cms_strength))) + ", health "
				+ std::to_string(static_cast<int>(total.getStatistic(StatisticData::cms_maximumHealth))) + ", armor "
				+ std::to_string(static_cast<int>(total.getStatistic(StatisticData::cms_armor)));
		}
	};
}

using namespace SessionAbilityEffectTestNamespace;

TEST_F(SessionAbilityEffectFixture, anEffectFromTheZoneServerChangesTheTotalsAndItsRemovalRestoresThem)
{
	makeModel();
	connect();
	Object & hero = createHero(cs_heroId, WireBuilder().u16(0).bytes());
	EXPECT_EQ(totals(hero), "strength 0, health 100, armor 0");

	sendEffect("AddAbilityEffect", cs_heroId, "abilityeffect/might.aet", 1);
	EXPECT_EQ(names(hero), "abilityeffect/might.aet");
	EXPECT_EQ(totals(hero), "strength 4, health 180, armor 2");
	EXPECT_TRUE(AbilityEffectInterface::hasAbilityEffect(hero, CrcString("abilityeffect/might.aet")));

	sendEffect("RemoveAbilityEffect", cs_heroId, "abilityeffect/might.aet", 0);
	EXPECT_EQ(totals(hero), "strength 0, health 100, armor 0");
	EXPECT_FALSE(AbilityEffectInterface::hasAbilityEffect(hero, CrcString("abilityeffect/might.aet")));
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(SessionAbilityEffectFixture, theDeathEffectKillsItsCarrierUntilItIsRemoved)
{
	makeModel();
	connect();
	Object & hero = createHero(cs_heroId, WireBuilder().u16(0).bytes());
	std::vector<std::string> heard;
	struct Listener
	{
		std::vector<std::string> & heard;
		void onDied(Object & object) { heard.push_back("died " + std::to_string(object.getNetworkId())); }
		void onTarget(uint32 const target) { heard.push_back("target " + std::to_string(target)); }
		void onAutoAttack(bool const on) { heard.push_back(on ? "auto attack on" : "auto attack off"); }
	} listener{heard};
	ObjectDiedEvent::get().subscribe(hero, &listener, &Listener::onDied);
	SetAbilityTargetEvent::get().subscribe(hero, &listener, &Listener::onTarget);
	SetAutoAttackEvent::get().subscribe(hero, &listener, &Listener::onAutoAttack);
	PlayerProperty const & player = *PlayerProperty::find(hero);
	EXPECT_FALSE(player.isDead());

	sendEffect("AddAbilityEffect", cs_heroId, "abilityeffect/system/death.aet", 1);
	EXPECT_EQ(heard, (std::vector<std::string>{"died 21", "target 0", "auto attack off"}));
	EXPECT_TRUE(player.isDead());

	// The revive's removal: alive again, as the effect alone kept it dead.
	sendEffect("RemoveAbilityEffect", cs_heroId, "abilityeffect/system/death.aet", 0);
	EXPECT_FALSE(player.isDead());
	ObjectDiedEvent::get().unsubscribe(hero, &listener, &Listener::onDied);
	SetAbilityTargetEvent::get().unsubscribe(hero, &listener, &Listener::onTarget);
	SetAutoAttackEvent::get().unsubscribe(hero, &listener, &Listener::onAutoAttack);
}

TEST_F(SessionAbilityEffectFixture, persistedEffectsComeBackWithTheirOwnDurationOrTheTimeGiven)
{
	makeModel();
	connect();
	Object & hero = createHero(cs_heroId, WireBuilder().u16(0).bytes());
	uint32 const stored = wireTypeId("abilityeffect/stored.aet");
	// An entry of no file is skipped.
	std::string const payload = WireBuilder().u32(cs_heroId).u16(3).u32(stored).f32(0.0f).u32(0x1234u).f32(5.0f).u32(stored).f32(12.5f).bytes();
	serverSends("AddPersistedAbilityEffects", payload, [&] { return effectsOf(hero).getAbilityEffects().size() == 2; });
	std::vector<std::shared_ptr<AbilityEffect>> const & effects = effectsOf(hero).getAbilityEffects();
	ASSERT_EQ(effects.size(), 2u);
	EXPECT_EQ(effects[0]->getRemainingTime(), 30.0f);
	EXPECT_EQ(effects[1]->getRemainingTime(), 12.5f);
	EXPECT_EQ(effects[1]->getCasterId(), cs_heroId);
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(SessionAbilityEffectFixture, theEffectsBlockOfTheBaselinesIsReadAndWrittenFieldByFieldWithFencingOnAndOff)
{
	makeModel();
	connect();
	uint32 const might = wireTypeId("abilityeffect/might.aet");
	uint32 const stored = wireTypeId("abilityeffect/stored.aet");
	uint32 id = cs_heroId;
	for (bool const fencing : {false, true})
	{
		SCOPED_TRACE(fencing ? "fenced" : "plain");
		// The count, then each effect's file name CRC and its remaining seconds.
		std::string const block = WireBuilder().u16(2).u32(might).f32(15.0f).u32(stored).f32(0.0f).bytes();
		Object & hero = createHero(++id, block, fencing);
		EXPECT_EQ(names(hero), "abilityeffect/might.aet abilityeffect/stored.aet");
		EXPECT_EQ(effectsOf(hero).getAbilityEffects()[0]->getRemainingTime(), 15.0f);
		EXPECT_EQ(effectsOf(hero).getAbilityEffects()[1]->getRemainingTime(), 30.0f);
		EXPECT_EQ(totals(hero), "strength 4, health 180, armor 2");

		// A server-only effect from the zone server stays out of what the property writes.
		sendEffect("AddAbilityEffect", id, "abilityeffect/hidden.aet", 3);
		BufferedMessageWriter writer;
		effectsOf(hero).packBaselines(writer);
		EXPECT_EQ(std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize()), WireBuilder().u16(2).u32(might).f32(15.0f).u32(stored).f32(30.0f).bytes());
	}
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}
