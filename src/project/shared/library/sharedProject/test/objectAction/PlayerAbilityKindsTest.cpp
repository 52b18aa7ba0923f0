// The player's and the abilities' action and prerequisite kinds: each read from a list written
// by hand in both encodings, written back as written, described and validated; their defaults;
// the versions they refuse; the editor modes of the character option; and what performing or
// asking does on objects with the real ability effect and targetability properties.
#include "PlayerAbilityKindsTestKit.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectProperty.h"
#include "shared/ability/AbilityEffectPropertyTemplate.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityTargetProperty.h"
#include "shared/ability/AbilityTargetPropertyTemplate.h"
#include "shared/ability/TargetabilityEvents.h"
#include "shared/ability/objectAction/AbilityActionObjectAction.h"
#include "shared/ability/objectAction/AddAbilityEffectObjectAction.h"
#include "shared/ability/objectAction/RatioObjectAction.h"
#include "shared/player/objectAction/SetCharacterOptionObjectAction.h"

#include "shared/data/DataEncoder.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include "testSupport/FuzzSeeds.h"

#include <cstdlib>

using namespace PlayerAbilityKindsTestKit;

namespace PlayerAbilityKindsTestNamespace
{
	class PlayerAbilityKindsFormsTest : public PlayerAbilityKindsTest
	{
	protected:
		// The kind read from its list, its description, its form written back and what
		// validating it warned.
		struct Read
		{
			// The number of entries the list held; when it is zero the other fields stay empty.
			size_t count = 0;
			std::string description;
			std::string written;
			std::vector<std::string> warnings;
		};

		// Reads the case's form as a prerequisite list or as an action list, depending on the
		// case's flag.
		Read read(KindCase const & c, Encoding const encoding)
		{
			return c.prerequisite ? readFrom(readPrerequisites(c.form, encoding)) : readFrom(readActions(c.form, encoding));
		}

		template <typename List>
		Read readFrom(List const & list)
		{
			Read result;
			result.count = list.size();
			// Returning early on an empty list lets the caller's count assertion fail without
			// indexing an empty list.
			if (list.empty())
				return result;
			result.description = list[0]->describe();
			result.written = written(*list[0]).toXml();
			// Drains warnings from reading, so only validation's warnings are kept.
			m_errors.takeWarnings();
			list[0]->validate(CrcString(cs_owner), nullptr);
			result.warnings = m_errors.takeWarnings();
			return result;
		}
	};

	// Effects the test adds and removes through the real property, as the zone server would.
	class RemovingEffects : public AbilityEffectTestKit::RecordingEffects
	{
	public:
		RemovingEffects()
		{
			// Passes each removal on as a RemoveAbilityEffectEvent, so the object's effect
			// property really drops the effect; the output values are ignored.
			onRemove = [](Object & target, CrcString const & effectName) {
				bool removed = false;
				float seconds = 0.0f;
				int32 persistType = 0;
				RemoveAbilityEffectEvent::fire(target, effectName, removed, seconds, persistType);
			};
		}
	};

	class PlayerAbilityKindsBehaviourTest : public PlayerAbilityKindsTest
	{
	protected:
		// The property and template factories are installed so that the AETP and ATGP forms in an
		// object template produce real properties.
		void SetUp() override
		{
			PlayerAbilityKindsTest::SetUp();
			AbilityEffectProperty::install();
			AbilityEffectPropertyTemplate::install();
			AbilityTargetProperty::install();
			AbilityTargetPropertyTemplate::install();
			AbilityEffectInterface::install(m_effects);
			// Writes four effect files: chill and frost share the category frozen, flame is
			// burning and plain has no category.
			for (auto const & [name, category] : {std::make_pair("chill", "frozen"), std::make_pair("frost", "frozen"), std::make_pair("flame", "burning"),
					std::make_pair("plain", "")})
			{
				AbilityEffectFile file;
				file.category = category;
				m_kit.writeFile("abilityeffect/" + std::string(name) + ".aet", file.tree().toIff());
			}
		}

