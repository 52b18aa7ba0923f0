// Item templates read from ".itm" files laid out by hand in both versions, saved and read
// back in IFF and XML, reloaded, and the item template list with its virtual item names.
#include "../ability/AbilityEffectTestFixture.h"
#include "ItemTableTestKit.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ability/AbilityTimerTable.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/ItemMarketingCategoryTable.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/inventory/WearableTable.h"
#include "shared/player/CharacterFlagTable.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/ItemTemplateFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace ItemTemplateTestNamespace
{
	std::string joined(std::vector<CrcString> const & names)
	{
		std::string out;
		for (CrcString const & name : names)
			out += name.getStdString() + ";";
		return out;
	}

	std::string describe(ItemTemplate const & item)
	{
		std::ostringstream out;
		out << "name=" << item.getName() << " desc=" << item.getDescription() << " detail=" << item.getDetailedDescription()
			<< " icon=" << item.getIcon().getStdString()
			<< " ability=" << (item.getEquippedAbilityTemplate() ? item.getEquippedAbilityTemplate()->getName().getStdString() : "-")
			<< " effect=" << (item.getEquippedAbilityEffectTemplate() ? item.getEquippedAbilityEffectTemplate()->getName().getStdString() : "-")
			<< " level=" << item.getLevel() << " class=" << item.getClass() << " value=" << item.getLiquidationValue() << " tradable=" << item.isTradable()
			<< " stashable=" << item.isStashable() << " rarity=" << item.getRarity() << " category=" << item.getMarketingCategory().getStdString()
			<< " slots=" << joined(item.getEquipmentSlots()) << " wearables=" << joined(item.getWearables())
			<< " requires=" << item.getStatisticRequirements().getText() << " adds=" << item.getStatisticModifications().getText()
			<< " expanded=" << item.getExpandedDescription();
		return out.str();
	}

	// Every value differs from its default.
	ItemTemplateFile fullFile()
	{
		ItemTemplateFile file;
		file.name = "Sword";
		file.description = "Sharp";
		file.detailedDescription = "Very sharp";
		file.icon = "icon/sword.icn";
		file.abilityEffect = "abilityeffect/ignite.aet";
		file.level = 4;
		file.classCrc = CrcString("warrior").getCrc();
		file.liquidationValue = 30;
		file.tradable = false;
		file.stashable = false;
		file.rarity = CrcString("rare").getCrc();
		file.marketingCategory = "weapons";
		file.slots = {"mainhand", "offhand"};
		file.wearables = {"sword"};
		file.requirements = {{"strength", 5.0f}};
		file.modifications = {{"dexterity", 2.0f}, {"armor", 3.0f}};
		return file;
	}

	class ItemTemplateTest : public AbilityEffectTestFixture::AbilityEffectTest
	{
	protected:
		void SetUp() override
		{
			AbilityEffectTestFixture::AbilityEffectTest::SetUp();
			int const first = ProjectInitializeChain::getNumberOfEntries();
			AbilityTimerTable::install();
			CharacterFlagTable::install();
			for (int i = first; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);
			AbilityTemplateList::install();

			m_kit.writeFile(EquipmentSlotTable::cms_fileName, ItemTableTestKit::makeEquipmentSlots({"mainhand", "offhand", "head", "head_vanity", "bag"}, {"bag"}).toIff());
			m_kit.writeFile(ItemRarityTable::cms_fileName, ItemTableTestKit::makeRarities({{"rare", 1.0f}}).toIff());
			m_kit.writeFile(ItemMarketingCategoryTable::cms_fileName, ItemTableTestKit::makeMarketingCategories({"weapons"}).toIff());
			m_kit.writeFile(WearableTable::cms_fileName, ItemTableTestKit::cs_swordWearables);
			EquipmentSlotTable::install();
			EquipmentSlotTable::load();
			ItemRarityTable::install();
			ItemRarityTable::load();
			ItemMarketingCategoryTable::install();
			ItemMarketingCategoryTable::load();
			WearableTable::install();
			WearableTable::load();

			m_kit.writeFile(ItemTemplateList::cms_defaultFileName, ItemTemplateFile().tree().toIff());
		}

		std::shared_ptr<ItemTemplate> read(std::string const & name, DataFileBuilder const & tree, bool const iff = true)
		{
			m_kit.writeFile(name, iff ? tree.toIff() : tree.toXml());
			return std::make_shared<ItemTemplate>(CrcString(name.c_str()));
		}
	};
}

using namespace ItemTemplateTestNamespace;

