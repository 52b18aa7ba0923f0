/*
 * Shared set-up and helpers for tests of the player and ability action and prerequisite kinds. The
 * fixture extends the ability effect test: it installs the class and ability timer tables, runs
 * the project's initialize chain, registers the kinds named in kindNames through the shared set-up
 * steps and writes "ability/fireball.abt". Builders write each kind's form by hand. The read
 * helpers wrap one form in an action or prerequisite list, encode it as IFF or XML, open it from
 * memory and hand it to the matching factory. makeKindCases pairs each form with the description
 * and warnings it should produce, and written turns a read kind back into a tree so it can be
 * compared with a hand-built one.
 */
#ifndef INCLUDED_PlayerAbilityKindsTestKit_H
#define INCLUDED_PlayerAbilityKindsTestKit_H

#include "../ability/AbilityEffectTestFixture.h"
#include "../objectPrerequisite/GameObjectPrerequisiteTestKit.h"

#include "shared/ability/AbilityTimerTable.h"
#include "shared/core/SetupSharedProject.h"
#include "shared/player/ClassTable.h"

#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include <set>
#include <string>
#include <vector>

// What the tests of the player's and the abilities' action and prerequisite kinds share: the
// ability effects' fixture (the categories "frozen" and "burning", "abilityeffect/ignite.aet")
// with the class and ability timer tables of the starter kit loaded, the file
// "ability/fireball.abt", these kinds registered, and each kind's form written by hand, read
// from a list of its own.
namespace PlayerAbilityKindsTestKit
{
	using GameTableTestKit::Encoding;
	using GameTableTestKit::encode;

	// The owner name passed to validate; every expected warning in makeKindCases is built from it.
	char const * const cs_owner = "object/owner.obt";

	// Class names that installKinds matches against the set-up steps' className; a name that
	// matches no step installs nothing and records no failure.
	inline std::set<std::string> const & kindNames()
	{
		// A function-local static: it is built once on the first call and shared by every later
		// call.
		static std::set<std::string> const names = {
			"AbilityActionObjectAction", "AbilityInterruptObjectAction", "AddAbilityEffectObjectAction", "CastAbilityObjectAction",
			"ChangeTargetabilityObjectAction", "CompleteZoneObjectAction", "ModifyHealthRatioObjectAction", "ModifyManaRatioObjectAction",
			"RemoveAbilityEffectCategoryObjectAction", "RemoveAbilityEffectObjectAction", "SetAbilityTimerObjectAction", "SetCharacterOptionObjectAction",
			"SetExperienceMultiplierObjectAction", "SetIgnoreDamageObjectAction", "SetLootRerollChanceObjectAction", "SetManaShieldObjectAction",
			"HasAbilityEffectCategoryObjectPrerequisite", "HasAbilityEffectObjectPrerequisite", "PlayerClassObjectPrerequisite",
		};
		return names;
	}

	// Registers the kinds through the game library's set-up steps.
	inline void installKinds()
	{
		// Walks every set-up step, not only the listed ones, so a listed kind is installed once
		// for each step that names it.
		for (SetupSharedProject::Step const & step : SetupSharedProject::getSteps())
			if (kindNames().count(step.className) != 0)
			{
				// A matching step with no install function records a failure but lets the loop go
				// on; the check below keeps that null function from being called.
				EXPECT_TRUE(step.install) << step.className;
				if (step.install)
					step.install();
			}
	}

	// FORM tag > CHUNK "0000" with the values the function adds.
	template <typename Values>
	DataFileBuilder chunkForm(char const * const tag, Values const & values)
	{
		// Opens FORM tag and CHUNK "0000", so the callback adds fields inside the chunk; the two
		// end() calls close the chunk and then the form.
		DataFileBuilder tree;
		// With a callback that adds nothing, as for "CZOA", the result is a form holding one empty
		// "0000" chunk.
		tree.form(tag).chunk("0000");
		values(tree);
		tree.end().end();
		return tree;
	}