		void TearDown() override
		{
			// Uninstalls the interface before the base fixture tears down, so later tests do not
			// reach this recorder.
			AbilityEffectInterface::install(nullptr);
			PlayerAbilityKindsTest::TearDown();
		}

		// An object whose template holds the forms: "AETP" for effects, "ATGP" for targetability.
		std::shared_ptr<Object> makeObject(bool const effects, bool const targetability)
		{
			// The counter gives each call a new file name, so each object's template comes from
			// its own file with its own properties.
			std::string const name = "object/subject" + std::to_string(++m_files) + ".obt";
			DataFileBuilder tree;
			tree.form("OBJT").form("0003").form("PROP");
			if (effects)
				tree.form("AETP").chunk("0000").end().end();
			if (targetability)
				tree.form("ATGP").chunk("0000").i8(1, "friendlyTargetable").i8(0, "enemyTargetable").i8(0, "selfTargetable").end().end();
			tree.end().end().end();
			m_kit.writeFile(name, tree.toIff());
			// Writes the template and then fetches it by name to create the object from it.
			return ObjectTemplateList::fetch(CrcString(name.c_str()))->createObject();
		}

		static void add(Object & object, char const * const shortName)
		{
			bool added = false;
			// The event sets added when the object takes the effect; it is called with no caster.
			AddAbilityEffectEvent::fire(object, CrcString(("abilityeffect/" + std::string(shortName) + ".aet").c_str()), nullptr, added);
			EXPECT_TRUE(added) << shortName;
		}

		static std::string effects(Object & object)
		{
			std::vector<std::shared_ptr<AbilityEffect>> list;
			GetAbilityEffectsQuery::ask(object, list, false);
			std::string names;
			for (std::shared_ptr<AbilityEffect> const & effect : list)
				names += (names.empty() ? "" : " ") + effect->getTemplate()->getName().getStdString();
			return names;
		}

		// The interface's removals, in order.
		std::vector<std::string> removals() const
		{
			std::vector<std::string> removed;
			for (std::string const & call : m_effects->calls)
				if (call.rfind("remove ", 0) == 0)
					removed.push_back(call);
			return removed;
		}

		std::shared_ptr<RemovingEffects> const m_effects = std::make_shared<RemovingEffects>();
		int m_files = 0;
	};
}

using namespace PlayerAbilityKindsTestNamespace;

TEST_F(PlayerAbilityKindsFormsTest, everyKindReadsItsListWrittenByHandInBothEncodingsWritesItBackAndDescribesAndValidatesItself)
{
	// Every kind in the table is checked in both encodings, with its description, its written form
	// and its warnings.
	for (KindCase const & c : makeKindCases())
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			SCOPED_TRACE(c.description + (encoding == Encoding::Xml ? " (XML)" : " (IFF)"));
			Read const result = read(c, encoding);
			// Each case's list holds exactly one entry; a failure here stops the case before its
			// fields are compared.
			ASSERT_EQ(result.count, 1u);
			EXPECT_EQ(result.description, c.description);
			EXPECT_EQ(result.written, c.form.toXml());
			EXPECT_EQ(result.warnings, c.warnings);
		}
	// Every kind of the set-up steps is in the table.
	std::set<std::string> tags;
	// Duplicate tags would collapse in the set, so equal sizes mean the table has as many distinct
	// tags as there are kind names.
	for (KindCase const & c : makeKindCases())
		tags.insert(c.tag);
	EXPECT_EQ(tags.size(), kindNames().size());
}

