// Ability templates: every version of the ".abt" file against bytes laid out by hand, in IFF
// and XML, with the older versions' activation and charge kept in "DATA"; saving, reloading and
// the list's stand-in for a missing file; the accessors' charge level numbering, the costs,
// damage, cooldown and effect statistics; validation; the editing form; the damage report.
#include "AbilityEffectTestFixture.h"
#include "AbilityTemplateTestKit.h"

#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/AbilityTimerTable.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/UseAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzSeeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace AbilityTemplateTestScope
{

namespace AbilityTemplateTestNamespace
{
	// "-" stands in for a null resource, so absent templates show up in the description strings.
	std::string nameOf(std::shared_ptr<FileResource const> const & resource)
	{
		return resource ? resource->getName().getStdString() : "-";
	}

	// The strategy template's name, then its wait time for a wait, or its speed, stationary or
	// moving, object template and hardpoints for a projectile. Any other kind prints its name
	// only.
	std::string describeStrategy(AbilityTemplate const & ability)
	{
		std::shared_ptr<AbilityActivationStrategyTemplate const> const & strategy = ability.getActivationStrategyTemplate();
		if (!strategy)
			return "none";
		std::ostringstream out;
		out << strategy->getName();
		// The two casts are tried one after the other on the same pointer, so each kind adds its
		// own details.
		if (auto const wait = std::dynamic_pointer_cast<WaitAbilityActivationStrategyTemplate const>(strategy))
			out << " " << wait->getWaitTime();
		if (auto const projectile = std::dynamic_pointer_cast<ProjectileAbilityActivationStrategyTemplate const>(strategy))
		{
			out << " speed " << projectile->getSpeed() << (projectile->isStationary() ? " stationary " : " moving ") << nameOf(projectile->getObjectTemplate());
			for (CrcString const & hardpoint : projectile->getHardpoints())
				out << " " << hardpoint.getStdString();
		}
		return out.str();
	}

	// Every field, one "key=value" each, in declaration order.
	std::vector<std::string> describe(AbilityTemplate const & ability)
	{
		std::vector<std::string> fields;
		// Streams key and value together, so bools print as 1 or 0 and floats in the stream's
		// default form.
		auto add = [&fields](char const * const key, auto const & value) {
			std::ostringstream out;
			out << key << "=" << value;
			fields.push_back(out.str());
		};
		// Strength 10 at level 3 turns the cost formulas into numbers, so two templates compare by
		// what their formulas evaluate to.
		StatisticData strength10;
		strength10.setStatistic(StatisticData::cms_strength, 10.0f);
		add("name", ability.getDisplayName().getStdString());
		add("mana", ability.getManaCostFormula().evaluate(strength10, 3));
		add("health", ability.getHealthCostFormula().evaluate(strength10, 3));
		add("ignorable", ability.isIgnorable());
		std::string charge;
		// Each level prints as template, time in std::to_string's six decimals, client effect
		// object template, interrupt event and effect template. The newest charge string in the
		// version test has this layout.
		for (AbilityTemplate::ChargeLevel const & level : ability.getChargeLevels())
			charge += "[" + nameOf(level.abilityTemplate) + " " + std::to_string(level.time) + " " + nameOf(level.clientEffectObjectTemplate) + " "
				+ level.interruptClientEffectEvent.getStdString() + " " + nameOf(level.abilityEffectTemplate) + "]";
		add("charge", charge);
		add("strategy", describeStrategy(ability));
		std::string timers;
		for (AbilityTemplate::RechargeTimer const & timer : ability.getRechargeTimers())
			timers += "[" + timer.name.getStdString() + " " + std::to_string(timer.duration) + "]";
		add("timers", timers);
		add("icon", ability.getIcon().getStdString());
		add("description", ability.getDescription());
		add("enemy", ability.getTargetEnemy());
		add("friendly", ability.getTargetFriendly());
		add("npc", ability.getTargetNpc());
		add("multi", ability.getTargetMulti());
		add("miss", ability.getCanMiss());
		add("dodged", ability.getCanBeDodged());
		add("autoAttack", ability.getAutoAttackWhenCast());
		add("minimum", ability.getTargetMinimum());
		add("maximum", ability.getTargetMaximum());
		add("range", ability.getRange());
		add("cone", ability.getTargetConeWidth());
		add("aoeRange", ability.getTargetAreaOfEffectRange());
		add("aoeEvent", ability.getTargetAreaOfEffectClientEffectEvent().getStdString());
		add("beam", ability.getBeamWidth());
		add("autoMove", ability.getAutoMoveRange());
		add("castWhileMoving", ability.getAllowCastWhileMoving());
		add("casterPrerequisites", ability.getCasterPrerequisites().size());
		add("targetPrerequisites", ability.getTargetPrerequisites().size());
		add("flag", ability.getCharacterFlagWhenCastable().getStdString());
		add("casterStart", ability.getCasterStartActivationClientEffectEvent().getStdString());
		add("casterEnd", ability.getCasterEndActivationClientEffectEvent().getStdString());
		add("targetEvent", ability.getTargetClientEffectEvent().getStdString());
		add("actions", ability.getAbilityActions().size());
		std::string effects;
		// Caster effects, then target effects, each list in its own brackets, with each entry's
		// template and chance.
		for (auto const * const list : {&ability.getCasterEffectTemplates(), &ability.getTargetEffectTemplates()})
		{
			effects += "[";
			for (AbilityTemplate::EffectTemplateChance const & effect : *list)
				effects += nameOf(effect.effectTemplate) + " " + std::to_string(effect.chance) + ";";
			effects += "]";
		}
		add("effects", effects);
		std::string interrupts;
		for (AbilityTemplate::Interrupt const & interrupt : ability.getInterrupts())
			interrupts += std::string("[") + getAbilityInterruptTypeName(interrupt.type) + " " + getAbilityInterruptStageName(interrupt.stage) + " " + std::to_string(interrupt.chance) + "]";
		add("interrupts", interrupts);
		add("casterInterruptActions", ability.getCasterInterruptObjectActions().size());
		add("targetInterruptActions", ability.getTargetInterruptObjectActions().size());
		return fields;
	}

	// An "F_OP" form of version "0000". Validation warns about it as FalseObjectPrerequisite.
	void falsePrerequisite(DataFileBuilder & tree)
	{
		tree.form("F_OP").chunk("0000").end().end();
	}

	// A file of the version with every value away from its default.
	AbilityTemplateFile fullFile(std::string const & version)
	{
		AbilityTemplateFile file;
		file.version = version;
		file.name = "Firebolt";
		file.manaCost = 4.0f;
		file.healthCost = 2.0f;
		file.ignorable = true;
		// Fields in order: charge template, charge time, client effect object template (empty
		// here), interrupt event and effect template.
		file.chargeLevels = {{"ability/charged.abt", 1.5f, "", "hit", "abilityeffect/ignite.aet"}};
		// The versions from "0029" down build a wait of this 0.5 from it. Newer versions carry the
		// wait of 2 set below.
		file.activationTime = 0.5f;
		file.icon = "icon/firebolt";
		file.description = "Burns.";
		file.targetEnemy = file.targetFriendly = file.targetNpc = file.targetMulti = file.canMiss = file.canBeDodged = file.autoAttackWhenCast = true;
		file.targetMinimum = 2;
		file.targetMaximum = 5;
		file.range = 12.0f;
		file.coneWidth = 90.0f;
		file.areaOfEffectRange = 3.0f;
		file.areaOfEffectEvent = "hit";
		file.beamWidth = 0.25f;
		file.autoMoveRange = 6.0f;
		file.castWhileMoving = false;
		file.casterStartEvent = "hit";
		file.casterEndEvent = "levelUp";
		file.targetEvent = "hit";
		file.characterFlag = "in_dungeon";
		file.strategy = AbilityTemplateFile::wait(2.0f);
		// Type, stage and chance. The oldest versions keep only the type, read as the activation
		// stage with chance 1.
		file.interrupts = {{"AIT_damage", "AIS_charge", 0.5f}};
		file.timers = {{"global", 4.0f}};
		file.abilityActions = [](DataFileBuilder & tree) { AbilityEffectTestFixture::abilityAction(tree); };
		file.casterEffects = {{"abilityeffect/ignite.aet", 0.25f}};
		file.targetEffects = {{"abilityeffect/ignite.aet", 0.75f}};
		file.casterPrerequisites = falsePrerequisite;
		file.targetPrerequisites = falsePrerequisite;
		file.casterInterruptActions = [](DataFileBuilder & tree) { AbilityEffectTestFixture::objectAction(tree, "hit"); };
		file.targetInterruptActions = file.casterInterruptActions;
		return file;
	}

	// Answers a caster's total statistics and level.
	class CasterAnswers
	{
	public:
		// Copies the statistics and answers both queries for the object from the copy until it is
		// destroyed. Copying is deleted because the subscriptions are keyed by this.
		CasterAnswers(Object & object, StatisticData const & statistics, int32 const level) :
			m_object(object),
			m_statistics(statistics),
			m_level(level)
		{
			GetTotalStatisticDataQuery::get().subscribe(m_object, this, &CasterAnswers::total);
			GetLevelQuery::get().subscribe(m_object, this, &CasterAnswers::level);
		}

		~CasterAnswers()
		{
			GetTotalStatisticDataQuery::get().unsubscribe(m_object, this, &CasterAnswers::total);
			GetLevelQuery::get().unsubscribe(m_object, this, &CasterAnswers::level);
		}

		CasterAnswers(CasterAnswers const &) = delete;
		CasterAnswers & operator=(CasterAnswers const &) = delete;

	private:
		// A pointer into this object's own copy, so it stays valid only while the CasterAnswers
		// lives.
		StatisticData const * total() { return &m_statistics; }
		int32 level() { return m_level; }

		Object & m_object;
		StatisticData m_statistics;
		int32 m_level;
	};

	// The ability effect fixture with the activation strategy kinds, the ability timer and
	// character flag tables and the list itself; "ability/charged.abt" has a charge level and a
	// timer of its own.
	class AbilityTemplateTest : public AbilityEffectTestFixture::AbilityTemplateKindsTest
	{
	protected:
		// charged.abt has a charge level and a timer of its own, which the validation test relies
		// on to draw both "will be ignored" warnings.
		void SetUp() override
		{
			AbilityEffectTestFixture::AbilityTemplateKindsTest::SetUp();
			AbilityTemplateFile charged;
			charged.chargeLevels = {{"ability/default.abt", 1.0f, "", "", ""}};
			charged.timers = {{"global", 1.0f}};
			charged.strategy = AbilityTemplateFile::wait(0.0f);
			// Written to the kit's files, so the charge levels that name it can fetch it by name.
			m_kit.writeFile("ability/charged.abt", charged.tree().toIff());
		}

		// Builds the template straight from the bytes, outside the list, so the same file can be
		// read several times and in XML when iff is false.
		std::shared_ptr<AbilityTemplate const> read(char const * const name, AbilityTemplateFile const & file, bool const iff = true)
		{
			DataFileBuilder const tree = file.tree();
			std::string const bytes = iff ? tree.toIff() : tree.toXml();
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
			return std::make_shared<AbilityTemplate const>(CrcString(name), *reader);
		}

		// Saves into a builder tree and returns its IFF bytes, which compare directly with a file
		// laid out by hand.
		static std::string saved(AbilityTemplate const & ability)
		{
			DataFileBuilderWriter writer;
			ability.save(writer);
			return writer.getTree().toIff();
		}
	};
}

using namespace AbilityTemplateTestNamespace;

// ======================================================================

TEST_F(AbilityTemplateTest, eachVersionReadsExactlyTheFieldsItCarries)
{
	// What each version lacks of the full file (those fields keep their defaults), and how it
	// carries the strategy, the charge level and the interrupt entry.
	std::string const newestCharge = "[ability/charged.abt 1.500000 - hit abilityeffect/ignite.aet]";
	// Versions "0035" to "0037" have no effect template in a charge level.
	std::string const chargeWithoutEffect = "[ability/charged.abt 1.500000 - hit -]";
	// Version "0024" has no interrupt event in a charge level either; "0023" and older give no
	// charge level at all.
	std::string const chargeWithoutEvent = "[ability/charged.abt 1.500000 -  -]";
	std::string const interrupt = "[AIT_damage AIS_charge 0.500000]";
	// Type only: read at the activation stage with chance 1.
	std::string const legacyInterrupt = "[AIT_damage AIS_activation 1.000000]";
	struct Row
	{
		char const * version;
		std::set<std::string> lacks;
		std::string strategy;
		std::string charge;
		std::string interrupts;
	};
	// Each older base adds the fields its version lost to those of the newer bases. For example,
	// "0022" lacks everything that "0026" lacks, plus cone and health.
	std::set<std::string> const base0039 = {"minimum"};
	std::set<std::string> const base0034 = {"minimum", "casterPrerequisites"};
	std::set<std::string> const base0031 = {"minimum", "casterPrerequisites", "casterEnd", "flag"};
	std::set<std::string> const base0028 = {"minimum", "casterPrerequisites", "casterEnd", "flag", "npc"};
	std::set<std::string> const base0026 = {"minimum", "casterPrerequisites", "casterEnd", "flag", "npc", "targetPrerequisites", "beam"};
	std::set<std::string> const base0022 = {"minimum", "casterPrerequisites", "casterEnd", "flag", "npc", "targetPrerequisites", "beam", "cone", "health"};
	// Copies the base and adds fields, for versions that lack one more field than their
	// neighbours. "0032" lacks the caster end event that both "0033" and "0031"'s base account for
	// differently.
	auto with = [](std::set<std::string> set, std::initializer_list<char const *> const more) {
		set.insert(more.begin(), more.end());
		return set;
	};
	Row const rows[] = {
		{"0040", {}, "Wait 2", newestCharge, interrupt},
		{"0039", base0039, "Wait 2", newestCharge, interrupt},
		{"0038", base0039, "Wait 2", newestCharge, interrupt},
		{"0037", base0039, "Wait 2", chargeWithoutEffect, interrupt},
		{"0036", base0039, "Wait 2", chargeWithoutEffect, interrupt},
		{"0035", base0039, "Wait 2", chargeWithoutEffect, interrupt},
		{"0034", base0034, "Wait 2", chargeWithoutEffect, interrupt},
		{"0033", base0034, "Wait 2", chargeWithoutEffect, interrupt},
		{"0032", with(base0034, {"casterEnd"}), "Wait 2", chargeWithoutEffect, interrupt},
		{"0031", base0031, "Wait 2", chargeWithoutEffect, interrupt},
		{"0030", base0031, "Wait 2", chargeWithoutEffect, interrupt},
		{"0029", base0031, "Wait 0.5", chargeWithoutEffect, interrupt},
		{"0028", base0028, "Wait 0.5", chargeWithoutEffect, interrupt},
		{"0027", with(base0028, {"targetPrerequisites"}), "Wait 0.5", chargeWithoutEffect, interrupt},
		{"0026", base0026, "Wait 0.5", chargeWithoutEffect, interrupt},
		{"0025", with(base0026, {"cone"}), "Wait 0.5", chargeWithoutEffect, interrupt},
		{"0024", with(base0026, {"cone"}), "Wait 0.5", chargeWithoutEvent, legacyInterrupt},
		{"0023", with(base0026, {"cone"}), "Wait 0.5", "", legacyInterrupt},
		{"0022", base0022, "Wait 0.5", "", legacyInterrupt},
		{"0021", with(base0022, {"description", "autoAttack"}), "Wait 0.5", "", legacyInterrupt},
		{"0020", with(base0022, {"description", "autoAttack", "casterInterruptActions", "targetInterruptActions"}), "Wait 0.5", "", legacyInterrupt},
	};
	// describe lists its keys in one fixed order, so the default and full descriptions line up
	// index by index.
	std::vector<std::string> const defaults = describe(*AbilityTemplateTestKit::makeTemplate("ability/defaults.abt", AbilityTemplateFile()));
	std::vector<std::string> const full = describe(*read("ability/full.abt", fullFile("0040")));
	for (Row const & row : rows)
	{
		std::vector<std::string> expected;
		for (size_t index = 0; index < full.size(); ++index)
		{
			// The key is the text before the first '='.
			std::string const key = full[index].substr(0, full[index].find('='));
			if (key == "strategy")
				expected.push_back("strategy=" + row.strategy);
			else if (key == "charge")
				expected.push_back("charge=" + row.charge);
			else if (key == "interrupts")
				expected.push_back("interrupts=" + row.interrupts);
			else
				expected.push_back(row.lacks.count(key) ? defaults[index] : full[index]);
		}
		// Every version is read from both IFF and XML.
		for (bool const iff : {true, false})
			EXPECT_EQ(describe(*read("ability/full.abt", fullFile(row.version), iff)), expected) << row.version << (iff ? " IFF" : " XML");
	}
}

TEST_F(AbilityTemplateTest, aVersionOutsideTheTwentyOneIsFatal)
{
	// Just outside "0020" to "0040", the versions this reader knows.
	for (char const * const version : {"0019", "0041"})
	{
		AbilityTemplateFile file;
		file.version = version;
		EXPECT_FATAL(read("ability/odd.abt", file), std::string("[ability/odd.abt] unknown version tag ") + version);
	}
}

TEST_F(AbilityTemplateTest, theOlderVersionsBuildTheirActivationAndChargeFromData)
{
	struct Row
	{
		char const * version;
		char const * projectile;
		float range;
		float activationTime;
		std::string strategy;
	};
	Row const rows[] = {
		{"0020", "", 12.0f, 0.5f, "Wait 0.5"},
		{"0020", "object/spawned/goblin.obt", 12.0f, 0.5f, "Projectile speed 24 stationary object/spawned/goblin.obt left right"},
		{"0029", "object/spawned/goblin.obt", 12.0f, 0.5f, "Projectile speed 24 stationary object/spawned/goblin.obt left right"},
		// No time: not an infinite or undefined speed.
		{"0029", "object/spawned/goblin.obt", 12.0f, 0.0f, "Projectile speed 0 stationary object/spawned/goblin.obt left right"},
		{"0029", "object/spawned/goblin.obt", 0.0f, 0.0f, "Projectile speed 0 stationary object/spawned/goblin.obt left right"},
	};
	// The projectile speed is derived as range over activation time: 12 / 0.5 = 24. An activation
	// time of 0 gives speed 0, and the empty hardpoint is dropped.
	for (Row const & row : rows)
	{
		AbilityTemplateFile file;
		file.version = row.version;
		file.projectile = row.projectile;
		file.projectileStationary = true;
		file.hardpoints = {"left", "", "right"};
		file.range = row.range;
		file.activationTime = row.activationTime;
		std::shared_ptr<AbilityTemplate const> const ability = read("ability/old.abt", file);
		EXPECT_EQ(describeStrategy(*ability), row.strategy) << row.version << " " << row.projectile << " " << row.activationTime;
		// The saved speed reads back as it was.
		std::string const bytes = saved(*ability);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("ability/old.abt", bytes.data(), static_cast<int32>(bytes.size()));
		EXPECT_EQ(describeStrategy(AbilityTemplate(CrcString("ability/old.abt"), *reader)), row.strategy);
	}

	// "0030": no charge level without its template, whatever its time.
	AbilityTemplateFile unnamed;
	unnamed.version = "0030";
	unnamed.chargeLevels = {{"", 2.0f, "", "hit", ""}};
	// A charge level with no template name is dropped, though it has a time of 2.
	EXPECT_EQ(read("ability/old.abt", unnamed)->getNumberOfChargeLevels(), 0);

	// "0024": a type name only, by any letter case; at the activation with chance 1.
	AbilityTemplateFile typed;
	typed.version = "0024";
	// "ait_DAMAGE" matches AIT_damage despite the case. "AIT_sneeze" matches no type and reads as
	// AIT_invalid.
	typed.interrupts = {{"ait_DAMAGE", "", 0.0f}, {"AIT_sneeze", "", 0.0f}};
	std::shared_ptr<AbilityTemplate const> const ability = read("ability/old.abt", typed);
	ASSERT_EQ(ability->getInterrupts().size(), 2u);
	// Both entries are at the activation stage with chance 1, and none is at the charge stage.
	EXPECT_EQ(ability->getInterruptChance(AIT_damage, AIS_activation), 1.0f);
	EXPECT_EQ(ability->getInterruptChance(AIT_invalid, AIS_activation), 1.0f);
	EXPECT_EQ(ability->getInterruptChance(AIT_damage, AIS_charge), 0.0f);
}

TEST_F(AbilityTemplateTest, savingWritesTheNewestVersionWithOnlyTheBlocksThatHaveContent)
{
	// Nothing optional: exactly the always-written blocks, empty.
	AbilityTemplateFile bare;
	bare.name = "Bare";
	std::shared_ptr<AbilityTemplate const> const plain = read("ability/bare.abt", bare);
	// A file with nothing optional saves to the very bytes the builder lays out for it.
	EXPECT_EQ(saved(*plain), bare.tree().toIff());

	// The newest version with every block, as laid out by hand.
	std::shared_ptr<AbilityTemplate const> const full = read("ability/full.abt", fullFile("0040"));
	// The full newest file saves to its own bytes, every block included.
	EXPECT_EQ(saved(*full), fullFile("0040").tree().toIff());

	// A "0024" template written as "0040" reads back equal, its charge level in "CHRG" and its
	// interrupt entry with stage and chance.
	std::shared_ptr<AbilityTemplate const> const old = read("ability/full.abt", fullFile("0024"));
	std::string const bytes = saved(*old);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("ability/full.abt", bytes.data(), static_cast<int32>(bytes.size()));
	std::shared_ptr<AbilityTemplate const> const again = std::make_shared<AbilityTemplate const>(CrcString("ability/full.abt"), *reader);
	// After the round trip the description matches, and the charge level and the interrupt entry
	// carry stage and chance in the newest layout.
	EXPECT_EQ(describe(*again), describe(*old));
	EXPECT_EQ(again->getInterruptChance(AIT_damage, AIS_activation), 1.0f);
	EXPECT_EQ(again->getNumberOfChargeLevels(), 1);
}

TEST_F(AbilityTemplateTest, aReloadReadsTheFileThatWasReadWithoutDoublingItsLists)
{
	m_kit.writeFile("ability/full.abt", fullFile("0040").tree().toIff());
	// Fetched through the list, so reload has a file to read again.
	std::shared_ptr<AbilityTemplate const> const full = AbilityTemplateList::fetch(CrcString("ability/full.abt"));
	std::vector<std::string> const before = describe(*full);
	// Reload takes a non-const template. The same description afterwards shows that the lists were
	// replaced, not appended to.
	std::const_pointer_cast<AbilityTemplate>(full)->reload();
	EXPECT_EQ(describe(*full), before);

	// A template standing in for a missing file reads the default again, keeping its name.
	std::shared_ptr<AbilityTemplate const> const missing = AbilityTemplateList::fetch(CrcString("ability/missing.abt"));
	EXPECT_EQ(missing->getName().getStdString(), "ability/missing.abt");
	EXPECT_EQ(describeStrategy(*missing), "Wait 1");
	// Drops the warning from fetching the missing file, so only reload's warnings are counted
	// below.
	m_errors.takeWarnings();
	std::const_pointer_cast<AbilityTemplate>(missing)->reload();
	EXPECT_EQ(describeStrategy(*missing), "Wait 1");
	EXPECT_EQ(missing->getName().getStdString(), "ability/missing.abt");
	EXPECT_EQ(m_errors.takeWarnings(), std::vector<std::string>());
}

TEST_F(AbilityTemplateTest, theChargeAccessorsNumberLevelsFromTheUnchargedAbility)
{
	m_kit.writeFile("ability/first.abt", AbilityTemplateFile().tree().toIff());
	m_kit.writeFile("ability/second.abt", AbilityTemplateFile().tree().toIff());
	AbilityTemplateFile file;
	// Three levels; only the second has an effect template.
	file.chargeLevels = {{"ability/first.abt", 1.0f, "", "", ""}, {"ability/second.abt", 2.0f, "", "", "abilityeffect/ignite.aet"}, {"ability/charged.abt", 3.0f, "", "", ""}};
	std::shared_ptr<AbilityTemplate const> const ability = read("ability/three.abt", file);
	ASSERT_EQ(ability->getNumberOfChargeLevels(), 3);
	// Clears warnings left from reading, so each row sees only its own.
	m_errors.takeWarnings();

	struct Row
	{
		int level;
		std::string abilityTemplate;
		std::string effect;
		float time;
		std::vector<std::string> warnings;
	};
	// Level n's template and effect are those of the n-th entry (1-based), while its charge time
	// is that of entry n+1. So level 0 has a time of 1.0 but warns for its template, and level 3
	// has a template but no time. Levels 4 and -1 warn in all three calls.
	Row const rows[] = {
		{0, "ability/three.abt", "-", 1.0f, {"ability/three.abt: Tried to get AbilityTemplate for charge level 0 - this is just the base AbilityTemplate"}},
		{1, "ability/first.abt", "-", 2.0f, {}},
		{2, "ability/second.abt", "abilityeffect/ignite.aet", 3.0f, {}},
		{3, "ability/charged.abt", "-", 0.0f, {"ability/three.abt: Tried to get charge time for non-existent charge level 3"}},
		{4, "-", "-", 0.0f,
			{"ability/three.abt: Tried to get AbilityTemplate for non-existent charge level 4", "ability/three.abt: Tried to get ability effect template for non-existent charge level 4",
				"ability/three.abt: Tried to get charge time for non-existent charge level 4"}},
		{-1, "-", "-", 0.0f,
			{"ability/three.abt: Tried to get AbilityTemplate for non-existent charge level -1", "ability/three.abt: Tried to get ability effect template for non-existent charge level -1",
				"ability/three.abt: Tried to get charge time for non-existent charge level -1"}},
	};
	for (Row const & row : rows)
	{
		std::shared_ptr<AbilityTemplate const> const levelTemplate = ability->getChargeLevelAbilityTemplate(row.level);
		EXPECT_EQ(nameOf(levelTemplate), row.abilityTemplate) << row.level;
		EXPECT_EQ(nameOf(ability->getChargeLevelAbilityEffectTemplate(row.level)), row.effect) << row.level;
		EXPECT_EQ(ability->getChargeTime(row.level), row.time) << row.level;
		EXPECT_EQ(m_errors.takeWarnings(), row.warnings) << row.level;
	}
	// Level 0 answers the very pointer the template is held by, not a copy.
	EXPECT_EQ(ability->getChargeLevelAbilityTemplate(0), ability);
	m_errors.takeWarnings();

	// Without charge levels: level 0 is the template itself, and has no charge time.
	std::shared_ptr<AbilityTemplate const> const uncharged = read("ability/uncharged.abt", AbilityTemplateFile());
	// Without charge levels, level 0 is still the template itself, with time 0.
	EXPECT_EQ(uncharged->getChargeLevelAbilityTemplate(0), uncharged);
	EXPECT_EQ(uncharged->getChargeTime(0), 0.0f);
	// Two warnings: one for asking level 0's template and one for a charge time no level has.
	EXPECT_EQ(m_errors.takeWarnings().size(), 2u);
}

TEST_F(AbilityTemplateTest, costsDamageCooldownAndEffectStatisticsComeFromTheData)
{
	m_kit.writeFile("abilityeffect/strong.aet", [] {
		AbilityEffectFile effect;
		// Each instance of this effect adds strength 2 and dexterity 1.
		effect.statistics = {{"strength", 2.0f}, {"dexterity", 1.0f}};
		return effect.tree().toIff();
	}());
	AbilityTemplateFile file;
	// 2 × strength plus the level: strength 10 at level 3 gives 2 × 10 + 3 = 23.
	file.manaCostFormula = [](DataFileBuilder & tree) { AbilityActionTestKit::addStatisticFormula(tree, "strength", 2.0f, true); };
	file.healthCost = 5.0f;
	// The cooldown is the longest timer, 12, not their sum.
	file.timers = {{"global", 4.0f}, {"potion", 12.0f}, {"elixir", 7.0f}};
	// Each: 2 x strength + level to 3 x strength.
	file.abilityActions = [](DataFileBuilder & tree) {
		AbilityActionTestKit::addDamage(tree, "DAMA", "0005", false, false, 1.0f);
		AbilityActionTestKit::addDamage(tree, "DAMA", "0005", true, false, 1.5f);
	};
	// Chances play no part.
	file.casterEffects = {{"abilityeffect/strong.aet", 0.1f}, {"abilityeffect/strong.aet", 0.0f}};
	file.targetEffects = {{"abilityeffect/strong.aet", 1.0f}};
	std::shared_ptr<AbilityTemplate const> const ability = read("ability/costly.abt", file);

	Object caster;
	// With no answers to the queries, the formula sees no statistics and level 0.
	EXPECT_EQ(ability->getManaCost(caster), 0.0f) << "nobody answers: no statistics, level 0";
	StatisticData strength10;
	strength10.setStatistic(StatisticData::cms_strength, 10.0f);
	{
		CasterAnswers const answers(caster, strength10, 3);
		EXPECT_EQ(ability->getManaCost(caster), 23.0f);
		EXPECT_EQ(ability->getHealthCost(caster), 5.0f);
	}
	EXPECT_EQ(ability->getMinimumDamage(strength10, 3), 46.0f);
	EXPECT_EQ(ability->getMaximumDamage(strength10, 3), 60.0f);
	EXPECT_EQ(ability->getCooldown(), 12.0f);

	StatisticData caster3;
	caster3.setStatistic(StatisticData::cms_strength, 1.0f);
	// Both caster entries count, even the one with chance 0: strength 1 + 2 + 2 = 5, dexterity 1 +
	// 1 = 2.
	ability->addCasterEffectStatistics(caster3);
	EXPECT_EQ(caster3.getStatistic(StatisticData::cms_strength), 5.0f);
	EXPECT_EQ(caster3.getStatistic(StatisticData::cms_dexterity), 2.0f);
	StatisticData target;
	ability->addTargetEffectStatistics(target);
	EXPECT_EQ(target.getStatistic(StatisticData::cms_strength), 2.0f);

	// No actions, only negative timers.
	AbilityTemplateFile idle;
	idle.timers = {{"global", -4.0f}, {"potion", -1.0f}};
	std::shared_ptr<AbilityTemplate const> const nothing = read("ability/idle.abt", idle);
	EXPECT_EQ(nothing->getMinimumDamage(strength10, 3), 0.0f);
	EXPECT_EQ(nothing->getMaximumDamage(strength10, 3), 0.0f);
	// Negative timers give a cooldown of 0, not a negative one.
	EXPECT_EQ(nothing->getCooldown(), 0.0f);
}

TEST_F(AbilityTemplateTest, validationWarnsGroupByGroupInOrder)
{
	// The default file has no strategy, and that alone warns, so the valid base adds a wait.
	auto valid = [] {
		AbilityTemplateFile file;
		file.strategy = AbilityTemplateFile::wait(0.0f);
		return file;
	};
	struct Row
	{
		char const * group;
		AbilityTemplateFile file;
		std::vector<std::string> warnings;
	};
	std::vector<Row> rows;
	rows.push_back({"nothing amiss", valid(), {}});
	{
		AbilityTemplateFile file = valid();
		// A unique timer with duration 0 warns, and each repeat of a name after its first warns
		// once. "bogus" is not in the timer table. Warnings come in entry order.
		file.timers = {{"<unique>", 0.0f}, {"<unique>", 0.5f}, {"global", 1.0f}, {"bogus", 1.0f}, {"global", 2.0f}, {"global", 3.0f}};
		rows.push_back({"timers", file,
			{"ability/v.abt has unique ability timer with no duration", "ability/v.abt has more than one recharge timer named [<unique>]",
				"[ability/v.abt] references bad ability timer [bogus]", "ability/v.abt has more than one recharge timer named [global]",
				"ability/v.abt has more than one recharge timer named [global]"}});
	}
	rows.push_back({"strategy", AbilityTemplateFile(), {"ability/v.abt does not have an Activation Strategy"}});
	// 0 and 360.5 lie outside (0, 360], while 360 is allowed. The message prints the width through
	// std::to_string.
	for (float const cone : {0.0f, 360.5f, 360.0f})
	{
		AbilityTemplateFile file = valid();
		file.coneWidth = cone;
		rows.push_back({"cone", file,
			cone == 360.0f ? std::vector<std::string>() : std::vector<std::string>{"ability/v.abt has invalid Target Cone Width (Degrees) [" + std::to_string(cone) + "], should be more than 0 and at most 360."}});
	}
	{
		AbilityTemplateFile file = valid();
		// An area-of-effect event with a range of 0 warns. Once a range is set, it does not.
		file.areaOfEffectEvent = "hit";
		rows.push_back({"aoe event", file, {"ability/v.abt has zero target aoe range, but target aoe client effect event is specified (hit)"}});
		file.areaOfEffectRange = 2.0f;
		rows.push_back({"aoe event with a range", file, {}});
	}
	{
		AbilityTemplateFile file = valid();
		file.casterPrerequisites = falsePrerequisite;
		rows.push_back({"prerequisites", file, {"ability/v.abt should not be using FalseObjectPrerequisite (DO NOT USE)"}});
	}
	{
		AbilityTemplateFile file = valid();
		// Invalid type; invalid stage; chance 0 out of range; then a fourth entry that both
		// repeats the third's type and stage and has chance 1.5 out of range.
		file.interrupts = {{"bogus", "AIS_activation", 1.0f}, {"AIT_damage", "AIS_later", 1.0f}, {"AIT_damage", "AIS_activation", 0.0f}, {"AIT_damage", "AIS_activation", 1.5f}};
		rows.push_back({"interrupts", file,
			{"Interruptible by invalid type.", "Interruptible at invalid stage.", "ability/v.abt: Interrupt chance must be more than 0 and at most 1",
				"ability/v.abt has multiple entries for interrupt type AIT_damage on stage AIS_activation", "ability/v.abt: Interrupt chance must be more than 0 and at most 1"}});
	}
	{
		AbilityTemplateFile file = valid();
		// Interrupt actions on a template with no interrupts warn once per side.
		file.casterInterruptActions = [](DataFileBuilder & tree) { AbilityEffectTestFixture::objectAction(tree, "hit"); };
		file.targetInterruptActions = file.casterInterruptActions;
		rows.push_back({"interrupt actions", file,
			{"ability/v.abt, ability activation is not interruptible but has caster interrupt object actions",
				"ability/v.abt, ability activation is not interruptible but has target interrupt object actions"}});
		file.targetInterruptActions = nullptr;
		// An interrupt at the activation stage makes the caster actions valid.
		file.interrupts = {{"AIT_movement", "AIS_activation", 1.0f}};
		rows.push_back({"interruptible interrupt actions", file, {}});
		// An interrupt only at the charge stage leaves activation uninterruptible, and a charge
		// interrupt with no charge levels warns too.
		file.interrupts = {{"AIT_damage", "AIS_charge", 1.0f}};
		rows.push_back({"a charge interrupt without charge levels", file,
			{"ability/v.abt, ability activation is not interruptible but has caster interrupt object actions", "ability/v.abt has an interruptible charge, but does not specify any Charge Levels"}});
	}
	{
		AbilityTemplateFile file = valid();
		// The first level names charged.abt, which has levels and timers of its own, and has time
		// 0. Both levels set interrupt events while the charge cannot be interrupted, and "nosuch"
		// is no known event. These messages number levels from 0.
		file.chargeLevels = {{"ability/charged.abt", 0.0f, "", "hit", ""}, {"ability/default.abt", 1.0f, "", "nosuch", ""}};
		rows.push_back({"charge levels", file,
			{"ability/v.abt: Ability Template ability/charged.abt in charge level 0 has charge levels of its own, which will be ignored",
				"ability/v.abt: Ability Template ability/charged.abt in charge level 0 has recharge timers, which will be ignored. Only the base ability template's recharge timers are used",
				"ability/v.abt: Charge level 0 has a non-positive Charge Time", "ability/v.abt: Charge level 0 specifies an Interrupt ClientEffectEvent, but its charge is not interruptible",
				"ability/v.abt: Charge level 1 specifies an Interrupt ClientEffectEvent, but its charge is not interruptible", "ability/v.abt: unknown client effect event 'nosuch'"}});
	}
	{
		AbilityTemplateFile file = valid();
		// An unknown flag warns; "town_visited" is taken as known.
		file.characterFlag = "nosuchflag";
		rows.push_back({"character flag", file, {"'ability/v.abt' specifies unknown character flag 'nosuchflag'"}});
		file.characterFlag = "town_visited";
		rows.push_back({"a known character flag", file, {}});
	}
	for (Row const & row : rows)
	{
		std::shared_ptr<AbilityTemplate const> const ability = read("ability/v.abt", row.file);
		// Clears the warnings from reading, so only validate's are compared.
		m_errors.takeWarnings();
		ability->validate();
		EXPECT_EQ(m_errors.takeWarnings(), row.warnings) << row.group;
	}
}

TEST_F(AbilityTemplateTest, theEditingFormReadsBackIntoTheSameFile)
{
	m_kit.writeFile("ability/full.abt", fullFile("0040").tree().toIff());
	std::shared_ptr<AbilityTemplate const> const original = AbilityTemplateList::fetch(CrcString("ability/full.abt"));
	DataEncoder encoder;
	// Writes every field to the encoder; decoding it into a template opened from a default file
	// must give the same saved bytes.
	original->encodeData(encoder);
	std::shared_ptr<AbilityTemplate> const edited = std::make_shared<AbilityTemplate>(CrcString("ability/edited.abt"), *AbilityTemplateFile().open("ability/edited.abt"));
	edited->decodeData(encoder);
	EXPECT_EQ(saved(*edited), saved(*original));
	EXPECT_EQ(describe(*edited), describe(*original));

	// Missing scalars keep their fields; missing lists of records empty theirs.
	DataEncoder onlyName;
	onlyName.setString("Name", CrcString("Renamed"));
	std::shared_ptr<AbilityTemplate> const partly = std::make_shared<AbilityTemplate>(CrcString("ability/full.abt"), *fullFile("0040").open("ability/full.abt"));
	// Only the name is present. Per the comment above, scalars keep their values while the charge,
	// timer, interrupt and effect lists are emptied; the action and prerequisite counts are kept.
	partly->decodeData(onlyName);
	std::vector<std::string> expected = describe(*original);
	for (std::string & field : expected)
	{
		std::string const key = field.substr(0, field.find('='));
		if (key == "name")
			field = "name=Renamed";
		else if (key == "charge" || key == "timers" || key == "interrupts")
			field = key + "=";
		else if (key == "effects")
			field = "effects=[][]";
	}
	EXPECT_EQ(describe(*partly), expected);

	// A new element of each list takes the record's defaults.
	DataEncoder fresh;
	std::vector<DataEncoder> elements(1);
	// Only the timer name is set. The expected cooldown of 10 is this one timer's default
	// duration.
	elements[0].setStringSelection("timer", AbilityTimerTable::getTimerNames(), CrcString("global"));
	fresh.setList("recharge timers", DataEncoder(), elements);
	elements[0] = DataEncoder();
	// Only the type is set. Per the checks below, the new entry's stage is AIS_invalid and its
	// chance 1.
	elements[0].setString("Interrupt Type", CrcString("AIT_movement"));
	fresh.setList("Interruptible By", DataEncoder(), elements);
	// Decoded onto the template above, whose timer and interrupt lists are empty at this point.
	partly->decodeData(fresh);
	EXPECT_EQ(partly->getRechargeTimers().size(), 1u);
	EXPECT_EQ(partly->getCooldown(), 10.0f);
	ASSERT_EQ(partly->getInterrupts().size(), 1u);
	EXPECT_EQ(partly->getInterrupts()[0].stage, AIS_invalid);
	EXPECT_EQ(partly->getInterrupts()[0].chance, 1.0f);
}

TEST_F(AbilityTemplateTest, theDamageReportEvaluatesTheActionsForEachLevelUpToTheCap)
{
	// Maximum level 3 with 2 attribute points per level; running the first initialize entry reads
	// the changed configuration.
	m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging({{"maximumLevel", 3.0f}, {"attributePointsPerLevel", 2.0f}}));
	ProjectInitializeChain::runEntry(0);
	AbilityTemplateFile file;
	file.abilityActions = [](DataFileBuilder & tree) { AbilityActionTestKit::addDamage(tree, "DAMA", "0005", false, false, 1.0f); };
	std::shared_ptr<AbilityTemplate> const ability = std::const_pointer_cast<AbilityTemplate>(read("ability/report.abt", file));

	FileResource::DebugReportNames names;
	ability->getDebugReportNames(names);
	// One report, named "View Damage by Level", with the flag false.
	EXPECT_EQ(names, (FileResource::DebugReportNames{{CrcString("View Damage by Level"), false}}));

	size_t const before = m_errors.informations().size();
	// Any other report name adds no lines.
	ability->debugReport(CrcString("Something Else"));
	EXPECT_EQ(m_errors.informations().size(), before);
	// Strength 7, 9 and 11: 2 x strength + level to 3 x strength.
	ability->debugReport(CrcString("View Damage by Level"));
	EXPECT_EQ(std::vector<std::string>(m_errors.informations().begin() + static_cast<std::ptrdiff_t>(before), m_errors.informations().end()), (std::vector<std::string>{"level\tminimumDamage\tmaximumDamage", "1\t15\t21", "2\t20\t27", "3\t25\t33"}));

	// Points per level whose product with the levels passes 32 bits.
	m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging({{"maximumLevel", 3.0f}, {"attributePointsPerLevel", 1073741824.0f}}));
	ProjectInitializeChain::runEntry(0);
	// 1073741824 points per level; three levels of it no longer fit in 32 bits.
	ASSERT_EQ(SharedGameConfig::getAttributePointsPerLevel(), 1073741824);
	ability->debugReport(CrcString("View Damage by Level"));
	// The expected level-3 row shows values past 2^32 in the stream's six-digit floating form.
	EXPECT_EQ(m_errors.informations().back(), "3\t4.29497e+09\t6.44245e+09");
}

