/*
 * Tests the wearable table, a tab-separated file whose header has wearable, hardpoint, modifier
 * and default columns, followed by one column per wearer group. An attachment maps a wearer and a
 * wearable to a hardpoint and an object template, taken from the wearer's group cell or from the
 * default when that cell is empty. The tests cover modifiers, the check for wearable object
 * templates, the sorted name list, repeated rows, replacing loads and fatal row lengths. A vanity
 * check is run per group while a recording atlas validator notes each begin and end call.
 */
#include "shared/inventory/WearableTable.h"

#include "shared/inventory/SlotOcclusionPropertyTemplate.h"
#include "shared/validation/WearableImageAtlasValidator.h"

#include "ItemTableTestKit.h"
#include "../player/GameTableTestKit.h"

#include "shared/data/DataTable.h"

#include <memory>

using namespace GameTableTestKit;
using namespace ItemTableTestKit;

namespace WearableTableTestNamespace
{
	struct Attachment
	{
		std::string hardpoint;
		std::string objectTemplate;

		// Equality and the stream operator below let EXPECT_EQ compare attachments and print them
		// when they differ.
		bool operator==(Attachment const & other) const { return hardpoint == other.hardpoint && objectTemplate == other.objectTemplate; }
	};

	std::ostream & operator<<(std::ostream & stream, Attachment const & attachment)
	{
		return stream << "(" << attachment.hardpoint << ", " << attachment.objectTemplate << ")";
	}

	Attachment attach(char const * const wearer, char const * const wearable)
	{
		WearableTable::Attachment const attachment = WearableTable::getWearableAttachment(CrcString(wearer), CrcString(wearable));
		// first is the hardpoint and second the object template. Both are empty when no attachment
		// is found.
		return {attachment.first.getStdString(), attachment.second.getStdString()};
	}

	bool isWearable(char const * const objectTemplateName)
	{
		return WearableTable::isWearableObjectTemplate(CrcString(objectTemplateName));
	}

	void installWearables()
	{
		WearableTable::install();
		SlotOcclusionPropertyTemplate::install();
	}

	class WearableTableTest : public GameTableTest<&installWearables, true>
	{
	protected:
		// Writes the table text and runs the whole initialize chain, so each call loads the table
		// afresh.
		void loadTable(std::string const & text)
		{
			m_kit.writeFile(WearableTable::cms_fileName, text);
			runChain();
		}
	};
}

using namespace WearableTableTestNamespace;

TEST_F(WearableTableTest, theWearersGroupChoosesTheObjectTemplateAndAnEmptyCellTakesTheDefault)
{
	ChangeCounter counter(WearableTable::getLocalEventContext());
	loadTable(cs_swordWearables);
	// One load gives exactly one change on the table's event context.
	EXPECT_EQ(counter.changes, 1);

	struct Case
	{
		char const * wearer;
		char const * wearable;
		Attachment expected;
	};
	// An unknown wearer, a joined name such as "a|b", an unknown wearable, or a name with
	// different case all give an empty hardpoint and template.
	Case const cases[] = {
		{"a", "sword", {"hand", "sword_default.obt"}},
		{"b", "sword", {"hand", "sword_default.obt"}},
		{"c", "sword", {"hand", "sword_c.obt"}},
		{"d", "sword", {"", ""}},
		{"a|b", "sword", {"", ""}},
		{"c", "axe", {"", ""}},
		{"c", "Sword", {"", ""}},
	};
	for (Case const & check : cases)
		EXPECT_EQ(attach(check.wearer, check.wearable), check.expected) << check.wearer << " " << check.wearable;

	EXPECT_EQ(WearableTable::getAnimationStateModifier(CrcString("sword")).getStdString(), "swing");
	EXPECT_TRUE(WearableTable::getAnimationStateModifier(CrcString("axe")).isEmpty());
	EXPECT_TRUE(isWearable("sword_default.obt"));
	EXPECT_TRUE(isWearable("sword_c.obt"));
	EXPECT_FALSE(isWearable("sword_a.obt"));
	EXPECT_FALSE(isWearable("hand"));
	// The name list starts with the empty name ahead of the table's wearables.
	EXPECT_EQ(texts(WearableTable::getWearableNames()), (std::vector<std::string>{"", "sword"}));

	m_errors.clear();
	WearableTable::validateWearableName(CrcString("sword"), CrcString("item/sword.itm"));
	WearableTable::validateWearableName(CrcString("axe"), CrcString("item/axe.itm"));
	EXPECT_EQ(m_errors.warningTexts(), std::vector<std::string>{"WARNING [item/axe.itm] references bad wearableName [axe]"});
}

