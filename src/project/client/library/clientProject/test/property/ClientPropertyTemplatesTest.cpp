/*
 * Tests client property templates read from data files built in the test and written to the kit
 * before they are opened. A minimap template takes its colour by name from the colour table and a
 * hidden flag only in its second version; a target template reads a box and warns when it is
 * empty. The tests also check how each kind is bound in PropertyTemplateList, and that the client
 * AI template makes an AiProperty whose unpacked baselines answer the health queries.
 */
#include "../window/WindowTestKit.h"

#include "shared/property/MinimapDisplayPropertyTemplate.h"
#include "shared/property/TargetPropertyTemplate.h"
#include "shared/ai/ClientAiPropertyTemplate.h"

#include "shared/ai/AiProperty.h"
#include "shared/attribute/AttributeTableList.h"
#include "shared/message/MessageReader.h"
#include "shared/player/PlayerEvents.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/userInterface/UiColorTable.h"

#include "starterDataKit/SharedGameKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/WireBytes.h"

namespace ClientPropertyTemplatesTestNamespace
{
	// m_kit and m_errors come from the window fixture: the kit receives the written files and the
	// error log collects warnings.
	class ClientPropertyTemplatesTest : public WindowTestKit::WindowFixture
	{
	protected:
		// The bytes as the file holds them, opened as a data file.
		std::shared_ptr<DataFileReadInterface> open(std::string const & name, DataFileBuilder const & tree)
		{
			m_kit.writeFile(name, tree.toIff());
			// Opens the file by the name it was just written under, so the two names must match.
			return DataFileReadInterface::open(CrcString(name));
		}

		std::shared_ptr<MinimapDisplayPropertyTemplate> readMinimap(std::string const & name, DataFileBuilder const & tree)
		{
			std::shared_ptr<PropertyTemplate> const read = MinimapDisplayPropertyTemplate::createFromFile(CrcString(name), *open(name, tree));
			// Gives null when the file makes another kind of template, which the tests'
			// ASSERT_TRUE then catches.
			return std::dynamic_pointer_cast<MinimapDisplayPropertyTemplate>(read);
		}

		std::shared_ptr<TargetPropertyTemplate> readTarget(std::string const & name, DataFileBuilder const & tree)
		{
			std::shared_ptr<PropertyTemplate> const read = TargetPropertyTemplate::createFromFile(CrcString(name), *open(name, tree));
			return std::dynamic_pointer_cast<TargetPropertyTemplate>(read);
		}

		static DataFileBuilder minimapFile(char const * const version, char const * const colorName, int8 const hidden = -1)
		{
			DataFileBuilder tree;
			tree.form("MDPT").form(version).chunk("DATA").str(colorName);
			// A negative value writes no hidden byte: version "0000" holds only the colour name,
			// "0001" adds the flag after it.
			if (hidden >= 0)
				tree.i8(hidden);
			tree.end().end().end();
			return tree;
		}

		static DataFileBuilder targetFile(Vector const & minimum, Vector const & maximum)
		{
			DataFileBuilder tree;
			// The box sits in chunk "0000" straight under "TARP", with no version form, minimum
			// then maximum as x, y, z floats.
			tree.form("TARP").chunk("0000").f32(minimum.x).f32(minimum.y).f32(minimum.z).f32(maximum.x).f32(maximum.y).f32(maximum.z).end().end();
			return tree;
		}

		// The colour table: "marker" red.
		void loadColors()
		{
			DataFileBuilder table;
			table.form("UICT").form("0000").chunk("DATA").str("marker").u32(0xffff0000u).end().end().end();
			// Must run before a minimap template is read, since the colour is looked up from this
			// table.
			UiColorTable::read(*open("system/colors.iff", table));
		}
	};
}

using namespace ClientPropertyTemplatesTestNamespace;

TEST_F(ClientPropertyTemplatesTest, aMinimapTemplateOfEitherVersionGivesItsTableColourAndOnlyTheSecondCanHide)
{
	loadColors();
	std::shared_ptr<MinimapDisplayPropertyTemplate> const first = readMinimap("property/minimap/first.mdp", minimapFile("0000", "marker"));
	ASSERT_TRUE(first);
	EXPECT_FALSE(first->isHidden());
	// "marker" resolves through the table to opaque red.
	EXPECT_EQ(first->getColor(), PackedArgb(0xffff0000u));
	EXPECT_EQ(first->getTag(), makeTag("MDPT"));
	EXPECT_STREQ(first->getClassName(), "MinimapDisplayPropertyTemplate");

	std::shared_ptr<MinimapDisplayPropertyTemplate> const hidden = readMinimap("property/minimap/hidden.mdp", minimapFile("0001", "unknown", 1));
	ASSERT_TRUE(hidden);
	EXPECT_TRUE(hidden->isHidden());
	// A name the table lacks: its empty entry.
	EXPECT_EQ(hidden->getColor(), PackedArgb());
	hidden->validate();
	// Validation warns about the name the table lacks and names the template's file.
	EXPECT_EQ(m_errors.countWarningsContaining("property/minimap/hidden.mdp references unknown color 'unknown'"), 1u);
	first->validate();
	// Still one: validating the template whose colour resolves adds no warning.
	EXPECT_EQ(m_errors.countWarningsContaining("references unknown color"), 1u);

	// Version "0002" is not read.
	EXPECT_ANY_THROW(readMinimap("property/minimap/bad.mdp", minimapFile("0002", "marker", 0)));
	Object owner;
	// A minimap template makes no property for its owner.
	EXPECT_FALSE(first->createProperty(owner));
}

