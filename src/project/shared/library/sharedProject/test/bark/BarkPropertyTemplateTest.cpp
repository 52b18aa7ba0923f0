// The bark property template read from forms written by hand in each version, on its own and
// inside an object template, its validation for the object template holding it, its reload,
// and the property it makes.
#include "../usable/InteractionTestKit.h"

#include "shared/bark/BarkProperty.h"
#include "shared/bark/BarkPropertyTemplate.h"

#include "shared/core/Crc.h"
#include "shared/core/Exception.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

#include <cstdio>

using namespace InteractionTestKit;

namespace BarkPropertyTemplateTestNamespace
{
	typedef std::vector<std::string> Texts;

	// The "DATA" chunk's values as the version lays them out: the two portrait texts, from
	// "0001" on the two events, in "0002" the height.
	struct BarkPropertyForm
	{
		// Written as given: whichever strings the test supplies go into "DATA", and the version
		// decides how the reader takes them.
		std::string version;
		Texts data;
		// Written only for "0002", where it follows the "DATA" strings; for other versions this
		// field is ignored.
		float height;
		Texts names;
		Texts barks;
	};

	// Appends a "BRKP" form to the tree: a version form holding "DATA", "NAME" and "BARK" chunks.
	// The tree is taken by reference so the form can also be nested inside an object template, as
	// the last fixture test does. The final three end() calls close "BARK", the version form and
	// "BRKP", which leaves the tree at the level where it started.
	void addBarkProperty(DataFileBuilder & tree, BarkPropertyForm const & form)
	{
		tree.form("BRKP").form(form.version).chunk("DATA");
		for (std::string const & value : form.data)
			tree.str(value);
		if (form.version == "0002")
			tree.f32(form.height);
		tree.end().chunk("NAME");
		for (std::string const & name : form.names)
			tree.str(name);
		tree.end().chunk("BARK");
		for (std::string const & bark : form.barks)
			tree.str(bark);
		tree.end().end().end();
	}

	DataFileBuilder barkPropertyTree(BarkPropertyForm const & form)
	{
		DataFileBuilder tree;
		addBarkProperty(tree, form);
		return tree;
	}

	// %g prints 2.5 as "2.5" and zero as "0". Names and barks each end with ";", so an empty list
	// leaves nothing after its "=".
	std::string describe(BarkPropertyTemplate const & bark)
	{
		char height[32];
		snprintf(height, sizeof(height), "%g", static_cast<double>(bark.getOverheadHeight()));
		std::string result = "portrait=" + bark.getPortraitAtlas() + "/" + bark.getPortraitIconId() + " events=" + bark.getClientEffectEvent1().getStdString() + ","
			+ bark.getClientEffectEvent2().getStdString() + " height=" + height + " names=";
		for (CrcString const & name : bark.getNames())
			result += name.getStdString() + ";";
		result += " barks=";
		for (CrcString const & line : bark.getBarks())
			result += line.getStdString() + ";";
		return result;
	}

	// The four "DATA" strings are the portrait atlas, the icon id and the two events. "boom" is a
	// known event and "nosuch" is one validation must report.
	BarkPropertyForm const cs_newest{"0002", {"atlas/npc", "smith", "boom", "nosuch"}, 2.5f, {"Smith", "Old Smith"}, {"bark/hello.brk"}};

	class BarkPropertyTemplateTest : public InteractionTest
	{
	protected:
		void SetUp() override
		{
			InteractionTest::SetUp();
			BarkPropertyTemplate::install();
		}

		// Writes the file, then fetches it through the property template list.
		// dynamic_pointer_cast gives null if the fetched template is not a bark property template,
		// which the callers check with ASSERT_TRUE.
		std::shared_ptr<BarkPropertyTemplate const> write(char const * const name, BarkPropertyForm const & form)
		{
			m_kit.writeFile(name, barkPropertyTree(form).toIff());
			return std::dynamic_pointer_cast<BarkPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(name)));
		}
	};
}

using namespace BarkPropertyTemplateTestNamespace;

TEST_F(BarkPropertyTemplateTest, eachVersionReadsItsFieldsAndTheOthersKeepTheirDefaults)
{
	struct Case
	{
		BarkPropertyForm form;
		char const * expected;
	};
	// "0000" reads only the two portrait strings, so its events stay empty. "0001" adds the two
	// events, here with an empty portrait. Only "0002" reads the height; every other version shows
	// the default 0.
	Case const cases[] = {
		{{"0000", {"atlas/npc", "smith"}, 0.0f, {"Smith"}, {"bark/a.brk", "bark/b.brk"}}, "portrait=atlas/npc/smith events=, height=0 names=Smith; barks=bark/a.brk;bark/b.brk;"},
		{{"0001", {"", "", "boom", "spark"}, 0.0f, {}, {}}, "portrait=/ events=boom,spark height=0 names= barks="},
		{cs_newest, "portrait=atlas/npc/smith events=boom,nosuch height=2.5 names=Smith;Old Smith; barks=bark/hello.brk;"},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.form.version);
		// Each version gets its own file name, so no fetch is answered by a template read earlier.
		std::string const name = "property/bark" + row.form.version + ".prp";
		std::shared_ptr<BarkPropertyTemplate const> const bark = write(name.c_str(), row.form);
		ASSERT_TRUE(bark);
		EXPECT_EQ(describe(*bark), row.expected);
	}
	EXPECT_EQ(describe(BarkPropertyTemplate()), "portrait=/ events=, height=0 names= barks=");
	EXPECT_TRUE(m_errors.warnings().empty());

	// "0003" is past the newest version, so reading it is fatal, and the message starts with the
	// file name.
	EXPECT_FATAL(write("property/bark0003.prp", {"0003", {"", ""}, 0.0f, {}, {}}), "[property/bark0003.prp] unknown version tag 0003, path=[");
}