TEST_F(PlayerAbilityKindsFormsTest, theEditorsNewKindsHoldTheirDefaultsAndWriteThem)
{
	struct Default
	{
		char const * className;
		std::string description;
		DataFileBuilder form;
	};
	// Each default must describe and write itself as listed, straight from the factory, before
	// anything is read.
	Default const defaults[] = {
		{"SetCharacterOptionObjectAction", "SetCharacterOptionObjectAction  0", optionForm("", 0, "", false)},
		{"SetIgnoreDamageObjectAction", "SetIgnoreDamageObjectAction false", chunkForm("SIDO", [](DataFileBuilder & tree) { tree.i8(0, "IgnoreDamage"); })},
		{"ChangeTargetabilityObjectAction", "ChangeTargetabilityObjectAction enemy false", targetabilityForm(1, false)},
		{"ModifyHealthRatioObjectAction", "ModifyHealthRatioObjectAction 0.5 of maximum (absolute)", ratioForm("MHRA", 0.5f, true, true, true, false)},
		{"SetAbilityTimerObjectAction", "SetAbilityTimerObjectAction  0", chunkForm("SATO", [](DataFileBuilder & tree) { tree.str("", "timer").f32(0.0f, "duration"); })},
		{"SetExperienceMultiplierObjectAction", "SetExperienceMultiplierObjectAction 1", chunkForm("SEMO", [](DataFileBuilder & tree) { tree.f32(1.0f, "Multiplier"); })},
		{"SetLootRerollChanceObjectAction", "SetLootRerollChanceObjectAction 1", chunkForm("SLRC", [](DataFileBuilder & tree) { tree.f32(1.0f, "Reroll Chance"); })},
		{"SetManaShieldObjectAction", "SetManaShieldObjectAction true", chunkForm("SMSO", [](DataFileBuilder & tree) { tree.i8(1, "Enabled"); })},
		{"AddAbilityEffectObjectAction", "AddAbilityEffectObjectAction ", nameForm("AAEO", "AbilityEffectTemplate", "")},
		{"AbilityActionObjectAction", "AbilityActionObjectAction", versionForm("AAOA", [](DataFileBuilder &) {})},
	};
	for (Default const & d : defaults)
	{
		SCOPED_TRACE(d.className);
		std::shared_ptr<ObjectAction> const made = ObjectActionFactory::createByName(d.className);
		ASSERT_TRUE(made);
		EXPECT_EQ(made->describe(), d.description);
		EXPECT_EQ(written(*made).toXml(), d.form.toXml());
		// None of these kinds has a multiplier, and each reports 0 when asked for one.
		EXPECT_FALSE(made->hasMultiplier());
		EXPECT_EQ(made->getMultiplier(), 0.0f);
	}
	std::shared_ptr<ObjectPrerequisite> const prerequisite = ObjectPrerequisiteFactory::createByName("HasAbilityEffectCategoryObjectPrerequisite");
	ASSERT_TRUE(prerequisite);
	// A new category prerequisite holds no category and describes it as "-none-".
	EXPECT_EQ(prerequisite->describe(), "HasAbilityEffectCategoryObjectPrerequisite -none-");

	// The health ratio's defaults read back as written.
	std::shared_ptr<RatioObjectAction const> const ratio = std::dynamic_pointer_cast<RatioObjectAction const>(readActions(ratioForm("MHRA", 0.5f, true, true, true, false))[0]);
	ASSERT_TRUE(ratio);
	// The defaults read back as a ratio of 0.5 of the maximum, with increase and decrease allowed
	// and not relative, which the description shows as "(absolute)".
	EXPECT_EQ(ratio->getRatio(), 0.5f);
	EXPECT_TRUE(ratio->isOfMaximum());
	EXPECT_TRUE(ratio->allowsIncrease());
	EXPECT_TRUE(ratio->allowsDecrease());
	EXPECT_FALSE(ratio->isRelative());

	// Ability actions come back in order.
	DataFileBuilder const two = versionForm("AAOA", [](DataFileBuilder & tree) {
		// The fixture's ability action reads back as UseObjectAbilityAction and is followed by an
		// empty TAUN form, so the order of the two is checked.
		AbilityEffectTestFixture::abilityAction(tree);
		tree.form("TAUN").chunk("0000").end().end();
	});
	std::shared_ptr<AbilityActionObjectAction const> const abilityActions = std::dynamic_pointer_cast<AbilityActionObjectAction const>(readActions(two)[0]);
	ASSERT_TRUE(abilityActions);
	ASSERT_EQ(abilityActions->getAbilityActions().size(), 2u);
	EXPECT_STREQ(abilityActions->getAbilityActions()[0]->getName(), "UseObjectAbilityAction");
	EXPECT_STREQ(abilityActions->getAbilityActions()[1]->getName(), "TauntAbilityAction");
}

