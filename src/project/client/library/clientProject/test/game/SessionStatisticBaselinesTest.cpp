// A character made from the zone server's "CreateObject" whose template holds the player,
// statistic and derivation templates: the statistic block of its baselines, written field by
// field, reaches the statistic property with the fences on and off and with modifier counts
// other than twelve, and the player property then regenerates from the new totals.
#include "StatisticHeroFixture.h"

#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/player/statistic/StatisticProperty.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/StatisticBaselines.h"

namespace SessionStatisticBaselinesTestNamespace
{
	class StatisticBaselinesFixture : public StatisticHeroFixture
	{
	protected:
		InjectedClock m_clock;
	};
}

using namespace SessionStatisticBaselinesTestNamespace;

TEST_F(StatisticBaselinesFixture, theStatisticBlockArrivesWhateverTheModifierCountAndTheTotalsFeedRegeneration)
{
	makeModel();
	connect();
	uint32 id = 20;
	for (bool const fencing : {false, true})
		for (size_t const count : {11u, 12u, 13u})
		{
			++id;
			Property::setBaselineFencing(fencing);
			PlayerBaselines player;
			player.level = 4;
			player.healthRatio = 0.5f;
			StatisticBaselines statistics;
			statistics.spentStrength = 3;
			statistics.spentDexterity = 2;
			statistics.spentIntelligence = 1;
			statistics.availablePoints = 77;
			// Strength 2 and health 40 in the modifiers; the thirteenth value is dropped.
			statistics.modifiers = {2, 0, 0, 0, 0, 0, 40, 0, 0, 0, 0, 5, 99};
			statistics.modifiers.resize(count);
			statistics.includeBuilds = true;
			statistics.builds = {{"Bruiser", 9, 0, 0}, {"", 0, 0, 0}, {"", 0, 0, 0}, {"Scholar", 0, 0, 9}};
			std::string const what = std::string(fencing ? "fenced " : "") + std::to_string(count);
			serverCreates(id, "object/hero.obt", Vector(), BaselinesBuilder(fencing).property("PlayerProperty", player.bytes()).property("StatisticProperty", statistics.bytes()).bytes());
			std::shared_ptr<Object> const hero = m_model->getObjectById(id);
			ASSERT_TRUE(hero) << what;
			Object & object = *hero;
			StatisticProperty const * const property = StatisticProperty::find(object);
			ASSERT_NE(property, nullptr) << what;

			int32 strength = -1;
			int32 dexterity = -1;
			int32 intelligence = -1;
			GetSpentAttributePointsEvent::fire(object, strength, dexterity, intelligence);
			EXPECT_EQ(std::to_string(strength) + " " + std::to_string(dexterity) + " " + std::to_string(intelligence), "3 2 1") << what;
			EXPECT_EQ(GetAttributeBuildNameQuery::ask(object, 0), "Bruiser") << what;
			EXPECT_EQ(GetAttributeBuildNameQuery::ask(object, 3), "Scholar") << what;
			EXPECT_EQ(property->getModifiers().getStatistic(StatisticData::cms_armor), count == 11 ? 0.0f : 5.0f) << what;
			// In the world the totals were worked out again at the player's level 4: 15 points
			// earned, 6 spent; strength 3 + 2, health 100 + 40 + 20 x 5.
			EXPECT_EQ(GetNumberOfAttributePointsQuery::ask(object, -1), 9) << what;
			StatisticData const & total = GetTotalStatisticDataQuery::ask(object);
			EXPECT_EQ(total.getStatistic(StatisticData::cms_strength), 5.0f) << what;
			EXPECT_EQ(total.getStatistic(StatisticData::cms_maximumHealth), 240.0f) << what;
			EXPECT_EQ(GetMaximumHealthQuery::ask(object, -1.0f), 240.0f) << what;

			// Half of 240, then a second of regeneration at 10 a second.
			EXPECT_EQ(GetCurrentHealthQuery::ask(object, -1.0f), 120.0f) << what;
			PlayerProperty::find(object)->alter(1.0f);
			EXPECT_FLOAT_EQ(GetCurrentHealthQuery::ask(object, -1.0f), 130.0f) << what;
			EXPECT_TRUE(m_errors.warnings().empty()) << what << ": " << m_errors.warnings().front();
		}
}
