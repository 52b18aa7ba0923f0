// The ad's labels and click on the heads-up display and on a helper of its own, with the
// configuration's ads on or off and a game web server that counts an ad link's first view.
#include "WebServerHostKit.h"

#include "../core/ClientGameConfigTestKit.h"

#include "shared/ui/AdUiHelper.h"
#include "shared/ui/OneShotWebRequest.h"

namespace AdUiHelperTestNamespace
{
	using namespace WebServerHostKitNamespace;

	// Events that start with this text are the ones the tests see get a view count when the icon
	// is read. The same text is also written as configuration text 104.
	char const * const cs_adLinkPrefix = "url|http://ads.test/out.pl?";
	// This is written as configuration text 103. The view-count test expects the request path to
	// be this text followed by whatever the event has after the link prefix.
	char const * const cs_viewCountPrefix = "/count.pl?partner=";

	// Records each command the helper forwards on a click, in order and with its value, so a test
	// can check both the label and that nothing was forwarded at all.
	struct Clicks
	{
		std::vector<std::pair<std::string, float>> received;
		// The label is kept as a std::string, so the record does not depend on the CrcString that
		// was passed in.
		void onCommand(CrcString const & label, float const value) { received.emplace_back(label.getStdString(), value); }
	};

	// The configuration with ads on or off and one ad, "summer", whose table has one entry of
	// the event given.
	template <bool adsOn, int requests>
	class AdFixture : public WebServerHostFixture
	{
	protected:
		// Only the view-count fixture passes 1 here. It is the one fixture whose test checks a
		// request line the web server received.
		AdFixture() : WebServerHostFixture(requests) {}

		// Every SetUp below calls this before the base SetUp, so the three data files are written
		// before the base fixture's setup runs.
		void writeAd(std::string const & event)
		{
			ClientGameConfigTestKit::Lists lists;
			// The table file named here has to match the file written last in this method.
			lists.ads = {{"summer", "captionedicontable/summer.cit", 1, 1.0f}};
			// No templates, pages or sounds that this kit lacks.
			std::map<int, std::string> texts = {{103, cs_viewCountPrefix}, {104, cs_adLinkPrefix}, {123, ""}, {124, ""}};
			for (int field = 73; field <= 78; ++field)
				texts[field] = "";
			for (int field = 132; field <= 135; ++field)
				texts[field] = "";
			// The off and on fixtures differ only in integer 11, which is set from adsOn. Integer
			// 9 is 1 in both.
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(lists, "0088", {{9, 1}, {11, adsOn ? 1 : 0}}, texts).toIff());
			m_data.writeFile(ClientGameConfigTestKit::cms_platformName, ClientGameConfigTestKit::makePlatformFile(0).toIff());
			// The DATA chunk holds five strings. The tests read the third as the description, the
			// fourth as the command a click forwards, and the fifth as the layout style, so
			// ad|adHasLayoutStyle_wide comes back true.
			m_data.writeFile("captionedicontable/summer.cit", DataFileBuilder().form("CITB").form("0001").chunk("DATA").str("sale").str("").str("Summer sale").str(event).str("wide").end().end().end().toIff());
		}

		std::unique_ptr<AdUiHelper> makeHelper()
		{
			// The callback captures this, so a helper must not outlive the fixture. Each test
			// keeps it in a local unique_ptr.
			return std::make_unique<AdUiHelper>(m_model, [this](CrcString const & label, float const value) { m_clicks.onCommand(label, value); });
		}

		Clicks m_clicks;
	};

	// Ads are switched off, and the event is a plain command.
	class AdUiHelperOffTest : public AdFixture<false, 0>
	{
	protected:
		void SetUp() override
		{
			writeAd("hud|Shop");
			AdFixture::SetUp();
		}
	};

	class AdUiHelperTest : public AdFixture<true, 0>
	{
	protected:
		void SetUp() override
		{
			writeAd("hud|Shop");
			AdFixture::SetUp();
		}
	};

	// A link event, so reading the icon starts a view count. This fixture expects no request,
	// because its test makes the name look-up fail.
	class AdUiHelperLinkTest : public AdFixture<true, 0>
	{
	protected:
		void SetUp() override
		{
			writeAd(std::string(cs_adLinkPrefix) + "partner=summer");
			AdFixture::SetUp();
		}
	};

	// The event has 7 + 150 = 157 characters after the link prefix. The view path is therefore 18
	// + 157 = 175 characters, longer than the 126 that are kept.
	class AdUiHelperViewCountTest : public AdFixture<true, 1>
	{
	protected:
		void SetUp() override
		{
			writeAd(std::string(cs_adLinkPrefix) + "summer_" + std::string(150, 's'));
			AdFixture::SetUp();
		}
	};