TEST_F(PlayerAbilityKindsFormsTest, anotherVersionOfAnyKindIsFatalAndAnUnknownAbilityActionInsideItIsTheFactorysReport)
{
	for (KindCase const & c : makeKindCases())
	{
		SCOPED_TRACE(c.tag);
		DataFileBuilder form;
		// AAOA and AINT hold nested forms, so their version is a FORM; every other kind keeps its
		// fields in a version chunk.
		if (std::string(c.tag) == "AAOA" || std::string(c.tag) == "AINT")
			form.form(c.tag).form("0001").end().end();
		else
			form.form(c.tag).chunk("0001").end().end();
		if (c.prerequisite)
			EXPECT_FATAL(readPrerequisites(form), "[object/kinds.iff] unknown version tag 0001, path=[");
		else
			EXPECT_FATAL(readActions(form), "[object/kinds.iff] unknown version tag 0001, path=[");
	}
	DataFileBuilder unknown;
	// An unknown ability action tag inside AAOA 0000 is fatal, and the message names the tag.
	unknown.form("AAOA").form("0000").form("ZZZZ").chunk("0000").end().end().end().end();
	EXPECT_FATAL(readActions(unknown), "ZZZZ");
	// A chunk cut short throws rather than reading past its end.
	EXPECT_ANY_THROW(readActions(chunkForm("MHRA", [](DataFileBuilder & tree) { tree.f32(0.5f); })));
}

TEST_F(PlayerAbilityKindsFormsTest, theCharacterOptionsEditorKeepsTheNumberOfTheStringModeAndEmptiesTheStringInNumericMode)
{
	std::shared_ptr<ObjectAction> const action = ObjectActionFactory::createByName("SetCharacterOptionObjectAction");
	// The cast gives access to the option's own getters; it would throw if the factory made
	// another type.
	SetCharacterOptionObjectAction & option = dynamic_cast<SetCharacterOptionObjectAction &>(*action);

	// The numeric mode shows "value" and no string.
	DataEncoder numeric;
	// A new action is in numeric mode, so it shows key, mode and value but not the string.
	action->encodeData(numeric, nullptr);
	std::string mode;
	EXPECT_TRUE(numeric.getStringSelection("useString", mode));
	EXPECT_EQ(mode, "Use numeric value");
	EXPECT_TRUE(numeric.hasEntry("key"));
	EXPECT_TRUE(numeric.hasEntry("value"));
	EXPECT_FALSE(numeric.hasEntry("valueString"));

	// String mode stores the CRC-32C of the text, which the description prints.
	std::vector<CrcString> const modes{CrcString("Use numeric value"), CrcString("Use string value")};
	DataEncoder text;
	// The key selection offers a single choice, reject_gifts, which is also the one chosen.
	text.setStringSelection("key", {CrcString("reject_gifts")}, CrcString("reject_gifts"));
	text.setStringSelection("useString", modes, modes[1]);
	text.setString("valueString", CrcString("always"));
	// In string mode the value becomes the CRC of "always" while the text is kept, and the
	// description prints the number.
	action->decodeData(text, nullptr);
	EXPECT_TRUE(option.usesString());
	EXPECT_EQ(option.getStringValue().getStdString(), "always");
	EXPECT_EQ(option.getValue(), CrcString("always").getCrc());
	EXPECT_EQ(action->describe(), "SetCharacterOptionObjectAction reject_gifts " + std::to_string(CrcString("always").getCrc()));
	DataEncoder shown;
	// After decoding in string mode, encoding shows valueString in place of value.
	action->encodeData(shown, nullptr);
	EXPECT_TRUE(shown.hasEntry("valueString"));
	EXPECT_FALSE(shown.hasEntry("value"));
	// A file carries both values and the mode.
	EXPECT_EQ(written(*action).toXml(), optionForm("reject_gifts", CrcString("always").getCrc(), "always", true).toXml());

	// Numeric mode without "value" changes neither value; with it, takes it and empties the string.
	DataEncoder withoutValue;
	// Numeric mode with no value entry switches the mode but keeps the CRC value and the string
	// "always".
	withoutValue.setStringSelection("useString", modes, modes[0]);
	action->decodeData(withoutValue, nullptr);
	EXPECT_FALSE(option.usesString());
	EXPECT_EQ(option.getValue(), CrcString("always").getCrc());
	EXPECT_EQ(option.getStringValue().getStdString(), "always");
	DataEncoder withValue;
	withValue.setStringSelection("useString", modes, modes[0]);
	// With a value of 9 in numeric mode, the value is taken and the string is emptied.
	withValue.setInteger("value", 9);
	action->decodeData(withValue, nullptr);
	EXPECT_EQ(option.getValue(), 9u);
	EXPECT_TRUE(option.getStringValue().isEmpty());

	// Without the mode's label the mode stays.
	DataEncoder noMode;
	// With no mode entry the action stays in numeric mode from the step before and still takes the
	// value 11.
	noMode.setInteger("value", 11);
	action->decodeData(noMode, nullptr);
	EXPECT_FALSE(option.usesString());
	EXPECT_EQ(option.getValue(), 11u);
}

