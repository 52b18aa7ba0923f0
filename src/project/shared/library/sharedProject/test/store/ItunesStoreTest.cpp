// The store's products read from table text written here: the platinum a product id is
// worth, the platform's answer keeping the enabled rows it knows, the look-ups by id and by
// index, and the warnings that leave a row in place.
#include "shared/store/ItunesStore.h"

#include "../player/GameTableTestKit.h"

#include <string>

using namespace GameTableTestKit;

namespace ItunesStoreTestNamespace
{
	// The store table's tab-separated heading line. loadStore puts it before the given rows.
	char const * const cs_storeHeader = "item\tproduct\tenabled\tsubscription\textra\n";

	// The game-table fixture, built over the store's install.
	class ItunesStoreTest : public GameTableTest<&ItunesStore::install, true>
	{
	protected:
		void loadStore(std::string const & rows)
		{
			// Writes the table and runs the chain, which reads the table afresh each time.
			m_kit.writeFile(ItunesStore::cms_fileName, cs_storeHeader + rows);
			runChain();
		}

		// Lists each product as "id=item,enabled subscription,extra,price ". Enabled and
		// subscription print as 0 or 1 side by side.
		std::string describeStore()
		{
			std::string out;
			for (int index = 0; index < ItunesStore::getProductCount(); ++index)
			{
				ItunesStoreProduct const & product = ItunesStore::getProduct(index);
				out += product.productId + "=" + product.itemTemplate.getStdString() + "," + std::to_string(product.enabled) + std::to_string(product.subscription)
					+ "," + std::to_string(product.extra) + "," + product.priceText + " ";
			}
			return out;
		}
	};
}

using namespace ItunesStoreTestNamespace;

TEST_F(ItunesStoreTest, thePlatinumOfAnIdIsTheNumberAfterItsFirstPlatinum)
{
	// The number is read from just after the id's first "platinum". A sign is allowed, and a
	// non-digit there or no "platinum" at all gives 0. In "platinum5_platinum9" only the 5 counts.
	std::pair<char const *, int> const cases[] = {
		{"com.game.platinum250", 250},
		{"platinum250_bonus", 250},
		{"com.game.platinum", 0},
		{"com.game.platinumx5", 0},
		{"com.game.gems250", 0},
		{"", 0},
		{"platinum-5", -5},
		{"platinum5_platinum9", 5},
		// Digits past an int saturate rather than overflow.
		{"platinum99999999999999999999", 2147483647},
	};
	for (auto const & [id, amount] : cases)
		EXPECT_EQ(ItunesStore::getPlatinumAmount(id), amount) << id;
}

TEST_F(ItunesStoreTest, rowsLoadInOrderAndThePlatformKeepsTheEnabledOnesItKnows)
{
	// The store checks that each row's item file exists. Any content will do here.
	for (char const * const item : {"item/platinum/p250.itm", "item/platinum/p500.itm", "item/sub.itm"})
		m_kit.writeFile(item, "x");
	// Rows keep their file order. A disabled row still loads, and one item may back two products.
	loadStore("item/platinum/p250.itm\tplatinum250\t1\t0\t7\n"
			  "item/platinum/p500.itm\tplatinum500\t0\t0\t0\n"
			  "item/sub.itm\tmonthly\t1\t1\t0\n"
			  "item/platinum/p500.itm\tplatinum500b\t1\t0\t0\n");
	EXPECT_TRUE(m_errors.warnings().empty());
	// The store is not ready until the platform answers. Until then each price text reads "<PH>".
	EXPECT_FALSE(ItunesStore::isReady());
	EXPECT_EQ(describeStore(),
		"platinum250=item/platinum/p250.itm,10,7,<PH> platinum500=item/platinum/p500.itm,00,0,<PH> monthly=item/sub.itm,11,0,<PH> platinum500b=item/platinum/p500.itm,10,0,<PH> ");
	EXPECT_TRUE(ItunesStore::hasSubscription());
	// The second argument lets a disabled product count. platinum500 is disabled, so it is
	// available only with true, and an id with no row is not available either way.
	EXPECT_FALSE(ItunesStore::isProductAvailable("platinum500", false));
	EXPECT_TRUE(ItunesStore::isProductAvailable("platinum500", true));
	EXPECT_FALSE(ItunesStore::isProductAvailable("platinum5", true));
	EXPECT_EQ(ItunesStore::getItemTemplateForProduct("monthly").getStdString(), "item/sub.itm");
	// The first row worth 500 answers, disabled or not. 7 is only platinum250's extra column, so
	// no product answers for it.
	EXPECT_EQ(ItunesStore::getProductIdForPlatinumAmount(500), "platinum500");
	EXPECT_EQ(ItunesStore::getProductIdForPlatinumAmount(7), "");

	// The disabled row goes although the platform knows it; so does the row it does not know.
	ItunesStore::setPlatformProducts({{"platinum250", "$1.99"}, {"platinum500", "$2.99"}, {"monthly", "$9.99"}, {"unlisted", "$0.99"}});
	EXPECT_TRUE(ItunesStore::isReady());
	EXPECT_EQ(describeStore(), "platinum250=item/platinum/p250.itm,10,7,$1.99 monthly=item/sub.itm,11,0,$9.99 ");
	EXPECT_EQ(ItunesStore::getPriceTextForProduct("monthly"), "$9.99");
	EXPECT_EQ(ItunesStore::getPriceText(0), "$1.99");
	// Both ids worth 500 went in the pruning, so no row answers for 500 now.
	EXPECT_EQ(ItunesStore::getProductIdForPlatinumAmount(500), "");

	// Another read starts over and is not ready; an empty answer leaves no row but ready.
	runChain();
	EXPECT_FALSE(ItunesStore::isReady());
	EXPECT_EQ(ItunesStore::getProductCount(), 4);
	// An empty answer drops every row but still makes the store ready. With the monthly row gone,
	// no subscription is left.
	ItunesStore::setPlatformProducts({});
	EXPECT_TRUE(ItunesStore::isReady());
	EXPECT_EQ(ItunesStore::getProductCount(), 0);
	EXPECT_FALSE(ItunesStore::hasSubscription());
}

