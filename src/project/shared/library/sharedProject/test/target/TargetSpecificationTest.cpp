// The target specification: its layouts written by hand (the oldest converted), its editor
// fields, description and validation, and the range prerequisite that owns one.
#include "../objectPrerequisite/GameObjectPrerequisiteTestKit.h"

#include "shared/objectPrerequisite/ObjectExistsWithinRangeObjectPrerequisite.h"
#include "shared/target/TargetSpecification.h"

#include "shared/data/DataEncoder.h"
#include "shared/objectPrerequisite/ObjectTemplateObjectPrerequisite.h"

#include "testSupport/DataEncoderText.h"

#include <optional>

using namespace GameObjectPrerequisiteTestKit;

namespace TargetSpecificationTestNamespace
{
	// The tests run on the prerequisite kit's fixture under this name.
	typedef GameObjectPrerequisiteTest TargetSpecificationTest;

	// FORM "TGST" > FORM version > CHUNK "DATA" with the values given, then the prerequisite
	// forms given inside "PRQL".
	struct Layout
	{
		// layoutTree writes this tag as given and never drops a field for it, so a case for "0001"
		// must unset targetableOnly itself.
		std::string version = "0002";
		// A bit mask of target types; the descriptions below show 1 as self, 2 as player, 4 as
		// critter and 8 as npc, so 10 is player|npc and 63 sets all six types.
		uint32 types = 4;
		float range = 10.0f;
		// Written when set.
		std::optional<int32> maxTargets = 1;
		std::optional<int32> strategy = 0;
		std::optional<int8> targetableOnly = 0;
		// Each name becomes one "OBTP" form inside "PRQL"; an empty list writes no "PRQL" form at
		// all.
		std::vector<std::string> templateNames = {};
	};

	// The values go into the chunk in a fixed order, and an unset one is simply left out. The
	// reader decides from the types and the count which values follow, so maxTargets = 0 with
	// strategy unset puts the targetable byte straight after the count.
	DataFileBuilder layoutTree(Layout const & layout)
	{
		DataFileBuilder tree;
		// The second arguments label the values in the built tree.
		tree.form("TGST").form(layout.version).chunk("DATA").u32(layout.types, "allowed target types").f32(layout.range, "range");
		if (layout.maxTargets)
			tree.i32(*layout.maxTargets, "max targets");
		if (layout.strategy)
			tree.i32(*layout.strategy, "target reduction strategy");
		if (layout.targetableOnly)
			tree.i8(*layout.targetableOnly, "targetable only");
		// Closing "DATA" here puts "PRQL" beside it inside the version form, not inside the chunk.
		tree.end();
		if (!layout.templateNames.empty())
		{
			tree.form("PRQL");
			for (std::string const & name : layout.templateNames)
				tree.form("OBTP").chunk("0000").str(name, "obt").end().end();
			tree.end();
		}
		// Closes the version form and then "TGST".
		tree.end().end();
		return tree;
	}

	// FORM "TGST" > FORM "0000" > CHUNK "DATA": code, most targets, range [, template name].
	DataFileBuilder oldSpecification(uint32 const code, int32 const maxTargets, float const range, char const * const templateName)
	{
		DataFileBuilder tree;
		tree.form("TGST").form("0000").chunk("DATA").u32(code).i32(maxTargets).f32(range);
		// The name is optional; the reader turns a written name into an object-template
		// prerequisite.
		if (templateName)
			tree.str(templateName);
		tree.end().end().end();
		return tree;
	}

	std::shared_ptr<DataFileReadInterface> open(DataFileBuilder const & tree, Encoding const encoding = Encoding::Iff)
	{
		std::string const bytes = encode(tree, encoding);
		// This name is what a read error carries, as in "[object/targeted.iff] unknown version tag
		// 0003".
		return DataFileReadInterface::openFromMemory("object/targeted.iff", bytes.data(), static_cast<int32>(bytes.size()));
	}

	TargetSpecification readSpecification(DataFileBuilder const & tree, Encoding const encoding = Encoding::Iff)
	{
		// The temporary file handle lives until the constructor has finished reading.
		return TargetSpecification(*open(tree, encoding));
	}

