// Vendors read from tab files written here: columns by heading, the category tree, the checks
// of their offers, pruning the offers the store does not sell, and paths and costs from data
// that are far out of the ordinary.
#include "../usable/InteractionTestKit.h"

#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/AccountFlagTable.h"
#include "shared/store/ItunesStore.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorCategory.h"
#include "shared/store/VendorList.h"
#include "shared/validation/VendorCategoryValidator.h"

#include "testSupport/ItemTemplateFile.h"

#include <string>
#include <vector>

using namespace InteractionTestKit;

namespace VendorTestNamespace
{
	// Notes each piece handed to the category check as "piece|vendor|path".
	class RecordingCategoryValidator : public VendorCategoryValidator::Implementation
	{
	public:
		// Records each call instead of checking anything. A test installs it, and TearDown removes
		// it.
		void validate(CrcString const & category, CrcString const & vendorName, std::string const & categoryPath) override
		{
			calls.push_back(category.getStdString() + "|" + vendorName.getStdString() + "|" + categoryPath);
		}

		std::vector<std::string> calls;
	};

	// The node's name, its offers' indices and its children, nested.
	std::string describeTree(VendorCategory const & node)
	{
		// Recurses once per tree level, so it is used only on shallow trees; the deep-path test
		// walks its tree with a loop instead. The root's name is empty, so its output opens with
		// "[".
		std::string out = node.getName().getStdString() + "[";
		for (int index = 0; index < node.getNumberOfItems(); ++index)
			out += (index ? "," : "") + std::to_string(node.getItemIndex(index));
		out += "]";
		for (int child = 0; child < node.getNumberOfChildren(); ++child)
			out += "{" + describeTree(*node.getChild(child)) + "}";
		return out;
	}

	class VendorTest : public InteractionTest
	{
	protected:
		// Installs the account flags, the store, the item templates and the vendors, then writes
		// four item templates and a store table. After running the chain it clears the errors, so
		// each test sees only its own warnings.
		void SetUp() override
		{
			InteractionTest::SetUp();
			AccountFlagTable::install();
			ItunesStore::install();
			ItemTemplateList::install();
			VendorList::install();
			// These liquidation values feed the price check. The sword's is one above the
			// shield's, the potion's is 0 and the rich item's is near two billion.
			for (std::pair<char const *, int32> const & item : {std::pair<char const *, int32>{"item/sword.itm", 2661}, {"item/shield.itm", 2660}, {"item/potion.itm", 0}, {"item/rich.itm", 2000000000}})
			{
				ItemTemplateFile file;
				file.liquidationValue = item.second;
				m_kit.writeFile(item.first, file.tree().toIff());
			}
			// The store sells sword_pack with the sword and shield_pack with the shield, which is
			// what pruning compares offers against.
			m_kit.writeFile(ItunesStore::cms_fileName, "item\tproduct\tenabled\tsubscription\textra\n"
													  "item/sword.itm\tsword_pack\t1\t0\t0\n"
													  "item/shield.itm\tshield_pack\t1\t0\t0\n");
			// Runs the chain so that the store reads the table just written.
			for (int entry = 0; entry < ProjectInitializeChain::getNumberOfEntries(); ++entry)
				ProjectInitializeChain::runEntry(entry);
			m_errors.clear();
		}

		void TearDown() override
		{
			// Clears any validator a test installed, so the next test starts without it.
			VendorCategoryValidator::install(nullptr);
			InteractionTest::TearDown();
		}

		// Writes the vendor file, then fetches it through the list, which reads it.
		std::shared_ptr<Vendor const> writeVendor(char const * const name, std::string const & text)
		{
			m_kit.writeFile(name, text);
			return VendorList::fetch(CrcString(name));
		}
	};
}

using namespace VendorTestNamespace;

