// The targeted action and the two deprecated closest-of-template kinds: the targeted action's
// three versions written by hand, read in both encodings and written back at the newest; the
// deprecated kinds read, converted when written and read back as what replaces them; their
// editor entries, descriptions and validation; and a stored target type outside the names.
#include "PlayerAbilityKindsTestKit.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/objectAction/AddAbilityEffectObjectAction.h"
#include "shared/ability/objectAction/RemoveAbilityEffectObjectAction.h"
#include "shared/objectAction/ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction.h"
#include "shared/objectAction/RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction.h"
#include "shared/objectAction/TargetedObjectAction.h"

#include "shared/data/DataEncoder.h"

using namespace PlayerAbilityKindsTestKit;

namespace TargetedActionsTestNamespace
{
	// Written in SetUp as a real ability effect file, so actions that name it are expected to
	// validate without a missing-effect warning.
	char const * const cs_effect = "abilityeffect/frost.aet";
	// The object template that the template-based target types name; written in SetUp so
	// validation finds it.
	char const * const cs_template = "object/spawned/wolf.obt";

	class TargetedActionsTest : public PlayerAbilityKindsTest
	{
	protected:
		void SetUp() override
		{
			PlayerAbilityKindsTest::SetUp();
			// Registers three more kinds on top of the kit's; className is compared as a
			// std::string because it is a C string.
			for (SetupSharedProject::Step const & step : SetupSharedProject::getSteps())
				for (char const * const name : {"TargetedObjectAction", "ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction",
						 "RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction"})
					if (std::string(step.className) == name)
					{
						// In a void SetUp, this assertion leaves SetUp at the first matching step
						// that has no install function.
						ASSERT_TRUE(step.install) << name;
						step.install();
					}
			// Effect file contents come from AbilityEffectFile's tree written as IFF, unlike the
			// template file, whose bytes are arbitrary.
			m_kit.writeFile(cs_effect, AbilityEffectFile().tree().toIff());
			m_kit.writeFile(cs_template, "any bytes");
		}

		std::shared_ptr<ObjectAction const> readOne(DataFileBuilder const & form, Encoding const encoding = Encoding::Iff)
		{
			ObjectAction::List const actions = readActions(form, encoding);
			// Exactly one action is expected; with more, only the first is returned.
			EXPECT_EQ(actions.size(), 1u);
			// Returns nullptr on an empty list, so the callers' ASSERT_TRUE fails instead of
			// indexing an empty vector.
			return actions.empty() ? nullptr : actions[0];
		}

		std::vector<std::string> validated(ObjectAction const & action)
		{
			// Drops the warnings left over from reading, so only validate's warnings are returned.
			m_errors.takeWarnings();
			action.validate(CrcString(cs_owner), nullptr);
			return GameObjectPrerequisiteTestKit::texts(m_errors.takeWarnings());
		}
	};

	// The target specification "TGST" "0002" of the types, range, most targets and strategy.
	void targetSpecification(DataFileBuilder & tree, uint32 const types, float const range, int32 const maxTargets, int32 const strategy)
	{
		// Only "self" or nothing allowed leaves out the most targets and the strategy.
		tree.form("TGST").form("0002").chunk("DATA").u32(types, "allowed target types").f32(range, "range");
		// Type bits from the descriptions: 2 is player, 4 critter, 10 player and npc. A types
		// value of 0 or 1 writes only the types, the range and the targetable flag, while 2 or
		// more also writes the maximum targets and the strategy.
		if (types >= 2)
			tree.i32(maxTargets, "max targets").i32(strategy, "target reduction strategy");
		// The targetable-only flag is always 0; the three end() calls close DATA, "0002" and
		// "TGST".
		tree.i8(0, "targetable only").end().end().end();
	}

	DataFileBuilder effectForm(char const * const tag, char const * const name, char const * const valueName)
	{
		DataFileBuilder tree;
		// The label is a parameter because the callers use the effect action's
		// "AbilityEffectTemplate" label, or the "aet" label used in the rejected "ECTR" "0000"
		// form.
		tree.form(tag).chunk("0000").str(name, valueName).end().end();
		return tree;
	}