	DataFileBuilder writtenSpecification(TargetSpecification const & specification)
	{
		DataFileBuilderWriter writer;
		specification.write(writer);
		// The caller compares the tree this returns with an expected layoutTree through toXml.
		return writer.getTree();
	}

	std::vector<std::string> templateNames(TargetSpecification const & specification)
	{
		std::vector<std::string> names;
		for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : specification.getPrerequisites())
		{
			std::shared_ptr<ObjectTemplateObjectPrerequisite const> const madeFrom = std::dynamic_pointer_cast<ObjectTemplateObjectPrerequisite const>(prerequisite);
			// Any prerequisite that is not an object-template one shows as "?", so a wrong kind
			// fails the comparison instead of vanishing from it.
			names.push_back(madeFrom ? madeFrom->getObjectTemplateName().getStdString() : "?");
		}
		return names;
	}
}

using namespace TargetSpecificationTestNamespace;

TEST_F(TargetSpecificationTest, theLayoutsWrittenByHandReadWriteAndDescribeAsTheyShould)
{
	struct Case
	{
		char const * what;
		DataFileBuilder read;
		// What it writes back.
		DataFileBuilder written;
		std::string description;
		int32 strategy;
	};
	// With types 0, no count or strategy is stored either, and the count still describes as mt=1.
	Case const cases[] = {
		{"the defaults", layoutTree({}), layoutTree({}), "tt=critter mt=1 r=10", 0},
		// "self" alone has one target: neither the count nor the strategy is stored.
		{"self", layoutTree({.types = 1, .range = 0.0f, .maxTargets = {}, .strategy = {}}), layoutTree({.types = 1, .range = 0.0f, .maxTargets = {}, .strategy = {}}), "tt=self mt=1 r=0", 0},
		{"no types at all", layoutTree({.types = 0, .maxTargets = {}, .strategy = {}}), layoutTree({.types = 0, .maxTargets = {}, .strategy = {}}), "tt= mt=1 r=10", 0},
		// No target at all: the count is stored, no strategy.
		{"player and npc, none", layoutTree({.types = 10, .maxTargets = 0, .strategy = {}}), layoutTree({.types = 10, .maxTargets = 0, .strategy = {}}), "tt=player|npc mt=0 r=10", 0},
		{"every type, random, targetable", layoutTree({.types = 63, .range = 2.5f, .maxTargets = 4, .strategy = 1, .targetableOnly = 1}), layoutTree({.types = 63, .range = 2.5f, .maxTargets = 4, .strategy = 1, .targetableOnly = 1}),
			"tt=self|player|critter|npc|playerEnemy|playerFriendly mt=4 r=2.5 (targetable only)", 1},
		{"with prerequisites", layoutTree({.templateNames = {"object/wolf.obt", "object/bear.obt"}}), layoutTree({.templateNames = {"object/wolf.obt", "object/bear.obt"}}), "tt=critter mt=1 r=10 (with prereqs)", 0},
		// Version "0001" has no targetable byte; it is written as "0002".
		{"0001", layoutTree({.version = "0001", .types = 2, .maxTargets = 2, .strategy = 1, .targetableOnly = {}}), layoutTree({.types = 2, .maxTargets = 2, .strategy = 1}), "tt=player mt=2 r=10", 1},
		// Version "0000": an old target-type code.
		{"0000 code 0", oldSpecification(0, 2, 4.0f, "object/wolf.obt"), layoutTree({.types = 12, .range = 4.0f, .maxTargets = 2, .templateNames = {"object/wolf.obt"}}), "tt=critter|npc mt=2 r=4 (with prereqs)", 0},
		{"0000 code 1", oldSpecification(1, 3, 5.0f, "object/wolf.obt"), layoutTree({.types = 12, .range = 5.0f, .maxTargets = 3, .strategy = 1, .templateNames = {"object/wolf.obt"}}), "tt=critter|npc mt=3 r=5 (with prereqs)", 1},
		{"0000 code 2", oldSpecification(2, 3, 5.0f, nullptr), layoutTree({.types = 2, .range = 5.0f, .maxTargets = 3}), "tt=player mt=3 r=5", 0},
		// Code 3 holds no template name.
		{"0000 code 3", oldSpecification(3, 3, 5.0f, nullptr), layoutTree({.types = 2, .range = 5.0f, .maxTargets = 3, .strategy = 1}), "tt=player mt=3 r=5", 1},
		{"0000 another code", oldSpecification(9, 3, 5.0f, nullptr), layoutTree({.types = 12, .range = 5.0f, .maxTargets = 3}), "tt=critter|npc mt=3 r=5", 0},
	};
	// Every case is read from both encodings and must give the same description, strategy and
	// written layout; the trace names only the case.
	for (Case const & c : cases)
		for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
		{
			SCOPED_TRACE(c.what);
			TargetSpecification const read = readSpecification(c.read, encoding);
			EXPECT_EQ(read.describe(), c.description);
			EXPECT_EQ(read.getTargetReductionStrategy(), c.strategy);
			// Comparing XML text checks the value labels and their order as well as the values.
			EXPECT_EQ(writtenSpecification(read).toXml(), c.written.toXml());
		}

	// The oldest layout's template becomes the object-template prerequisite holding its name.
	TargetSpecification const converted = readSpecification(oldSpecification(1, 3, 5.0f, "object/wolf.obt"));
	// Code 1 becomes 4|8 = 12, the same types as code 0; only the strategy differs.
	EXPECT_EQ(converted.getAllowedTargetTypes(), static_cast<uint32>(TargetSpecification::TT_critter | TargetSpecification::TT_npc));
	EXPECT_EQ(templateNames(converted), std::vector<std::string>{"object/wolf.obt"});
	// A "self" file that stored a count reads it as one all the same.
	TargetSpecification const self(*open(layoutTree({.types = 1, .maxTargets = {}, .strategy = {}})));
	EXPECT_EQ(self.getMaxTargets(), 1);

	// The constructor the oldest targeted actions use converts in the same way.
	TargetSpecification const fromCode(0, 6, CrcString("object/bear.obt"), 8.0f);
	EXPECT_EQ(fromCode.describe(), "tt=critter|npc mt=6 r=8 (with prereqs)");
	EXPECT_EQ(templateNames(fromCode), std::vector<std::string>{"object/bear.obt"});
	// Code 3 with a template name still describes without "(with prereqs)", so the player codes
	// drop the template.
	EXPECT_EQ(TargetSpecification(3, 2, CrcString("object/bear.obt"), 8.0f).describe(), "tt=player mt=2 r=8");
}

