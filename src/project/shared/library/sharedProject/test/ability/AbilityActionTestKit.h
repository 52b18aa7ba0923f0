#ifndef INCLUDED_AbilityActionTestKit_H
#define INCLUDED_AbilityActionTestKit_H

#include "AbilityEffectTestKit.h"

#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/abilityAction/AbilityAction.h"
#include "shared/ability/abilityAction/AbilityActionFactory.h"
#include "shared/ability/abilityAction/ComboAbilityAction.h"
#include "shared/ability/abilityAction/HealthDamageAbilityAction.h"
#include "shared/ability/abilityAction/HealthHealAbilityAction.h"
#include "shared/ability/abilityAction/ManaDamageAbilityAction.h"
#include "shared/ability/abilityAction/ManaHealAbilityAction.h"
#include "shared/ability/abilityAction/MoveToAbilityAction.h"
#include "shared/ability/abilityAction/PushAbilityAction.h"
#include "shared/ability/abilityAction/SetRevivePositionAbilityAction.h"
#include "shared/ability/abilityAction/SpawnObjectAbilityAction.h"
#include "shared/ability/abilityAction/TauntAbilityAction.h"
#include "shared/ability/abilityAction/UseObjectAbilityAction.h"
#include "shared/clientEffect/PlayClientEffectEventObjectAction.h"
#include "shared/core/SetupSharedProject.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the ability action tests share: the engine over a kit with two spawnable object
// templates, the categories "burning" and "frozen" and the starter kit's client effect events
// ("hit", "levelUp", "_onCreate"); the factory with the ten kinds of the set-up, in its order, then
// "USEA"; ability effect templates made for any name; and action forms written by hand.
namespace AbilityActionTestKit
{
	char const * const cs_fileName = "ability/test.abt";

	// The factory and the ten kinds of the set-up, by its own steps, in their order; the
	// use-object kind, whose step comes last, is left to the test.
	inline void installSetUpKinds()
	{
		for (SetupSharedProject::Step const & step : SetupSharedProject::getSteps())
		{
			std::string_view const className = step.className;
			if (className == "AbilityActionFactory" || (className.ends_with("AbilityAction") && className != "UseObjectAbilityAction"))
				step.install();
		}
	}

	// Every kind of the set-up, the use-object kind included, over an installed engine, with
	// what reading, validating and editing them reach: the categories as the start-up loads
	// them and the client effect event kind. The fuzz targets read with these.
	inline void installEveryKind()
	{
		AbilityEffectCategoryTable::install();
		AbilityEffectCategoryTable::load();
		PlayClientEffectEventObjectAction::install();
		installSetUpKinds();
		UseObjectAbilityAction::install();
	}

	// FORM "SFML" holding the node that the function adds at the tree's current level.
	template <typename Node>
	DataFileBuilder & addFormula(DataFileBuilder & tree, Node const & node)
	{
		tree.form("SFML").form("0000");
		node(tree);
		return tree.end().end();
	}

	// ((statistic * multiplier) + level), or (statistic * multiplier) without the level.
	inline DataFileBuilder & addStatisticFormula(DataFileBuilder & tree, char const * const statistic, float const multiplier, bool const plusLevel)
	{
		return addFormula(tree, [&](DataFileBuilder & node) {
			if (plusLevel)
				node.form("ADDX");
			node.form("MULX").chunk("STAT").str(statistic, "statistic").end().chunk("CNST").f32(multiplier, "value").end().end();
			if (plusLevel)
				node.chunk("LEVL").end().end();
		});
	}

	inline DataFileBuilder & addConstantFormula(DataFileBuilder & tree, float const value)
	{
		return addFormula(tree, [&](DataFileBuilder & node) { node.chunk("CNST").f32(value, "value").end(); });
	}

	// A damage kind's newest form.
	inline DataFileBuilder & addDamage(DataFileBuilder & tree, char const * const tag, char const * const version, bool const healCaster, bool const ignoreArmor, float const multiplier)
	{
		tree.form(tag).form(version).chunk("DATA").i8(healCaster ? 1 : 0, "Heal Caster").i8(ignoreArmor ? 1 : 0, "Ignore Armor").f32(multiplier, "Critical Hit Multiplier").end();
		addStatisticFormula(tree, "strength", 2.0f, true);
		addStatisticFormula(tree, "strength", 3.0f, false);
		return tree.end().end();
	}

