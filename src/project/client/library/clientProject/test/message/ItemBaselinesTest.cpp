// The inventory property end to end: the loopback zone server creates an object whose template
// names an inventory template written by the test, with the property's baselines written by
// hand (fenced and not), items of the kit's templates and one CRC no file has.
#include "ItemHandlersTestKit.h"

#include "shared/inventory/InventoryPropertyTemplate.h"
#include "shared/property/Property.h"

#include "testSupport/BaselinesBuilder.h"

using namespace ItemHandlersTestKitNamespace;

namespace ItemBaselinesTestNamespace
{
	class ItemBaselinesTest : public ItemHandlersFixture
	{
	protected:
		void SetUp() override
		{
			// Before the engine catalogues the kit's files.
			DataFileBuilder inventory;
			inventory.form("INVN").chunk("0002").str("cape").end().end();
			m_data.writeFile("property/inventory/pack.inv", inventory.toIff());
			DataFileBuilder packer;
			packer.form("OBJT").form("0003").form("PROP").form("NAME").chunk("DATA").str("property/inventory/pack.inv").end().end().end().end().end();
			m_data.writeFile("object/packer.obt", packer.toIff());
			ItemHandlersFixture::SetUp();
		}

		void TearDown() override
		{
			Property::setBaselineFencing(false);
			ItemHandlersFixture::TearDown();
		}

		static std::string entry(unsigned char const id, char const * const itemTemplate)
		{
			return WireBuilder().raw(ZoneFrames::makeId(id)).u32(wireTypeId(itemTemplate)).bytes();
		}

		static std::string names(InventoryProperty::Items const & items)
		{
			std::string out;
			for (std::shared_ptr<Item> const & item : items)
				out += (out.empty() ? "" : " ") + item->getItemTemplate()->getName();
			return out;
		}
	};
}

using namespace ItemBaselinesTestNamespace;

TEST_F(ItemBaselinesTest, aCreatedObjectHoldsTheItemsOfItsBaselinesSortedAndStaysAlignedPastAnUnknownTemplate)
{
	for (bool const fencing : {false, true})
	{
		SCOPED_TRACE(fencing ? "fenced" : "unfenced");
		uint32 const id = fencing ? 41 : 40;
		Property::setBaselineFencing(fencing);
		WireBuilder block;
		block.u8(1).u32(0)
			.u8(2).raw(entry(1, "item/sword.itm")).raw(ZoneFrames::makeId(2)).u32(0x12345678u)
			.u16(3).raw(entry(3, "item/potion.itm")).raw(entry(4, "item/helm.itm")).raw(entry(5, "item/axe.itm"))
			.u8(1).raw(entry(6, "item/shield.itm"))
			.str("pvp").str("farm");
		std::vector<std::string> warnings;
		for (std::string const & line : exchange({ZoneFrame{"CreateObject", createPayload(id, "object/packer.obt", Vector(), BaselinesBuilder(fencing).property("InventoryProperty", block.bytes()).bytes())}}))
			if (line.compare(0, 8, "warning:") == 0)
				warnings.push_back(line);
		EXPECT_EQ(warnings, std::vector<std::string>{"warning:Unable to determine asset name for asset crc 0x12345678 (item template, baselines)"});
		std::shared_ptr<Object> const packer = m_model->getObjectById(id);
		ASSERT_TRUE(packer);
		InventoryProperty::Handle const inventory(*packer);
		ASSERT_TRUE(inventory.isValid());
		EXPECT_EQ(names(inventory.getEquippedItems()), "Sword");
		// One rarity and level: by name.
		EXPECT_EQ(names(inventory.getInventoryItems()), "Axe Helm Potion");
		EXPECT_EQ(names(inventory.getRecoverableItems()), "Shield");
		EXPECT_EQ(inventory.getLoadoutName(0), "pvp");
		EXPECT_EQ(inventory.getLoadoutName(1), "farm");
		EXPECT_EQ(inventory.getTemplateNameCrc(), wireTypeId("property/inventory/pack.inv"));
	}
}

TEST_F(ItemBaselinesTest, aPublicBlockACountPastTheBytesAndASecondBlockForTheSameIdKeepTheListsTheyShould)
{
	WireBuilder carriedAfterIt;
	carriedAfterIt.u16(1).raw(entry(2, "item/axe.itm")).u8(0).str("pvp").str("farm");
	WireBuilder tooMany;
	tooMany.u8(1).u32(0).u8(0).u16(40000).raw(entry(3, "item/potion.itm")).raw(entry(4, "item/helm.itm")).raw(entry(5, "item/axe.itm"));
	struct Case
	{
		char const * name;
		uint32 id;
		std::string block;
		char const * equipped;
		char const * carried;
		std::vector<std::string> warnings;
	};
	Case const cases[] = {
		// Without the private flag the equipment alone is read: what follows is not taken for
		// carried items, and the message handler finds it unread.
		{"public", 50, WireBuilder().u8(0).u32(0).u8(1).raw(entry(1, "item/sword.itm")).raw(carriedAfterIt.bytes()).bytes(), "Sword", "", {"warning:CreateObjectMessageHandler: Did not read all of message"}},
		// 40,000 entries announced, three there: the block is refused with one report.
		{"count past the bytes", 51, tooMany.bytes(), "", "",
			{"warning:CreateObjectMessageHandler: count 40000 does not fit in what is left of message (dataLength=92 readOffset=32 entrySize=20)"}},
		// The same id's second block makes the object again, holding that block's items once.
		{"first block", 52, WireBuilder().u8(1).u32(0).u8(1).raw(entry(6, "item/helm.itm")).u16(1).raw(entry(7, "item/potion.itm")).u8(0).str("").str("").bytes(), "Helm", "Potion", {}},
		{"second block", 52, WireBuilder().u8(1).u32(0).u8(1).raw(entry(6, "item/helm.itm")).u16(1).raw(entry(7, "item/potion.itm")).u8(0).str("").str("").bytes(), "Helm", "Potion",
			{"warning:DynamicData: object id 52 created again; the previous object 'object/packer.obt' leaves the world"}},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		std::vector<std::string> warnings;
		for (std::string const & line : exchange({ZoneFrame{"CreateObject", createPayload(c.id, "object/packer.obt", Vector(), BaselinesBuilder(false).property("InventoryProperty", c.block).bytes())}}))
			if (line.compare(0, 8, "warning:") == 0)
				warnings.push_back(line);
		EXPECT_EQ(warnings, c.warnings);
		std::shared_ptr<Object> const packer = m_model->getObjectById(c.id);
		ASSERT_TRUE(packer);
		InventoryProperty::Handle const inventory(*packer);
		ASSERT_TRUE(inventory.isValid());
		EXPECT_EQ(names(inventory.getEquippedItems()), c.equipped);
		EXPECT_EQ(names(inventory.getInventoryItems()), c.carried);
		EXPECT_TRUE(inventory.getRecoverableItems().empty());
	}
}