TEST_F(TargetSpecificationTest, anUnknownVersionIsFatalAndAFileCutShortThrows)
{
	DataFileBuilder unknown;
	// The chunk has the full "0002" shape, so the rejection rests on the tag alone.
	unknown.form("TGST").form("0003").chunk("DATA").u32(4).f32(1.0f).i32(1).i32(0).i8(0).end().end().end();
	EXPECT_FATAL(readSpecification(unknown), "[object/targeted.iff] unknown version tag 0003, path=[");
	// Types 2 with a count but no strategy or targetable byte: the reader expects a strategy after
	// the count, runs out of data and throws.
	EXPECT_ANY_THROW(readSpecification(layoutTree({.types = 2, .strategy = {}, .targetableOnly = {}})));
}

TEST_F(TargetSpecificationTest, theEditorShowsWhatCountsAndTakesEachTypeOnce)
{
	TargetSpecification specification;
	specification.setAllowedTargetTypes(TargetSpecification::TT_player | TargetSpecification::TT_playerEnemy);
	specification.setMaxTargets(2);
	specification.setTargetReductionStrategy(TargetSpecification::TRS_random);
	DataEncoder encoder;
	specification.encodeData(encoder);
	std::string const text = DataEncoderText::describe(encoder);
	// The entries in order, the selection list's elements named "type".
	std::vector<std::string> const lines = {
		"allowed target types=list 2", "range=float 10", "prerequisite(s)=list 0", "maximum targets=integer 2",
		"target reduction strategy=selection[closest,random]=random", "targetable only=boolean false",
	};
	// The search resumes from each match, so the lines must appear in this order. After a miss the
	// position stays put, so the remaining lines are still checked.
	size_t position = 0;
	for (std::string const & line : lines)
	{
		size_t const found = text.find(line, position);
		EXPECT_NE(found, std::string::npos) << line << "\n" << text;
		position = found == std::string::npos ? position : found;
	}
	// This is searched anywhere in the text; only one of the two selected elements is looked for.
	EXPECT_NE(text.find("type=selection[self,player,critter,npc,playerEnemy,playerFriendly]=playerEnemy"), std::string::npos) << text;

	// "self" alone: no range, no count, no strategy.
	TargetSpecification self;
	self.setAllowedTargetTypes(TargetSpecification::TT_self);
	DataEncoder selfEncoder;
	self.encodeData(selfEncoder);
	EXPECT_FALSE(selfEncoder.hasEntry("range"));
	EXPECT_FALSE(selfEncoder.hasEntry("maximum targets"));
	EXPECT_FALSE(selfEncoder.hasEntry("target reduction strategy"));
	// None targeted: a count, no strategy.
	TargetSpecification none;
	// The default types are critter, not self, so this specification has a real count of zero.
	none.setMaxTargets(0);
	DataEncoder noneEncoder;
	none.encodeData(noneEncoder);
	EXPECT_TRUE(noneEncoder.hasEntry("maximum targets"));
	EXPECT_FALSE(noneEncoder.hasEntry("target reduction strategy"));

	// A list naming "player" twice sets its bit once; a name that is no type sets nothing.
	DataEncoder chosen;
	chosen.setStringSelectionList("allowed target types", "type", TargetSpecification::getTargetTypeNames(), {CrcString("player"), CrcString("player"), CrcString("npc")});
	chosen.setInteger("maximum targets", 5);
	chosen.setFloat("range", 3.0f);
	chosen.setStringSelection("target reduction strategy", {CrcString("closest"), CrcString("random")}, CrcString("closest"));
	chosen.setBoolean("targetable only", true);
	TargetSpecification decoded;
	// The strategy is preset to random so that the decoded "closest" shows the editor's value
	// replacing it.
	decoded.setTargetReductionStrategy(TargetSpecification::TRS_random);
	decoded.decodeData(chosen);
	// The duplicate "player" gives 2|8 = 10, not a doubled bit.
	EXPECT_EQ(decoded.getAllowedTargetTypes(), static_cast<uint32>(TargetSpecification::TT_player | TargetSpecification::TT_npc));
	EXPECT_EQ(decoded.describe(), "tt=player|npc mt=5 r=3 (targetable only)");
	EXPECT_EQ(decoded.getTargetReductionStrategy(), TargetSpecification::TRS_closest);

	// "self" chosen: one target whatever the count says.
	DataEncoder selfChosen;
	selfChosen.setStringSelectionList("allowed target types", "type", TargetSpecification::getTargetTypeNames(), {CrcString("self")});
	selfChosen.setInteger("maximum targets", 5);
	// The same object is decoded again without range or targetable entries, and the description
	// still shows r=3 and targetable from the first decode.
	decoded.decodeData(selfChosen);
	EXPECT_EQ(decoded.describe(), "tt=self mt=1 r=3 (targetable only)");

	// What the editor gives back is what it was given, prerequisites included.
	TargetSpecification const original = readSpecification(layoutTree({.types = 42, .range = 7.0f, .maxTargets = 3, .strategy = 1, .targetableOnly = 1, .templateNames = {"object/wolf.obt"}}));
	DataEncoder edited;
	original.encodeData(edited);
	TargetSpecification copy;
	copy.decodeData(edited);
	// Comparing through write covers the prerequisites as well as the plain values.
	EXPECT_EQ(writtenSpecification(copy).toXml(), writtenSpecification(original).toXml());
}