	// "TOAC" "0002": flags, a target specification, and the effect action when given.
	DataFileBuilder targetedForm(bool const canMiss, bool const canDodge, uint32 const types, int32 const maxTargets, char const * const effect)
	{
		DataFileBuilder tree;
		// Flags are written as 0 or 1 in the DATA chunk, before the target specification, inside
		// the "0002" form.
		tree.form("TOAC").form("0002").chunk("DATA").i8(canMiss ? 1 : 0, "can miss").i8(canDodge ? 1 : 0, "can dodge").end();
		// The range is always 10 and the strategy always 0 in this builder.
		targetSpecification(tree, types, 10.0f, maxTargets, 0);
		if (effect)
			tree.form("ACTL").form("AAEO").chunk("0000").str(effect, "AbilityEffectTemplate").end().end().end();
		tree.end().end();
		return tree;
	}

	// "ECTR" or "RCTR" "0001" as the deprecated kinds were stored.
	DataFileBuilder closestForm(char const * const tag, char const * const effect, int32 const type, int32 const maxTargets, float const range, char const * const objectTemplate)
	{
		DataFileBuilder tree;
		// The old chunk's fields carry no labels: the effect name and then the type code.
		tree.form(tag).chunk("0001").str(effect).i32(type);
		// In the tests, code 0 is self, 1 closest of template, 2 random of template and 3 the
		// closest players. Code 0 stops after the type, every other code adds maximum targets and
		// range, and only 1 and 2 add the template name. For example, code 3 writes effect, 3,
		// maximum and range.
		if (type != 0)
		{
			tree.i32(maxTargets).f32(range);
			if (type == 1 || type == 2)
				tree.str(objectTemplate);
		}
		tree.end().end();
		return tree;
	}
}

using namespace TargetedActionsTestNamespace;

TEST_F(TargetedActionsTest, eachVersionOfTheTargetedActionReadsInBothEncodingsAndIsWrittenBackAtTheNewest)
{
	// Version "0001" has no flags chunk, only the target specification; it reads with both flags
	// false and is written back as a "0002" form allowing players.
	DataFileBuilder noFlags;
	noFlags.form("TOAC").form("0001");
	targetSpecification(noFlags, 2, 10.0f, 1, 0);
	noFlags.end().end();
	// Code 2 (closest players) holds no template name: a name here would be left unread.
	DataFileBuilder oldCode;
	oldCode.form("TOAC").form("0000").chunk("DATA").i32(2, "target type").i32(3, "max targets").f32(7.5f, "range").end().end().end();
	DataFileBuilder oldCodeWithName;
	// Old code 0 with a template name is expected to describe as critter or npc with one
	// prerequisite, as counted in its case.
	oldCodeWithName.form("TOAC").form("0000").chunk("DATA").i32(0, "target type").i32(2, "max targets").f32(5.0f, "range").str(cs_template, "obt").end().end().end();

	// An empty writtenBack means the case is checked only by the round trip, not against an exact
	// form.
	struct Case
	{
		char const * name;
		DataFileBuilder form;
		std::string description;
		DataFileBuilder writtenBack;
		bool canMiss;
		bool canDodge;
		size_t prerequisites;
	};
	Case const cases[] = {
		{"defaults", targetedForm(false, false, 4, 1, nullptr), "TargetedObjectAction tt=critter mt=1 r=10", targetedForm(false, false, 4, 1, nullptr), false, false, 0},
		{"flags and an action", targetedForm(true, false, 10, 3, cs_effect), "TargetedObjectAction tt=player|npc mt=3 r=10", targetedForm(true, false, 10, 3, cs_effect), true, false, 0},
		{"0001", noFlags, "TargetedObjectAction tt=player mt=1 r=10", targetedForm(false, false, 2, 1, nullptr), false, false, 0},
		{"0000 code 2", oldCode, "TargetedObjectAction tt=player mt=3 r=7.5", {}, false, false, 0},
		{"0000 code 0", oldCodeWithName, "TargetedObjectAction tt=critter|npc mt=2 r=5 (with prereqs)", {}, false, false, 1},
	};
	// Every case is read through both encodings.
	for (Case const & c : cases)
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			SCOPED_TRACE(std::string(c.name) + (encoding == Encoding::Xml ? " (XML)" : " (IFF)"));
			// The dynamic cast yields null if the factory made any other kind, which the assertion
			// then reports.
			auto const read = std::dynamic_pointer_cast<TargetedObjectAction const>(readOne(c.form, encoding));
			ASSERT_TRUE(read);
			EXPECT_EQ(read->describe(), c.description);
			EXPECT_EQ(read->canMiss(), c.canMiss);
			EXPECT_EQ(read->canDodge(), c.canDodge);
			EXPECT_EQ(read->getTargetSpecification().getPrerequisites().size(), c.prerequisites);
			// Compares against a default-constructed builder's XML to spot the cases whose
			// writtenBack was left empty.
			if (c.writtenBack.toXml() != DataFileBuilder().toXml())
				EXPECT_EQ(written(*read).toXml(), c.writtenBack.toXml());
			// Whatever was read is written at "0002" and reads back the same.
			EXPECT_EQ(readOne(written(*read))->describe(), c.description);
		}

	// Code 2 converts to the closest players, with no prerequisite.
	auto const closestPlayers = std::dynamic_pointer_cast<TargetedObjectAction const>(readOne(oldCode));
	ASSERT_TRUE(closestPlayers);
	TargetSpecification const & players = closestPlayers->getTargetSpecification();
	EXPECT_EQ(players.getAllowedTargetTypes(), static_cast<uint32>(TargetSpecification::TT_player));
	EXPECT_EQ(players.getTargetReductionStrategy(), TargetSpecification::TRS_closest);
	EXPECT_TRUE(players.getPrerequisites().empty());

	// The editor's new one is the default target specification with no actions.
	EXPECT_EQ(written(*ObjectActionFactory::createByName("TargetedObjectAction")).toXml(), targetedForm(false, false, 4, 1, nullptr).toXml());
	DataFileBuilder other;
	other.form("TOAC").form("0003").end().end();
	// An unknown version is fatal rather than being read as empty.
	EXPECT_FATAL(readActions(other), "unknown version tag 0003");
}

