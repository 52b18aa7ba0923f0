/*
 * Loads hand-built equipment slot files in each of the three encodings. It checks that the slots
 * come back sorted by text, that lookup and system-slot status go by exact CRC and are kept apart,
 * which slots validation warns about, and that each load sends one change event. A wrong version,
 * a form without its second chunk, and a missing file are each refused.
 */
#include "shared/inventory/EquipmentSlotTable.h"

#include "ItemTableTestKit.h"
#include "../player/GameTableTestKit.h"

#include "shared/core/Exception.h"

using namespace GameTableTestKit;
using namespace ItemTableTestKit;

namespace EquipmentSlotTableTestNamespace
{
	uint32 crc(char const * const name)
	{
		return CrcString(name).getCrc();
	}

	typedef GameTableTest<&EquipmentSlotTable::install, true> EquipmentSlotTableTest;
}

using namespace EquipmentSlotTableTestNamespace;

TEST_F(EquipmentSlotTableTest, slotsAreSortedByTextAndASystemSlotNeedNotBeASlot)
{
	// Counts the changes announced on the table's local event context. Each load below adds one.
	ChangeCounter counter(EquipmentSlotTable::getLocalEventContext());
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		// The list holds the slots out of order, with two spellings of mainhand and an empty slot.
		// "pocket" is a system slot that is not in the slot list.
		load(EquipmentSlotTable::cms_fileName, makeEquipmentSlots({"offhand", "mainhand", "", "Mainhand", "head", "ring_left"}, {"ring_left", "pocket"}), encoding);
		// The sort is by byte text: the empty slot comes first, and upper case comes before lower
		// case, so "Mainhand" precedes "head".
		EXPECT_EQ(texts(EquipmentSlotTable::getSlots()), (std::vector<std::string>{"", "Mainhand", "head", "mainhand", "offhand", "ring_left"}));

		struct Case
		{
			char const * slot;
			bool slotCrc;
			bool system;
			bool warns;
		};
		Case const cases[] = {
			{"mainhand", true, false, false},
			// Letter case makes another slot.
			{"Mainhand", true, false, false},
			{"MAINHAND", false, false, true},
			{"ring_left", true, true, false},
			// A system slot that "DATA" does not list.
			{"pocket", false, true, true},
			// Listed, and still refused.
			{"", true, false, true},
			{"feet", false, false, true},
		};
		for (Case const & check : cases)
		{
			m_errors.clear();
			EXPECT_EQ(EquipmentSlotTable::hasSlotCrc(crc(check.slot)), check.slotCrc) << check.slot;
			EXPECT_EQ(EquipmentSlotTable::isSystemSlot(crc(check.slot)), check.system) << check.slot;
			EquipmentSlotTable::validateSlot(CrcString(check.slot), CrcString("item/sword.itm"));
			// Any slot that is not listed, including a system-only one, warns, and so does the
			// listed empty slot.
			std::vector<std::string> const expected = check.warns ? std::vector<std::string>{std::string("WARNING [item/sword.itm] references bad equipment slot [") + check.slot + "]"} : std::vector<std::string>{};
			EXPECT_EQ(m_errors.warningTexts(), expected) << check.slot;
		}
	}
	// Three loads in the loop give three changes.
	EXPECT_EQ(counter.changes, 3);

	// A load replaces the table whole.
	load(EquipmentSlotTable::cms_fileName, makeEquipmentSlots({"head"}, {}));
	EXPECT_EQ(texts(EquipmentSlotTable::getSlots()), std::vector<std::string>{"head"});
	// The new file names no system slots, so ring_left is no longer one.
	EXPECT_FALSE(EquipmentSlotTable::isSystemSlot(crc("ring_left")));
}

TEST_F(EquipmentSlotTableTest, anotherVersionAMissingChunkAndAMissingFileAreRefused)
{
	write(EquipmentSlotTable::cms_fileName, makeEquipmentSlots({"head"}, {}, "0002"));
	// Version "0002" is refused as unknown, and the message carries the table's file name.
	EXPECT_FATAL(runChain(), "[system/equipmentslot_table.xml] unknown version tag 0002, path=[");
	DataFileBuilder withoutSystemSlots;
	// A "0003" form holding only the DATA chunk throws FormatErrorException rather than raising a
	// fatal.
	withoutSystemSlots.form("EQSL").form("0003").chunk("DATA").str("head").end().end().end();
	write(EquipmentSlotTable::cms_fileName, withoutSystemSlots);
	EXPECT_THROW(runChain(), FormatErrorException);
	m_kit.removeFile(EquipmentSlotTable::cms_fileName);
	EXPECT_FATAL(runChain(), "[system/equipmentslot_table.xml] not found");
}