TEST_F(TargetSpecificationTest, validationWarnsOfNoTypesAndStillValidatesThePrerequisites)
{
	TargetSpecification specification = readSpecification(layoutTree({.types = 0, .maxTargets = {}, .strategy = {}, .templateNames = {"object/missing.obt"}}));
	specification.validate(CrcString(cs_owner));
	// The specification's own warning comes first, then its prerequisites' warnings.
	ASSERT_EQ(warnings().size(), 2u);
	EXPECT_EQ(warnings()[0], "object/owner.obt target specification: no allowed target types");
	EXPECT_EQ(warnings()[1], "object/owner.obt: object/missing.obt does not exist for ObjectTemplateObjectPrerequisite");
	// Cleared so that the second validation starts with no warnings.
	m_errors.clear();

	// Nothing else is checked: a negative count or range stays as read.
	readSpecification(layoutTree({.types = 2, .range = -4.0f, .maxTargets = -1, .strategy = {}})).validate(CrcString(cs_owner));
	EXPECT_TRUE(warnings().empty());
}

TEST_F(TargetSpecificationTest, theRangePrerequisiteKeepsItsSpecificationAndDescribesItself)
{
	DataFileBuilder form;
	form.form("OEWR").form("0000");
	// A non-self type with count 3 stores the strategy and targetable byte; the final end closes
	// only "DATA".
	form.form("TGST").form("0002").chunk("DATA").u32(10, "allowed target types").f32(5.0f, "range").i32(3, "max targets").i32(1, "target reduction strategy").i8(0, "targetable only").end();
	form.form("PRQL").form("OBTP").chunk("0000").str("object/wolf.obt", "obt").end().end().end();
	// Closes "0002" and "TGST"; the next line closes "0000" and "OEWR".
	form.end().end();
	form.end().end();
	for (Encoding const encoding : {Encoding::Iff, Encoding::Xml})
	{
		std::shared_ptr<ObjectExistsWithinRangeObjectPrerequisite const> const range = std::dynamic_pointer_cast<ObjectExistsWithinRangeObjectPrerequisite const>(read(form, encoding));
		ASSERT_TRUE(range);
		EXPECT_EQ(range->describe(), "ObjectExistsWithinRangeObjectPrerequisite tt=player|npc mt=3 r=5 (with prereqs)");
		EXPECT_EQ(templateNames(range->getTargetSpecification()), std::vector<std::string>{"object/wolf.obt"});
		EXPECT_EQ(written(*range).toXml(), form.toXml());
		// A copy made through the XML writer must describe the same way.
		EXPECT_EQ(throughXmlWriter(*range)->describe(), range->describe());
		EXPECT_FALSE(range->isSatisfied(*m_object));
	}

	// The editor's fields are the specification's; its validation is the specification's.
	std::shared_ptr<ObjectPrerequisite> const made = ObjectPrerequisiteFactory::createByTag(makeTag("OEWR"));
	DataEncoder chosen;
	chosen.setStringSelectionList("allowed target types", "type", TargetSpecification::getTargetTypeNames(), {});
	made->decodeData(chosen, nullptr);
	// After the empty type list is decoded, every other field keeps the default shown by the first
	// case: count 1, range 10.
	EXPECT_EQ(made->describe(), "ObjectExistsWithinRangeObjectPrerequisite tt= mt=1 r=10");
	made->validate(CrcString(cs_owner), nullptr);
	EXPECT_EQ(warnings(), std::vector<std::string>{"object/owner.obt target specification: no allowed target types"});
	DataEncoder encoder;
	made->encodeData(encoder, nullptr);
	EXPECT_TRUE(encoder.hasEntry("allowed target types"));
	EXPECT_TRUE(encoder.hasEntry("prerequisite(s)"));

	// A prerequisite of a kind that is not registered is dropped from the specification's list.
	DataFileBuilder unknown;
	unknown.form("OEWR").form("0000").form("TGST").form("0002").chunk("DATA").u32(4).f32(1.0f).i32(1).i32(0).i8(0).end();
	// "ZZZZ" comes before "OBTP", so dropping it must not lose the prerequisite after it.
	unknown.form("PRQL").form("ZZZZ").chunk("0000").end().end().form("OBTP").chunk("0000").str("object/wolf.obt").end().end().end();
	unknown.end().end().end().end();
	std::shared_ptr<ObjectExistsWithinRangeObjectPrerequisite const> const dropped = std::dynamic_pointer_cast<ObjectExistsWithinRangeObjectPrerequisite const>(read(unknown));
	ASSERT_TRUE(dropped);
	EXPECT_EQ(templateNames(dropped->getTargetSpecification()), std::vector<std::string>{"object/wolf.obt"});
}