TEST_F(BarkPropertyTemplateTest, validationReachesTheIconValidatorAndTheClientEffectEventTable)
{
	ObjectTemplate const holder{CrcString("object/npc.obt")};
	// The icon validator receives the atlas, the icon id and the holder's name. Only the second
	// event, "nosuch", is reported; the known "boom" passes.
	write("property/full.prp", cs_newest)->validateForObjectTemplate(holder);
	EXPECT_EQ(takeReports(), (Texts{"icon(atlas/npc,smith,object/npc.obt)", "object/npc.obt: unknown client effect event 'nosuch'"}));

	// Even empty portrait strings reach the icon validator, while empty events report nothing.
	write("property/plain.prp", {"0000", {"", ""}, 0.0f, {}, {}})->validateForObjectTemplate(holder);
	EXPECT_EQ(takeReports(), (Texts{"icon(,,object/npc.obt)"}));
}

TEST_F(BarkPropertyTemplateTest, aReloadHoldsExactlyTheFilesEntriesAndABrokenFileLeavesTheTemplateAsItWas)
{
	// Fetching gives a const template, and reload needs a mutable one.
	std::shared_ptr<BarkPropertyTemplate> const bark = std::const_pointer_cast<BarkPropertyTemplate>(write("property/reload.prp", cs_newest));
	std::string const first = describe(*bark);
	bark->reload();
	EXPECT_EQ(describe(*bark), first);

	// The names are read before the file turns out to lack its barks.
	DataFileBuilder broken;
	// The broken file has a "DATA" and a "NAME" chunk but no "BARK" chunk.
	broken.form("BRKP").form("0000").chunk("DATA").str("x").str("y").end().chunk("NAME").str("Zed").end().end().end();
	m_kit.writeFile("property/reload.prp", broken.toIff());
	// The throw must leave every field as before, including the names already read as "Zed".
	EXPECT_THROW(bark->reload(), FormatErrorException);
	EXPECT_EQ(describe(*bark), first);

	m_kit.removeFile("property/reload.prp");
	// A vanished file is fatal, naming the file, and the template still holds the first contents.
	EXPECT_FATAL(bark->reload(), "property/reload.prp");
	EXPECT_EQ(describe(*bark), first);
}

TEST_F(BarkPropertyTemplateTest, anObjectTemplateHoldingTheFormMakesABarkPropertyOfItsTemplate)
{
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("BarkPropertyTemplate"), makeTag("BRKP"));
	// The object template file wraps the same form that cs_newest writes on its own.
	m_kit.writeFile("object/npc.obt", objectTemplateFile([](DataFileBuilder & tree) { addBarkProperty(tree, cs_newest); }));
	std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(CrcString("object/npc.obt"));
	std::shared_ptr<PropertyTemplate const> const propertyTemplate = objectTemplate->getPropertyTemplate(makeTag("BRKP"));
	ASSERT_TRUE(propertyTemplate);
	EXPECT_EQ(propertyTemplate->getBasePropertyTag(), makeTag("BRKP"));
	EXPECT_EQ(std::string(propertyTemplate->getClassName()), "BarkPropertyTemplate");
	// The property template inside the object template must describe the same as one read from its
	// own file.
	EXPECT_EQ(describe(dynamic_cast<BarkPropertyTemplate const &>(*propertyTemplate)), describe(*write("property/same.prp", cs_newest)));

	// The created object's bark property is found by the CRC of its class name. It points back to
	// the very property template instance the object template holds.
	std::shared_ptr<Object> const npc = objectTemplate->createObject();
	EXPECT_EQ(BarkProperty::getClassPropertyId(), Crc::calculate("BarkProperty"));
	std::shared_ptr<Property> const property = npc->getProperty(BarkProperty::getClassPropertyId());
	ASSERT_TRUE(dynamic_cast<BarkProperty *>(property.get()));
	EXPECT_EQ(std::string(property->getPropertyName()), "BarkProperty");
	EXPECT_TRUE(property->isPropertyId(Crc::calculate("BarkProperty")));
	EXPECT_FALSE(property->isPropertyId(Crc::calculate("UsableProperty")));
	EXPECT_FALSE(property->needsAlter());
	EXPECT_EQ(property->getPropertyTemplate(), propertyTemplate);
}

// The bark property seeds of the interaction forms' fuzz target.
TEST(BarkPropertyFuzzCorpus, writeBarkPropertySeeds)
{
	// One seed per readable version, an XML copy of the newest and an unknown version, so the fuzz
	// target starts from both good and fatal inputs.
	writeFuzzSeeds(FF_barkProperty, {
		{"barkproperty-0000", barkPropertyTree({"0000", {"atlas/npc", "smith"}, 0.0f, {"Smith"}, {"bark/a.brk"}}).toIff()},
		{"barkproperty-0001", barkPropertyTree({"0001", {"", "", "boom", "spark"}, 0.0f, {}, {}}).toIff()},
		{"barkproperty-0002", barkPropertyTree(cs_newest).toIff()},
		{"barkproperty-0002-xml", barkPropertyTree(cs_newest).toXml()},
		{"barkproperty-unknown-version", barkPropertyTree({"0003", {"", ""}, 0.0f, {}, {}}).toIff()},
	});
}