TEST_F(AbilityTemplateTest, theListHandsOutOneTemplatePerNameAndTheDefaultForAMissingFile)
{
	m_kit.writeFile("ability/full.abt", fullFile("0040").tree().toIff());
	std::shared_ptr<AbilityTemplate const> const full = AbilityTemplateList::fetch(CrcString("ability/full.abt"));
	// One template per name: a second fetch returns the same pointer.
	EXPECT_EQ(AbilityTemplateList::fetch(CrcString("ability/full.abt")), full);
	EXPECT_EQ(full->getDisplayName().getStdString(), "Firebolt");
	m_errors.takeWarnings();
	std::shared_ptr<AbilityTemplate const> const missing = AbilityTemplateList::fetch(CrcString("ability/gone.abt"));
	// A missing file gets a template read from "ability/default.abt" and one warning.
	EXPECT_EQ(missing->getFileName().getStdString(), "ability/default.abt");
	EXPECT_EQ(m_errors.takeWarnings().size(), 1u);
	ExitChain::run();
	// After the exit chain, the list is no longer installed and fetching is fatal.
	EXPECT_FATAL(AbilityTemplateList::fetch(CrcString("ability/full.abt")), "not installed");
}

TEST_F(AbilityTemplateTest, writeFuzzSeeds)
{
	char const * const directory = getenv("QM_WRITE_ABILITY_TEMPLATE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_ABILITY_TEMPLATE_CORPUS not set";
	std::vector<std::pair<std::string, std::string>> seeds;
	// "00" plus the number gives the four-character tags "0020" to "0040". The IFF and XML seeds
	// are built from the same tree.
	for (int number = 20; number <= 40; ++number)
	{
		std::string const version = "00" + std::to_string(number);
		DataFileBuilder const tree = fullFile(version).tree();
		seeds.emplace_back("abt-" + version, tree.toIff());
		seeds.emplace_back("abt-" + version + "-xml", tree.toXml());
	}
	// "0029" still derives its activation from the data, so a projectile seed exercises the
	// projectile built from it.
	AbilityTemplateFile projectile = fullFile("0029");
	projectile.projectile = "object/spawned/goblin.obt";
	projectile.hardpoints = {"left", "right"};
	seeds.emplace_back("abt-0029-projectile", projectile.tree().toIff());
	// On failure, failedPath holds the path that could not be written.
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
}
