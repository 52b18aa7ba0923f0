// Item templates read from ".itm" files laid out by hand in both versions, saved and read
// back in IFF and XML, reloaded, and the item template list with its virtual item names.
#include "../ability/AbilityEffectTestFixture.h"
#include "ItemTableTestKit.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/inventory/ItemMarketingCategoryTable.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/inventory/SlotOcclusionPropertyTemplate.h"
#include "shared/inventory/WearableTable.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/ClassTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/data/DataEncoder.h"
#include "shared/random/UniqueId.h"

#include "shared/validation/TextDisplayWidthValidator.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/core/Exception.h"

#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "starterDataKit/StarterDataKit.h"

#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/ItemTemplateFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace ItemTemplateTestNamespace
{
	// Ends each name with ";", so an empty list gives "" and {mainhand, offhand} gives
	// "mainhand;offhand;", as the expected strings are written.
	std::string joined(std::vector<CrcString> const & names)
	{
		std::string out;
		for (CrcString const & name : names)
			out += name.getStdString() + ";";
		return out;
	}

	// Flattens every field read into one line, so a whole template is checked by one comparison; a
	// missing ability or effect template prints "-".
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
		// The 0014 version reads the class back as 0, so the first test expects only this field to
		// differ between versions.
		file.classCrc = CrcString("warrior").getCrc();
		file.liquidationValue = 30;
		file.tradable = false;
		file.stashable = false;
		// The only row in the fixture's rarity file, so validation finds it.
		file.rarity = CrcString("rare").getCrc();
		file.marketingCategory = "weapons";
		// Both slots are in the fixture's slot file and neither is its system slot, bag.
		file.slots = {"mainhand", "offhand"};
		file.wearables = {"sword"};
		file.requirements = {{"strength", 5.0f}};
		// Read back as the text "2 Dex, 3 Armor", which also becomes the expanded description.
		file.modifications = {{"dexterity", 2.0f}, {"armor", 3.0f}};
		return file;
	}

	// Records the equip and unequip events on an object, in order.
	class EquipRecorder
	{
	public:
		// Subscribes to the eight equip and unequip events of this one object; each handler
		// appends a tagged entry, so the log shows the order the template fires them.
		explicit EquipRecorder(Object & object) :
			m_object(object)
		{
			AddAbilityEvent::get().subscribe(m_object, this, &EquipRecorder::addAbility);
			RemoveAbilityEvent::get().subscribe(m_object, this, &EquipRecorder::removeAbility);
			AddAbilityEffectEvent::get().subscribe(m_object, this, &EquipRecorder::addEffect);
			RemoveAbilityEffectEvent::get().subscribe(m_object, this, &EquipRecorder::removeEffect);
			AddAnimationStateModifierEvent::get().subscribe(m_object, this, &EquipRecorder::addModifier);
			RemoveAnimationStateModifierEvent::get().subscribe(m_object, this, &EquipRecorder::removeModifier);
			AddItemStatisticDataEvent::get().subscribe(m_object, this, &EquipRecorder::addStatistics);
			RemoveItemStatisticDataEvent::get().subscribe(m_object, this, &EquipRecorder::removeStatistics);
		}

		// Removes each of the subscriptions made in the constructor, so events on the object after
		// the recorder is gone do not call it.
		~EquipRecorder()
		{
			AddAbilityEvent::get().unsubscribe(m_object, this, &EquipRecorder::addAbility);
			RemoveAbilityEvent::get().unsubscribe(m_object, this, &EquipRecorder::removeAbility);
			AddAbilityEffectEvent::get().unsubscribe(m_object, this, &EquipRecorder::addEffect);
			RemoveAbilityEffectEvent::get().unsubscribe(m_object, this, &EquipRecorder::removeEffect);
			AddAnimationStateModifierEvent::get().unsubscribe(m_object, this, &EquipRecorder::addModifier);
			RemoveAnimationStateModifierEvent::get().unsubscribe(m_object, this, &EquipRecorder::removeModifier);
			AddItemStatisticDataEvent::get().unsubscribe(m_object, this, &EquipRecorder::addStatistics);
			RemoveItemStatisticDataEvent::get().unsubscribe(m_object, this, &EquipRecorder::removeStatistics);
		}

		// Not copyable, since each subscription is keyed on this object's address.
		EquipRecorder(EquipRecorder const &) = delete;
		EquipRecorder & operator=(EquipRecorder const &) = delete;

		// Swaps the log out and leaves it empty, so each check sees only the events since the
		// previous take.
		std::string take()
		{
			std::string out;
			out.swap(m_log);
			return out;
		}

	private:
		void addAbility(CrcString const & name) { m_log += "+ability " + name.getStdString() + ";"; }
		void removeAbility(CrcString const & name) { m_log += "-ability " + name.getStdString() + ";"; }
		// The effect entry notes whether a source object was passed; the bool out-parameter is
		// left as the sender set it.
		void addEffect(CrcString const & name, std::shared_ptr<Object> const & source, bool &) { m_log += "+effect " + name.getStdString() + (source ? " sourced" : "") + ";"; }
		void removeEffect(CrcString const & name, bool &, float &, int32 &) { m_log += "-effect " + name.getStdString() + ";"; }
		// Only the crc of "swing" is named; any other modifier is logged as "?".
		void addModifier(uint32 crc) { m_log += "+modifier " + std::string(crc == CrcString("swing").getCrc() ? "swing" : "?") + ";"; }
		void removeModifier(uint32 crc) { m_log += "-modifier " + std::string(crc == CrcString("swing").getCrc() ? "swing" : "?") + ";"; }
		void addStatistics(StatisticData const & data) { m_log += "+statistics " + data.getText() + ";"; }
		void removeStatistics(StatisticData const & data) { m_log += "-statistics " + data.getText() + ";"; }

		Object & m_object;
		std::string m_log;
	};

	// Answers the level, the base statistics and the spent points of an object.
	class RequirementAnswers
	{
	public:
		// Subscribes to the level, base statistics and spent points queries of one object, which
		// is where the object-based requirement checks read their figures.
		RequirementAnswers(Object & object, int32 const level, StatisticData const & base, int32 const spentStrength) :
			m_object(object),
			m_level(level),
			m_base(base),
			m_spentStrength(spentStrength)
		{
			GetLevelQuery::get().subscribe(m_object, this, &RequirementAnswers::level);
			GetBaseStatisticDataQuery::get().subscribe(m_object, this, &RequirementAnswers::base);
			GetSpentAttributePointsEvent::get().subscribe(m_object, this, &RequirementAnswers::spent);
		}

		~RequirementAnswers()
		{
			GetLevelQuery::get().unsubscribe(m_object, this, &RequirementAnswers::level);
			GetBaseStatisticDataQuery::get().unsubscribe(m_object, this, &RequirementAnswers::base);
			GetSpentAttributePointsEvent::get().unsubscribe(m_object, this, &RequirementAnswers::spent);
		}

		RequirementAnswers(RequirementAnswers const &) = delete;
		RequirementAnswers & operator=(RequirementAnswers const &) = delete;

	private:
		int32 level() { return m_level; }
		// Points at this object's own copy, which lives as long as the subscription.
		StatisticData const * base() { return &m_base; }
		// Only strength's spent points are filled; the other two stay as the sender set them.
		void spent(int32 & strength, int32 &, int32 &) { strength = m_spentStrength; }

		Object & m_object;
		int32 m_level;
		StatisticData m_base;
		int32 m_spentStrength;
	};

	// Stands in for the client's checks: a missing file is one whose name says so; every
	// display text is recorded.
	class ValidationHooks : public FileResourceExistsValidator::Implementation, public TextDisplayWidthValidator::Implementation
	{
	public:
		// Warns only when the file name contains "missing": icon/missing.icn read by
		// item/validate/5.itm gives "item/validate/5.itm references missing icon/missing.icn".
		void validate(CrcString const & fileName, CrcString const & referencedBy) override
		{
			WARNING(fileName.getStdString().find("missing") != std::string::npos, ("%s references missing %s", referencedBy.getString(), fileName.getString()));
		}

		// Joins text, resource name and display key with spaces, e.g. "Sharp item/texts.itm
		// itemDescription".
		void validate(std::string const & text, CrcString const & resourceName, char const * const displayKey) override
		{
			texts.push_back(text + " " + resourceName.getStdString() + " " + displayKey);
		}

		std::vector<std::string> texts;
	};

	// The placeholders are filled in the weapon test; the closing 100% has no partner percent sign
	// and comes out as written.
	char const * const cs_weaponFormat = "%DMGMIN%-%DMGMAX% (%DMGAVG%) every %SPEED%s, %DPS% per second, 100%";

	class ItemTemplateTest : public AbilityEffectTestFixture::AbilityTemplateKindsTest
	{
	protected:
		void SetUp() override
		{
			// The configuration carrying the weapon format is written before the base fixture's
			// set-up runs, so it is already in place when that set-up reads files.
			m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging({}, {{"weaponDescriptionFormat", cs_weaponFormat}}));
			AbilityEffectTestFixture::AbilityTemplateKindsTest::SetUp();
			// Counting the entries first lets the loop run only those that these two installs add.
			int const first = ProjectInitializeChain::getNumberOfEntries();
			ClassTable::install();
			CharacterCreationTable::install();
			for (int i = first; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
				ProjectInitializeChain::runEntry(i);

			// These files hold exactly what fullFile refers to, so the full template validates
			// cleanly; bag is the lone system slot and head_vanity the vanity slot used by the
			// validation test.
			m_kit.writeFile(EquipmentSlotTable::cms_fileName, ItemTableTestKit::makeEquipmentSlots({"mainhand", "offhand", "head", "head_vanity", "bag"}, {"bag"}).toIff());
			m_kit.writeFile(ItemRarityTable::cms_fileName, ItemTableTestKit::makeRarities({{"rare", 1.0f}}).toIff());
			m_kit.writeFile(ItemMarketingCategoryTable::cms_fileName, ItemTableTestKit::makeMarketingCategories({"weapons"}).toIff());
			m_kit.writeFile(WearableTable::cms_fileName, ItemTableTestKit::cs_swordWearables);
			// Each table is installed and then loaded from the file just written.
			EquipmentSlotTable::install();
			EquipmentSlotTable::load();
			ItemRarityTable::install();
			ItemRarityTable::load();
			ItemMarketingCategoryTable::install();
			ItemMarketingCategoryTable::load();
			WearableTable::install();
			WearableTable::load();

		}

		void TearDown() override
		{
			// The validation test installs hooks; clearing them here keeps them from outliving the
			// fixture.
			FileResourceExistsValidator::install(nullptr);
			TextDisplayWidthValidator::install(nullptr);
			AbilityEffectTestFixture::AbilityTemplateKindsTest::TearDown();
		}

		// Writes the tree under the name as IFF or XML and builds a new template from it, so every
		// call reads the file afresh; reusing a name overwrites the earlier file.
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
	// The class and rarity appear as decimal crcs because describe prints the raw numbers.
	std::string const expected = "name=Sword desc=Sharp detail=Very sharp icon=icon/sword.icn ability=- effect=abilityeffect/ignite.aet level=4 class=" +
		std::to_string(CrcString("warrior").getCrc()) + " value=30 tradable=0 stashable=0 rarity=" + std::to_string(CrcString("rare").getCrc()) +
		" category=weapons slots=mainhand;offhand; wearables=sword; requires=5 Str adds=2 Dex, 3 Armor expanded=2 Dex, 3 Armor";
	// Both encodings must give the same fields for both versions.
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
		// The 0014 file has no class, so only the class number becomes 0; the 7 skips the
		// characters of " class=".
		oldExpected.replace(oldExpected.find(" class=") + 7, std::to_string(CrcString("warrior").getCrc()).size(), "0");
		EXPECT_EQ(describe(*older), oldExpected);
	}

	std::shared_ptr<ItemTemplate> const item = read("item/full.itm", fullFile().tree());
	DataFileBuilderWriter writer;
	item->save(writer);
	// Saving writes the newest version and gives the same bytes as the file that was read.
	EXPECT_EQ(writer.getTree().toIff(), fullFile().tree().toIff());
	// The saved tree is read back through XML and must describe the same template.
	m_kit.writeFile("item/saved.itm", writer.getTree().toXml());
	EXPECT_EQ(describe(*std::make_shared<ItemTemplate>(CrcString("item/saved.itm"))), describe(*item));

	// The starter kit's default is what the template itself saves.
	std::shared_ptr<ItemTemplate> const kit = std::make_shared<ItemTemplate>(CrcString(SharedGameKitFiles::cms_defaultItemTemplateName));
	EXPECT_EQ(StarterDataKit::makeDataFile([&kit](DataFileWriteInterface & kitWriter) { kit->save(kitWriter); }), SharedGameKitFiles::makeDefaultItemTemplate());
	EXPECT_EQ(kit->getName(), "Item");
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ItemTemplateTest, optionalChunksAreReadWhenThereAndAnOcclusionChunkIsDroppedOnSave)
{
	ItemTemplateFile bare;
	std::shared_ptr<ItemTemplate> const plain = read("item/plain.itm", bare.tree());
	EXPECT_TRUE(plain->getEquipmentSlots().empty());
	EXPECT_TRUE(plain->getWearables().empty());
	// A bare file's defaults: name Item, level 1, tradable and stashable 1, everything else empty
	// or 0.
	EXPECT_EQ(describe(*plain), "name=Item desc= detail= icon= ability=- effect=- level=1 class=0 value=0 tradable=1 stashable=1 rarity=0 category= slots= wearables= requires= adds= expanded=");
	DataFileBuilderWriter plainWriter;
	plain->save(plainWriter);
	EXPECT_EQ(plainWriter.getTree().toIff(), bare.tree().toIff()) << "no empty EQSL or WEAR chunk";

	ItemTemplateFile occluded = fullFile();
	occluded.occlusion = true;
	// The occlusion chunk is read without changing any field that describe shows.
	std::shared_ptr<ItemTemplate> const item = read("item/occluded.itm", occluded.tree());
	EXPECT_EQ(describe(*item), describe(*read("item/full.itm", fullFile().tree())));
	DataFileBuilderWriter writer;
	item->save(writer);
	// Saving drops that chunk: the bytes equal those of the same file without it.
	EXPECT_EQ(writer.getTree().toIff(), fullFile().tree().toIff());
}

