#include "shared/ui/ActionPointUiHelper.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/store/VendorList.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

TEST(ActionPointUiHelper, withoutTheVendorFileTheChainLeavesTheRefillPriceAsItWas)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	kit.installEngine();
	ProjectInitializeChain::install();
	ActionPointUiHelper::install();
	ASSERT_EQ(ProjectInitializeChain::getNumberOfEntries(), 1);

	ProjectInitializeChain::runEntry(0);
	EXPECT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 0);
	EXPECT_STREQ(ActionPointUiHelper::getActionPointVendorName(), "vendor/actionpoint.vnd");
	EXPECT_STREQ(ActionPointUiHelper::getActionPointRefillItemName(), "item/actionpoint/refill.itm");
	EXPECT_TRUE(errors.warnings().empty());
	ExitChain::run();
}

TEST(ActionPointUiHelper, theChainTakesTheRefillPriceFromTheLastOfferOfItsVendor)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	kit.writeFile(ActionPointUiHelper::getActionPointVendorName(), "itemTemplateFileName\tplatinumCost\n"
																 "item/actionpoint/refill.itm\t10\n"
																 "item/other.itm\t99\n"
																 "item/actionpoint/refill.itm\t25\n");
	kit.installEngine();
	ProjectInitializeChain::install();
	VendorList::install();
	ActionPointUiHelper::install();
	ProjectInitializeChain::runEntry(0);
	EXPECT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 25);
	EXPECT_TRUE(errors.warnings().empty());

	// A vendor pricing it at nothing puts the price back for whoever runs next.
	kit.writeFile(ActionPointUiHelper::getActionPointVendorName(), "itemTemplateFileName\tplatinumCost\nitem/actionpoint/refill.itm\t0\n");
	ProjectInitializeChain::runEntry(0);
	EXPECT_EQ(ActionPointUiHelper::getActionPointRefillPrice(), 0);
	ExitChain::run();
}
