/*
 * Checks TrialpayImplementation installed in the ServiceTest fixture. The first user id starts the
 * wall once, and later ids only replace the user id. Opening the offers is counted and logged.
 * Without an application id nothing starts, and the wall is refused with a log line.
 */
#include "ServiceTestKit.h"

#include "linux/TrialpayImplementation.h"

namespace TrialpayImplementationTestNamespace
{
	class TrialpayImplementationTest : public ServiceTest
	{
	};
}

using namespace TrialpayImplementationTestNamespace;

TEST_F(TrialpayImplementationTest, theWallStartsOnceAndThenOnlyChangesItsUserId)
{
	ServiceSettings::Trialpay settings;
	settings.appId = "wall-3";
	settings.testMode = true;
	TrialpayImplementation trialpay(settings);
	TrialpayInterface::install(&trialpay);

	// The id loses its enclosing braces, so "{first-account}" becomes "first-account". The later
	// "second-account}" has no opening brace and is stored unchanged.
	TrialpayInterface::setUserId("{first-account}");
	EXPECT_TRUE(trialpay.isStarted());
	EXPECT_EQ(trialpay.getClientUserId(), "first-account");
	TrialpayInterface::setUserId("second-account}");
	EXPECT_EQ(trialpay.getInitializations(), 1);
	EXPECT_EQ(trialpay.getClientUserId(), "second-account}");

	TrialpayInterface::showOffers();
	EXPECT_EQ(trialpay.getWallsOpened(), 1);
	EXPECT_TRUE(logged("TrialpayImplementation: the offer wall opens for 'show_offers'"));
}

TEST_F(TrialpayImplementationTest, withoutAnApplicationIdTheWallNeverStarts)
{
	ServiceSettings::Trialpay settings;
	settings.testMode = true;
	TrialpayImplementation trialpay(settings);
	TrialpayInterface::install(&trialpay);
	// The same id is set twice, and still no initialization happens without an application id.
	TrialpayInterface::setUserId("{account}");
	TrialpayInterface::setUserId("{account}");
	EXPECT_FALSE(trialpay.isStarted());
	EXPECT_EQ(trialpay.getInitializations(), 0);
	TrialpayInterface::showOffers();
	EXPECT_EQ(trialpay.getWallsOpened(), 0);
	EXPECT_TRUE(logged("TrialpayImplementation: no offer wall for 'show_offers' on this platform"));
}