TEST_F(ItemTemplateTest, anUnknownVersionIsFatalAndAReloadReadsTheListsAfresh)
{
	ItemTemplateFile file = fullFile();
	file.version = "0016";
	// The versions just below and above the two that are read are both fatal, and the message
	// names the file and the tag.
	EXPECT_FATAL(read("item/bad.itm", file.tree()), "[item/bad.itm] unknown version tag 0016, path=[");
	file.version = "0013";
	EXPECT_FATAL(read("item/bad.itm", file.tree()), "[item/bad.itm] unknown version tag 0013, path=[");

	std::shared_ptr<ItemTemplate> const item = read("item/full.itm", fullFile().tree());
	std::string const before = describe(*item);
	// Repeated reloads keep two slots and one wearable, so a reload replaces the lists instead of
	// adding to them.
	for (int run = 0; run < 3; ++run)
		item->reloadAndNotify();
	EXPECT_EQ(describe(*item), before);
	EXPECT_EQ(item->getEquipmentSlots().size(), 2u);
	EXPECT_EQ(item->getWearables().size(), 1u);

	// A file cut short raises and leaves the template as it was.
	DataFileBuilder cut;
	// A DATA chunk that holds only a name, so reading runs out of data before the other fields.
	cut.form("ITEM").form("0015").chunk("DATA").str("Other").end().end().end();
	m_kit.writeFile("item/full.itm", cut.toIff());
	// The failed reload throws and leaves every field as it was before.
	EXPECT_THROW(item->reload(), FormatErrorException);
	EXPECT_EQ(describe(*item), before);
}

