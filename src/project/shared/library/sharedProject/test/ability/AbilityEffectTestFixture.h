#ifndef INCLUDED_AbilityEffectTestFixture_H
#define INCLUDED_AbilityEffectTestFixture_H

// What the tests of ability effect templates and the ability effect property share: the
// ability actions' engine and kinds with the statistic table loaded, ".aet" files written by
// hand into the kit and fetched through the real list, and a description of a template.

#include "AbilityActionTestKit.h"
#include "AbilityEffectTestKit.h"

#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/AbilityTimerTable.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/UseAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/advancement/AdvancementTableList.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/statistic/StatisticTable.h"

#include "testSupport/AbilityEffectFile.h"

#include <sstream>
#include <string>

namespace AbilityEffectTestFixture
{
	// One client-effect event object action, by its event name.
	inline void objectAction(DataFileBuilder & tree, char const * const eventName)
	{
		tree.form("PCEE").chunk("0000").str(eventName, "cef").end().end();
	}

	// One use-object ability action.
	inline void abilityAction(DataFileBuilder & tree)
	{
		tree.form("USEA").chunk("0000").end().end();
	}

	inline std::string describe(AbilityEffectTemplate const & effect)
	{
		std::ostringstream out;
		out << "category=" << effect.getCategory().getStdString() << " duration=" << effect.getDuration() << " tick=" << effect.getTickDuration()
			<< " damage=" << effect.getDamageUntilCancel() << " stack=" << effect.getStackType() << " visible=" << effect.isVisible()
			<< " serverOnly=" << effect.isServerOnly() << " persist=" << effect.getPersistType() << " targetCaster=" << effect.getUseTargetAsCaster()
			<< " icon=" << effect.getIcon().getStdString() << " cef=" << effect.getClientEffectObjectTemplateName().getStdString() << " multipliers="
			<< effect.getArmorMultiplier() << "," << effect.getDamageMultiplier() << "," << effect.getExperienceMultiplier() << "," << effect.getLootRerollChance()
			<< "," << effect.getSpeedMultiplier() << " strength=" << effect.getStatisticModifications().getStatistic(StatisticData::cms_strength)
			<< " actions=" << effect.getAddObjectActions().size() << effect.getRemoveObjectActions().size() << effect.getPerTickObjectActions().size()
			<< effect.getAddAbilityActions().size() << effect.getRemoveAbilityActions().size() << effect.getPerTickAbilityActions().size();
		return out.str();
	}

	class AbilityEffectTest : public AbilityActionTestKit::AbilityActionTest
	{
	protected:
		void SetUp() override
		{
			AbilityActionTestKit::AbilityActionTest::SetUp();
			ProjectInitializeChain::install();
			SharedGameConfig::install();
			StatisticTable::install();
			// The player's system effects, among them the death effect, from the kit.
			CharacterOptionTable::install();
			AdvancementTableList::install();
			PlayerProperty::install();
			PlayerPropertyTemplate::install();
			for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
		}

		// Writes the file into the kit and fetches it through the list.
		std::shared_ptr<AbilityEffectTemplate const> write(char const * const name, AbilityEffectFile const & file, bool const iff = true)
		{
			DataFileBuilder const tree = file.tree();
			m_kit.writeFile(name, iff ? tree.toIff() : tree.toXml());
			return AbilityEffectTemplateList::fetch(CrcString(name));
		}
	};

	// The effect fixture with the ability timer and character flag tables, the activation
	// strategy template kinds and the ability template list.
	class AbilityTemplateKindsTest : public AbilityEffectTest
	{
	protected:
		void SetUp() override
		{
			AbilityEffectTest::SetUp();
			int const first = ProjectInitializeChain::getNumberOfEntries();
			AbilityTimerTable::install();
			CharacterFlagTable::install();
			for (int i = first; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
			AbilityActivationStrategyTemplateFactory::install();
			WaitAbilityActivationStrategyTemplate::install();
			ChargeAbilityActivationStrategyTemplate::install();
			UseAbilityActivationStrategyTemplate::install();
			ProjectileAbilityActivationStrategyTemplate::install();
			AbilityTemplateList::install();
		}
	};
}

#endif
