/*
 * Tests the slot-occlusion property template, which is read from builder-made bytes in three
 * encodings and registered as an external kind under tag SOCC with its own default file name. The
 * tests cover reloading in place, the fatal errors for version 0001 and for missing files, and the
 * template's validate check against the occlusion slot table. They also cover its object-template
 * check against the wearable table and show that objects get no property from it. The fixture
 * installs the occlusion table, the wearable table and the template, and loadTables writes both
 * table files and runs chain entries 0 and 1.
 */
#include "shared/inventory/SlotOcclusionPropertyTemplate.h"

#include "shared/inventory/OcclusionSlotTable.h"
#include "shared/inventory/WearableTable.h"

#include "ItemTableTestKit.h"
#include "../player/GameTableTestKit.h"

#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/PropertyTemplateList.h"

using namespace GameTableTestKit;
using namespace ItemTableTestKit;

namespace SlotOcclusionPropertyTemplateTestNamespace
{
	// An object template whose only property template is the named one.
	DataFileBuilder makeObjectTemplate(std::string const & propertyTemplateName)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		// An empty name leaves the PROP form with no property template at all, as object/bare.obt
		// below uses.
		if (!propertyTemplateName.empty())
			tree.form("NAME").chunk("DATA").str(propertyTemplateName, "propertyTemplate").end().end();
		// The three end() calls close PROP, 0003 and OBJT, innermost first.
		tree.end().end().end();
		return tree;
	}

	void installOcclusion()
	{
		OcclusionSlotTable::install();
		WearableTable::install();
		SlotOcclusionPropertyTemplate::install();
	}

	class SlotOcclusionPropertyTemplateTest : public GameTableTest<&installOcclusion, true>
	{
	protected:
		// Occlusion slots arms, torso and head; one wearable whose default object template is
		// "object/shirt.obt".
		void loadTables()
		{
			write(OcclusionSlotTable::cms_fileName, makeOcclusionSlots({"arms", "torso", "head"}));
			m_kit.writeFile(WearableTable::cms_fileName, "wearable\thardpoint\tmodifier\tdefault\nshirt\tchest\t\tobject/shirt.obt\n");
			ProjectInitializeChain::runEntry(0);
			ProjectInitializeChain::runEntry(1);
		}

		std::shared_ptr<SlotOcclusionPropertyTemplate const> fetch(std::string const & fileName)
		{
			// dynamic_pointer_cast yields null when the fetched template is of another class, so
			// callers assert on the result before use.
			return std::dynamic_pointer_cast<SlotOcclusionPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(fileName)));
		}
	};
}

using namespace SlotOcclusionPropertyTemplateTestNamespace;

TEST_F(SlotOcclusionPropertyTemplateTest, theTemplateIsReadFromHandWrittenBytesAndBoundAsAnExternalKind)
{
	int file = 0;
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		// The counter gives each encoding its own file name (shirt1.occ, shirt2.occ, shirt3.occ),
		// so each fetch reads the file just written.
		std::string const name = "property/occlusion/shirt" + std::to_string(++file) + ".occ";
		m_kit.writeFile(name, encode(makeSlotOcclusion("torso", {"arms", "head", "arms"}), encoding));
		std::shared_ptr<SlotOcclusionPropertyTemplate const> const read = fetch(name);
		ASSERT_TRUE(read);
		EXPECT_EQ(read->getTag(), makeTag("SOCC"));
		EXPECT_EQ(read->getBasePropertyTag(), makeTag("SOCC"));
		EXPECT_STREQ(read->getClassName(), "SlotOcclusionPropertyTemplate");
		EXPECT_EQ(read->getOccupiedSlot().getStdString(), "torso");
		// The occluded list comes back in file order with its duplicate "arms" kept.
		EXPECT_EQ(texts(read->getOccludedSlots()), (std::vector<std::string>{"arms", "head", "arms"}));
	}
	// Registration maps tag SOCC to the class name and to property/occlusion/default.occ as the
	// external default file.
	EXPECT_EQ(PropertyTemplateList::getExternalClassNames().at(makeTag("SOCC")), "SlotOcclusionPropertyTemplate");
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("SOCC")).getStdString(), "property/occlusion/default.occ");
	// The default instance has an empty occupied slot and no occluded slots.
	std::shared_ptr<PropertyTemplate> const empty = SlotOcclusionPropertyTemplate::createDefault();
	SlotOcclusionPropertyTemplate const & bare = dynamic_cast<SlotOcclusionPropertyTemplate const &>(*empty);
	EXPECT_TRUE(bare.getOccupiedSlot().isEmpty());
	EXPECT_TRUE(bare.getOccludedSlots().empty());
}