TEST_F(ItemTemplateTest, bothVersionsReadEveryFieldAndSavingWritesTheNewestByteForByte)
{
	std::string const expected = "name=Sword desc=Sharp detail=Very sharp icon=icon/sword.icn ability=- effect=abilityeffect/ignite.aet level=4 class=" +
		std::to_string(CrcString("warrior").getCrc()) + " value=30 tradable=0 stashable=0 rarity=" + std::to_string(CrcString("rare").getCrc()) +
		" category=weapons slots=mainhand;offhand; wearables=sword; requires=5 Str adds=2 Dex, 3 Armor expanded=2 Dex, 3 Armor";
	for (bool const iff : {true, false})
	{
		SCOPED_TRACE(iff ? "IFF" : "XML");
		std::string const suffix = iff ? "" : "_xml";
		std::shared_ptr<ItemTemplate> const item = read("item/full" + suffix + ".itm", fullFile().tree(), iff);
		EXPECT_EQ(describe(*item), expected);

		ItemTemplateFile old = fullFile();
		old.version = "0014";
		std::shared_ptr<ItemTemplate> const older = read("item/old" + suffix + ".itm", old.tree(), iff);
		std::string oldExpected = expected;
		oldExpected.replace(oldExpected.find(" class=") + 7, std::to_string(CrcString("warrior").getCrc()).size(), "0");
		EXPECT_EQ(describe(*older), oldExpected);
	}

	std::shared_ptr<ItemTemplate> const item = read("item/full.itm", fullFile().tree());
	DataFileBuilderWriter writer;
	item->save(writer);
	EXPECT_EQ(writer.getTree().toIff(), fullFile().tree().toIff());
	m_kit.writeFile("item/saved.itm", writer.getTree().toXml());
	EXPECT_EQ(describe(*std::make_shared<ItemTemplate>(CrcString("item/saved.itm"))), describe(*item));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ItemTemplateTest, optionalChunksAreReadWhenThereAndAnOcclusionChunkIsDroppedOnSave)
{
	ItemTemplateFile bare;
	std::shared_ptr<ItemTemplate> const plain = read("item/plain.itm", bare.tree());
	EXPECT_TRUE(plain->getEquipmentSlots().empty());
	EXPECT_TRUE(plain->getWearables().empty());
	EXPECT_EQ(describe(*plain), "name=Item desc= detail= icon= ability=- effect=- level=1 class=0 value=0 tradable=1 stashable=1 rarity=0 category= slots= wearables= requires= adds= expanded=");
	DataFileBuilderWriter plainWriter;
	plain->save(plainWriter);
	EXPECT_EQ(plainWriter.getTree().toIff(), bare.tree().toIff()) << "no empty EQSL or WEAR chunk";

	ItemTemplateFile occluded = fullFile();
	occluded.occlusion = true;
	std::shared_ptr<ItemTemplate> const item = read("item/occluded.itm", occluded.tree());
	EXPECT_EQ(describe(*item), describe(*read("item/full.itm", fullFile().tree())));
	DataFileBuilderWriter writer;
	item->save(writer);
	EXPECT_EQ(writer.getTree().toIff(), fullFile().tree().toIff());
}

TEST_F(ItemTemplateTest, anUnknownVersionIsFatalAndAReloadReadsTheListsAfresh)
{
	ItemTemplateFile file = fullFile();
	file.version = "0016";
	EXPECT_FATAL(read("item/bad.itm", file.tree()), "[item/bad.itm] unknown version tag 0016, path=[");
	file.version = "0013";
	EXPECT_FATAL(read("item/bad.itm", file.tree()), "[item/bad.itm] unknown version tag 0013, path=[");

	std::shared_ptr<ItemTemplate> const item = read("item/full.itm", fullFile().tree());
	std::string const before = describe(*item);
	for (int run = 0; run < 3; ++run)
		item->reloadAndNotify();
	EXPECT_EQ(describe(*item), before);
	EXPECT_EQ(item->getEquipmentSlots().size(), 2u);
	EXPECT_EQ(item->getWearables().size(), 1u);

	// A file cut short raises and leaves the template as it was.
	DataFileBuilder cut;
	cut.form("ITEM").form("0015").chunk("DATA").str("Other").end().end().end();
	m_kit.writeFile("item/full.itm", cut.toIff());
	EXPECT_THROW(item->reload(), FormatErrorException);
	EXPECT_EQ(describe(*item), before);
}

TEST_F(ItemTemplateTest, theListSharesHeldTemplatesAndGivesTheDefaultUnderTheRequestedName)
{
	EXPECT_FATAL(ItemTemplateList::fetch(CrcString("item/full.itm")), "not installed");
	ItemTemplateList::install();
	m_kit.writeFile("item/full.itm", fullFile().tree().toIff());
	std::shared_ptr<ItemTemplate const> const item = ItemTemplateList::fetch(CrcString("item/full.itm"));
	EXPECT_EQ(item->getName(), "Sword");
	EXPECT_EQ(item->getResourceName(), CrcString("item/full.itm"));
	EXPECT_EQ(ItemTemplateList::fetch(CrcString("item/full.itm")), item);
	EXPECT_TRUE(m_errors.warnings().empty());

	std::shared_ptr<ItemTemplate const> const missing = ItemTemplateList::fetch(CrcString("item/lost.itm"));
	EXPECT_EQ(missing->getName(), "Item");
	EXPECT_EQ(missing->getResourceName(), CrcString("item/lost.itm"));
	EXPECT_EQ(missing->getFileName(), CrcString(ItemTemplateList::cms_defaultFileName));
	ASSERT_EQ(m_errors.warnings().size(), 1u);
	EXPECT_NE(m_errors.warnings()[0].find("ItemTemplateList::fetch: file resource"), std::string::npos) << m_errors.warnings()[0];
	EXPECT_NE(m_errors.warnings()[0].find("specifies file resource item/lost.itm which does not exist, fetching default file resource item/default.itm"), std::string::npos)
		<< m_errors.warnings()[0];
}

TEST(ItemTemplateListVirtualItems, namesAreVirtualByExactNameOrByPrefixAtTheStart)
{
	struct Case
	{
		char const * name;
		bool isVirtual;
	};
	Case const cases[] = {
		{"item/platinum/100.itm", true},
		{"item/platinum_award/100.itm", true},
		{"item/platinumbar.itm", false},
		{"item/platinum_awards/100.itm", false},
		{"item/respec/respec.itm", true},
		{"item/respec/other.itm", true},
		{"item/actionpoint/refill.itm", true},
		{"item/gold/10.itm", true},
		{"item/experience/big.itm", true},
		{"item/guild/guildhall/deed.itm", true},
		{"item/guild/banner.itm", false},
		{"loot/item/gold/10.itm", false},
		{"item/sword.itm", false},
		{"item/gold", false},
		{"", false},
	};
	for (Case const & row : cases)
		EXPECT_EQ(ItemTemplateList::isVirtualItem(CrcString(row.name)), row.isVirtual) << row.name;
}