	inline DataFileBuilder nameForm(char const * const tag, char const * const key, std::string const & name)
	{
		// One string field under the given label; used for template, class and category names.
		return chunkForm(tag, [&](DataFileBuilder & tree) { tree.str(name, key); });
	}

	inline DataFileBuilder ratioForm(char const * const tag, float const ratio, bool const ofMaximum, bool const increase, bool const decrease, bool const relative)
	{
		return chunkForm(tag, [&](DataFileBuilder & tree) {
			// The field order is fixed: ratio, then four flags written as 8-bit 0 or 1. For
			// example, ofMaximum false with relative true is expected to describe as "of current
			// (relative)".
			tree.f32(ratio, "ratio").i8(ofMaximum, "of maximum").i8(increase, "allow increase").i8(decrease, "allow decrease").i8(relative, "relative");
		});
	}

	inline DataFileBuilder optionForm(char const * const option, uint32 const value, char const * const text, bool const useString)
	{
		// Key, numeric value, string value, then the useString flag. In the second case the value
		// is the CRC of "on" and the text is "on", and its description shows the number rather
		// than the text.
		return chunkForm("SCOO", [&](DataFileBuilder & tree) { tree.str(option, "key").u32(value, "value").str(text, "valueString").i8(useString, "useString"); });
	}

	inline DataFileBuilder targetabilityForm(uint32 const type, bool const targetable)
	{
		// A numeric target type and a flag; in the cases, type 0 describes as "friendly" and type
		// 7 as an empty name, which leaves two spaces in the description.
		return chunkForm("CTGO", [&](DataFileBuilder & tree) { tree.u32(type, "targetType").i8(targetable, "targetable"); });
	}

	inline DataFileBuilder categoriesForm(std::vector<std::string> const & categories)
	{
		return chunkForm("RAEC", [&](DataFileBuilder & tree) {
			// Writes one string per category, all under the same label; an empty vector leaves the
			// chunk empty.
			for (std::string const & category : categories)
				tree.str(category, "AbilityEffectCategory");
		});
	}

	// FORM tag > FORM "0000" holding the forms the function adds.
	template <typename Values>
	DataFileBuilder versionForm(char const * const tag, Values const & values)
	{
		DataFileBuilder tree;
		// Unlike chunkForm, the version here is a FORM, so the callback must add whole forms, such
		// as the ability actions in the "AAOA" case.
		tree.form(tag).form("0000");
		values(tree);
		tree.end().end();
		return tree;
	}

	// One expected outcome: the tag the kind reads under, whether it goes through the prerequisite
	// reader rather than the action reader, the form, and the text describe must return.
	struct KindCase
	{
		char const * tag;
		bool prerequisite;
		DataFileBuilder form;
		std::string description;
		// What validating it for cs_owner warns.
		std::vector<std::string> warnings;
	};

