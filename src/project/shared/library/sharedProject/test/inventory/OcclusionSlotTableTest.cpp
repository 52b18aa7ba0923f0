/*
 * Tests the occlusion slot table through the shared game-table fixture. The table is loaded in
 * each of three encodings, and its validate check is then tried with listed, differently cased,
 * empty and unlisted slots. A change counter on the table's event context records each load. A
 * second test shows that a file with version tag 0001, and then a missing file, each make the
 * chain run fatal.
 */
#include "shared/inventory/OcclusionSlotTable.h"

#include "ItemTableTestKit.h"
#include "../player/GameTableTestKit.h"

using namespace GameTableTestKit;
using namespace ItemTableTestKit;

namespace OcclusionSlotTableTestNamespace
{
	typedef GameTableTest<&OcclusionSlotTable::install, true> OcclusionSlotTableTest;
}

using namespace OcclusionSlotTableTestNamespace;

TEST_F(OcclusionSlotTableTest, theCheckAcceptsOnlyListedSlots)
{
	ChangeCounter counter(OcclusionSlotTable::getLocalEventContext());
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		// The slot list repeats "arms", so the test also shows that a duplicate in the file is
		// accepted.
		load(OcclusionSlotTable::cms_fileName, makeOcclusionSlots({"torso", "arms", "head", "arms"}), encoding);
		struct Case
		{
			char const * slot;
			bool warns;
		};
		// "Arms" warns while "arms" does not, so slot matching is case-sensitive.
		Case const cases[] = {{"torso", false}, {"arms", false}, {"Arms", true}, {"", true}, {"legs", true}};
		for (Case const & check : cases)
		{
			m_errors.clear();
			OcclusionSlotTable::validate(CrcString(check.slot), CrcString("property/occlusion/shirt.occ|occludedSlots"));
			std::vector<std::string> const expected = check.warns
				? std::vector<std::string>{std::string("WARNING [property/occlusion/shirt.occ|occludedSlots] references bad occlusion slot [") + check.slot + "]"}
				: std::vector<std::string>{};
			EXPECT_EQ(m_errors.warningTexts(), expected) << check.slot;
		}
	}
	// One change per encoding load: three loads give 3. The empty-table load below comes after
	// this check, so it is not counted here.
	EXPECT_EQ(counter.changes, 3);

	// An empty table refuses every slot.
	load(OcclusionSlotTable::cms_fileName, makeOcclusionSlots({}));
	m_errors.clear();
	OcclusionSlotTable::validate(CrcString("torso"), CrcString("owner"));
	EXPECT_EQ(m_errors.warnings().size(), 1u);
}

TEST_F(OcclusionSlotTableTest, anotherVersionAndAMissingFileAreFatal)
{
	write(OcclusionSlotTable::cms_fileName, makeOcclusionSlots({"torso"}, "0001"));
	EXPECT_FATAL(runChain(), "[system/occlusionslot_table.xml] unknown version tag 0001, path=[");
	m_kit.removeFile(OcclusionSlotTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/occlusionslot_table.xml] not found");
}
