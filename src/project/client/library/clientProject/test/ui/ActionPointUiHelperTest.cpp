#include "UiHelperTestKit.h"

#include "shared/ui/ActionPointUiHelper.h"

#include "shared/core/ProjectInitializeChain.h"
#include "starterDataKit/StoreKitFiles.h"

#include "shared/core/CallChain.h"
#include "shared/store/VendorList.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

namespace ActionPointRefillChainTestNamespace
{
	// The engine over the kit, with the chain that reads the refill price from its vendor.
	void install(TestDataKit & kit)
	{
		kit.installEngine();
		ProjectInitializeChain::install();
		VendorList::install();
		ActionPointUiHelper::install();
	}
}

// A price read before does not outlive its vendor file.
TEST(ActionPointUiHelper, withoutTheVendorFileTheRefillIsFree)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	ActionPointRefillChainTestNamespace::install(kit);
	ASSERT_EQ(ProjectInitializeChain::getNumberOfEntries(), 1);
	// The starter kit has the vendor.
	ProjectInitializeChain::runEntry(0);
	ASSERT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 5);

	ASSERT_TRUE(kit.removeFile(ActionPointUiHelper::getActionPointVendorName()));
	ProjectInitializeChain::runEntry(0);
	EXPECT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 0);
	EXPECT_STREQ(ActionPointUiHelper::getActionPointVendorName(), "vendor/actionpoint.vnd");
	EXPECT_STREQ(ActionPointUiHelper::getActionPointRefillItemName(), "item/actionpoint/refill.itm");
	EXPECT_TRUE(errors.warnings().empty());
	ExitChain::run();
}

TEST(ActionPointUiHelper, thePriceReadGoesWithTheExitChain)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	ActionPointRefillChainTestNamespace::install(kit);
	ProjectInitializeChain::runEntry(0);
	ASSERT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 5);
	ExitChain::run();
	EXPECT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 0);
}

TEST(ActionPointUiHelper, theChainTakesTheRefillPriceFromTheLastOfferOfItsVendor)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	kit.writeFile(ActionPointUiHelper::getActionPointVendorName(), "itemTemplateFileName\tplatinumCost\n"
																 "item/actionpoint/refill.itm\t10\n"
																 "item/other.itm\t99\n"
																 "item/actionpoint/refill.itm\t25\n");
	ActionPointRefillChainTestNamespace::install(kit);
	ProjectInitializeChain::runEntry(0);
	EXPECT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 25);
	EXPECT_TRUE(errors.warnings().empty());

	// A vendor pricing it at nothing puts the price back for whoever runs next.
	kit.writeFile(ActionPointUiHelper::getActionPointVendorName(), "itemTemplateFileName\tplatinumCost\nitem/actionpoint/refill.itm\t0\n");
	ProjectInitializeChain::runEntry(0);
	EXPECT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 0);
	ExitChain::run();
}

// ======================================================================
// The labels and the purchase as the heads-up display hosts them.

namespace ActionPointUiHelperTestNamespace
{
	using namespace UiHelperTestKitNamespace;

	class ActionPointUiHelperHudTest : public UiHelperHostFixture
	{
	protected:
		// The player's points and limit, as its baselines carry them.
		void setActionPoints(uint32 const points, uint32 const limit)
		{
			PlayerBaselines baselines;
			baselines.counters[10] = points;
			baselines.counters[11] = limit;
			unpackPlayerBaselines(*m_player, baselines);
		}

		static float ratio(HudWindow & hud)
		{
			return hud.getFloat(CrcString("actionPoint|actionPointRatio"));
		}