	inline std::vector<KindCase> makeKindCases()
	{
		// Held as std::string so the expected texts can be joined with +.
		std::string const ignite = "abilityeffect/ignite.aet";
		std::string const gone = "abilityeffect/gone.aet";
		std::string const owner = cs_owner;
		// Computed once so the form's value and the expected description use the same number.
		uint32 const onCrc = CrcString("on").getCrc();
		// Most kinds have a passing case and, where the kind checks anything, a warning case. The
		// warning cases rely on ignite existing while gone and ability/missing.abt do not, on
		// "paladin" not being a class in the loaded table, on "molten" not being a category and on
		// "bogus" not being a timer. An empty category describes as "-none-" and gives no warning,
		// while an empty effect template does warn.
		return {
			{"SCOO", false, optionForm("auto_advancement", 7, "", false), "SetCharacterOptionObjectAction auto_advancement 7", {}},
			{"SCOO", false, optionForm("no_such_option", onCrc, "on", true), "SetCharacterOptionObjectAction no_such_option " + std::to_string(onCrc),
				{owner + ":  Specified option no_such_option is not valid."}},
			{"SIDO", false, chunkForm("SIDO", [](DataFileBuilder & tree) { tree.i8(1, "IgnoreDamage"); }), "SetIgnoreDamageObjectAction true", {}},
			{"CZOA", false, chunkForm("CZOA", [](DataFileBuilder &) {}), "CompleteZoneObjectAction", {}},
			{"PCLS", true, nameForm("PCLS", "class", "mage"), "PlayerClassObjectPrerequisite mage", {}},
			{"PCLS", true, nameForm("PCLS", "class", "paladin"), "PlayerClassObjectPrerequisite paladin", {"'" + owner + "' specifies unknown class 'paladin'"}},
			{"AAOA", false, versionForm("AAOA", [](DataFileBuilder & tree) { AbilityEffectTestFixture::abilityAction(tree); AbilityEffectTestFixture::abilityAction(tree); }),
				"AbilityActionObjectAction", {}},
			{"AAOA", false, versionForm("AAOA", [](DataFileBuilder &) {}), "AbilityActionObjectAction", {}},
			{"AINT", false, versionForm("AINT", [](DataFileBuilder &) {}), "AbilityInterruptObjectAction", {}},
			{"AAEO", false, nameForm("AAEO", "AbilityEffectTemplate", ignite), "AddAbilityEffectObjectAction " + ignite, {}},
			{"AAEO", false, nameForm("AAEO", "AbilityEffectTemplate", ""), "AddAbilityEffectObjectAction ", {owner + " AddAbilityEffectObjectAction missing ability effect template"}},
			{"CAOA", false, nameForm("CAOA", "AbilityTemplate", "ability/fireball.abt"), "CastAbilityObjectAction ability/fireball.abt", {}},
			{"CAOA", false, nameForm("CAOA", "AbilityTemplate", "ability/missing.abt"), "CastAbilityObjectAction ability/missing.abt", {"Missing abilityTemplate ability/missing.abt"}},
			{"CTGO", false, targetabilityForm(0, true), "ChangeTargetabilityObjectAction friendly true", {}},
			{"CTGO", false, targetabilityForm(7, false), "ChangeTargetabilityObjectAction  false", {}},
			{"MHRA", false, ratioForm("MHRA", 0.25f, false, true, false, true), "ModifyHealthRatioObjectAction 0.25 of current (relative)", {}},
			{"MMRA", false, ratioForm("MMRA", 0.5f, true, true, true, false), "ModifyManaRatioObjectAction 0.5 of maximum (absolute)", {}},
			{"RAEC", false, categoriesForm({"frozen", "molten"}), "RemoveAbilityEffectCategoryObjectAction", {owner + " specifies unknown ability effect category: molten"}},
			{"RAEC", false, categoriesForm({}), "RemoveAbilityEffectCategoryObjectAction", {}},
			{"RAEO", false, nameForm("RAEO", "AbilityEffectTemplate", ignite), "RemoveAbilityEffectObjectAction " + ignite, {}},
			{"RAEO", false, nameForm("RAEO", "AbilityEffectTemplate", gone), "RemoveAbilityEffectObjectAction " + gone,
				{owner + " RemoveAbilityEffectObjectAction missing ability effect template " + gone}},
			{"SATO", false, chunkForm("SATO", [](DataFileBuilder & tree) { tree.str("potion", "timer").f32(2.5f, "duration"); }), "SetAbilityTimerObjectAction potion 2.5", {}},
			{"SATO", false, chunkForm("SATO", [](DataFileBuilder & tree) { tree.str("bogus", "timer").f32(-1.0f, "duration"); }), "SetAbilityTimerObjectAction bogus -1",
				{"[" + owner + "] references bad ability timer [bogus]"}},
			{"SEMO", false, chunkForm("SEMO", [](DataFileBuilder & tree) { tree.f32(2.0f, "Multiplier"); }), "SetExperienceMultiplierObjectAction 2",
				{owner + " uses deprecated SetExperienceMultiplierObjectAction"}},
			{"SLRC", false, chunkForm("SLRC", [](DataFileBuilder & tree) { tree.f32(0.5f, "Reroll Chance"); }), "SetLootRerollChanceObjectAction 0.5",
				{owner + " uses deprecated SetLootRerollChanceObjectAction"}},
			{"SMSO", false, chunkForm("SMSO", [](DataFileBuilder & tree) { tree.i8(0, "Enabled"); }), "SetManaShieldObjectAction false", {}},
			{"HACO", true, nameForm("HACO", "abilityEffectCategory", "burning"), "HasAbilityEffectCategoryObjectPrerequisite burning", {}},
			{"HACO", true, nameForm("HACO", "abilityEffectCategory", ""), "HasAbilityEffectCategoryObjectPrerequisite -none-", {}},
			{"HACO", true, nameForm("HACO", "abilityEffectCategory", "molten"), "HasAbilityEffectCategoryObjectPrerequisite molten",
				{owner + " specifies unknown ability effect category: molten"}},
			{"HAEO", true, nameForm("HAEO", "AbilityEffectTemplate", ignite), "HasAbilityEffectObjectPrerequisite " + ignite, {}},
			{"HAEO", true, nameForm("HAEO", "AbilityEffectTemplate", gone), "HasAbilityEffectObjectPrerequisite " + gone,
				{owner + " HasAbilityEffectObjectPrerequisite references missing ability effect template " + gone}},
		};
	}