TEST_F(TargetedActionsTest, theTargetedActionsEditorTakesBackItsFlagsSpecificationAndActions)
{
	DataFileBuilder const form = targetedForm(false, true, 10, 3, cs_effect);
	std::shared_ptr<ObjectAction const> const read = readOne(form);
	ASSERT_TRUE(read);
	DataEncoder encoder;
	// encodeData puts the editor's entries into the encoder under their labels; "actions(s)" is
	// matched exactly as spelled.
	read->encodeData(encoder, nullptr);
	bool canDodge = false;
	EXPECT_TRUE(encoder.getBoolean("can dodge", canDodge));
	EXPECT_TRUE(canDodge);
	EXPECT_TRUE(encoder.hasEntry("can miss"));
	EXPECT_TRUE(encoder.hasEntry("actions(s)"));
	std::shared_ptr<ObjectAction> const decoded = ObjectActionFactory::createByName("TargetedObjectAction");
	decoded->decodeData(encoder, nullptr);
	// Decoding into a fresh action must rebuild the exact form, the nested effect action included.
	EXPECT_EQ(written(*decoded).toXml(), form.toXml());
}

TEST_F(TargetedActionsTest, theDeprecatedKindsReadTheirOldFormAndWriteWhatReplacesThem)
{
	std::string const apply = "ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction (deprecated)";
	std::string const remove = "RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction (deprecated)";

	// "self" writes the plain effect action alone, which reads back as that action.
	{
		// Code 0 stores no maximum or range, so the description shows the defaults mt=1 and r=10.
		std::shared_ptr<ObjectAction const> const read = readOne(closestForm("ECTR", cs_effect, 0, 0, 0.0f, ""));
		ASSERT_TRUE(read);
		EXPECT_EQ(read->getName(), apply);
		EXPECT_EQ(read->describe(), apply + " " + cs_effect + " tt=self mt=1 r=10 obt=");
		// Self needs no targeting, so the write gives only the plain "AAEO" effect action.
		EXPECT_EQ(written(*read).toXml(), effectForm("AAEO", cs_effect, "AbilityEffectTemplate").toXml());
		std::shared_ptr<ObjectAction const> const converted = readOne(written(*read));
		ASSERT_TRUE(std::dynamic_pointer_cast<AddAbilityEffectObjectAction const>(converted));
		EXPECT_EQ(converted->describe(), std::string("AddAbilityEffectObjectAction ") + cs_effect);
	}

	// A random critter or non-player character of a template writes a targeted action of
	// version "0000" with the old code one less, holding the effect action.
	for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
	{
		// Code 2 is random of template; it is written as old code 1, with the effect stored as
		// "RAEO" under the label "aet".
		std::shared_ptr<ObjectAction const> const read = readOne(closestForm("RCTR", cs_effect, 2, 3, 7.5f, cs_template), encoding);
		ASSERT_TRUE(read);
		EXPECT_EQ(read->describe(), remove + " " + cs_effect + " tt=random of template mt=3 r=7.5 obt=" + cs_template);
		DataFileBuilder expected;
		expected.form("TOAC").form("0000").chunk("DATA").i32(1, "target type").i32(3, "max targets").f32(7.5f, "range").str(cs_template, "obt").end()
			.form("ACTL").form("RAEO").chunk("0000").str(cs_effect, "aet").end().end().end().end().end();
		EXPECT_EQ(written(*read).toXml(), expected.toXml());

		auto const converted = std::dynamic_pointer_cast<TargetedObjectAction const>(readOne(written(*read)));
		ASSERT_TRUE(converted);
		TargetSpecification const & target = converted->getTargetSpecification();
		EXPECT_EQ(target.getAllowedTargetTypes(), static_cast<uint32>(TargetSpecification::TT_critter | TargetSpecification::TT_npc));
		EXPECT_EQ(target.getTargetReductionStrategy(), TargetSpecification::TRS_random);
		EXPECT_EQ(target.getMaxTargets(), 3);
		EXPECT_EQ(target.getRange(), 7.5f);
		ASSERT_EQ(target.getPrerequisites().size(), 1u);
		// The template becomes a prerequisite of the target specification that compares the object
		// template with the stored name.
		EXPECT_EQ(target.getPrerequisites()[0]->describe(), std::string("obt == '") + cs_template + "'");
		ASSERT_EQ(converted->getActions().size(), 1u);
		EXPECT_TRUE(std::dynamic_pointer_cast<RemoveAbilityEffectObjectAction const>(converted->getActions()[0]));
	}

	// The closest players: no template in the form, the editor or what is written.
	std::shared_ptr<ObjectAction const> const players = readOne(closestForm("ECTR", cs_effect, 3, 4, 12.0f, ""));
	ASSERT_TRUE(players);
	DataFileBuilder expected;
	expected.form("TOAC").form("0000").chunk("DATA").i32(2, "target type").i32(4, "max targets").f32(12.0f, "range").end()
		.form("ACTL").form("AAEO").chunk("0000").str(cs_effect, "aet").end().end().end().end().end();
	EXPECT_EQ(written(*players).toXml(), expected.toXml());
	DataEncoder encoder;
	players->encodeData(encoder, nullptr);
	// The editor has no template entry for a type that uses no template.
	EXPECT_FALSE(encoder.hasEntry("obt of target"));
	EXPECT_TRUE(encoder.hasEntry("maximum targets"));
	EXPECT_TRUE(encoder.hasEntry("aet to apply"));

	// Both register under their class name with " (deprecated)", by which the editor makes them.
	EXPECT_EQ(ObjectActionFactory::createByName(apply)->describe(), apply + "  tt=closest of template mt=1 r=10 obt=");
	EXPECT_EQ(ObjectActionFactory::createByName(remove)->getTag(), tagFromText("RCTR"));
	// The deprecated kinds read only "0001"; a "0000" chunk is fatal.
	EXPECT_FATAL(readActions(effectForm("ECTR", cs_effect, "aet")), "unknown version tag 0000");
}