TEST_F(AdUiHelperOffTest, withAdsOffThereIsNothingToShowAndAClickDoesNothing)
{
	std::unique_ptr<AdUiHelper> const helper = makeHelper();
	// With integer 11 at 0 no ad is chosen. The labels below are still answered (true), but with
	// false, null or empty values.
	EXPECT_FALSE(helper->getAd());
	bool shown = true;
	EXPECT_TRUE(helper->getBoolean(CrcString("ad|adDisplay_summer"), shown));
	EXPECT_FALSE(shown);
	EXPECT_TRUE(helper->getBoolean(CrcString("ad|adHasLayoutStyle_wide"), shown));
	EXPECT_FALSE(shown);
	std::shared_ptr<UiImage const> image;
	EXPECT_TRUE(helper->getImage(CrcString("ad|adIcon"), image));
	EXPECT_FALSE(image);
	std::string const * caption = nullptr;
	EXPECT_TRUE(helper->getString(CrcString("ad|adDescription"), caption));
	// The description points at an empty string rather than staying null, so a page can read it
	// even with ads off.
	ASSERT_NE(caption, nullptr);
	EXPECT_EQ(*caption, "");
	// The click is consumed, but it reaches no command.
	EXPECT_TRUE(helper->processUiEvent(CrcString("ad|AdClicked"), 1.0f));
	EXPECT_TRUE(m_clicks.received.empty());
}

TEST_F(AdUiHelperTest, aPlainCommandIsShownAndClickedWithItsValueWithoutAViewRequest)
{
	std::unique_ptr<AdUiHelper> const helper = makeHelper();
	ASSERT_TRUE(helper->getAd());
	bool shown = false;
	EXPECT_TRUE(helper->getBoolean(CrcString("ad|adDisplay_summer"), shown));
	EXPECT_TRUE(shown);
	// winter is not a configured ad, so its display flag is false while summer's is true.
	EXPECT_TRUE(helper->getBoolean(CrcString("ad|adDisplay_winter"), shown));
	EXPECT_FALSE(shown);
	EXPECT_TRUE(helper->getBoolean(CrcString("ad|adHasLayoutStyle_wide"), shown));
	EXPECT_TRUE(shown);
	std::string const * caption = nullptr;
	EXPECT_TRUE(helper->getString(CrcString("ad|adDescription"), caption));
	EXPECT_EQ(*caption, "Summer sale");
	std::shared_ptr<UiImage const> image;
	EXPECT_TRUE(helper->getImage(CrcString("ad|adIcon"), image));
	// A plain command counts as viewed at once and never gets a request object.
	EXPECT_TRUE(helper->getAd()->viewCounted);
	EXPECT_FALSE(helper->getAd()->viewCount);
	// The value passes through unchanged: 0.75 in, 0.75 out.
	EXPECT_TRUE(helper->processUiEvent(CrcString("ad|AdClicked"), 0.75f));
	ASSERT_EQ(m_clicks.received.size(), 1u);
	EXPECT_EQ(m_clicks.received[0].first, "hud|Shop");
	EXPECT_EQ(m_clicks.received[0].second, 0.75f);

	// The heads-up display's own ad hands the click to its commands with the value.
	makePackedPlayer();
	// The heads-up display answers the same labels from the same configured ad.
	HudWindow & hud = openHud();
	EXPECT_EQ(hud.getString(CrcString("ad|adDescription")), "Summer sale");
	EXPECT_TRUE(hud.getBoolean(CrcString("ad|adDisplay_summer")));
	send(hud, "ad|AdClicked");
}

TEST_F(AdUiHelperLinkTest, aLookUpWithoutAddressesSendsNothingAndIsNotTriedAgain)
{
	// From here on, name look-ups give no addresses.
	lookUpsAnswer() = false;
	std::unique_ptr<AdUiHelper> const helper = makeHelper();
	std::shared_ptr<UiImage const> image;
	// Reading the icon is what starts the link's view count, and the count begins by resolving the
	// server's name.
	EXPECT_TRUE(helper->getImage(CrcString("ad|adIcon"), image));
	ASSERT_TRUE(helper->getAd()->viewCount);
	EXPECT_TRUE(helper->getAd()->viewCount->isResolving());
	// Once resolving ends without an address, no request is started.
	EXPECT_TRUE(pumpUntil(*helper, [&] { return !helper->getAd()->viewCount->isResolving(); }));
	EXPECT_FALSE(helper->getAd()->viewCount->isRequesting());
	// A further read and a further frame do not start the look-up again.
	helper->getImage(CrcString("ad|adIcon"), image);
	helper->alter(0.1f);
	EXPECT_FALSE(helper->getAd()->viewCount->isResolving());
	EXPECT_FALSE(helper->getAd()->viewCount->isRequesting());
}

TEST_F(AdUiHelperViewCountTest, manyReadsOfThePictureCountOneViewWithThePathCutTo126)
{
	std::unique_ptr<AdUiHelper> const helper = makeHelper();
	std::shared_ptr<UiImage const> image;
	// Five reads with frames in between still make only one view count.
	for (int i = 0; i < 5; ++i)
	{
		EXPECT_TRUE(helper->getImage(CrcString("ad|adIcon"), image));
		helper->alter(0.01f);
	}
	ASSERT_TRUE(pumpUntil(*helper, [&] { return !helper->getAd()->viewCount->isResolving() && !helper->getAd()->viewCount->isRequesting(); }));
	// Reads made after the count is finished add no request either.
	for (int i = 0; i < 5; ++i)
		EXPECT_TRUE(helper->getImage(CrcString("ad|adIcon"), image));
	std::string const path = std::string(cs_viewCountPrefix) + "summer_" + std::string(150, 's');
	// Of the 175-character path only the first 126 characters are sent, in a single HTTP/1.0 GET
	// line.
	EXPECT_EQ(requestLines(), std::vector<std::string>{"GET " + path.substr(0, 126) + " HTTP/1.0"});
}
}