TEST_F(PlayerAbilityKindsBehaviourTest, removingByCategoryTakesOnlyTheEffectsOfTheListedCategoriesFromTheRealProperty)
{
	std::shared_ptr<Object> const object = makeObject(true, false);
	// Effects are added in the order chill, flame, plain, frost, so two frozen effects sit on
	// either side of the others.
	for (char const * const name : {"chill", "flame", "plain", "frost"})
		add(*object, name);
	// Molten matches no added effect, so only the frozen ones go.
	ObjectAction::List const actions = readActions(categoriesForm({"frozen", "molten"}));
	ASSERT_EQ(actions.size(), 1u);
	actions[0]->perform(*object);
	// The remaining effects keep their order, and the removals follow the order in which the
	// effects were added.
	EXPECT_EQ(effects(*object), "abilityeffect/flame.aet abilityeffect/plain.aet");
	EXPECT_EQ(removals(), (std::vector<std::string>{"remove abilityeffect/chill.aet", "remove abilityeffect/frost.aet"}));

	// An object without the property answers nothing, and nothing is removed.
	m_effects->calls.clear();
	std::shared_ptr<Object> const bare = makeObject(false, false);
	// An object with no effect property returns no effects, so nothing reaches the interface.
	actions[0]->perform(*bare);
	EXPECT_TRUE(removals().empty());
}

TEST_F(PlayerAbilityKindsBehaviourTest, theEffectPrerequisitesAskTheObjectsEffectsAndAnEmptyCategoryIsNeverSatisfied)
{
	std::shared_ptr<Object> const object = makeObject(true, false);
	std::shared_ptr<Object> const bare = makeObject(false, false);
	// Each call reads the form afresh and asks its first prerequisite about the given object.
	auto const satisfied = [](DataFileBuilder const & form, Object const & subject) { return readPrerequisites(form)[0]->isSatisfied(subject); };
	DataFileBuilder const burning = nameForm("HACO", "abilityEffectCategory", "burning");
	DataFileBuilder const none = nameForm("HACO", "abilityEffectCategory", "");
	DataFileBuilder const flame = nameForm("HAEO", "AbilityEffectTemplate", "abilityeffect/flame.aet");

	// Before any effect is added, neither the category nor the template prerequisite is met.
	EXPECT_FALSE(satisfied(burning, *object));
	EXPECT_FALSE(satisfied(flame, *object));
	add(*object, "plain");
	// An effect without a category does not satisfy the empty category.
	EXPECT_FALSE(satisfied(none, *object));
	add(*object, "flame");
	EXPECT_TRUE(satisfied(burning, *object));
	EXPECT_TRUE(satisfied(flame, *object));
	// The empty category stays unmet even when a burning effect is present.
	EXPECT_FALSE(satisfied(none, *object));
	// An object with no effect property meets neither prerequisite.
	EXPECT_FALSE(satisfied(burning, *bare));
	EXPECT_FALSE(satisfied(flame, *bare));
}