TEST_F(TargetedActionsTest, theDeprecatedKindsEditorShowsWhatTheTypeUsesAndTakesBackAKnownTypeName)
{
	std::shared_ptr<ObjectAction const> const read = readOne(closestForm("RCTR", cs_effect, 1, 2, 4.0f, cs_template));
	ASSERT_TRUE(read);
	DataEncoder encoder;
	read->encodeData(encoder, nullptr);
	CrcString name;
	// The remove kind's effect label is "aet to Remove", with a capital R, unlike the apply kind's
	// "aet to apply".
	EXPECT_TRUE(encoder.getFileName("aet to Remove", name));
	EXPECT_EQ(name.getStdString(), cs_effect);
	EXPECT_TRUE(encoder.getFileName("obt of target", name));
	EXPECT_EQ(name.getStdString(), cs_template);
	std::string type;
	EXPECT_TRUE(encoder.getStringSelection("target type", type));
	EXPECT_EQ(type, "closest of template");

	std::shared_ptr<ObjectAction> const decoded = ObjectActionFactory::createByName("RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction (deprecated)");
	// Decoding every entry back into a new instance must describe the same as the action that was
	// read.
	decoded->decodeData(encoder, nullptr);
	EXPECT_EQ(decoded->describe(), read->describe());

	// A type name that is not one of the five leaves the type as it was.
	DataEncoder unknownType;
	unknownType.setStringSelection("target type", {CrcString("everyone")}, CrcString("everyone"));
	// An encoder holding only an unknown type name changes nothing else either, so the description
	// stays the same.
	decoded->decodeData(unknownType, nullptr);
	EXPECT_EQ(decoded->describe(), read->describe());
}