TEST_F(ClientPropertyTemplatesTest, aTargetBoxWarnsOnlyWhenAMinimumExceedsItsMaximum)
{
	ObjectTemplate const objectTemplate{CrcString("object/thing.obt")};
	std::shared_ptr<TargetPropertyTemplate> const point = readTarget("property/target/point.trp", targetFile(Vector(1.0f, 2.0f, 3.0f), Vector(1.0f, 2.0f, 3.0f)));
	ASSERT_TRUE(point);
	EXPECT_EQ(point->getBox().getMin(), Vector(1.0f, 2.0f, 3.0f));
	point->validateForObjectTemplate(objectTemplate);
	// Equal minimum and maximum make a point, not an empty box.
	EXPECT_EQ(m_errors.countWarningsContaining("TargetPropertyTemplate box is empty"), 0u);

	// Minimum x 1 exceeds maximum x 0 on one axis, which is enough to warn.
	std::shared_ptr<TargetPropertyTemplate> const empty = readTarget("property/target/empty.trp", targetFile(Vector(1.0f, 0.0f, 0.0f), Vector(0.0f, 1.0f, 1.0f)));
	ASSERT_TRUE(empty);
	empty->validateForObjectTemplate(objectTemplate);
	EXPECT_EQ(m_errors.countWarningsContaining("TargetPropertyTemplate box is empty"), 1u);

	// With no file the box spans -1 to 1 on each axis.
	std::shared_ptr<PropertyTemplate> const made = TargetPropertyTemplate::createDefault();
	TargetPropertyTemplate const & bare = dynamic_cast<TargetPropertyTemplate const &>(*made);
	EXPECT_EQ(bare.getBox().getMin(), Vector(-1.0f, -1.0f, -1.0f));
	EXPECT_EQ(bare.getBox().getMax(), Vector(1.0f, 1.0f, 1.0f));
	Object owner;
	EXPECT_FALSE(bare.createProperty(owner));

	DataFileBuilder wrong;
	// Chunk version "0001" is rejected.
	wrong.form("TARP").chunk("0001").f32(0.0f).end().end();
	EXPECT_ANY_THROW(readTarget("property/target/wrong.trp", wrong));
}

TEST_F(ClientPropertyTemplatesTest, theTargetKindIsBoundWithItsDefaultFileAndTheMinimapKindPlainly)
{
	// The default file is written before the target kind is installed, which binds it to that
	// file.
	m_kit.writeFile(TargetPropertyTemplate::cms_defaultFileName, targetFile(Vector(-1.0f, -1.0f, -1.0f), Vector(1.0f, 1.0f, 1.0f)).toIff());
	MinimapDisplayPropertyTemplate::install();
	TargetPropertyTemplate::install();
	EXPECT_EQ(PropertyTemplateList::getExternalClassNames().at(makeTag("TARP")), "TargetPropertyTemplate");
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("TARP")).getStdString(), "property/target/default.trp");
	// The minimap kind is installed without an external class name.
	EXPECT_EQ(PropertyTemplateList::getExternalClassNames().count(makeTag("MDPT")), 0u);
}

TEST_F(ClientPropertyTemplatesTest, aCreaturesAiTemplateMakesTheAiPropertyWhoseBaselinesGiveItsHealth)
{
	// The shared template makes no property; the client's takes its binding over.
	m_kit.writeFile(SharedGameKitFiles::cms_aiPropertyTemplateName, SharedGameKitFiles::makeAiPropertyTemplate());
	m_kit.writeFile(SharedGameKitFiles::cms_attributeTableName, SharedGameKitFiles::makeAttributeTable());
	// The attribute table list is installed before the AI templates, and the shared AI kind before
	// the client's, which then replaces its binding.
	AttributeTableList::install();
	AiPropertyTemplate::install();
	ClientAiPropertyTemplate::install();
	std::shared_ptr<PropertyTemplate const> const aiTemplate = PropertyTemplateList::fetch(CrcString(SharedGameKitFiles::cms_aiPropertyTemplateName));
	ASSERT_TRUE(std::dynamic_pointer_cast<ClientAiPropertyTemplate const>(aiTemplate));
	Object creature;
	std::shared_ptr<Property> const property = aiTemplate->createProperty(creature);
	ASSERT_TRUE(std::dynamic_pointer_cast<AiProperty>(property));
	creature.addProperty(property);
	// Level 2, 80 of 100 health, not invulnerable.
	std::string const baselines = WireBuilder().u32(2).f32(80.0f).f32(100.0f).u8(0).bytes();
	MessageReader reader("baselines", baselines.data(), baselines.size());
	property->unpackBaselines(reader);
	EXPECT_FALSE(reader.hasFailed());
	// 80 of 100 health; -1 would come back only if nothing answered.
	EXPECT_FLOAT_EQ(GetCurrentHealthQuery::ask(creature, -1.0f), 80.0f);
	// 80 / 100 gives the ratio 0.8.
	EXPECT_FLOAT_EQ(GetHealthRatioQuery::ask(creature, -1.0f), 0.8f);
	// The AI tag's default file stays the shared template's file.
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("AI_P")).getStdString(), SharedGameKitFiles::cms_aiPropertyTemplateName);
}
