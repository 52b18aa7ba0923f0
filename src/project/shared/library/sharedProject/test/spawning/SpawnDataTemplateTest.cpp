// Spawn data: both forms read from bytes written by hand, the restriction names, the written
// form, the validation warnings as one table, and the editor's form.
#include "shared/spawning/SpawnDataTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace SpawnDataTemplateTestNamespace
{
	// Serves both as the template's class-name argument, passed by address, and as the name given
	// to the binding in SetUp.
	char const * const cs_questProviderClassName = "QuestGiverTestPropertyTemplate";

	// A property template of the quest provider's tag that makes nothing: what marks an object
	// template as a quest provider.
	class QuestGiverPropertyTemplate : public PropertyTemplateTemplate<makeTag("QPRP"), &cs_questProviderClassName, makeTag("0000")>
	{
	public:
		// Factory handed to the binding; it builds one template for each read.
		static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			return std::make_shared<QuestGiverPropertyTemplate>(fileName, reader);
		}

		// Enters and leaves its own form without reading a chunk, so an object template whose PROP
		// holds an empty QPRP form loads with it.
		QuestGiverPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
			PropertyTemplateTemplate(fileName)
		{
			reader.enterForm(cms_tag);
			reader.exitForm();
		}

		Tag getBasePropertyTag() const override { return cms_tag; }
		// Makes no property, so an object from a template carrying it gets nothing added.
		std::shared_ptr<Property> createProperty(Object &) const override { return nullptr; }
	};

	// One row of the weighted spawn list as form 0001 stores it: template path, weight, and
	// restriction name as text.
	struct Entry
	{
		std::string objectTemplate;
		float weight;
		std::string restriction;
	};

	// Builds FORM SPDT > FORM 0001 with a DATA chunk of the two limits and a WTSL chunk of
	// template, weight and restriction triples. The labels name the fields in the XML and describe
	// output.
	DataFileBuilder spawnData0001(int32 const concurrent, int32 const lifetime, std::vector<Entry> const & entries)
	{
		DataFileBuilder tree;
		tree.form("SPDT").form("0001").chunk("DATA").i32(concurrent, "Concurrent Spawn Limit").i32(lifetime, "Lifetime Spawn Limit").end().chunk("WTSL");
		for (Entry const & entry : entries)
			tree.str(entry.objectTemplate, "Object Template").f32(entry.weight, "Weight").str(entry.restriction, "Duplicate Restriction");
		tree.end().end().end();
		return tree;
	}

	// Reads the tree through its binary encoding under a fixed file name, which appears in fatal
	// messages such as the unknown-version one.
	std::shared_ptr<SpawnDataTemplate> read(DataFileBuilder const & tree)
	{
		std::string const bytes = tree.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("spawner/test.spw", bytes.data(), static_cast<int32>(bytes.size()));
		return std::make_shared<SpawnDataTemplate>(*reader);
	}

	// Captures what write emits as a tree, so it can be compared with one built by spawnData0001.
	DataFileBuilder written(SpawnDataTemplate const & spawnData)
	{
		DataFileBuilderWriter writer;
		spawnData.write(writer);
		return writer.getTree();
	}

	class SpawnDataTemplateTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Goblin and orc have no PROP form. Elder holds an empty QPRP form, which makes it a
			// quest provider once the binding below exists.
			for (char const * const name : {"object/spawned/goblin.obt", "object/spawned/orc.obt"})
				m_kit.writeFile(name, DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
			m_kit.writeFile("object/spawned/elder.obt", DataFileBuilder().form("OBJT").form("0003").form("PROP").form("QPRP").end().end().end().end().toIff());
			m_kit.installEngine();
			// Assigned after the engine is installed and before any test loads elder.
			PropertyTemplateList::assignBinding(QuestGiverPropertyTemplate::cms_tag, cs_questProviderClassName, nullptr, &QuestGiverPropertyTemplate::create, true);
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace SpawnDataTemplateTestNamespace;

TEST_F(SpawnDataTemplateTest, theNewestFormReadsRestrictionsByNameWhateverTheirCaseAndWritesTheirNames)
{
	// Names match whatever their case: dr_ONLYone reads as 3, DR_oneAtATime as 2 and
	// DR_noRestriction as 1. DR_twoAtATime and DR_invalid both become 0. An empty template name
	// gives a null template.
	std::shared_ptr<SpawnDataTemplate const> const spawnData = read(spawnData0001(3, 0, {
		{"object/spawned/goblin.obt", 2.5f, "dr_ONLYone"},
		{"object/spawned/orc.obt", 1.0f, "DR_oneAtATime"},
		{"object/spawned/goblin.obt", 0.5f, "DR_noRestriction"},
		{"object/spawned/orc.obt", 1.0f, "DR_twoAtATime"},
		{"", 1.0f, "DR_invalid"},
	}));
	ASSERT_EQ(spawnData->getSpawnList().size(), 5u);
	std::vector<int32> restrictions;
	for (std::shared_ptr<SpawnDataTemplate::SpawnEntry const> const & entry : spawnData->getSpawnList())
		restrictions.push_back(entry->duplicateRestriction);
	EXPECT_EQ(restrictions, (std::vector<int32>{3, 2, 1, 0, 0}));
	EXPECT_EQ(spawnData->getSpawnList()[0]->objectTemplate->getName(), CrcString("object/spawned/goblin.obt"));
	EXPECT_EQ(spawnData->getSpawnList()[0]->weight, 2.5f);
	EXPECT_FALSE(spawnData->getSpawnList()[4]->objectTemplate);
	EXPECT_EQ(spawnData->getConcurrentSpawnLimit(), 3);
	EXPECT_EQ(spawnData->getLifetimeSpawnLimit(), 0);

	// Written with each restriction's own name, unknown ones as "DR_invalid".
	EXPECT_EQ(written(*spawnData).toXml(), spawnData0001(3, 0, {
		{"object/spawned/goblin.obt", 2.5f, "DR_onlyOne"},
		{"object/spawned/orc.obt", 1.0f, "DR_oneAtATime"},
		{"object/spawned/goblin.obt", 0.5f, "DR_noRestriction"},
		{"object/spawned/orc.obt", 1.0f, "DR_invalid"},
		{"", 1.0f, "DR_invalid"},
	}).toXml());

	// Only 1 to 3 have names; 0, 7 and -1 all give DR_invalid.
	EXPECT_STREQ(SpawnDataTemplate::getDuplicateRestrictionName(7), "DR_invalid");
	EXPECT_STREQ(SpawnDataTemplate::getDuplicateRestrictionName(0), "DR_invalid");
	EXPECT_STREQ(SpawnDataTemplate::getDuplicateRestrictionName(-1), "DR_invalid");
}

TEST_F(SpawnDataTemplateTest, theOlderFormsBoolIsOneAtATimeAndOtherVersionsAreFatal)
{
	DataFileBuilder older;
	// Form 0000 stores a one-byte flag instead of a name. 1 becomes DR_oneAtATime and 0 becomes
	// DR_noRestriction, and the result is written back as form 0001.
	older.form("SPDT").form("0000").chunk("DATA").i32(2).i32(4).end().chunk("WTSL")
		.str("object/spawned/goblin.obt").f32(1.5f).i8(1).str("object/spawned/orc.obt").f32(3.0f).i8(0).end().end().end();
	EXPECT_EQ(written(*read(older)).describe(), spawnData0001(2, 4, {{"object/spawned/goblin.obt", 1.5f, "DR_oneAtATime"}, {"object/spawned/orc.obt", 3.0f, "DR_noRestriction"}}).describe());

	DataFileBuilder unknown;
	unknown.form("SPDT").form("0002").chunk("DATA").i32(1).i32(1).end().end().end();
	// Version 0002 is fatal, and the file name in brackets leads the message.
	EXPECT_FATAL(read(unknown), "[spawner/test.spw] unknown version tag 0002, path=[");

	// Made in code: an empty list and limits 1; or a list of shared entries.
	SpawnDataTemplate const made;
	// A default-constructed template has limits 1 and 1 and no entries.
	EXPECT_EQ(written(made).describe(), spawnData0001(1, 1, {}).describe());
	std::shared_ptr<SpawnDataTemplate::SpawnEntry> const entry = std::make_shared<SpawnDataTemplate::SpawnEntry>();
	entry->weight = 4.0f;
	// The list constructor keeps the given shared entry itself, as the pointer comparison checks.
	// A default entry writes an empty name and DR_noRestriction.
	SpawnDataTemplate const listed({entry}, 6, 9);
	ASSERT_EQ(listed.getSpawnList().size(), 1u);
	EXPECT_EQ(listed.getSpawnList()[0], entry);
	EXPECT_EQ(written(listed).describe(), spawnData0001(6, 9, {{"", 4.0f, "DR_noRestriction"}}).describe());
}

TEST_F(SpawnDataTemplateTest, validationWarnsOfBadEntriesNothingUnrestrictedAndLimitsThatCannotMeet)
{
	// A NaN weight counts as non-positive and prints as nan.
	float const notANumber = std::numeric_limits<float>::quiet_NaN();
	struct Row
	{
		char const * what;
		int32 concurrent;
		int32 lifetime;
		std::vector<Entry> entries;
		std::vector<std::string> warnings;
	};
	Entry const goblin = {"object/spawned/goblin.obt", 1.0f, "DR_noRestriction"};
	Entry const elder = {"object/spawned/elder.obt", 1.0f, "DR_noRestriction"};
	// Each row is validated under spawner/owner.spw, and its warnings are expected in this order.
	// A quest provider alone passes, but one among other entries warns. The limit warning needs a
	// positive lifetime below the concurrent limit: 3/2 warns, while 3/0 and 3/3 do not.
	std::vector<Row> const rows = {
		{"one unrestricted entry", 1, 1, {goblin}, {}},
		{"non-positive weights", 1, 1, {goblin, {"object/spawned/orc.obt", 0.0f, "DR_noRestriction"}, {"object/spawned/orc.obt", -2.0f, "DR_onlyOne"},
			{"object/spawned/goblin.obt", notANumber, "DR_noRestriction"}}, {
			"spawner/owner.spw: Spawn entry for Object Template [object/spawned/orc.obt] has non-postive weight [0.000000]",
			"spawner/owner.spw: Spawn entry for Object Template [object/spawned/orc.obt] has non-postive weight [-2.000000]",
			"spawner/owner.spw: Spawn entry for Object Template [object/spawned/goblin.obt] has non-postive weight [nan]"}},
		{"a quest provider alone", 1, 1, {elder}, {}},
		{"a quest provider among others", 1, 1, {goblin, elder}, {
			"spawner/owner.spw: Spawner may not spawn quest provider [object/spawned/elder.obt], because the spawn list contains other OBTs"}},
		{"an invalid restriction", 1, 1, {goblin, {"object/spawned/orc.obt", 1.0f, "DR_sometimes"}}, {
			"spawner/owner.spw: Spawn entry for Object Template [object/spawned/orc.obt] has invalid duplicate restriction"}},
		{"an entry's warnings in order", 1, 1, {goblin, {"object/spawned/elder.obt", 0.0f, "DR_invalid"}}, {
			"non-postive weight [0.000000]", "may not spawn quest provider [object/spawned/elder.obt]", "[object/spawned/elder.obt] has invalid duplicate restriction"}},
		{"only restricted entries", 1, 1, {{"object/spawned/goblin.obt", 1.0f, "DR_oneAtATime"}, {"object/spawned/orc.obt", 1.0f, "DR_onlyOne"}}, {
			"spawner/owner.spw: Spawner does not specify any non-restricted objects to spawn"}},
		{"an empty list", 1, 1, {}, {"spawner/owner.spw: Spawner does not specify any non-restricted objects to spawn"}},
		{"limits 3 and 2", 3, 2, {goblin}, {"spawner/owner.spw: Spawner will never reach concurrent spawn limit [3] because lifetime spawn limit is [2]"}},
		{"limits 3 and 0", 3, 0, {goblin}, {}},
		{"limits 3 and 3", 3, 3, {goblin}, {}},
	};
	for (Row const & row : rows)
	{
		std::shared_ptr<SpawnDataTemplate const> const spawnData = read(spawnData0001(row.concurrent, row.lifetime, row.entries));
		// Drops anything the read itself reported, so only validate's warnings are counted.
		m_errors.clear();
		spawnData->validate(CrcString("spawner/owner.spw"));
		std::vector<std::string> const warnings = m_errors.warningTexts();
		// Sizes are compared first so the indexed substring checks below stay in range. On failure
		// the first actual warning is shown.
		ASSERT_EQ(warnings.size(), row.warnings.size()) << row.what << (warnings.empty() ? "" : ": " + warnings[0]);
		for (size_t i = 0; i < warnings.size(); ++i)
			EXPECT_NE(warnings[i].find(row.warnings[i]), std::string::npos) << row.what << ": " << warnings[i];
	}
}

TEST_F(SpawnDataTemplateTest, theEditorsFormCarriesTheListAndLimitsAndAMissingLabelKeepsItsValue)
{
	std::shared_ptr<SpawnDataTemplate> const spawnData = read(spawnData0001(3, 5, {{"object/spawned/goblin.obt", 2.0f, "DR_onlyOne"}}));
	DataEncoder encoder;
	spawnData->encodeData(encoder);
	// The restriction selection lists all four names, with DR_invalid first.
	std::string const choices = "selection[DR_invalid,DR_noRestriction,DR_oneAtATime,DR_onlyOne]=";
	EXPECT_EQ(DataEncoderText::describe(encoder), "Weighted Spawn List=list 1\n  template:\n    Object Template=file(Select ObjectTemplate,object/spawned,0)=\n"
		"  element:\n    Object Template=file(Select ObjectTemplate,object/spawned,0)=object/spawned/goblin.obt\n    Weight=float 2\n"
		"    Duplicate Restriction=" + choices + "DR_onlyOne\nConcurrent Spawn Limit=integer 3\nLifetime Spawn Limit=integer 5\n");

	// Decoding into a default template reproduces the original, so the list and both limits
	// round-trip through the editor's form.
	SpawnDataTemplate decoded;
	decoded.decodeData(encoder);
	EXPECT_EQ(written(decoded).describe(), written(*spawnData).describe());

	// An element without a weight or a restriction gets 1 and no restriction; limits the form
	// lacks keep theirs, and so does the list.
	DataEncoder pattern;
	DataEncoder element;
	element.setFileName("Object Template", "Select ObjectTemplate", "object/spawned", CrcString("object/spawned/orc.obt"), false);
	DataEncoder partial;
	// Only the template is set on the element, so its weight falls back to 1 and its restriction
	// to DR_noRestriction. The concurrent limit 3 from before is kept, and lifetime becomes 0.
	partial.setList("Weighted Spawn List", pattern, {element});
	partial.setInteger("Lifetime Spawn Limit", 0);
	decoded.decodeData(partial);
	EXPECT_EQ(written(decoded).describe(), spawnData0001(3, 0, {{"object/spawned/orc.obt", 1.0f, "DR_noRestriction"}}).describe());
	// An empty encoder changes nothing, the list included.
	decoded.decodeData(DataEncoder());
	EXPECT_EQ(written(decoded).describe(), spawnData0001(3, 0, {{"object/spawned/orc.obt", 1.0f, "DR_noRestriction"}}).describe());
	DataEncoder emptied;
	// A list label with no elements does clear the list, unlike a missing label.
	emptied.setList("Weighted Spawn List", pattern, {});
	decoded.decodeData(emptied);
	EXPECT_TRUE(decoded.getSpawnList().empty());
}