TEST_F(TargetedActionsTest, validatingAnyDeprecatedKindEndsWithTheCallToConvertIt)
{
	std::string const owner = cs_owner;
	// The conversion warning that every deprecated action's validation adds last.
	std::string const convert = owner + " using deprecated action, load/save to convert";
	struct Case
	{
		DataFileBuilder form;
		std::vector<std::string> warnings;
	};
	// Self with no template and closest players with no template both skip the template check. An
	// empty effect name warns with a trailing space, and when both files are missing the effect
	// warning comes before the template warning.
	Case const cases[] = {
		{closestForm("ECTR", cs_effect, 1, 1, 10.0f, cs_template), {convert}},
		{closestForm("RCTR", cs_effect, 0, 0, 0.0f, ""), {convert}},
		{closestForm("ECTR", "", 3, 1, 10.0f, ""), {owner + " references missing aet ", convert}},
		{closestForm("RCTR", "abilityeffect/gone.aet", 2, 1, 10.0f, "object/spawned/gone.obt"),
			{owner + " references missing aet abilityeffect/gone.aet", owner + " references missing obt object/spawned/gone.obt", convert}},
	};
	for (Case const & c : cases)
	{
		std::shared_ptr<ObjectAction const> const read = readOne(c.form);
		ASSERT_TRUE(read);
		SCOPED_TRACE(read->describe());
		// The vectors are compared in order, so the convert warning must come last.
		EXPECT_EQ(validated(*read), c.warnings);
	}

	// The targeted action validates its target specification, then its actions.
	DataFileBuilder noTypes;
	noTypes.form("TOAC").form("0002").chunk("DATA").i8(0, "can miss").i8(0, "can dodge").end();
	// Allowing no types makes the target specification warn.
	targetSpecification(noTypes, 0, 10.0f, 1, 0);
	noTypes.form("ACTL");
	// The nested deprecated action names files that exist, so it adds only its convert warning,
	// after the specification's warning.
	noTypes.append(closestForm("ECTR", cs_effect, 1, 1, 10.0f, cs_template));
	noTypes.end().end().end();
	std::shared_ptr<ObjectAction const> const targeted = readOne(noTypes);
	ASSERT_TRUE(targeted);
	EXPECT_EQ(validated(*targeted), (std::vector<std::string>{owner + " target specification: no allowed target types", convert}));
}

TEST_F(TargetedActionsTest, aStoredTargetTypeOutsideTheNamesDescribesAsUnknownAndSelectsNothing)
{
	// Code 9 is none of the known types, and as a type other than 1 or 2 it stores no template
	// name.
	std::shared_ptr<ObjectAction const> const read = readOne(closestForm("ECTR", cs_effect, 9, 2, 3.0f, ""));
	ASSERT_TRUE(read);
	EXPECT_EQ(read->describe(), std::string("ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction (deprecated) ") + cs_effect + " tt=unknown mt=2 r=3 obt=");
	DataEncoder encoder;
	read->encodeData(encoder, nullptr);
	// The sentinel shows that the selection is overwritten with an empty string rather than left
	// untouched.
	std::string type = "unset";
	EXPECT_TRUE(encoder.getStringSelection("target type", type));
	EXPECT_EQ(type, "");
	EXPECT_FALSE(encoder.hasEntry("obt of target"));
	// It is written as an old code the target specification takes as the closest critter or
	// non-player character.
	auto const converted = std::dynamic_pointer_cast<TargetedObjectAction const>(readOne(written(*read)));
	ASSERT_TRUE(converted);
	EXPECT_EQ(converted->describe(), "TargetedObjectAction tt=critter|npc mt=2 r=3");
}
