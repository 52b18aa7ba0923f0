#include "ServiceTestKit.h"

#include "linux/NativeXImplementation.h"

namespace NativeXImplementationTestNamespace
{
	ServiceSettings::NativeX makeSettings(ServiceSettings::AdOutcome const outcome)
	{
		ServiceSettings::NativeX settings;
		settings.hasAppId = true;
		settings.appId = "app-7";
		settings.testMode = true;
		settings.testAdOutcome = outcome;
		return settings;
	}

	class NativeXImplementationTest : public ServiceTest
	{
	};
}

using namespace NativeXImplementationTestNamespace;

TEST_F(NativeXImplementationTest, theNetworkStartsOncePerAccountAndCharacterBracedOrNotAndNotWithoutACharacter)
{
	NativeXImplementation nativeX(makeSettings(ServiceSettings::AO_shown));
	NativeX::install(&nativeX);
	StandInAdNetwork const & network = nativeX.getNetwork();

	// An empty character id initializes nothing.
	NativeX::start("{account-1}", "");
	EXPECT_EQ(network.getInitializations(), 0);
	NativeX::start("{account-1}", "{character-1}");
	NativeX::start("{account-1}", "{character-1}");
	// Braces are stripped before comparing, so the bare ids count as the same pair and do not
	// initialize again. The publisher user id joins account and character with an underscore.
	NativeX::start("account-1", "character-1");
	EXPECT_EQ(network.getInitializations(), 1);
	EXPECT_EQ(network.getPublisherUserId(), "account-1_character-1");
	EXPECT_FALSE(NativeX::isReady());
	nextFrame();
	EXPECT_TRUE(NativeX::isReady());

	// A new character under the same account initializes the network again.
	NativeX::start("{account-1}", "{character-2}");
	EXPECT_EQ(network.getInitializations(), 2);
	EXPECT_EQ(network.getPublisherUserId(), "account-1_character-2");
}

TEST_F(NativeXImplementationTest, withoutAnApplicationIdOrANetworkTheAdServiceNeverBecomesReady)
{
	ServiceSettings::NativeX settings = makeSettings(ServiceSettings::AO_shown);
	settings.hasAppId = false;
	{
		NativeXImplementation nativeX(settings);
		NativeX::install(&nativeX);
		NativeX::setInitialized(false);
		NativeX::start("{account-2}", "{character-1}");
		EXPECT_EQ(nativeX.getNetwork().getInitializations(), 0);
		NativeX::install(nullptr);
	}
	settings.hasAppId = true;
	// Outside test mode the network reports failure on the next frame instead of readiness.
	settings.testMode = false;
	NativeXImplementation nativeX(settings);
	NativeX::install(&nativeX);
	NativeX::start("{account-3}", "{character-1}");
	nextFrame();
	EXPECT_FALSE(NativeX::isReady());
	EXPECT_TRUE(logged("nativeXSDKFailedToInitializeWithError error: The ad network is not available on this platform."));

	// No ad is ever available: the request finishes unshown.
	NativeX::showLobbyAd();
	nextFrame();
	EXPECT_FALSE(nativeX.getCurrentRequest()->isShown());
	EXPECT_TRUE(nativeX.getCurrentRequest()->isFinished());
}

TEST_F(NativeXImplementationTest, theOfferListGoesFromCreatedToShownToFinishedAndIsShownOnce)
{
	NativeXImplementation nativeX(makeSettings(ServiceSettings::AO_shown));
	NativeX::install(&nativeX);
	NativeX::showOffers();
	std::shared_ptr<NativeXImplementation::AdRequest> const request = nativeX.getCurrentRequest();
	ASSERT_TRUE(request);
	EXPECT_FALSE(request->isShown());
	EXPECT_FALSE(request->isFinished());
	// Held weakly, to see when the request lets its delegate go.
	std::weak_ptr<NativeXImplementation::AdEventDelegate> const delegate = request->getDelegate();

	// Fetched for placement 9, then asked to show.
	nextFrame();
	EXPECT_TRUE(request->isShown());
	EXPECT_EQ(nativeX.getNetwork().getShows(), 1);

	// A second "fetched by name" for the same request shows nothing again.
	request->getDelegate()->adFetched(StandInAdNetwork::makeAdName(NativeXImplementation::cms_offersPlacement));
	EXPECT_EQ(nativeX.getNetwork().getShows(), 1);

	// Shown, then dismissed: the delegate is dropped.
	nextFrame();
	EXPECT_FALSE(request->isFinished());
	nextFrame();
	EXPECT_TRUE(request->isFinished());
	EXPECT_TRUE(delegate.expired());

	// A new request replaces the old one, which nobody else holds then.
	std::weak_ptr<NativeXImplementation::AdRequest> const old = request;
	NativeX::showLobbyAd();
	EXPECT_NE(nativeX.getCurrentRequest(), request);
}

TEST_F(NativeXImplementationTest, aReplacedRequestIsDestroyedAndItsPendingAnswersReachNobody)
{
	NativeXImplementation nativeX(makeSettings(ServiceSettings::AO_shown));
	NativeX::install(&nativeX);
	NativeX::showOffers();
	std::weak_ptr<NativeXImplementation::AdRequest> const first = nativeX.getCurrentRequest();
	NativeX::showLobbyAd();
	// The facade held the only strong reference, so replacing the request destroys the first one
	// at once.
	EXPECT_TRUE(first.expired());
	nextFrame();
	// Only the lobby ad was fetched and shown.
	EXPECT_TRUE(nativeX.getCurrentRequest()->isShown());
	// One show in all: the destroyed offers request never reached the network's show.
	EXPECT_EQ(nativeX.getNetwork().getShows(), 1);
}

TEST_F(NativeXImplementationTest, fetchAndShowFailuresFinishTheRequest)
{
	struct Case
	{
		ServiceSettings::AdOutcome outcome;
		bool shown;
	} const cases[] = {
		{ServiceSettings::AO_noAd, false},
		{ServiceSettings::AO_fetchFailed, false},
		{ServiceSettings::AO_showFailed, true},
	};
	for (Case const & c : cases)
	{
		NativeXImplementation nativeX(makeSettings(c.outcome));
		NativeX::install(&nativeX);
		NativeX::showLobbyAd();
		nextFrame();
		nextFrame();
		// With AO_showFailed the request counts as shown, yet the network's show count stays zero;
		// the other outcomes never reach showing.
		EXPECT_EQ(nativeX.getCurrentRequest()->isShown(), c.shown) << c.outcome;
		EXPECT_TRUE(nativeX.getCurrentRequest()->isFinished()) << c.outcome;
		EXPECT_EQ(nativeX.getNetwork().getShows(), 0) << c.outcome;
		NativeX::install(nullptr);
	}
	// Checked once, after the loop; the show failure is logged under the ad name ad0.
	EXPECT_TRUE(logged("adFailedToShow: ad0 didFailWithError: the ad cannot be shown"));
}