TEST_F(VendorTest, offersFileUnderTheirCategoryPathsAndReadTheirColumnsByHeading)
{
	// The headings come in an order of their own, and columns are matched by name. The potion's
	// offer has an empty category, and the last offer's path ends in "/".
	std::shared_ptr<Vendor const> const vendor = writeVendor("vendor/tree.vnd",
		"goldCost\taccessFlags\titemTemplateFileName\tcategory\tfeatured\tplatinumCost\titunesProductId\n"
		"0\tpremium_emotes|tutorial_skipped\titem/sword.itm\tweapons/swords\t1\t10\t\n"
		"5\t\titem/shield.itm\tweapons/axes\t0\t0\t\n"
		"0\t\titem/sword.itm\tweapons/swords\t0\t12\t\n"
		"7\t\titem/potion.itm\t\t0\t0\t\n"
		"0\t\titem/sword.itm\tweapons/\t0\t0\tsword_pack\n");
	EXPECT_TRUE(m_errors.warnings().empty());
	ASSERT_EQ(vendor->getNumberOfItems(), 5);
	// Offers with the same path share a node, in row order, as offers 0 and 2 do under swords. The
	// empty category files offer 3 at the root, and "weapons/" files offer 4 on weapons itself.
	EXPECT_EQ(describeTree(*vendor->getRootCategory()), "[3]{weapons[4]{swords[0,2]}{axes[1]}}");
	EXPECT_FALSE(vendor->getRootCategory()->isVendor());

	VendorItem const & first = vendor->getItem(0);
	EXPECT_EQ(first.itemTemplateFileName.getStdString(), "item/sword.itm");
	EXPECT_EQ(first.platinumCost, 10);
	EXPECT_TRUE(first.featured);
	// Access flags split at "|" and keep their order.
	ASSERT_EQ(first.accessFlags.size(), 2u);
	EXPECT_EQ(first.accessFlags[1].getStdString(), "tutorial_skipped");
	EXPECT_EQ(vendor->getItem(1).goldCost, 5);
	EXPECT_TRUE(vendor->getItem(1).accessFlags.empty());
	EXPECT_EQ(vendor->getItem(4).itunesProductId, "sword_pack");
	// Index 5 is past the five offers and gives an item with an empty file name rather than
	// failing.
	EXPECT_TRUE(vendor->getItem(5).itemTemplateFileName.isEmpty());

	// The category check sees each piece of each path (after a last "/", an empty one), with
	// the vendor and the whole path.
	std::shared_ptr<RecordingCategoryValidator> const categories = std::make_shared<RecordingCategoryValidator>();
	VendorCategoryValidator::install(categories);
	// Every piece of every path goes to the installed check. The offer with an empty category
	// makes no call.
	vendor->validate();
	EXPECT_EQ(categories->calls, (std::vector<std::string>{"weapons|vendor/tree.vnd|weapons/swords", "swords|vendor/tree.vnd|weapons/swords",
		"weapons|vendor/tree.vnd|weapons/axes", "axes|vendor/tree.vnd|weapons/axes", "weapons|vendor/tree.vnd|weapons/swords",
		"swords|vendor/tree.vnd|weapons/swords", "weapons|vendor/tree.vnd|weapons/", "|vendor/tree.vnd|weapons/"}));
}

TEST_F(VendorTest, anUnknownHeadingWarnsOnceAndAHeadingLineAloneIsAnEmptyVendor)
{
	std::shared_ptr<Vendor const> const vendor = writeVendor("vendor/odd.vnd",
		"itemTemplateFileName\tcolour\tgoldCost\n"
		"item/potion.itm\tred\t1\n"
		"item/potion.itm\tblue\t1\n"
		"item/potion.itm\tgreen\t1\n");
	// The unknown heading warns once for the file, not once per row.
	EXPECT_EQ(m_errors.takeWarnings(), (std::vector<std::string>{"unknown column: colour"}));
	EXPECT_EQ(vendor->getNumberOfItems(), 3);

	// A file with only the heading reads as a vendor with no offers and an empty root. It warns
	// only when validated.
	std::shared_ptr<Vendor const> const empty = writeVendor("vendor/empty.vnd", "itemTemplateFileName\tgoldCost\n");
	EXPECT_EQ(empty->getNumberOfItems(), 0);
	EXPECT_EQ(describeTree(*empty->getRootCategory()), "[]");
	empty->validate();
	EXPECT_EQ(m_errors.takeWarnings(), (std::vector<std::string>{"vendor/empty.vnd: vendor is empty"}));
}