TEST_F(SlotOcclusionPropertyTemplateTest, aReloadReadsTheFileAgainAndAnotherVersionOrAMissingFileIsFatal)
{
	m_kit.writeFile("property/occlusion/hat.occ", makeSlotOcclusion("head", {"head", "hair"}).toIff());
	std::shared_ptr<SlotOcclusionPropertyTemplate const> const hat = fetch("property/occlusion/hat.occ");
	ASSERT_TRUE(hat);
	// The same name is rewritten in XML where it was IFF before, so reload reads whatever encoding
	// is now on disk.
	m_kit.writeFile("property/occlusion/hat.occ", makeSlotOcclusion("", {"hair"}).toXml());
	// fetch hands back a const pointer, so a const_cast is needed to reload. The reload updates
	// the same object that hat points at, which is why the checks below read through hat.
	const_cast<SlotOcclusionPropertyTemplate &>(*hat).reload();
	EXPECT_TRUE(hat->getOccupiedSlot().isEmpty());
	EXPECT_EQ(texts(hat->getOccludedSlots()), std::vector<std::string>{"hair"});

	m_kit.writeFile("property/occlusion/hat.occ", makeSlotOcclusion("head", {}, "0001").toIff());
	// A reload that fails is fatal and names the file. The same holds for a newer version and for
	// a removed file.
	EXPECT_FATAL(const_cast<SlotOcclusionPropertyTemplate &>(*hat).reload(), "[property/occlusion/hat.occ] unknown version tag 0001, path=[");
	m_kit.removeFile("property/occlusion/hat.occ");
	EXPECT_FATAL(const_cast<SlotOcclusionPropertyTemplate &>(*hat).reload(), "[property/occlusion/hat.occ] not found");
	m_kit.writeFile("property/occlusion/old.occ", makeSlotOcclusion("head", {}, "0001").toIff());
	// A first fetch of a version 0001 file is fatal too, not only a reload.
	EXPECT_FATAL(fetch("property/occlusion/old.occ"), "unknown version tag 0001");
}

TEST_F(SlotOcclusionPropertyTemplateTest, theCheckWarnsOfUnknownSlotsAndOfAnOccupiedSlotThatIsAlsoOccluded)
{
	loadTables();
	struct Case
	{
		char const * name;
		char const * occupied;
		std::vector<std::string> occluded;
		std::vector<std::string> warnings;
	};
	// Case a passes the table check and warns only about torso being both occupied and occluded.
	// Case c warns for hat, which is not in the table, and case d uses only listed slots, so it
	// gives no warning.
	Case const cases[] = {
		{"property/occlusion/a.occ", "torso", {"arms", "torso"}, {"WARNING 'property/occlusion/a.occ' both occludes and occupies slot 'torso'"}},
		// An empty occupied slot is not checked against the table.
		{"property/occlusion/b.occ", "", {"arms", "legs"}, {"WARNING [property/occlusion/b.occ|occludedSlots] references bad occlusion slot [legs]"}},
		{"property/occlusion/c.occ", "hat", {}, {"WARNING [property/occlusion/c.occ|occupiedSlot] references bad occlusion slot [hat]"}},
		{"property/occlusion/d.occ", "head", {"arms", "torso"}, {}},
	};
	for (Case const & check : cases)
	{
		m_kit.writeFile(check.name, makeSlotOcclusion(check.occupied, check.occluded).toIff());
		std::shared_ptr<SlotOcclusionPropertyTemplate const> const read = fetch(check.name);
		ASSERT_TRUE(read) << check.name;
		// Errors are cleared after the fetch, so only warnings from validate are compared.
		m_errors.clear();
		read->validate();
		EXPECT_EQ(m_errors.warningTexts(), check.warnings) << check.name;
	}
}

TEST_F(SlotOcclusionPropertyTemplateTest, onlyTheWearableTablesObjectTemplatesMayCarryItAndObjectsGetNoPropertyFromIt)
{
	loadTables();
	m_kit.writeFile("property/occlusion/shirt.occ", makeSlotOcclusion("torso", {"arms"}).toIff());
	for (char const * const name : {"object/shirt.obt", "object/rock.obt"})
		m_kit.writeFile(name, makeObjectTemplate("property/occlusion/shirt.occ").toIff());
	m_kit.writeFile("object/bare.obt", makeObjectTemplate("").toIff());

	std::shared_ptr<ObjectTemplate const> const shirt = ObjectTemplateList::fetch(CrcString("object/shirt.obt"));
	std::shared_ptr<ObjectTemplate const> const rock = ObjectTemplateList::fetch(CrcString("object/rock.obt"));
	// shirt.obt and rock.obt both name the same .occ file, so one property template serves both
	// checks.
	std::shared_ptr<PropertyTemplate const> const occlusion = rock->getPropertyTemplate(makeTag("SOCC"));
	ASSERT_TRUE(occlusion);
	m_errors.clear();
	// shirt.obt is the shirt row's default object template in the wearable table, so it passes.
	occlusion->validateForObjectTemplate(*shirt);
	EXPECT_TRUE(m_errors.warnings().empty());
	occlusion->validateForObjectTemplate(*rock);
	EXPECT_EQ(m_errors.warningTexts(), std::vector<std::string>{"WARNING object/rock.obt has slot occlusion property but is not a wearable (not in wearable table)"});

	Object owner;
	// createProperty returns nothing for this template.
	EXPECT_FALSE(occlusion->createProperty(owner));
	std::shared_ptr<Object> const bare = ObjectTemplateList::createObject(CrcString("object/bare.obt"));
	// An object made from rock has as many properties as one made from a template with no property
	// templates.
	EXPECT_EQ(rock->createObject()->getNumberOfProperties(), bare->getNumberOfProperties());
}
