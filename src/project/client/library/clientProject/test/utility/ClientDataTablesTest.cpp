/*
 * Tests the loading of four client data tables (platinum vendor offers, vendor categories,
 * wearable image atlas names and avatar page customizations) and of the deal-of-the-day window's
 * settings. Each file is built in memory as an IFF tree with DataFileBuilder and written through
 * the test kit. The fixture installs the engine, the texture and atlas support, the initialize
 * chain and then each table, so that runProjectInitializeChain loads every table from whatever
 * files the kit holds. The tests cover version tags, duplicate rows, look-ups of missing keys,
 * reloads, the exit chain, and fatal reports for unknown versions or missing files. The last test
 * writes fuzz seeds, each one a byte that chooses the file followed by the file's bytes.
 */
#include "shared/utility/ClientAvatarPageCustomizationTable.h"
#include "shared/utility/PlatinumVendorTable.h"
#include "shared/utility/VendorCategoryTable.h"
#include "shared/utility/WearableImageAtlasTable.h"
#include "shared/window/DealOfTheDayWindow.h"

#include "shared/core/ProjectInitializeChain.h"

#include "../core/ProjectChainTestKit.h"

#include "shared/core/CallChain.h"
#include "shared/core/Crc.h"
#include "shared/event/EventContext.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/resource/FileResource.h"
#include "shared/userInterface/UiImage.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "starterDataKit/ClientDataTableKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace ClientDataTablesTestNamespace
{
	// One offer row of a platinum vendor file. loadingScreen is only written for version "0001".
	struct OfferRow
	{
		char const * key;
		char const * uiPage;
		char const * name;
		bool loadingScreen;
	};

	// Builds a "PLVT" form around a form named by the version. Only for "0001" does a leading DATA
	// chunk carry the turnstile and ignore-level dungeon keys, and each offer chunk end with a
	// byte, 2 when loadingScreen is set and 0 otherwise. Any other version gets the offer chunks
	// alone, which is how the fatal test produces an unknown tag. Description, icon and vendor are
	// the same for every offer.
	std::string makePlatinumVendorTable(std::string const & version, std::vector<OfferRow> const & offers, char const * const turnstile = "", char const * const ignoreLevel = "")
	{
		DataFileBuilder tree;
		tree.form("PLVT").form(version);
		if (version == "0001")
			tree.chunk("DATA").str(turnstile).str(ignoreLevel).end();
		for (OfferRow const & offer : offers)
		{
			tree.chunk("DATA").str(offer.key).str(offer.uiPage).str(offer.name).str("About it").str("icon/gem.icn").str("vendor/gems.vnd");
			if (version == "0001")
				tree.u8(offer.loadingScreen ? 2 : 0);
			tree.end();
		}
		// Closes the version form and then the "PLVT" form.
		tree.end().end();
		return tree.toIff();
	}

	// Builds a "VCTT" form whose version form holds one DATA chunk per key. The name is "Name "
	// followed by the key, so a key of "" gives the name "Name ". Duplicate keys are written as
	// they are.
	std::string makeVendorCategoryTable(std::string const & version, std::vector<char const *> const & keys)
	{
		DataFileBuilder tree;
		tree.form("VCTT").form(version);
		for (char const * const key : keys)
			tree.chunk("DATA").str(key).str(std::string("Name ") + key).str("icon/c.icn").str("Goods").end();
		tree.end().end();
		return tree.toIff();
	}

	// Builds a "WIAT" form whose version is a chunk rather than a form. That one chunk holds every
	// name in the given order, duplicates included.
	std::string makeWearableAtlasTable(std::vector<char const *> const & names, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form("WIAT").chunk(version);
		for (char const * const name : names)
			tree.str(name);
		tree.end().end();
		return tree.toIff();
	}

	// One image of an avatar page file: the category it is filed under, its key, and the label
	// written into its image form.
	struct ImageRow
	{
		char const * category;
		char const * key;
		char const * label;
	};

	// Builds "APCT", then the version form, a "CBOO" chunk of boolean keys and a "CIMG" form. Each
	// image row becomes a "CUST" form holding an INFO chunk with the category, then a DATA form
	// with the key and "Name "+key, then an IMAG form with a "0009" form whose LABE chunk holds
	// the label.
	std::string makeAvatarPageTable(std::vector<char const *> const & booleans, std::vector<ImageRow> const & images, char const * const version = "0000")
	{
		DataFileBuilder tree;
		tree.form("APCT").form(version).chunk("CBOO");
		for (char const * const key : booleans)
			tree.str(key);
		tree.end().form("CIMG");
		// One "CUST" form per row, so that a category given twice is appended to.
		for (ImageRow const & image : images)
		{
			tree.form("CUST").chunk("INFO").str(image.category).end();
			tree.form("DATA").chunk("INFO").str(image.key).str(std::string("Name ") + image.key).end();
			// The three ends close LABE, "0009" and IMAG, in that order.
			tree.form("IMAG").form("0009").chunk("LABE").str(image.label).end().end().end();
			// Closes the DATA form and then the row's "CUST" form.
			tree.end().end();
		}
		// Closes "CIMG", the version form and "APCT".
		tree.end().end().end();
		return tree.toIff();
	}

	// Counts how often onChanged is called. The reload test subscribes one counter to each table's
	// file-changed event.
	class ChangeCounter
	{
	public:
		void onChanged() { ++changes; }
		int changes = 0;
	};

	class ClientDataTablesTest : public ::testing::Test
	{
	protected:
		// The initialize chain is installed before the tables because each table's install
		// registers with it; a repeated install fails inside ProjectInitializeChain::add, as the
		// deal-of-the-day test shows. Textures and the image atlas list are installed before the
		// wearable atlas table, whose preloads hand out atlases.
		void SetUp() override
		{
			m_kit.installEngine();
			GraphicsInstalls::installTextures(nullptr);
			ImageAtlasList::install();
			ProjectInitializeChain::install();
			PlatinumVendorTable::install();
			VendorCategoryTable::install();
			WearableImageAtlasTable::install();
			ClientAvatarPageCustomizationTable::install();
			DealOfTheDayWindow::install();
		}

		void TearDown() override
		{
			// Runs the exit chain so that the next test starts with empty tables. The
			// deal-of-the-day record is the exception, since it is never cleared.
			ExitChain::run();
		}

		// Collects the warnings and informations that the tests inspect. EXPECT_FATAL matches its
		// fatal reports. It is declared before m_kit, so it is built before the kit and destroyed
		// after it.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};

	// Joins all seven fields of an offer with "|", writing the flag as "1" or "0", so that one
	// string compare checks a whole offer. An offer that is not found gives "||||||0".
	std::string describe(PlatinumVendorTable::Offer const & offer)
	{
		return offer.key.getStdString() + "|" + offer.uiPage.getStdString() + "|" + offer.name + "|" + offer.description + "|" + offer.icon.getStdString() + "|" + offer.vendor.getStdString() + "|" + (offer.showLoadingScreenOnPurchase ? "1" : "0");
	}
}

using namespace ClientDataTablesTestNamespace;

// The file holds two "gems" offers, and find answers the first one (page ui/store.uip, name
// "Gems"), while the count of 3 includes the duplicate. The cases run in order: the "0000" run
// expects the dungeon keys of the "0001" run before it, so swapping the cases would change what
// "keys" has to be.
TEST_F(ClientDataTablesTest, platinumVendorFilesOfEachVersion)
{
	struct Case
	{
		std::string version;
		char const * turnstile;
		std::string gems;
		std::string keys;
	};
	Case const cases[] = {
		{"0001", "dungeon_turnstile", "gems|ui/store.uip|Gems|About it|icon/gem.icn|vendor/gems.vnd|1", "dungeon_turnstile/any_level"},
		// "0000": no loading-screen flag, and the two keys stay as they were.
		{"0000", "", "gems|ui/store.uip|Gems|About it|icon/gem.icn|vendor/gems.vnd|0", "dungeon_turnstile/any_level"},
	};
	for (Case const & c : cases)
	{
		// The same three offers are written for both versions. For "0000" no key chunk is written
		// at all, so the turnstile value passed in is unused.
		m_kit.writeFile(PlatinumVendorTable::cms_fileName, makePlatinumVendorTable(c.version, {{"gems", "ui/store.uip", "Gems", true}, {"gems", "ui/other.uip", "Second", false}, {"pass", "ui/pass.uip", "Pass", false}}, c.turnstile, "any_level"));
		runProjectInitializeChain();
		EXPECT_EQ(describe(PlatinumVendorTable::find(CrcString("gems"))), c.gems) << c.version;
		EXPECT_EQ(PlatinumVendorTable::getNumberOfOffers(), 3);
		EXPECT_EQ(PlatinumVendorTable::getTurnstileDungeonKey().getStdString() + "/" + PlatinumVendorTable::getIgnoreLevelDungeonAccessKey().getStdString(), c.keys) << c.version;
		// A key that is not in the table gives an offer with every field empty and the
		// loading-screen flag false.
		EXPECT_EQ(describe(PlatinumVendorTable::find(CrcString("none"))), "||||||0");
	}
}

// In a fresh fixture no "0001" file has been loaded, so both dungeon keys are empty. validateKey
// warns, naming the object and the key, only when the key is unknown; a known key produces no
// warning.
TEST_F(ClientDataTablesTest, aVersion0000PlatinumVendorFileAloneLeavesBothKeysEmpty)
{
	m_kit.writeFile(PlatinumVendorTable::cms_fileName, makePlatinumVendorTable("0000", {{"gems", "", "", false}}));
	runProjectInitializeChain();
	EXPECT_TRUE(PlatinumVendorTable::getTurnstileDungeonKey().isEmpty());
	EXPECT_TRUE(PlatinumVendorTable::getIgnoreLevelDungeonAccessKey().isEmpty());
	EXPECT_FALSE(PlatinumVendorTable::find(CrcString("gems")).showLoadingScreenOnPurchase);

	PlatinumVendorTable::validateKey(CrcString("gems"), CrcString("object/chest.obt"));
	EXPECT_TRUE(m_errors.warnings().empty());
	PlatinumVendorTable::validateKey(CrcString("boots"), CrcString("object/chest.obt"));
	EXPECT_EQ(m_errors.countWarningsContaining("'object/chest.obt' specifies unknown key: 'boots'"), 1u);
}

// Duplicate keys still count as separate categories: three chunks give 3. An empty key finds
// nothing until a file lists "" as a key. The second load replaces the table, so "" then finds the
// category named "Name ".
TEST_F(ClientDataTablesTest, vendorCategoriesAreFoundByKeyAndAnEmptyKeyFindsNothingUnlessListed)
{
	m_kit.writeFile(VendorCategoryTable::cms_fileName, makeVendorCategoryTable("0001", {"weapons", "armor", "weapons"}));
	runProjectInitializeChain();
	EXPECT_EQ(VendorCategoryTable::getNumberOfCategories(), 3);
	VendorCategoryTable::Category const & armor = VendorCategoryTable::find(CrcString("armor"));
	EXPECT_EQ(armor.name.getStdString() + "|" + armor.icon.getStdString() + "|" + armor.description, "Name armor|icon/c.icn|Goods");
	EXPECT_TRUE(VendorCategoryTable::find(CrcString("")).name.isEmpty());
	EXPECT_TRUE(VendorCategoryTable::find(CrcString("food")).name.isEmpty());

	m_kit.writeFile(VendorCategoryTable::cms_fileName, makeVendorCategoryTable("0001", {""}));
	runProjectInitializeChain();
	EXPECT_EQ(VendorCategoryTable::find(CrcString("")).name.getStdString(), "Name ");
}

// {"b", "a", "b"} loads as the two sorted names "a" and "b". Index 2 (equal to the count) and -1
// are ignored by preloadImageAtlas, so the preloaded count stays at 0.
TEST_F(ClientDataTablesTest, wearableAtlasNamesAreSortedOnceAndLookedUpByBytes)
{
	m_kit.writeFile(WearableImageAtlasTable::cms_fileName, makeWearableAtlasTable({"b", "a", "b"}));
	runProjectInitializeChain();
	ASSERT_EQ(WearableImageAtlasTable::getNumberOfImageAtlases(), 2);
	EXPECT_EQ(WearableImageAtlasTable::getImageAtlasName(0).getStdString(), "a");
	EXPECT_EQ(WearableImageAtlasTable::getImageAtlasName(1).getStdString(), "b");

	for (int const index : {2, -1})
		WearableImageAtlasTable::preloadImageAtlas(index);
	EXPECT_EQ(WearableImageAtlasTable::getNumberOfPreloadedImageAtlases(), 0);
	// The atlases are not there: each preload gives the default atlas, with a warning.
	WearableImageAtlasTable::preloadImageAtlas(0);
	EXPECT_EQ(WearableImageAtlasTable::getNumberOfPreloadedImageAtlases(), 1);
	// Drops the warning from the default-atlas preload, so that the validate checks below start
	// from no warnings.
	m_errors.clear();

	WearableImageAtlasTable::validateImageAtlas(CrcString("b"), CrcString("object/hat.obt"));
	EXPECT_TRUE(m_errors.warnings().empty());
	// The match is on exact bytes, so "B" is not "b" and draws the warning, which names the object
	// and the atlas.
	WearableImageAtlasTable::validateImageAtlas(CrcString("B"), CrcString("object/hat.obt"));
	EXPECT_EQ(m_errors.countWarningsContaining("(object/hat.obt) uses image atlas (B) not in WearableImageAtlasTable."), 1u);

	// A new load forgets the preloaded atlases.
	runProjectInitializeChain();
	EXPECT_EQ(WearableImageAtlasTable::getNumberOfPreloadedImageAtlases(), 0);
}

// The boolean keys keep the first place at which each key is seen: glow, frame, glow loads as
// "glow,frame". The three "border" rows are all kept, gold, silver and gold again, so the count is
// 3 and gold's index is 0, the first match. A missing image or a missing category both give -1.
TEST_F(ClientDataTablesTest, avatarPageCustomizationsKeepEachKeyOnceAndImagesByCategory)
{
	m_kit.writeFile(ClientAvatarPageCustomizationTable::cms_fileName, makeAvatarPageTable({"glow", "frame", "glow"}, {
		{"border", "gold", "border_gold"},
		{"border", "silver", "border_silver"},
		{"empty_category_is_not_here", "x", "x"},
		{"border", "gold", "border_gold_again"},
	}));
	runProjectInitializeChain();
	std::vector<CrcString> const & booleans = ClientAvatarPageCustomizationTable::getBooleanCustomizations();
	ASSERT_EQ(booleans.size(), 2u);
	EXPECT_EQ(booleans[0].getStdString() + "," + booleans[1].getStdString(), "glow,frame");

	CrcString const border("border");
	EXPECT_EQ(ClientAvatarPageCustomizationTable::getNumberOfImages(border), 3);
	EXPECT_EQ(ClientAvatarPageCustomizationTable::getNumberOfImages(CrcString("nothing")), 0);
	EXPECT_EQ(ClientAvatarPageCustomizationTable::getImageIndex(border, Crc::calculate("silver")), 1);
	EXPECT_EQ(ClientAvatarPageCustomizationTable::getImageIndex(border, Crc::calculate("gold")), 0);
	EXPECT_EQ(ClientAvatarPageCustomizationTable::getImageIndex(border, Crc::calculate("bronze")), -1);
	EXPECT_EQ(ClientAvatarPageCustomizationTable::getImageIndex(CrcString("nothing"), Crc::calculate("gold")), -1);
	ClientAvatarPageCustomizationTable::Image const & silver = ClientAvatarPageCustomizationTable::findImage(border, Crc::calculate("silver"));
	ASSERT_TRUE(silver.image);
	EXPECT_EQ(silver.image->getLabel().getStdString(), "border_silver");
	EXPECT_EQ(silver.name.getStdString(), "Name silver");
	// Index -1 and index 3, one past the last image, both give an empty image with no key, no name
	// and no image pointer.
	for (int const index : {-1, 3})
	{
		ClientAvatarPageCustomizationTable::Image const & outside = ClientAvatarPageCustomizationTable::getImage(border, index);
		EXPECT_TRUE(outside.key.isEmpty() && outside.name.isEmpty() && !outside.image) << index;
	}
	EXPECT_FALSE(ClientAvatarPageCustomizationTable::findImage(border, Crc::calculate("bronze")).image);
}

// A "CUST" form with only its INFO chunk declares a category that has no images. It counts 0 and
// every look-up in it gives -1.
TEST_F(ClientDataTablesTest, anEmptyImageCategoryAnswersMinusOne)
{
	DataFileBuilder tree;
	// After "frames", the five ends close INFO, "CUST", "CIMG", "0000" and "APCT".
	tree.form("APCT").form("0000").chunk("CBOO").end().form("CIMG").form("CUST").chunk("INFO").str("frames").end().end().end().end().end();
	m_kit.writeFile(ClientAvatarPageCustomizationTable::cms_fileName, tree.toIff());
	runProjectInitializeChain();
	EXPECT_EQ(ClientAvatarPageCustomizationTable::getNumberOfImages(CrcString("frames")), 0);
	EXPECT_EQ(ClientAvatarPageCustomizationTable::getImageIndex(CrcString("frames"), Crc::calculate("a")), -1);
}

// Each table's local event context gets a counter for FileResource's changed event. Two runs of
// the chain fire it once per table per run, so each counter reads 2. The tables still hold one
// entry each, which shows that a reload replaces the table rather than adding to it.
TEST_F(ClientDataTablesTest, aSecondRunReloadsEveryTableWithoutDoublingAndTellsItsContext)
{
	m_kit.writeFile(PlatinumVendorTable::cms_fileName, makePlatinumVendorTable("0001", {{"gems", "", "", false}}));
	m_kit.writeFile(VendorCategoryTable::cms_fileName, makeVendorCategoryTable("0001", {"weapons"}));
	m_kit.writeFile(WearableImageAtlasTable::cms_fileName, makeWearableAtlasTable({"a"}));
	m_kit.writeFile(ClientAvatarPageCustomizationTable::cms_fileName, makeAvatarPageTable({"glow"}, {{"border", "gold", "g"}}));

	ChangeCounter platinum;
	ChangeCounter categories;
	ChangeCounter atlases;
	ChangeCounter avatar;
	// The context is dereferenced here before any load, so a table's install already provides it.
	FileResource::getChangedEvent().subscribe(*PlatinumVendorTable::getLocalEventContext(), &platinum, &ChangeCounter::onChanged);
	FileResource::getChangedEvent().subscribe(*VendorCategoryTable::getLocalEventContext(), &categories, &ChangeCounter::onChanged);
	FileResource::getChangedEvent().subscribe(*WearableImageAtlasTable::getLocalEventContext(), &atlases, &ChangeCounter::onChanged);
	FileResource::getChangedEvent().subscribe(*ClientAvatarPageCustomizationTable::getLocalEventContext(), &avatar, &ChangeCounter::onChanged);

	runProjectInitializeChain();
	runProjectInitializeChain();
	EXPECT_EQ(PlatinumVendorTable::getNumberOfOffers(), 1);
	EXPECT_EQ(VendorCategoryTable::getNumberOfCategories(), 1);
	EXPECT_EQ(WearableImageAtlasTable::getNumberOfImageAtlases(), 1);
	EXPECT_EQ(ClientAvatarPageCustomizationTable::getBooleanCustomizations().size(), 1u);
	EXPECT_EQ(ClientAvatarPageCustomizationTable::getNumberOfImages(CrcString("border")), 1);
	for (ChangeCounter const * const counter : {&platinum, &categories, &atlases, &avatar})
		EXPECT_EQ(counter->changes, 2);

	// The exit chain empties the tables and ends their contexts.
	ExitChain::run();
	EXPECT_EQ(PlatinumVendorTable::getNumberOfOffers(), 0);
	EXPECT_EQ(VendorCategoryTable::getNumberOfCategories(), 0);
	EXPECT_EQ(WearableImageAtlasTable::getNumberOfImageAtlases(), 0);
	EXPECT_EQ(ClientAvatarPageCustomizationTable::getNumberOfImages(CrcString("border")), 0);
	EXPECT_FALSE(PlatinumVendorTable::getLocalEventContext());
	EXPECT_FALSE(VendorCategoryTable::getLocalEventContext());
}

// Each case writes a file with a version tag its loader does not know, and expects a fatal report
// naming the file and the tag. It then removes the file and expects a fatal "not found" report.
// cases and loads are paired by index, so the two lists must stay in the same order and have the
// same length.
TEST_F(ClientDataTablesTest, unknownVersionsAndMissingFilesAreFatal)
{
	struct Case
	{
		char const * fileName;
		std::string bytes;
		std::string report;
	};
	Case const cases[] = {
		{PlatinumVendorTable::cms_fileName, makePlatinumVendorTable("0002", {}), "[system/platinumvendor_table.xml] unknown version tag 0002, path=["},
		{VendorCategoryTable::cms_fileName, makeVendorCategoryTable("0000", {}), "[system/vendorcategory_table.xml] unknown version tag 0000, path=["},
		{WearableImageAtlasTable::cms_fileName, makeWearableAtlasTable({}, "0001"), "[system/wearable_image_atlas_table.xml] unknown version tag 0001, path=["},
		{ClientAvatarPageCustomizationTable::cms_fileName, makeAvatarPageTable({}, {}, "0001"), "[system/avatarpagecustomization_table.xml] unknown version tag 0001, path=["},
		// The second file first: the load reads it after the first.
		{DealOfTheDayWindow::cms_secondFileName, DataFileBuilder().form("DTD2").chunk("0001").end().end().toIff(), "[system/deal_of_the_day_window2.xml] unknown version tag 0001, path=["},
		{DealOfTheDayWindow::cms_fileName, DataFileBuilder().form("DOTD").form("0000").end().end().toIff(), "[system/deal_of_the_day_window.xml] unknown version tag 0000, path=["},
	};
	// DealOfTheDayWindow::load appears twice because its two files each get a case.
	std::vector<std::function<void()>> const loads = {&PlatinumVendorTable::load, &VendorCategoryTable::load, &WearableImageAtlasTable::load, &ClientAvatarPageCustomizationTable::load, &DealOfTheDayWindow::load, &DealOfTheDayWindow::load};
	for (size_t index = 0; index < loads.size(); ++index)
	{
		Case const & c = cases[index];
		m_kit.writeFile(c.fileName, c.bytes);
		EXPECT_FATAL(loads[index](), c.report);
		m_kit.removeFile(c.fileName);
		EXPECT_FATAL(loads[index](), std::string("[") + c.fileName + "] not found");
	}
}

// Checks the deal-of-the-day defaults, the nesting of OpenCount, and two loads of the window's
// settings: the test's own pair of files and the kit's files.
TEST_F(ClientDataTablesTest, dealOfTheDaySettingsBeforeAndAfterTheChain)
{
	// The record is never cleared, and the kit's files (which other tests of this program may
	// have loaded) hold the values the game starts with but for the kit's scene and the lobby's
	// delay, a second in the kit; the game starts with the largest float.
	float const largest = 3.40282e38f;
	EXPECT_FALSE(DealOfTheDayWindow::isEnabled());
	EXPECT_TRUE(DealOfTheDayWindow::isShownAutomatically());
	EXPECT_TRUE(DealOfTheDayWindow::getLobbyDelay() >= largest || DealOfTheDayWindow::getLobbyDelay() == 1.0f) << DealOfTheDayWindow::getLobbyDelay();
	EXPECT_EQ(DealOfTheDayWindow::getMinimumLevel(), 0);
	EXPECT_FALSE(DealOfTheDayWindow::isOpen());
	{
		// An OpenCount keeps isOpen true while it lives. With nested counts the window stays open
		// until the outer one ends.
		DealOfTheDayWindow::OpenCount const first;
		{
			DealOfTheDayWindow::OpenCount const second;
			EXPECT_TRUE(DealOfTheDayWindow::isOpen());
		}
		EXPECT_TRUE(DealOfTheDayWindow::isOpen());
	}
	EXPECT_FALSE(DealOfTheDayWindow::isOpen());
	// A second install of the window is fatal in ProjectInitializeChain::add.
	EXPECT_FATAL(DealOfTheDayWindow::install(), "ProjectInitializeChain::add");

	DataFileBuilder first;
	// The STAT chunk reads as: enabled byte 1, scene template, hardpoint, minimum level 12 as an
	// i32, and lobby delay 2.5 as an f32. The second file's byte 0 turns off automatic showing, as
	// the checks below show.
	first.form("DOTD").form("0001").chunk("STAT").u8(1).str("ui/scene/deal.ust").str("hp_item").i32(12).f32(2.5f).end().end().end();
	m_kit.writeFile(DealOfTheDayWindow::cms_fileName, first.toIff());
	m_kit.writeFile(DealOfTheDayWindow::cms_secondFileName, DataFileBuilder().form("DTD2").chunk("0000").u8(0).end().end().toIff());
	DealOfTheDayWindow::load();
	EXPECT_TRUE(DealOfTheDayWindow::isEnabled());
	EXPECT_FALSE(DealOfTheDayWindow::isShownAutomatically());
	EXPECT_EQ(DealOfTheDayWindow::getMinimumLevel(), 12);
	EXPECT_EQ(DealOfTheDayWindow::getLobbyDelay(), 2.5f);
	EXPECT_EQ(DealOfTheDayWindow::getSettings().sceneTemplateName.getStdString(), "ui/scene/deal.ust");
	EXPECT_EQ(DealOfTheDayWindow::getSettings().hardpointName.getStdString(), "hp_item");
	// The kit's files hold the deal switched off over the lobby's scene, shown automatically
	// after a second once switched on.
	m_kit.writeFile(DealOfTheDayWindow::cms_fileName, ClientDataTableKitFiles::makeDealOfTheDay());
	m_kit.writeFile(DealOfTheDayWindow::cms_secondFileName, ClientDataTableKitFiles::makeDealOfTheDaySecond());
	DealOfTheDayWindow::load();
	EXPECT_FALSE(DealOfTheDayWindow::isEnabled());
	EXPECT_EQ(DealOfTheDayWindow::getSettings().sceneTemplateName.getStdString(), ClientDataTableKitFiles::cms_lobbyUiSceneTemplateName);
	EXPECT_EQ(DealOfTheDayWindow::getSettings().hardpointName.getStdString(), "avatar");
	EXPECT_TRUE(DealOfTheDayWindow::isShownAutomatically());
	EXPECT_EQ(DealOfTheDayWindow::getLobbyDelay(), 1.0f);
	// Switched on, the same settings.
	m_kit.writeFile(DealOfTheDayWindow::cms_fileName, ClientDataTableKitFiles::makeDealOfTheDaySwitched(true));
	DealOfTheDayWindow::load();
	EXPECT_TRUE(DealOfTheDayWindow::isEnabled());
	EXPECT_EQ(DealOfTheDayWindow::getSettings().hardpointName.getStdString(), "avatar");
	EXPECT_EQ(DealOfTheDayWindow::getLobbyDelay(), 1.0f);
	// Puts the kit's file back, because the record is never cleared and other tests of the program
	// may read it.
	m_kit.writeFile(DealOfTheDayWindow::cms_fileName, ClientDataTableKitFiles::makeDealOfTheDay());
	DealOfTheDayWindow::load();
}

// Writes the seeds of the client data tables' fuzz target into
// QM_WRITE_CLIENT_DATA_TABLES_CORPUS: the byte that chooses the file, then the file.
TEST(ClientDataTablesFuzzCorpus, writeSeeds)
{
	// The test is skipped unless the variable names the directory that the seeds are written into.
	char const * const directory = getenv("QM_WRITE_CLIENT_DATA_TABLES_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CLIENT_DATA_TABLES_CORPUS not set";

	// Prefixes a file with its chooser byte: 0 for platinum, 1 for categories, 2 for wearable
	// atlases, 3 for the avatar page, 4 and 5 for the two deal files, 6 for alerts and 7 for
	// captioned icons.
	auto seed = [](char const index, std::string const & file) { return std::string(1, index) + file; };
	DataFileBuilder deal;
	deal.form("DOTD").form("0001").chunk("STAT").u8(1).str("ui/scene/deal.ust").str("hp_item").i32(12).f32(2.5f).end().end().end();
	DataFileBuilder alerts;
	// Builds an "ATBL" file with one "ALRT" form per version. Each holds a DATA chunk with the
	// alert's name and a "LERT" form whose chunk is named by the version. "0001" and "0002" add a
	// "partner" string, and "0002" also adds the i32 5.
	alerts.form("ATBL").form("0000");
	for (char const * const version : {"0000", "0001", "0002"})
	{
		alerts.form("ALRT").chunk("DATA").str(std::string("alert") + version).end();
		alerts.form("LERT").chunk(version).str("ui/alert.uip").str("").str("OK").str("Title").str("Text").str("lobby|Store");
		if (std::string(version) != "0000")
			alerts.str("partner");
		if (std::string(version) == "0002")
			alerts.i32(5);
		// Closes the version chunk, the "LERT" form and the "ALRT" form.
		alerts.end().end().end();
	}
	alerts.end().end();
	DataFileBuilder icons;
	icons.form("CITB").form("0002").chunk("DATA").str("news").end().chunk("INFO").str("k").str("icon/default.icn").str("Caption").str("news|ActivateItem_").str("wide").end().end().end();
	DataFileBuilder oldIcons;
	// The version "0000" icon file is written as XML with toXml rather than as IFF.
	oldIcons.form("CITB").form("0000").chunk("DATA").str("k").str("").str("Caption").str("").end().end().end();
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"platinum-0000", seed(0, makePlatinumVendorTable("0000", {{"gems", "ui/store.uip", "Gems", false}, {"gems", "", "", false}}))},
		{"platinum-0001", seed(0, makePlatinumVendorTable("0001", {{"gems", "ui/store.uip", "Gems", true}}, "dungeon_turnstile", "any_level"))},
		{"platinum-unknown-version", seed(0, makePlatinumVendorTable("0002", {}))},
		{"vendor-categories", seed(1, makeVendorCategoryTable("0001", {"weapons", "armor", ""}))},
		{"wearable-atlases", seed(2, makeWearableAtlasTable({"b", "a", "b"}))},
		{"avatar-page", seed(3, makeAvatarPageTable({"glow", "frame", "glow"}, {{"border", "gold", "g"}, {"border", "silver", "s"}, {"frame", "x", "x"}}))},
		{"deal-of-the-day", seed(4, deal.toIff())},
		{"deal-of-the-day-second", seed(5, DataFileBuilder().form("DTD2").chunk("0000").u8(0).end().end().toIff())},
		{"alerts", seed(6, alerts.toIff())},
		{"captioned-icons-0002", seed(7, icons.toIff())},
		{"captioned-icons-0000-xml", seed(7, oldIcons.toXml())},
		{"missing-platinum", std::string(1, '\0')},
	};
	std::string failedPath;
	// failedPath is filled with the path that could not be written when write fails.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
