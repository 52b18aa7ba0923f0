#include "shared/ui/ActionPointUiHelper.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"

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