TEST_F(WearableTableTest, aTableOfFourColumnsHasNoGroupsButItsDefaultsCount)
{
	// With only four columns there are no groups. Every wearer, even an empty name or a template
	// name, gets an empty attachment, yet the default templates still count as wearable.
	loadTable("wearable\thardpoint\tmodifier\tdefault\nsword\thand\tswing\tsword_default.obt\nbow\tback\t\tbow.obt\n");
	for (char const * const wearer : {"a", "", "sword_default.obt"})
		EXPECT_EQ(attach(wearer, "sword"), (Attachment{"", ""})) << wearer;
	EXPECT_TRUE(isWearable("sword_default.obt"));
	EXPECT_TRUE(isWearable("bow.obt"));
	EXPECT_EQ(WearableTable::getAnimationStateModifier(CrcString("sword")).getStdString(), "swing");
	// Sorted by text, after the empty name.
	EXPECT_EQ(texts(WearableTable::getWearableNames()), (std::vector<std::string>{"", "bow", "sword"}));

	// The vanity check has no group to look at.
	m_errors.clear();
	// No warning is given even for a vanity slot, because there is no group to check.
	WearableTable::validateVanity(CrcString("sword"), CrcString("item/sword.itm"), true);
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(WearableTableTest, aTableOfItsHeaderAloneNamesNoWearable)
{
	// The header names group "a" but there are no rows. The name list holds only the empty name,
	// and the empty wearable is neither attachable nor wearable.
	loadTable("wearable\thardpoint\tmodifier\tdefault\ta\n");
	EXPECT_EQ(texts(WearableTable::getWearableNames()), std::vector<std::string>{""});
	EXPECT_EQ(attach("a", ""), (Attachment{"", ""}));
	EXPECT_FALSE(isWearable(""));
}

TEST_F(WearableTableTest, aRepeatedWearableTakesTheLaterHardpointAndModifierButKeepsTheEarlierObjectTemplates)
{
	// The second sword row has six cells, ending in an empty one. Its belt and sheathe replace the
	// earlier hardpoint and modifier, while the earlier per-group templates stay.
	loadTable(cs_swordWearables + "sword\tbelt\tsheathe\tsword_late.obt\tsword_late_ab.obt\t\n");
	EXPECT_EQ(attach("a", "sword"), (Attachment{"belt", "sword_default.obt"}));
	EXPECT_EQ(attach("c", "sword"), (Attachment{"belt", "sword_c.obt"}));
	EXPECT_EQ(WearableTable::getAnimationStateModifier(CrcString("sword")).getStdString(), "sheathe");
	// The later row's names are still the table's object templates.
	EXPECT_TRUE(isWearable("sword_late.obt"));
	EXPECT_TRUE(isWearable("sword_late_ab.obt"));
	EXPECT_EQ(texts(WearableTable::getWearableNames()), (std::vector<std::string>{"", "sword"}));
}

TEST_F(WearableTableTest, aLoadReplacesTheTableAndARowOfAnotherLengthOrAMissingFileIsFatal)
{
	loadTable(cs_swordWearables);
	// The second load drops sword entirely. Group c's empty cell for bow falls back to the bow.obt
	// default.
	loadTable("wearable\thardpoint\tmodifier\tdefault\tc\nbow\tback\t\tbow.obt\t\n");
	EXPECT_EQ(attach("c", "sword"), (Attachment{"", ""}));
	EXPECT_EQ(attach("c", "bow"), (Attachment{"back", "bow.obt"}));
	EXPECT_FALSE(isWearable("sword_c.obt"));

	m_kit.writeFile(WearableTable::cms_fileName, cs_swordWearables + "axe\thand\n");
	// A two-cell row among six-column rows is fatal and reports the expected column count.
	EXPECT_FATAL(runChain(), "should have 6 columns");
	m_kit.removeFile(WearableTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/wearable_table.tab] not found");
}

namespace WearableTableTestNamespace
{
	// Notes each call of the wearable image atlas check.
	struct AtlasCheck : WearableImageAtlasValidator::Implementation
	{
		void begin() override { calls.push_back("begin"); }
		void end(CrcString const & objectTemplateName) override { calls.push_back("end " + objectTemplateName.getStdString()); }

		// Calls in order, such as "begin" then "end object/shirt.obt". The test clears the list
		// before each case.
		std::vector<std::string> calls;
	};

	// An object template whose only property template is the slot-occlusion template named,
	// or none.
	std::string makeWearableObjectTemplate(char const * const occlusionName)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		// A null name writes no NAME form, so the template carries no slot-occlusion property.
		if (occlusionName)
			tree.form("NAME").chunk("DATA").str(occlusionName, "propertyTemplate").end().end();
		tree.end().end().end();
		return tree.toIff();
	}

	class WearableVanityTest : public WearableTableTest
	{
	protected:
		void SetUp() override
		{
			WearableTableTest::SetUp();
			m_kit.writeFile("property/occlusion/shirt.occ", makeSlotOcclusion("torso", {}).toIff());
			m_kit.writeFile("property/occlusion/vanity_hat.occ", makeSlotOcclusion("torso", {}).toIff());
			m_kit.writeFile("object/shirt.obt", makeWearableObjectTemplate("property/occlusion/shirt.occ"));
			m_kit.writeFile("object/vanity_hat.obt", makeWearableObjectTemplate("property/occlusion/vanity_hat.occ"));
			m_kit.writeFile("object/ring.obt", makeWearableObjectTemplate(nullptr));
			// Groups "human" and "elf"; the shirt is the same for both, the hat only the elves'.
			loadTable("wearable\thardpoint\tmodifier\tdefault\thuman\telf\n"
				"shirt\tchest\t\tobject/shirt.obt\t\t\n"
				"hat\thead\t\t\t\tobject/vanity_hat.obt\n"
				"ring\tfinger\t\tobject/ring.obt\t\t\n");
			// The atlas check is installed after the table load and errors are cleared, so each
			// test starts with no calls noted and no warnings.
			WearableImageAtlasValidator::install(m_atlasCheck);
			m_errors.clear();
		}

		void TearDown() override
		{
			// The check is removed before the base teardown, so it is not left installed for later
			// tests.
			WearableImageAtlasValidator::install(nullptr);
			WearableTableTest::TearDown();
		}

		std::shared_ptr<AtlasCheck> const m_atlasCheck = std::make_shared<AtlasCheck>();
	};
}