TEST_F(ItunesStoreTest, lookUpsOutsideTheRowsOrByAnUnknownIdAnswerEmpty)
{
	m_kit.writeFile("item/a.itm", "x");
	loadStore("item/a.itm\tplatinum10\t1\t0\t0\n");
	// Indices below zero and at or past the count answer with an empty product rather than
	// failing.
	for (int const index : {-1, 1, 1000})
	{
		EXPECT_EQ(ItunesStore::getProduct(index).productId, "") << index;
		EXPECT_TRUE(ItunesStore::getProduct(index).itemTemplate.isEmpty()) << index;
		EXPECT_EQ(ItunesStore::getProductId(index), "") << index;
		EXPECT_FALSE(ItunesStore::isProductEnabled(index)) << index;
		EXPECT_EQ(ItunesStore::getPriceText(index), "") << index;
	}
	EXPECT_TRUE(ItunesStore::getItemTemplateForProduct("nothing").isEmpty());
	EXPECT_EQ(ItunesStore::getPriceTextForProduct("nothing"), "");
}

TEST_F(ItunesStoreTest, aMissingItemOrAnOverlongIdWarnsAndKeepsTheRow)
{
	m_kit.writeFile("item/a.itm", "x");
	// A 127-character id loads quietly. One of 128 warns as too long, but its row still loads and
	// stays available.
	std::string const id127(127, 'p');
	std::string const id128(128, 'q');
	loadStore("item/a.itm\t" + id127 + "\t1\t0\t0\n" + "item/a.itm\t" + id128 + "\t1\t0\t0\n" + "item/gone.itm\tgone\t1\t0\t0\n");
	// Warnings come in row order. The row whose item file is missing warns and still loads.
	EXPECT_EQ(m_errors.takeWarnings(), (std::vector<std::string>{"ItunesStore::initialize: product id too long: " + id128, "ItunesStore::initialize: ItemTemplate item/gone.itm not found"}));
	EXPECT_EQ(ItunesStore::getProductCount(), 3);
	EXPECT_TRUE(ItunesStore::isProductAvailable(id128, false));
	EXPECT_TRUE(ItunesStore::isProductAvailable("gone", false));
}

TEST_F(ItunesStoreTest, aMissingTableLeavesTheStoreEmpty)
{
	m_kit.writeFile("item/a.itm", "x");
	loadStore("item/a.itm\tplatinum10\t1\t0\t0\n");
	ASSERT_EQ(ItunesStore::getProductCount(), 1);
	// With the table file gone, running the chain again clears the old rows and warns nothing.
	m_kit.removeFile(ItunesStore::cms_fileName);
	runChain();
	EXPECT_EQ(ItunesStore::getProductCount(), 0);
	EXPECT_FALSE(ItunesStore::isReady());
	EXPECT_TRUE(m_errors.warnings().empty());
}