TEST_F(VendorTest, validationWarnsAboutPricesItemsFlagsAndLiquidation)
{
	std::shared_ptr<Vendor const> const vendor = writeVendor("vendor/checks.vnd",
		"itemTemplateFileName\titunesProductId\tplatinumCost\tgoldCost\taccessFlags\n"
		"item/potion.itm\t\t0\t0\t\n"
		"item/potion.itm\t\t5\t5\t\n"
		"item/potion.itm\tpotion_pack\t1\t0\t\n"
		"item/gone.itm\t\t3\t0\t\n"
		"item/potion.itm\t\t0\t7\t\n"
		"item/potion.itm\t\t0\t8\tpremium_emotes|no_such_flag\n"
		"item/sword.itm\t\t10\t0\t\n"
		"item/shield.itm\t\t10\t0\t\n"
		"item/rich.itm\t\t10000000\t0\t\n");
	vendor->validate();
	// Warnings follow row order, and one row can give more than one. The row with a product id and
	// a 1P cost warns that the cost should be 0, then that the item is already listed for 5P. The
	// flagged potion warns of the 7G listing, then of the unknown flag.
	EXPECT_EQ(m_errors.takeWarnings(), (std::vector<std::string>{
		"vendor/checks.vnd: cost for item item/potion.itm is 0",
		"vendor/checks.vnd: item item/potion.itm sold for both Gold and Platinum",
		"vendor/checks.vnd: cost for item item/potion.itm should be 0",
		"vendor/checks.vnd: item item/potion.itm which is sold for 1P is already listed for 5P",
		"vendor/checks.vnd: ItemTemplate item/gone.itm not found",
		"vendor/checks.vnd: item item/potion.itm which is sold for 8G is already listed for 7G",
		"'vendor/checks.vnd' specifies unknown account flag 'no_such_flag'",
		// 10P is worth 2660G: the sword's 2661G is more, the shield's 2660G is not. The rich
		// item's 10,000,000P is worth 2,660,000,000G, past 32 bits but not below its value.
		"vendor/checks.vnd: item item/sword.itm which is sold for 10P would liquidate for 2661G which is more than it's worth (2660G) at 1P=266G",
	}));
}

TEST_F(VendorTest, pruningTakesOffersOfProductsTheStoreSellsForAnotherItemOutOfTheTree)
{
	// The sword's offer names the product the store sells with the sword, so it stays. The
	// potion's offer names the shield's product and goes, and so does the offer whose product the
	// store does not list. The offer with no id stays.
	writeVendor("vendor/packs.vnd",
		"category\titemTemplateFileName\titunesProductId\tplatinumCost\n"
		"packs\titem/sword.itm\tsword_pack\t0\n"
		"packs\titem/potion.itm\tshield_pack\t0\n"
		"packs/more\titem/potion.itm\tunknown_pack\t0\n"
		"packs\titem/potion.itm\t\t5\n");
	// fetchModifiable gives the vendor that the list holds, as the check after pruning confirms.
	std::shared_ptr<Vendor> const vendor = VendorList::fetchModifiable(CrcString("vendor/packs.vnd"));
	EXPECT_EQ(describeTree(*vendor->getRootCategory()), "[]{packs[0,1,3]{more[2]}}");
	vendor->removeUnavailableProducts();
	// Pruning takes offer indices out of the category nodes but keeps the emptied "more" node and
	// all four offers.
	EXPECT_EQ(describeTree(*vendor->getRootCategory()), "[]{packs[0,3]{more[]}}");
	// The cached vendor is the pruned one, and the offers keep their places.
	EXPECT_EQ(VendorList::fetch(CrcString("vendor/packs.vnd"))->getRootCategory(), vendor->getRootCategory());
	ASSERT_EQ(vendor->getNumberOfItems(), 4);
	EXPECT_EQ(vendor->getItem(1).itunesProductId, "shield_pack");
}

TEST_F(VendorTest, aPathOfAHundredThousandSlashesFilesItsOfferWithoutExhaustingTheStack)
{
	// Each of the 100,000 empty pieces before "deep" becomes a level of its own. The offer's node
	// therefore sits 100001 levels below the root.
	std::string const path = std::string(100000, '/') + "deep";
	std::shared_ptr<Vendor const> vendor = writeVendor("vendor/deep.vnd", "category\titemTemplateFileName\tgoldCost\n" + path + "\titem/potion.itm\t1\n");
	std::shared_ptr<VendorCategory> node = vendor->getRootCategory();
	int depth = 0;
	// Walks the chain of single children with a loop, without recursing once per level.
	while (node->getNumberOfChildren() == 1)
	{
		node = node->getChild(0);
		++depth;
	}
	EXPECT_EQ(depth, 100001);
	EXPECT_EQ(node->getName().getStdString(), "deep");
	EXPECT_EQ(node->getItemIndex(0), 0);
	// Drops the test's hold on the deepest node before pruning walks the whole 100001-level tree
	// and before the vendor goes.
	node.reset();
	VendorList::fetchModifiable(CrcString("vendor/deep.vnd"))->removeUnavailableProducts();
	// The tree goes with the vendor.
	vendor.reset();
}