		static int64 interval(HudWindow & hud)
		{
			return hud.getInterval(CrcString("actionPoint|nextActionPointInterval")).getTotalSeconds();
		}
	};

TEST_F(ActionPointUiHelperHudTest, theRatioIsThePointsOverTheLimitHeldToOneAndNothingWithoutALimit)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	struct Case
	{
		uint32 points;
		uint32 limit;
		float ratio;
		bool atLimit;
	};
	Case const cases[] = {
		{3, 5, 0.6f, false},
		{5, 5, 1.0f, true},
		{7, 5, 1.0f, true},
		{0, 0, 0.0f, true},
		{4, 0, 0.0f, true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::to_string(c.points) + " of " + std::to_string(c.limit));
		setActionPoints(c.points, c.limit);
		EXPECT_FLOAT_EQ(ratio(hud), c.ratio);
		EXPECT_EQ(flag(hud, "actionPoint|atActionPointLimit"), c.atLimit);
		EXPECT_EQ(number(hud, "actionPoint|actionPoints"), static_cast<int32>(c.points));
		EXPECT_EQ(number(hud, "actionPoint|actionPointLimit"), static_cast<int32>(c.limit));
	}
}

// The next point's time less now; without a player the interval is 0, not the time since 1970.
TEST_F(ActionPointUiHelperHudTest, theIntervalRunsToTheNextPointAndIsNothingWithoutAPlayer)
{
	HudWindow & hud = openHud();
	EXPECT_EQ(interval(hud), 0);
	EXPECT_EQ(ratio(hud), 0.0f);
	EXPECT_TRUE(flag(hud, "actionPoint|atActionPointLimit"));
	// The baselines' next point is 90 seconds away; the clock may tick once meanwhile.
	makePackedPlayer();
	EXPECT_GE(interval(hud), 89);
	EXPECT_LE(interval(hud), 90);
}

TEST_F(ActionPointUiHelperHudTest, untilAVendorPricesTheRefillItIsFreeAndItsPurchaseNamesTheItemAndTheVendor)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	drain();
	ASSERT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 0);
	EXPECT_EQ(number(hud, "actionPoint|actionPointRefillPlatinumCost"), 0);
	EXPECT_TRUE(flag(hud, "actionPoint|canAffordActionPointRefill"));
	send(hud, "actionPoint|PurchaseActionPointRefill");
	std::vector<WireFrame> const sent = receivedNamed("PlatinumItemPurchaseRequest");
	ASSERT_EQ(sent.size(), 1u);
	// The two names' CRCs, then an empty game instance, dungeon and password.
	std::string const expected = WireBuilder().u32(wireTypeId("item/actionpoint/refill.itm")).u32(wireTypeId("vendor/actionpoint.vnd")).raw(std::string(16, '\0')).u32(0).str("").bytes();
	EXPECT_EQ(sent[0].payload, expected);
}

	// The kit's vendor of the refill among the data.
	class ActionPointUiHelperKitVendorTest : public ActionPointUiHelperHudTest
	{
	protected:
		void SetUp() override
		{
			m_data.writeFile(ActionPointUiHelper::getActionPointVendorName(), StoreKitFiles::makeActionPointVendor());
			ActionPointUiHelperHudTest::SetUp();
			ActionPointUiHelper::install();
			ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
		}
	};

// The kit's vendor prices the refill at 5; the price goes back to 0 for the tests after.
TEST_F(ActionPointUiHelperKitVendorTest, theDisplayShowsTheKitsPriceAndWhetherThePlayerCanPayIt)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	EXPECT_EQ(number(hud, "actionPoint|actionPointRefillPlatinumCost"), 5);
	m_model->setPlatinumTotals(4, 0);
	EXPECT_FALSE(flag(hud, "actionPoint|canAffordActionPointRefill"));
	m_model->setPlatinumTotals(9, 4);
	EXPECT_TRUE(flag(hud, "actionPoint|canAffordActionPointRefill"));

	m_data.writeFile(ActionPointUiHelper::getActionPointVendorName(), "itemTemplateFileName\tplatinumCost\nitem/actionpoint/refill.itm\t0\n");
	ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
	EXPECT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 0);
}
}