	// A heal kind's newest form.
	inline DataFileBuilder & addHeal(DataFileBuilder & tree, char const * const tag, char const * const version)
	{
		tree.form(tag).form(version);
		addStatisticFormula(tree, "strength", 2.0f, true);
		addStatisticFormula(tree, "strength", 3.0f, false);
		return tree.end().end();
	}

	// A kind without data.
	inline DataFileBuilder & addDataless(DataFileBuilder & tree, char const * const tag, char const * const version = "0000")
	{
		return tree.form(tag).chunk(version).end().end();
	}

	struct Combo
	{
		std::string name = "Chain";
		float chance = 0.5f;
		std::string category = "burning";
		bool negate = true;
		bool onCaster = true;
		std::vector<std::string> removeCategories = {"frozen"};
		std::string event = "hit";
		std::string effectTemplate = "abilityeffect/ignite.aet";
	};

	// A combo's form; nested adds the nested actions' forms inside "ABAC". The older version
	// "0003" lacks the "Combo On Caster" byte.
	template <typename Nested>
	DataFileBuilder & addCombo(DataFileBuilder & tree, Combo const & combo, Nested const & nested, std::string const & version = "0004")
	{
		tree.form("COMB").form(version).chunk("DATA").str(combo.name, "Name").f32(combo.chance, "Chance").str(combo.category, "Conditional AbilityEffectCategory")
			.i8(combo.negate ? 1 : 0, "Negate Conditional");
		if (version != "0003")
			tree.i8(combo.onCaster ? 1 : 0, "Combo On Caster");
		tree.str(combo.event, "Target ClientEffectEvent").str(combo.effectTemplate, "Target AbilityEffectTemplate").end();
		tree.chunk("RAEC");
		for (std::string const & category : combo.removeCategories)
			tree.str(category, "Remove AbilityEffectCategory");
		tree.end().form("ABAC");
		nested(tree);
		return tree.end().end().end();
	}

	inline DataFileBuilder & addPlayClientEffectEvent(DataFileBuilder & tree, char const * const eventName)
	{
		return tree.form("PCEE").chunk("0000").str(eventName, "cef").end().end();
	}

	struct SpawnEntry
	{
		std::string objectTemplate;
		float weight;
		std::string restriction;
	};

	// FORM "SPDT" in its newest version.
	inline DataFileBuilder & addSpawnData(DataFileBuilder & tree, int32 const concurrent, int32 const lifetime, std::vector<SpawnEntry> const & entries)
	{
		tree.form("SPDT").form("0001").chunk("DATA").i32(concurrent, "Concurrent Spawn Limit").i32(lifetime, "Lifetime Spawn Limit").end().chunk("WTSL");
		for (SpawnEntry const & entry : entries)
			tree.str(entry.objectTemplate, "Object Template").f32(entry.weight, "Weight").str(entry.restriction, "Duplicate Restriction");
		return tree.end().end().end();
	}

	inline std::shared_ptr<AbilityAction const> readAction(std::string const & bytes)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(cs_fileName, bytes.data(), static_cast<int32>(bytes.size()));
		return AbilityActionFactory::create(*reader);
	}

	inline std::shared_ptr<AbilityAction const> readAction(DataFileBuilder const & tree)
	{
		return readAction(tree.toIff());
	}

	inline DataFileBuilder written(AbilityAction const & action)
	{
		DataFileBuilderWriter writer;
		action.write(writer);
		return writer.getTree();
	}

	class AbilityActionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			for (char const * const name : {"object/spawned/goblin.obt", "object/spawned/orc.obt"})
				m_kit.writeFile(name, DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
			DataFileBuilder categories;
			categories.form("AECT").chunk("0000").str("frozen").str("burning").end().end();
			m_kit.writeFile(AbilityEffectCategoryTable::cms_fileName, categories.toIff());
			m_kit.writeFile("abilityeffect/ignite.aet", AbilityEffectFile().tree().toIff());
			m_kit.installEngine();
			AbilityEffectCategoryTable::install();
			InitializeChain::run();
			PlayClientEffectEventObjectAction::install();
			installSetUpKinds();
			UseObjectAbilityAction::install();
			AbilityEffectTemplateList::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

#endif