TEST_F(PlayerAbilityKindsBehaviourTest, theEffectActionsReachTheInterfaceWithTheCurrentCasterAndTargetabilityIsCounted)
{
	std::shared_ptr<Object> const object = makeObject(true, true);
	std::shared_ptr<Object> const other = makeObject(false, false);
	// ignite has no effect file, yet the add still reaches the interface; the actions with an
	// empty name make no call, so only two calls are recorded.
	readActions(nameForm("AAEO", "AbilityEffectTemplate", "abilityeffect/ignite.aet"))[0]->perform(*object);
	readActions(nameForm("AAEO", "AbilityEffectTemplate", ""))[0]->perform(*object);
	readActions(nameForm("RAEO", "AbilityEffectTemplate", "abilityeffect/ignite.aet"))[0]->perform(*object);
	readActions(nameForm("RAEO", "AbilityEffectTemplate", ""))[0]->perform(*object);
	EXPECT_EQ(m_effects->calls, (std::vector<std::string>{"add abilityeffect/ignite.aet", "remove abilityeffect/ignite.aet"}));

	// The template's friendly flag is on and its enemy flag off; the counts come first.
	EXPECT_FALSE(IsTargetableByObjectQuery::ask(*object, false, other.get(), 1));
	readActions(targetabilityForm(1, true))[0]->perform(*object);
	// The enabling action makes the object targetable, and the matching disabling one makes the
	// answer false again, as it was before either action.
	EXPECT_TRUE(IsTargetableByObjectQuery::ask(*object, false, other.get(), 1));
	readActions(targetabilityForm(1, false))[0]->perform(*object);
	EXPECT_FALSE(IsTargetableByObjectQuery::ask(*object, false, other.get(), 1));
}

// Writes the lists of the fuzz target's seeds into QM_WRITE_PLAYER_ABILITY_KINDS_CORPUS: every
// kind's forms as the table above has them, in three encodings, and forms the readers refuse.
TEST(PlayerAbilityKindsFuzzCorpus, writeLists)
{
	// The test is skipped unless the variable names the output directory.
	char const * const directory = getenv("QM_WRITE_PLAYER_ABILITY_KINDS_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_PLAYER_ABILITY_KINDS_CORPUS not set";
	std::vector<DataFileBuilder> actions;
	std::vector<DataFileBuilder> prerequisites;
	for (KindCase const & c : makeKindCases())
		(c.prerequisite ? prerequisites : actions).push_back(c.form);
	DataFileBuilder wrongVersion;
	// AINT at version 0001 is among the forms the earlier test finds fatal.
	wrongVersion.form("AINT").form("0001").end().end();
	DataFileBuilder cutShort;
	// CTGO with a chunk that holds one 32-bit value and nothing after it, a seed the reader
	// refuses.
	cutShort.form("CTGO").chunk("0000").u32(1).end().end();
	// The action list is written in IFF, in the second IFF encoding and in XML; the prerequisite
	// list is written in IFF and XML; the refused forms are written in IFF only.
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"actions", GameObjectPrerequisiteTestKit::listForm("ACTL", actions).toIff()},
		{"actions-iff2", GameObjectPrerequisiteTestKit::listForm("ACTL", actions).toIff2()},
		{"actions-xml", GameObjectPrerequisiteTestKit::listForm("ACTL", actions).toXml()},
		{"prerequisites", GameObjectPrerequisiteTestKit::listForm("PRQL", prerequisites).toIff()},
		{"prerequisites-xml", GameObjectPrerequisiteTestKit::listForm("PRQL", prerequisites).toXml()},
		{"wrong-version", GameObjectPrerequisiteTestKit::listForm("ACTL", {wrongVersion}).toIff()},
		{"cut-short", GameObjectPrerequisiteTestKit::listForm("ACTL", {cutShort}).toIff()},
	};
	std::string failedPath;
	// When writing fails, failedPath names the file, and it is printed with the failure.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
