/*
 * Gives skill tests a fixture and a per-object responder. SkillTest::SetUp builds on the ability
 * effect fixture, then installs the timer and flag tables, runs every project initialize entry,
 * and installs the activation factories and both lists. writeSkill and fetchSkill put a hand-built
 * skill file into the kit and then look it up by name. CharacterAnswers hooks one object into the
 * total statistics, level and character flag queries for as long as it lives. It answers from its
 * public fields, so a test edits those fields between calls instead of building real statistics.
 */
#ifndef INCLUDED_SkillTestKit_H
#define INCLUDED_SkillTestKit_H

// What the skill tests share: the ability effect fixture with ability templates, the kit's character
// flag table and the skill list installed, skills written by hand into the
// kit and fetched through the list, and an object whose statistics, level and flags the test
// sets.

#include "../ability/AbilityEffectTestFixture.h"

#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/AbilityTimerTable.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/player/CharacterFlagList.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillList.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/core/CrcString.h"
#include "shared/object/Object.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/SkillFile.h"

#include <memory>
#include <string>
#include <vector>

namespace SkillTestKit
{
	// Answers an object's totals, level and flags as the test sets them.
	class CharacterAnswers
	{
	public:
		// Subscribes all three queries for this one object. The reference is kept for the
		// destructor's unsubscribes, so the object must outlive this instance.
		explicit CharacterAnswers(Object & object) :
			m_object(object)
		{
			GetTotalStatisticDataQuery::get().subscribe(m_object, this, &CharacterAnswers::answerTotals);
			GetLevelQuery::get().subscribe(m_object, this, &CharacterAnswers::answerLevel);
			GetCharacterFlagsQuery::get().subscribe(m_object, this, &CharacterAnswers::answerFlags);
		}

		// Mirrors the constructor's three subscriptions one for one, with the same object,
		// receiver and member.
		~CharacterAnswers()
		{
			GetTotalStatisticDataQuery::get().unsubscribe(m_object, this, &CharacterAnswers::answerTotals);
			GetLevelQuery::get().unsubscribe(m_object, this, &CharacterAnswers::answerLevel);
			GetCharacterFlagsQuery::get().unsubscribe(m_object, this, &CharacterAnswers::answerFlags);
		}

		// Copying is refused: a copy would hold no subscriptions of its own, yet its destructor
		// would still unsubscribe.
		CharacterAnswers(CharacterAnswers const &) = delete;
		CharacterAnswers & operator=(CharacterAnswers const &) = delete;

		StatisticData totals;
		// Starts at 1. The level query returns whatever value is held when it is called.
		int32 level = 1;
		CharacterFlagList flags;

	private:
		// Returns pointers into this instance, which stay valid only while it lives.
		StatisticData const * answerTotals() { return &totals; }
		int32 answerLevel() { return level; }
		CharacterFlagList const * answerFlags() { return &flags; }

		Object & m_object;
	};

	class SkillTest : public AbilityEffectTestFixture::AbilityEffectTest
	{
	protected:
		void SetUp() override
		{
			AbilityEffectTestFixture::AbilityEffectTest::SetUp();
			AbilityTimerTable::install();
			CharacterFlagTable::install();
			// Every entry of the initialize chain runs here, after the flag table is installed and
			// before the activation factories and lists.
			for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
			AbilityActivationStrategyTemplateFactory::install();
			WaitAbilityActivationStrategyTemplate::install();
			AbilityTemplateList::install();
			SkillList::install();
		}

		void writeSkill(char const * const name, SkillFile const & file, bool const iff = true)
		{
			DataFileBuilder const tree = file.tree();
			// The flag picks the binary or XML encoding of the same tree, so both readers can be
			// tested from one file description.
			m_kit.writeFile(name, iff ? tree.toIff() : tree.toXml());
		}

		// Writes before fetching by the CRC of the same name, so the fetch can find the file just
		// written.
		std::shared_ptr<Skill const> fetchSkill(char const * const name, SkillFile const & file, bool const iff = true)
		{
			writeSkill(name, file, iff);
			return SkillList::fetch(CrcString(name));
		}
	};
}

#endif