TEST_F(ItemTemplateTest, theListSharesHeldTemplatesAndGivesTheDefaultUnderTheRequestedName)
{
	// Fetching before the list is installed is fatal.
	EXPECT_FATAL(ItemTemplateList::fetch(CrcString("item/full.itm")), "not installed");
	ItemTemplateList::install();
	m_kit.writeFile("item/full.itm", fullFile().tree().toIff());
	std::shared_ptr<ItemTemplate const> const item = ItemTemplateList::fetch(CrcString("item/full.itm"));
	EXPECT_EQ(item->getName(), "Sword");
	EXPECT_EQ(item->getResourceName(), CrcString("item/full.itm"));
	// A second fetch gives the same shared template, not a new one.
	EXPECT_EQ(ItemTemplateList::fetch(CrcString("item/full.itm")), item);
	EXPECT_TRUE(m_errors.warnings().empty());

	// An item made of it holds its id and shares the list's template.
	UniqueId const id("00112233445566778899aabbccddeeff");
	std::shared_ptr<Item> const made = item->createItem(id);
	EXPECT_EQ(made->getId(), id);
	// The item shares the list's template object rather than holding a copy.
	EXPECT_EQ(made->getItemTemplate(), item);

	// A name with no file gives the default template, read from the default file but reporting the
	// requested name, with one warning that names both files.
	std::shared_ptr<ItemTemplate const> const missing = ItemTemplateList::fetch(CrcString("item/lost.itm"));
	EXPECT_EQ(missing->getName(), "Item");
	EXPECT_EQ(missing->getResourceName(), CrcString("item/lost.itm"));
	EXPECT_EQ(static_cast<FileResource const &>(*missing).getFileName(), CrcString(ItemTemplateList::cms_defaultFileName));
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
	// A prefix matches only with its trailing slash and only at the start: item/platinumbar.itm,
	// item/platinum_awards/, item/gold without a slash and loot/item/gold/ all miss, while
	// item/guild/guildhall/ matches and item/guild/ alone does not.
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

TEST_F(ItemTemplateTest, equippingFiresAbilityEffectModifiersAndStatisticsInOrderAndUnequippingMirrorsIt)
{
	ItemTemplateFile file = fullFile();
	file.ability = "ability/default.abt";
	// Only the sword has a modifier in the wearable table.
	file.wearables = {"sword", "cape", "sword"};
	std::shared_ptr<ItemTemplate> const item = read("item/equip.itm", file.tree());
	Object wearer;
	EquipRecorder recorder(wearer);
	// Equipping sends the ability, the effect, one swing modifier for each sword entry (two here,
	// none for cape), then the statistics.
	item->equip(wearer);
	EXPECT_EQ(recorder.take(), "+ability ability/default.abt;+effect abilityeffect/ignite.aet;+modifier swing;+modifier swing;+statistics 2 Dex, 3 Armor;");
	item->unequip(wearer);
	// Unequipping sends the same kinds in the same order, not in reverse.
	EXPECT_EQ(recorder.take(), "-ability ability/default.abt;-effect abilityeffect/ignite.aet;-modifier swing;-modifier swing;-statistics 2 Dex, 3 Armor;");

	// Nothing to grant but the statistics, all zero: still one statistics event each way.
	std::shared_ptr<ItemTemplate> const plain = read("item/plain.itm", ItemTemplateFile().tree());
	plain->equip(wearer);
	plain->unequip(wearer);
	EXPECT_EQ(recorder.take(), "+statistics ;-statistics ;");
}

TEST_F(ItemTemplateTest, requirementsCompareLevelClassAndTheThreeAttributes)
{
	std::shared_ptr<ItemTemplate> const item = read("item/full.itm", fullFile().tree());
	// strong meets strength 5 exactly; weak has 50 in the others but 4 in strength, and one short
	// attribute fails the whole check.
	StatisticData strong(5.0f, 0.0f, 0.0f);
	StatisticData weak(4.0f, 50.0f, 50.0f);
	struct Case
	{
		char const * what;
		int32 level;
		char const * className;
		StatisticData const * statistics;
		bool met;
	};
	Case const cases[] = {
		{"all met", 4, "warrior", &strong, true},
		{"above the level", 40, "warrior", &strong, true},
		{"level below", 3, "warrior", &strong, false},
		{"negative level", -5, "warrior", &strong, false},
		{"class other", 4, "mage", &strong, false},
		{"no class", 4, "", &strong, false},
		{"statistics short", 4, "warrior", &weak, false},
	};
	for (Case const & row : cases)
		EXPECT_EQ(item->meetsRequirements(row.level, CrcString(row.className), *row.statistics), row.met) << row.what;

	ItemTemplateFile anyClass = fullFile();
	anyClass.classCrc = 0;
	// A class crc of 0 lets any class through, even mage.
	EXPECT_TRUE(read("item/any.itm", anyClass.tree())->meetsRequirements(4, CrcString("mage"), strong));
}

TEST_F(ItemTemplateTest, anObjectsRequirementsComeFromItsAnswersAndTheTextMarksEachAsMetOrNot)
{
	ItemTemplateFile file = fullFile();
	file.classCrc = 0;
	file.requirements = {{"strength", 5.0f}, {"dexterity", 2.0f}};
	std::shared_ptr<ItemTemplate> const item = read("item/anyclass.itm", file.tree());
	Object object;
	std::string text;

	// Nobody answers: level 0 and statistics of -1 meet nothing.
	EXPECT_FALSE(item->meetsRequirements(object));
	item->formatRequirements(text, object, "{met}", "{unmet}");
	// Each requirement is wrapped in a marker and "{#}"; in these expected texts dexterity carries
	// its own marker only when its result differs from strength's, as in the level 9 case.
	EXPECT_EQ(text, "{unmet}Level 4{#}, {unmet}5 Base Str{#}, 2 Base Dex{#}");

	{
		// Base strength 3 and two spent points make 5; dexterity 2 is met.
		RequirementAnswers const answers(object, 4, StatisticData(3.0f, 2.0f, 0.0f), 2);
		EXPECT_TRUE(item->meetsRequirements(object));
		item->formatRequirements(text, object, "{met}", "{unmet}");
		EXPECT_EQ(text, "{met}Level 4{#}, {met}5 Base Str{#}, 2 Base Dex{#}");
	}
	{
		RequirementAnswers const answers(object, 9, StatisticData(3.0f, 2.0f, 0.0f), 1);
		// Base strength 3 plus one spent point is 4, short of 5, so the whole check fails even
		// though the level and dexterity pass.
		EXPECT_FALSE(item->meetsRequirements(object));
		item->formatRequirements(text, object, "{met}", "{unmet}");
		EXPECT_EQ(text, "{met}Level 4{#}, {unmet}5 Base Str{#}, {met}2 Base Dex{#}");
	}

	// The kit's character creation entry makes the player's object template a warrior.
	m_kit.writeFile(SampleKitFiles::cms_playerObjectTemplateName, DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
	ItemTemplateFile warriorFile = file;
	warriorFile.classCrc = CrcString("warrior").getCrc();
	ItemTemplateFile mageFile = file;
	mageFile.classCrc = CrcString("mage").getCrc();
	std::shared_ptr<ItemTemplate> const warriors = read("item/warriors.itm", warriorFile.tree());
	std::shared_ptr<ItemTemplate> const mages = read("item/mages.itm", mageFile.tree());
	{
		// Built from the player object template, which the kit's character creation entry makes a
		// warrior.
		Object warrior(ObjectTemplateList::fetch(CrcString(SampleKitFiles::cms_playerObjectTemplateName)));
		RequirementAnswers const answers(warrior, 4, StatisticData(5.0f, 2.0f, 0.0f), 0);
		EXPECT_TRUE(warriors->meetsRequirements(warrior));
		EXPECT_FALSE(mages->meetsRequirements(warrior));
		mages->formatRequirements(text, warrior, "{met}", "{unmet}");
		// A class requirement is shown by the class's name and marked by whether the object's
		// class matches.
		EXPECT_EQ(text, "{met}Level 4{#}, {unmet}mage{#}, {met}5 Base Str{#}, 2 Base Dex{#}");
		warriors->formatRequirements(text, warrior, "{met}", "{unmet}");
		EXPECT_EQ(text, "{met}Level 4{#}, {met}warrior{#}, {met}5 Base Str{#}, 2 Base Dex{#}");
	}

	// A class the class table lacks: an empty name, and an object without a class does not meet it.
	ItemTemplateFile paladin = file;
	paladin.classCrc = CrcString("paladin").getCrc();
	std::shared_ptr<ItemTemplate> const unknown = read("item/paladin.itm", paladin.tree());
	// This plain object has no class, so any required class fails.
	RequirementAnswers const answers(object, 4, StatisticData(5.0f, 2.0f, 0.0f), 0);
	EXPECT_FALSE(unknown->meetsRequirements(object));
	unknown->formatRequirements(text, object, "{met}", "{unmet}");
	EXPECT_EQ(text, "{met}Level 4{#}, {unmet}{#}, {met}5 Base Str{#}, 2 Base Dex{#}");
}

TEST_F(ItemTemplateTest, theExpandedDescriptionOfAWeaponFillsTheConfiguredFormatAndSurvivesAZeroCooldown)
{
	// Damage 2 x strength + level to 3 x strength, strength 10 at level 0: 20 to 30.
	for (float const cooldown : {2.0f, 0.0f})
	{
		AbilityTemplateFile ability;
		ability.timers = {{"global", cooldown}};
		// One damage action with a multiplier of 1.0, which gives the 20 to 30 range from strength
		// 10.
		ability.abilityActions = [](DataFileBuilder & tree) { AbilityActionTestKit::addDamage(tree, "DAMA", "0005", false, false, 1.0f); };
		std::string const abilityName = cooldown > 0.0f ? "ability/item/slow.abt" : "ability/item/instant.abt";
		m_kit.writeFile(abilityName, ability.tree().toIff());

		ItemTemplateFile file;
		file.ability = abilityName;
		file.modifications = {{"strength", 10.0f}, {"damage", 7.0f}, {"armor", 3.0f}};
		std::shared_ptr<ItemTemplate> const item = read(cooldown > 0.0f ? "item/slow.itm" : "item/instant.itm", file.tree());
		// A 2 second cooldown gives an average of 25 / 2 = 12.5 per second; a zero cooldown gives
		// 0.0. The damage modification is left out of the description's text, so only 10 Str, 3
		// Armor follow the format.
		EXPECT_EQ(item->getExpandedDescription(), cooldown > 0.0f ? "20-30 (25) every 2.0s, 12.5 per second, 100%, 10 Str, 3 Armor" : "20-30 (25) every 0.0s, 0.0 per second, 100%, 10 Str, 3 Armor");
		EXPECT_EQ(item->getDamagePerSecond(StatisticData(10.0f, 0.0f, 0.0f), 0), cooldown > 0.0f ? 12.5f : 0.0f);
		EXPECT_EQ(item->getStatisticModifications().getStatistic(StatisticData::cms_damage), 7.0f) << "only the description's copy loses the damage";
	}
	// Without an ability: the modifications' text, and no damage per second.
	ItemTemplateFile plain;
	plain.modifications = {{"damage", 7.0f}};
	std::shared_ptr<ItemTemplate> const item = read("item/plainweapon.itm", plain.tree());
	// Without an ability no format is used, and the description is the modifications text, damage
	// included.
	EXPECT_EQ(item->getExpandedDescription(), "7 Damage");
	EXPECT_EQ(item->getDamagePerSecond(StatisticData(10.0f, 0.0f, 0.0f), 0), 0.0f);
}

TEST_F(ItemTemplateTest, decodingTheEditorsNameReplacesItsMarkupByTheRaritysColour)
{
	std::shared_ptr<ItemTemplate> const source = read("item/full.itm", fullFile().tree());
	struct Case
	{
		char const * name;
		char const * rarity;
		char const * expected;
	};
	// With rarity rare the markup becomes the rarity's colour, the low 24 bits of 0xFF102030,
	// closed by {#}; with no rarity the markup is dropped. An unclosed brace drops everything
	// after it, while a stray closing brace stays.
	Case const cases[] = {
		{"{#ff0000}Sword", "rare", "{#102030}Sword{#}"},
		{"{#ff0000}Sword", "", "Sword"},
		{"a}b{c", "", "a}b"},
		{"{#ff0000}Sw{#}ord{open", "", "Sword"},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		DataEncoder encoder;
		source->encodeData(encoder);
		encoder.setString("name", std::string(row.name));
		std::vector<CrcString> rarities = ItemRarityTable::getRows();
		// An empty entry is put first so the empty rarity can be chosen.
		rarities.insert(rarities.begin(), CrcString());
		encoder.setStringSelection("rarity", rarities, CrcString(row.rarity));
		// A fresh template, read from the full file, to decode into.
		std::shared_ptr<ItemTemplate> const item = read("item/decoded.itm", fullFile().tree());
		item->decodeData(encoder);
		EXPECT_EQ(item->getName(), row.expected);
		EXPECT_EQ(item->getRarity(), CrcString(row.rarity).getCrc());
	}

	// Every other field comes back as it was.
	DataEncoder encoder;
	source->encodeData(encoder);
	std::shared_ptr<ItemTemplate> const item = read("item/plain.itm", ItemTemplateFile().tree());
	item->decodeData(encoder);
	std::string expected = describe(*source);
	// The source's rarity is rare, so its name comes back coloured; the 10 is the length of
	// "name=Sword".
	expected.replace(expected.find("name=Sword"), 10, "name={#102030}Sword{#}");
	// The expanded description is not rebuilt by decoding.
	expected.replace(expected.find(" expanded="), std::string::npos, " expanded=");
	EXPECT_EQ(describe(*item), expected);
}

TEST_F(ItemTemplateTest, validationWarnsOfEachFaultOnlyThroughTheInstalledHooksForTheirs)
{
	// Clean: no warning at all.
	ItemTemplateFile clean;
	clean.icon = "icon/sword.icn";
	clean.slots = {"offhand"};
	clean.rarity = CrcString("rare").getCrc();
	clean.marketingCategory = "weapons";
	struct Case
	{
		char const * what;
		std::function<void(ItemTemplateFile &)> change;
		std::string warning;
		// When set, replaces the item/validate/N name for rows whose warning depends on the path.
		char const * fileName = nullptr;
	};
	Case const cases[] = {
		{"clean", [](ItemTemplateFile &) {}, ""},
		{"bad slot", [](ItemTemplateFile & file) { file.slots = {"tail"}; }, "[item/validate/1.itm] references bad equipment slot [tail]"},
		{"system and non-system", [](ItemTemplateFile & file) { file.slots = {"offhand", "bag"}; }, "item/validate/2.itm specifies both system and non-system equipment slots"},
		{"bad wearable", [](ItemTemplateFile & file) { file.wearables = {"cape"}; }, "[item/validate/3.itm] references bad wearableName [cape]"},
		{"wearables without slots", [](ItemTemplateFile & file) { file.slots.clear(); file.wearables = {"cape"}; }, "item/validate/4.itm specifies wearables but missing equipment slots"},
		{"missing icon", [](ItemTemplateFile & file) { file.icon = "icon/missing.icn"; }, "item/validate/5.itm references missing icon/missing.icn"},
		{"unknown rarity", [](ItemTemplateFile & file) { file.rarity = 0x12345678u; }, "item/validate/6.itm has unknown rarity 12345678"},
		{"physical item without rarity", [](ItemTemplateFile & file) { file.rarity = 0; }, "physical item item/custom/7.itm has no rarity specified", "item/custom/7.itm"},
		{"generated item without rarity", [](ItemTemplateFile & file) { file.rarity = 0; }, "physical item item/generated/8.itm has no rarity specified", "item/generated/8.itm"},
		{"other item without rarity", [](ItemTemplateFile & file) { file.rarity = 0; }, ""},
		{"main hand without ability", [](ItemTemplateFile & file) { file.slots = {"mainhand"}; }, "Item in the mainhand slot has no equippedAbilityTemplate"},
		{"unknown marketing category", [](ItemTemplateFile & file) { file.marketingCategory = "toys"; }, "'item/validate/11.itm' specifies unknown marketing category: 'toys'"},
		// The sword's object templates wear the plain slot-occlusion template.
		{"vanity slot with a plain wearable", [](ItemTemplateFile & file) { file.slots = {"head_vanity"}; file.wearables = {"sword"}; },
			"vanity slot item [item/validate/12.itm] references wearable [sword] with non-vanity wearable obt [sword_c.obt]"},
		{"plain slot with a plain wearable", [](ItemTemplateFile & file) { file.slots = {"head"}; file.wearables = {"sword"}; }, ""},
	};
	// Both sword object templates name the plain slot-occlusion template, which makes sword_c.obt
	// a non-vanity obt for the vanity row.
	for (char const * const wearable : {"sword_default.obt", "sword_c.obt"})
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP").form("NAME").chunk("DATA").str(SharedGameKitFiles::cms_slotOcclusionTemplateName, "propertyTemplate").end().end().end().end().end();
		m_kit.writeFile(wearable, tree.toIff());
	}
	SlotOcclusionPropertyTemplate::install();
	std::shared_ptr<ValidationHooks> const hooks = std::make_shared<ValidationHooks>();
	FileResourceExistsValidator::install(hooks);
	TextDisplayWidthValidator::install(hooks);
	// Counts every row, including those with their own name, so each item/validate name carries
	// its row's position, e.g. row 6 becomes item/validate/6.itm.
	int index = 0;
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		ItemTemplateFile file = clean;
		row.change(file);
		std::string const name = row.fileName ? row.fileName : "item/validate/" + std::to_string(index) + ".itm";
		++index;
		read(name, file.tree())->validate();
		// Taking the warnings empties the list, so each row sees only its own.
		std::vector<std::string> const warnings = m_errors.takeWarnings();
		// An empty expectation means no warning at all; otherwise the text only has to appear in
		// one of the warnings raised.
		if (row.warning.empty())
			EXPECT_TRUE(warnings.empty()) << (warnings.empty() ? "" : warnings.front());
		else
		{
			bool found = false;
			for (std::string const & warning : warnings)
				found = found || warning.find(row.warning) != std::string::npos;
			EXPECT_TRUE(found) << row.warning << " among " << warnings.size() << ": " << (warnings.empty() ? "" : warnings.front());
		}
	}

	// The three texts reach the width check under their keys.
	hooks->texts.clear();
	ItemTemplateFile texts = clean;
	texts.description = "Sharp";
	texts.detailedDescription = "Very sharp";
	read("item/texts.itm", texts.tree())->validate();
	// The name is the default Item, and each text is passed with its own display key.
	EXPECT_EQ(hooks->texts, (std::vector<std::string>{"Item item/texts.itm itemName", "Sharp item/texts.itm itemDescription", "Very sharp item/texts.itm itemDetailedDescription"}));

	// Without hooks, neither the missing icon nor the widths are checked.
	FileResourceExistsValidator::install(nullptr);
	TextDisplayWidthValidator::install(nullptr);
	hooks->texts.clear();
	ItemTemplateFile missing = clean;
	missing.icon = "icon/missing.icn";
	read("item/nohooks.itm", missing.tree())->validate();
	EXPECT_TRUE(m_errors.takeWarnings().empty());
	EXPECT_TRUE(hooks->texts.empty());
}

// Writes the seeds of the item template fuzz target into QM_WRITE_ITEM_TEMPLATE_CORPUS.
TEST(ItemTemplateFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_ITEM_TEMPLATE_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_ITEM_TEMPLATE_CORPUS not set";
	ItemTemplateFile full = fullFile();
	// The seeds use the default ability file and no effect.
	full.ability = AbilityTemplateList::cms_defaultFileName;
	full.abilityEffect.clear();
	ItemTemplateFile old = full;
	old.version = "0014";
	ItemTemplateFile occluded = full;
	occluded.occlusion = true;
	ItemTemplateFile unknown = full;
	unknown.version = "0016";
	// The seeds cover the newest version in IFF and XML, the older version, an occlusion chunk, a
	// bare file and an unknown version.
	std::vector<std::pair<std::string, std::string>> const seeds = {
		{"itm-0015", full.tree().toIff()},
		{"itm-0015-xml", full.tree().toXml()},
		{"itm-0014", old.tree().toIff()},
		{"itm-0015-occlusion", occluded.tree().toIff()},
		{"itm-plain", ItemTemplateFile().tree().toIff()},
		{"itm-unknown-version", unknown.tree().toIff()},
	};
	std::string failedPath;
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