	inline std::shared_ptr<DataFileReadInterface> open(DataFileBuilder const & tree, Encoding const encoding)
	{
		// Encodes the tree in the chosen encoding before it is opened, so each test can read the
		// same tree through both formats.
		std::string const bytes = encode(tree, encoding);
		// The in-memory file is opened under the name "object/kinds.iff"; the byte count is cast
		// to the int32 the reader takes.
		return DataFileReadInterface::openFromMemory("object/kinds.iff", bytes.data(), static_cast<int32>(bytes.size()));
	}

	inline DataFileBuilder list(char const * const tag, DataFileBuilder const & form)
	{
		// Wraps the single form in a list under the given tag: "ACTL" for actions, "PRQL" for
		// prerequisites.
		return GameObjectPrerequisiteTestKit::listForm(tag, {form});
	}

	inline ObjectAction::List readActions(DataFileBuilder const & form, Encoding const encoding = Encoding::Iff)
	{
		ObjectAction::List actions;
		// The factory appends every action it reads from the list; the interface returned by open
		// lives only until the end of this statement.
		ObjectActionFactory::readObjectActions(actions, *open(list("ACTL", form), encoding));
		return actions;
	}

	inline ObjectPrerequisite::List readPrerequisites(DataFileBuilder const & form, Encoding const encoding = Encoding::Iff)
	{
		ObjectPrerequisite::List prerequisites;
		// Same as readActions but through the prerequisite factory and a "PRQL" list.
		ObjectPrerequisiteFactory::readObjectPrerequisites(prerequisites, *open(list("PRQL", form), encoding));
		return prerequisites;
	}

	template <typename Kind>
	DataFileBuilder written(Kind const & kind)
	{
		DataFileBuilderWriter writer;
		// Runs the kind's own write into a builder-backed writer, so the tests can compare the
		// tree it produced with a hand-built one through toXml.
		kind.write(writer);
		return writer.getTree();
	}

	class PlayerAbilityKindsTest : public AbilityEffectTestFixture::AbilityEffectTest
	{
	protected:
		void SetUp() override
		{
			// The base fixture's set-up runs first; the class and ability timer tables are
			// installed before the initialize chain runs, and the kinds are registered after it.
			AbilityEffectTest::SetUp();
			ClassTable::install();
			AbilityTimerTable::install();
			// Runs every entry of the initialize chain in order.
			for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
			installKinds();
			// Only the file's presence matters: the CastAbilityObjectAction case with this name
			// expects no warning, while ability/missing.abt is never written and does warn.
			m_kit.writeFile("ability/fireball.abt", "any bytes");
		}
	};
}

#endif