TEST_F(WearableVanityTest, anItemWhoseSlotDisagreesWithItsWearablesOcclusionTemplateWarnsOncePerGroup)
{
	struct Case
	{
		char const * wearable;
		bool vanitySlot;
		std::vector<std::string> warnings;
		std::vector<std::string> calls;
	};
	// Shirt cells are empty for both human and elf, so each group falls back to object/shirt.obt.
	// That gives two fetches, two begin/end pairs and, for a vanity slot, two identical warnings.
	// The unknown wearable belt gives no call and no warning.
	Case const cases[] = {
		{"shirt", true,
			{"WARNING vanity slot item [item/thing.itm] references wearable [shirt] with non-vanity wearable obt [object/shirt.obt]",
				"WARNING vanity slot item [item/thing.itm] references wearable [shirt] with non-vanity wearable obt [object/shirt.obt]"},
			{"begin", "end object/shirt.obt", "begin", "end object/shirt.obt"}},
		{"shirt", false, {}, {"begin", "end object/shirt.obt", "begin", "end object/shirt.obt"}},
		// The humans' cell and the default are empty: only the elves' template is looked at.
		{"hat", false, {"WARNING non-vanity slot item [item/thing.itm] references wearable [hat] with vanity wearable obt [object/vanity_hat.obt]"},
			{"begin", "end object/vanity_hat.obt"}},
		{"hat", true, {}, {"begin", "end object/vanity_hat.obt"}},
		// No slot-occlusion template: fetched and checked for atlases, not reported.
		{"ring", true, {}, {"begin", "end object/ring.obt", "begin", "end object/ring.obt"}},
		{"belt", true, {}, {}},
	};
	for (Case const & check : cases)
	{
		m_errors.clear();
		m_atlasCheck->calls.clear();
		// The item name is passed only to be quoted in warnings, and the last argument says
		// whether the item fills a vanity slot.
		WearableTable::validateVanity(CrcString(check.wearable), CrcString("item/thing.itm"), check.vanitySlot);
		EXPECT_EQ(m_errors.warningTexts(), check.warnings) << check.wearable << " " << check.vanitySlot;
		EXPECT_EQ(m_atlasCheck->calls, check.calls) << check.wearable << " " << check.vanitySlot;
	}
}
