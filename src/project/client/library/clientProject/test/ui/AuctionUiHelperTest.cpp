// The auction pages of the status screen over the helpers' test session: searches,
// purchases, statistics and the sales lists reach the loopback zone server, its answers come
// back as the session's events, and the typed texts come from the recording platform.
#include "StatusPagesTestKit.h"

#include "shared/ui/AuctionUiHelper.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/ItemRarityTable.h"
#include "shared/message/AuctionMessages.h"
#include "shared/message/MessageRecords.h"

#include "shared/core/Crc.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/SharedGameConfigKit.h"
#include "clientTestSupport/TestZoneServer.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/StoreKitFiles.h"

#include <limits>

namespace AuctionUiHelperTestNamespace
{
	using namespace StatusPagesTestKitNamespace;

	// The three page sizes SetUp installs. The tests below work their paging numbers from these:
	// 10 search rows, 4 pending rows and 3 complete rows.
	int32 const cs_searchPageSize = 10;
	int32 const cs_pendingPageSize = 4;
	int32 const cs_completePageSize = 3;

	// The CRC that message fields carry for sort keys, rarity names, categories and item template
	// files. The tests compare against it.
	uint32 crcOf(char const * const name)
	{
		return Crc::calculate(name);
	}

	class AuctionUiHelperTest : public StatusPagesFixture
	{
	protected:
		// The base setup comes first, then settings with page-relative rows switched on, then the
		// packed player whose status pages the tests open.
		void SetUp() override
		{
			StatusPagesFixture::SetUp();
			useSettings(cs_searchPageSize, cs_pendingPageSize, cs_completePageSize, true);
			makePackedPlayer();
		}

		// The auction pages with these page sizes (data integers 12, 13 and 14).
		void useSettings(int32 const search, int32 const pending, int32 const complete, bool const pageRelative)
		{
			// Each index is the data integer less two, as the kit test's DI_ constants minus two
			// show. Indices 10, 11 and 12 hold the three auction page sizes, and index 3 holds the
			// fixture's page size.
			std::vector<int32_t> integers(13, 0);
			integers[3] = cs_pageSize;
			integers[10] = search;
			integers[11] = pending;
			integers[12] = complete;
			// The page list names the menu, the inventory and the four auction pages. pageRelative
			// decides whether pending rows count from the page or from the start of the list.
			std::string const bytes = GameSettingsFile::make(0, pageRelative, {"menu", "inventory", "auction_buy", "auction_sell", "auction_sales_pending", "auction_sales_complete"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			// This replaces m_settings. Tests that call it do so before opening the status page
			// they check.
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
		}

		// The search requests the zone received since the last look.
		std::vector<AuctionSearchRequestMessage> searches()
		{
			std::vector<AuctionSearchRequestMessage> messages;
			// Each search is decoded from its wire frame. Tests rely on an empty result meaning
			// that nothing new was sent.
			for (WireFrame const & frame : receivedNamed("AuctionSearchRequest"))
				messages.push_back(decode<AuctionSearchRequestMessage>(frame));
			return messages;
		}

		// An answer of count listings from the first index given: listing k has the id
		// 500 + k, the kit's sword number k % 14, the price 100 × (k + 1), the seller "Seller k"
		// and k minutes left.
		void answerSearch(int32 const first, int32 const total, int32 const count)
		{
			std::vector<AuctionSearchResult> results;
			for (int32 k = 0; k < count; ++k)
			{
				// The sword number is zero-padded to two digits: k = 3 gives sword_03, k = 12
				// gives sword_12.
				std::string const number = (k % cs_swordCount < 10 ? "0" : "") + std::to_string(k % cs_swordCount);
				// Worked row: k = 3 gives id 503, price 400, seller "Seller 3" and 180 seconds,
				// which the rows show as 3 minutes.
				results.push_back({kitItemId(500 + static_cast<uint32>(k)), crcOf(("item/sword_" + number + ".itm").c_str()), 100 * (k + 1), "Seller " + std::to_string(k), 60 * k});
			}
			// first is 1-based, as shown by first 1 reading back as resultsStart 1. total is the
			// server's whole count, which can be larger than the results sent.
			AuctionSearchResponseEvent::get().fire(*m_session, AuctionSearchResponseMessage(first, total, results));
		}

		// What typing the text into the field a command asks for leaves.
		void type(StatusWindow & status, char const * const command, std::string const & typed)
		{
			// The request count is taken first, so the check can prove that exactly one text field
			// opened for this command. A failing ASSERT here ends only this helper, not the
			// calling test.
			size_t const before = m_platform.getTextRequests().size();
			send(status, command);
			ASSERT_EQ(m_platform.getTextRequests().size(), before + 1) << command;
			EXPECT_TRUE(status.isTextEntryOpen());
			// Answering the platform's text input closes the field again.
			m_platform.answerTextInput(typed);
			EXPECT_FALSE(status.isTextEntryOpen());
		}
	};

TEST_F(AuctionUiHelperTest, durationsReadInMinutesUpToTwoHoursThenHoursUpToTwoDaysThenDays)
{
	struct Case
	{
		int64 seconds;
		char const * text;
	};
	// Durations round up to whole units. 61 s becomes 2 minutes, 7199 s stays in minutes as 120,
	// 172799 s is 48 hours, 259201 s is 4 days, and negatives read as 0 minutes.
	Case const cases[] = {
		{-5, "0 minutes"},
		{0, "0 minutes"},
		{1, "1 minute"},
		{60, "1 minute"},
		{61, "2 minutes"},
		{5400, "90 minutes"},
		{7199, "120 minutes"},
		{7200, "2 hours"},
		{129600, "36 hours"},
		{172799, "48 hours"},
		{2 * 86400, "2 days"},
		{3 * 86400 + 1, "4 days"},
	};
	for (Case const & c : cases)
		EXPECT_EQ(AuctionUiHelper::formatDuration(c.seconds), c.text) << c.seconds;

	// The result rows read the same texts.
	StatusWindow & status = openStatusPage(m_player, "auction_buy");
	// Rows 0 to 2 get 0, 60 and 120 seconds, so they read 0, 1 and 2 minutes.
	answerSearch(1, 3, 3);
	EXPECT_EQ(text(status, "status|auctionSearchItemExpire_0"), "0 minutes");
	EXPECT_EQ(text(status, "status|auctionSearchItemExpire_1"), "1 minute");
	EXPECT_EQ(text(status, "status|auctionSearchItemExpire_2"), "2 minutes");
}

TEST_F(AuctionUiHelperTest, aSearchSendsEveryFilterAndTypedLevelsAreBoundedTo1To100)
{
	StatusWindow & status = openStatusPage(m_player, "auction_buy");
	send(status, "status|AuctionSearchSubmit");
	std::vector<AuctionSearchRequestMessage> sent = searches();
	ASSERT_EQ(sent.size(), 1u);
	// The defaults with nothing typed: usable only on, the inventory filter as category, rarity 0
	// for any, no name, levels -1 to 100000, one page of 10 from index 0, sorted by price+.
	EXPECT_TRUE(sent[0].getUsableOnly());
	EXPECT_EQ(sent[0].getItemCategory(), status.getInventoryUiHelper().getFilter());
	EXPECT_EQ(sent[0].getRarityCrc(), 0u);
	EXPECT_EQ(sent[0].getName(), "");
	EXPECT_EQ(sent[0].getMinimumLevel(), -1);
	EXPECT_EQ(sent[0].getMaximumLevel(), 100000);
	EXPECT_EQ(sent[0].getFilterValue(), cs_searchPageSize);
	EXPECT_EQ(sent[0].getStartIndex(), 0);
	EXPECT_EQ(sent[0].getSortOrder(), crcOf("price+"));
	// A submitted search stays pending until its answer comes back.
	EXPECT_TRUE(flag(status, "status|auctionSearchPending"));

	struct Case
	{
		std::string typed;
		char const * stored;
		int32 minimum;
		int32 maximum;
	};
	// Typed levels keep their leading digits and are clamped to 1 to 100. Overflowing input also
	// ends at 100. Zero, negative or empty input clears the field and sends the unbounded -1 and
	// 100000.
	Case const cases[] = {
		{"0", "", -1, 100000},
		{"-5", "", -1, 100000},
		{"", "", -1, 100000},
		{"150", "100", 100, 100},
		{"12ab", "12", 12, 12},
		{"99999999999", "100", 100, 100},
		{"1", "1", 1, 1},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.typed);
		// Minimum and maximum are typed the same, so each case expects matching bounds.
		type(status, "status|AuctionSearchEditLevelMin", c.typed);
		type(status, "status|AuctionSearchEditLevelMax", c.typed);
		EXPECT_EQ(text(status, "status|auctionSearchLevelMin"), c.stored);
		EXPECT_EQ(text(status, "status|auctionSearchLevelMax"), c.stored);
		// Typing only stores the value; the search waits for a submit or a sort.
		EXPECT_TRUE(searches().empty()) << "typing starts no search";
		send(status, "status|AuctionSearchSubmit");
		sent = searches();
		ASSERT_EQ(sent.size(), 1u);
		EXPECT_EQ(sent[0].getMinimumLevel(), c.minimum);
		EXPECT_EQ(sent[0].getMaximumLevel(), c.maximum);
	}

	// The name as typed, the category shown and the usable switch; a sort key sends its CRC.
	type(status, "status|AuctionSearchEditName", "Sword");
	send(status, "inventory|EquipCategory_head");
	send(status, "status|auctionSearchUsableOnly");
	EXPECT_FALSE(flag(status, "status|auctionSearchUsableOnly"));
	send(status, "status|AuctionSearchSort:level-");
	sent = searches();
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(sent[0].getName(), "Sword");
	EXPECT_EQ(sent[0].getItemCategory(), crcOf("head"));
	EXPECT_FALSE(sent[0].getUsableOnly());
	EXPECT_EQ(sent[0].getSortOrder(), crcOf("level-"));
	// The last text prompt must contain the configured item-name text.
	EXPECT_NE(m_platform.getTextRequests().back().find(ClientGameConfig::getEnterItemNameText()), std::string::npos) << m_platform.getTextRequests().back();

	// An open field blocks the others; leaving the page withdraws it.
	send(status, "status|AuctionSearchEditName");
	size_t const requests = m_platform.getTextRequests().size();
	send(status, "status|AuctionSearchEditLevelMin");
	EXPECT_EQ(m_platform.getTextRequests().size(), requests);
	status.switchPage("menu");
	EXPECT_FALSE(m_platform.isTextInputActive());
}

// Four rarities, most frequent first; the second and the fourth are not searchable.
TEST_F(AuctionUiHelperTest, theRarityCycleRunsAnyThenTheSearchableRowsInTheirColours)
{
	DataFileBuilder rarities;
	rarities.form("RART").form("0004");
	// Rows are name, colour, frequency and searchable, followed by two floats of 1.0. hidden and
	// secret are not searchable.
	for (auto const & [name, colour, frequency, searchable] : std::vector<std::tuple<char const *, uint32, float, int>>{{"plain", 0xFF102030u, 4.0f, 1}, {"hidden", 0xFF000000u, 3.0f, 0}, {"shiny", 0xFFA0B0C0u, 2.0f, 1}, {"secret", 0xFFFFFFFFu, 1.0f, 0}})
		rarities.chunk("RRTY").str(name).u32(colour).f32(frequency).i8(static_cast<int8>(searchable)).f32(1.0f).f32(1.0f).end();
	rarities.end().end();
	m_data.writeFile(ItemRarityTable::cms_fileName, rarities.toIff());
	// The table is installed and loaded from the file just written, so the auction page reads
	// these four rows.
	ItemRarityTable::install();
	ItemRarityTable::load();
	ASSERT_EQ(ItemRarityTable::getRows().size(), 4u);

	StatusWindow & status = openStatusPage(m_player, "auction_buy");
	EXPECT_EQ(text(status, "status|auctionSearchRarity"), "Any");
	struct Step
	{
		char const * text;
		uint32 sent;
	};
	// The cycle goes Any, plain, shiny, then back to Any, skipping hidden and secret. The colour
	// text drops the top byte and writes the rest in lower-case hex: 0xFFA0B0C0 becomes {#a0b0c0}.
	// Any sends CRC 0.
	Step const steps[] = {{"{#102030}plain{#}", crcOf("plain")}, {"{#a0b0c0}shiny{#}", crcOf("shiny")}, {"Any", 0}, {"{#102030}plain{#}", crcOf("plain")}};
	for (Step const & step : steps)
	{
		send(status, "status|AuctionSearchCycleRarity");
		EXPECT_EQ(text(status, "status|auctionSearchRarity"), step.text);
		EXPECT_TRUE(searches().empty()) << "cycling starts no search";
		send(status, "status|AuctionSearchSubmit");
		std::vector<AuctionSearchRequestMessage> const sent = searches();
		ASSERT_EQ(sent.size(), 1u);
		EXPECT_EQ(sent[0].getRarityCrc(), step.sent) << step.text;
	}
}

TEST_F(AuctionUiHelperTest, pagingAsksForTheNeighbouringPageUnlessASearchIsPending)
{
	StatusWindow & status = openStatusPage(m_player, "auction_buy");
	struct Case
	{
		char const * command;
		int32 first;
		int32 total;
		int32 count;
		// The start index sent; -1 for nothing sent.
		int32 start;
	};
	// Start indices are 0-based. Up from first 15 sends 15 - 1 - 10 = 4, and from first 11 sends
	// 0. Down from first 1 with 10 shown sends 10. From first 21, 5 shown reach total 25, so
	// nothing is sent.
	Case const cases[] = {
		{"status|AuctionSearchPageUp", 15, 30, 10, 4},
		{"status|AuctionSearchPageUp", 11, 30, 10, 0},
		{"status|AuctionSearchPageUp", 1, 30, 10, -1},
		{"status|AuctionSearchPageDown", 1, 25, 10, 10},
		{"status|AuctionSearchPageDown", 21, 25, 5, -1},
		// Twelve entries shown in ten slots: the page ends at the tenth.
		{"status|AuctionSearchPageDown", 1, 25, 12, 10},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.command) + " from " + std::to_string(c.first));
		answerSearch(c.first, c.total, c.count);
		// Paging up is offered only when the shown results do not start at the first entry.
		EXPECT_EQ(flag(status, "status|auctionSearchCanPageUp"), c.first > 1);
		send(status, c.command);
		std::vector<AuctionSearchRequestMessage> const sent = searches();
		ASSERT_EQ(sent.size(), c.start < 0 ? 0u : 1u);
		if (c.start >= 0)
			EXPECT_EQ(sent[0].getStartIndex(), c.start);
	}

	// Pending: paging does nothing, submitting and sorting search again.
	answerSearch(11, 30, 10);
	send(status, "status|AuctionSearchSubmit");
	EXPECT_EQ(searches().size(), 1u);
	EXPECT_FALSE(flag(status, "status|auctionSearchCanPageUp"));
	EXPECT_FALSE(flag(status, "status|auctionSearchCanPageDown"));
	send(status, "status|AuctionSearchPageUp");
	send(status, "status|AuctionSearchPageDown");
	EXPECT_TRUE(searches().empty());
	send(status, "status|AuctionSearchSort:name+");
	EXPECT_EQ(searches().size(), 1u);
}

// Page size 3 and an answer of five entries from the first: three slots are shown, and the
// next page starts at the fourth entry, not the sixth.
TEST_F(AuctionUiHelperTest, anAnswerLongerThanThePageEndsTheShownResultsAtTheLastShown)
{
	// Search pages of 3. Five entries from the first show slots 0 to 2, and paging down starts at
	// 1 - 1 + 3 = 3.
	useSettings(3, cs_pendingPageSize, cs_completePageSize, true);
	StatusWindow & status = openStatusPage(m_player, "auction_buy");
	answerSearch(1, 10, 5);
	EXPECT_EQ(number(status, "status|auctionSearchResultsStart"), 1);
	EXPECT_EQ(number(status, "status|auctionSearchResultsEnd"), 3);
	EXPECT_EQ(number(status, "status|auctionSearchResultsTotal"), 10);
	EXPECT_TRUE(flag(status, "status|auctionSearchItemExists_2"));
	EXPECT_FALSE(flag(status, "status|auctionSearchItemExists_3"));
	send(status, "status|AuctionSearchPageDown");
	std::vector<AuctionSearchRequestMessage> const sent = searches();
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(sent[0].getStartIndex(), 3);
}

TEST_F(AuctionUiHelperTest, theSelectionSurvivesANewPageAndAPurchaseSendsTheListingThenRefreshes)
{
	StatusWindow & status = openStatusPage(m_player, "auction_buy");
	AuctionUiHelper & auction = status.getAuctionUiHelper();
	answerSearch(1, 25, 10);
	// Row 3 is listing k = 3: Sword 03 from Seller 3 at 100 × 4 = 400.
	EXPECT_EQ(text(status, "status|auctionSearchItemName_3"), "Sword 03");
	EXPECT_EQ(text(status, "status|auctionSearchItemSeller_3"), "Seller 3");
	EXPECT_EQ(number(status, "status|auctionSearchItemPrice_3"), 400);
	EXPECT_FALSE(flag(status, "status|auctionSearchItemQualifies_3")) << "Sword 03 asks for strength";
	EXPECT_TRUE(flag(status, "status|auctionSearchItemQualifies_2"));
	// Row 10 lies past the ten slots, and with nothing to check it still counts as qualifying.
	EXPECT_TRUE(flag(status, "status|auctionSearchItemQualifies_10")) << "no slot, no template";
	// The player's values are read again on the next frame.
	m_statistics.statistics = StatisticData(cs_swordRequiredStrength, 0.0f, 0.0f);
	Os::incrementFrameNumber();
	EXPECT_TRUE(flag(status, "status|auctionSearchItemQualifies_3")) << "strength gained";
	// Back to default statistics, the strength is lost again on the next frame.
	m_statistics.statistics = StatisticData();
	Os::incrementFrameNumber();
	EXPECT_FALSE(flag(status, "status|auctionSearchItemQualifies_3"));
	EXPECT_EQ(text(status, "status|auctionSearchItemName_10"), "");
	EXPECT_FALSE(flag(status, "status|auctionSearchSelectedItemExists"));
	EXPECT_EQ(auction.getSelectedItemTemplate(), nullptr);

	send(status, "status|auctionSearchItemSelected_2");
	EXPECT_TRUE(flag(status, "status|auctionSearchItemSelected_2"));
	EXPECT_FALSE(flag(status, "status|auctionSearchItemSelected_1"));
	// Row 2 is Sword 02 at 100 × 3 = 300.
	EXPECT_EQ(text(status, "status|auctionSearchSelectedItemName"), "Sword 02");
	EXPECT_EQ(text(status, "status|auctionSearchSelectedItemDescription"), "Sword 02 of the kit");
	EXPECT_EQ(text(status, "status|auctionSearchSelectedItemSeller"), "Seller 2");
	EXPECT_EQ(number(status, "status|auctionSearchSelectedItemPrice"), 300);
	ASSERT_TRUE(auction.getSelectedItemTemplate());
	EXPECT_EQ(auction.getSelectedItemTemplate()->getName(), "Sword 02");
	// The baselines' 1234 gold buys 300, not 1500.
	EXPECT_TRUE(flag(status, "status|auctionSearchSelectedItemAffordable"));

	// A new page: row 2 is still selected and names the new page's row.
	send(status, "status|AuctionSearchPageDown");
	// The search sent by paging empties the shown results, so the selected slot is gone until the
	// answer comes.
	EXPECT_FALSE(flag(status, "status|auctionSearchSelectedItemExists")) << "emptied while pending";
	send(status, "status|AuctionSearchPurchaseSelected");
	EXPECT_TRUE(receivedNamed("AuctionPurchaseRequest").empty()) << "nothing on an emptied slot";
	std::vector<AuctionSearchResult> results;
	results.push_back({kitItemId(600), crcOf("item/helm_0.itm"), 1000, "Ada", 60});
	results.push_back({kitItemId(601), crcOf("item/helm_1.itm"), 1200, "Bo", 60});
	results.push_back({kitItemId(602), crcOf("item/helm_2.itm"), 1500, "Cy", 60});
	// The answer for the page from 11 has three helms. Selection 2 survives and now names Helm 2
	// at 1500, more than the player's 1234 gold.
	AuctionSearchResponseEvent::get().fire(*m_session, AuctionSearchResponseMessage(11, 25, results));
	EXPECT_EQ(auction.getSelection(), 2);
	EXPECT_EQ(text(status, "status|auctionSearchSelectedItemName"), "Helm 2");
	EXPECT_FALSE(flag(status, "status|auctionSearchSelectedItemAffordable"));
	// Row 0 is Helm 0 at 1000, which is affordable.
	send(status, "status|auctionSearchItemSelected_0");
	EXPECT_TRUE(flag(status, "status|auctionSearchSelectedItemAffordable"));
	drain();

	// The listing's id and price, then the page shown is asked again.
	send(status, "status|AuctionSearchPurchaseSelected");
	std::vector<WireFrame> frames;
	for (WireFrame const & frame : received())
		if (frame.type == wireTypeId("AuctionPurchaseRequest") || frame.type == wireTypeId("AuctionSearchRequest"))
			frames.push_back(frame);
	ASSERT_EQ(frames.size(), 2u);
	ASSERT_EQ(frames[0].type, wireTypeId("AuctionPurchaseRequest"));
	AuctionPurchaseRequestMessage const purchase = decode<AuctionPurchaseRequestMessage>(frames[0]);
	EXPECT_EQ(purchase.getAuctionId(), kitItemId(600));
	EXPECT_EQ(purchase.getPrice(), 1000);
	EXPECT_EQ(decode<AuctionSearchRequestMessage>(frames[1]).getStartIndex(), 10);
	// A second purchase finds the slot emptied by the refresh.
	send(status, "status|AuctionSearchPurchaseSelected");
	EXPECT_TRUE(receivedNamed("AuctionPurchaseRequest").empty());
	// Opening a page drops the selection.
	status.switchPage("auction_buy");
	EXPECT_EQ(auction.getSelection(), -1);
}

TEST_F(AuctionUiHelperTest, statisticsAreAskedOnceAnItemAndOnlyAskedAnswersAreKept)
{
	StatusWindow & status = openStatusPage(m_player, "auction_buy");
	AuctionUiHelper & auction = status.getAuctionUiHelper();
	answerSearch(1, 3, 3);
	// With nothing selected the statistics read 0 and no request is sent.
	EXPECT_EQ(number(status, "status|auctionSelectedItemListingTotal"), 0);
	EXPECT_TRUE(receivedNamed("AuctionStatisticsRequest").empty()) << "nothing selected: CRC 0 is never asked";

	// An answer for an item never asked about is dropped: the map cannot grow from outside.
	size_t const kept = auction.getStatisticsCount();
	AuctionStatisticsResponseEvent::get().fire(*m_session, AuctionStatisticsResponseMessage(crcOf("item/sword_01.itm"), 9, 9, 9, 9, 9, 9, 9));
	EXPECT_EQ(auction.getStatisticsCount(), kept);

	// Selecting row 1, Sword 01, asks once for its statistics, although two labels are read.
	send(status, "status|auctionSearchItemSelected_1");
	EXPECT_EQ(number(status, "status|auctionSelectedItemListingTotal"), 0);
	EXPECT_EQ(number(status, "status|auctionSelectedItemSoldPriceHighest"), 0);
	std::vector<WireFrame> const asked = receivedNamed("AuctionStatisticsRequest");
	ASSERT_EQ(asked.size(), 1u) << "asked once for two labels";
	EXPECT_EQ(decode<AuctionStatisticsRequestMessage>(asked[0]).getItemTemplateCrc(), crcOf("item/sword_01.itm"));

	// The seven answered values map onto the seven labels in this order, so each label reads its
	// position plus one.
	AuctionStatisticsResponseEvent::get().fire(*m_session, AuctionStatisticsResponseMessage(crcOf("item/sword_01.itm"), 1, 2, 3, 4, 5, 6, 7));
	char const * const labels[] = {"ListingTotal", "ListingPriceAverage", "ListingPriceLowest", "ListingPriceHighest", "SoldPriceAverage", "SoldPriceLowest", "SoldPriceHighest"};
	for (int32 i = 0; i < 7; ++i)
		EXPECT_EQ(number(status, std::string("status|auctionSelectedItem") + labels[i]), i + 1) << labels[i];
	EXPECT_TRUE(receivedNamed("AuctionStatisticsRequest").empty());

	// The selling page reads the inventory's selected item.
	status.switchPage("auction_sell");
	send(status, "inventory|EquipCategory_mainhand");
	send(status, "inventory|SelectCategoryItem_1");
	ASSERT_TRUE(status.getInventoryUiHelper().getSelectedItem());
	EXPECT_EQ(number(status, "status|auctionSelectedItemListingPriceLowest"), 3) << "Sword 01, answered before";
	send(status, "inventory|SelectCategoryItem_2");
	EXPECT_EQ(number(status, "status|auctionSelectedItemListingPriceLowest"), 0);
	ASSERT_EQ(receivedNamed("AuctionStatisticsRequest").size(), 1u);
}

TEST_F(AuctionUiHelperTest, theDurationCyclesThroughTheConfiguredPairsAndTheFeeAddsTheRoundedRate)
{
	{
		SCOPED_TRACE("the default single pair");
		StatusWindow & status = openStatusPage(m_player, "auction_sell");
		EXPECT_EQ(text(status, "status|auctionListingDuration"), "24 hours");
		send(status, "status|AuctionListingCycleDuration");
		EXPECT_EQ(text(status, "status|auctionListingDuration"), "24 hours");
		EXPECT_EQ(status.getAuctionUiHelper().getListingDuration(), 86400);
		// The windows are closed, so the next part opens a new status page after the configuration
		// is loaded again.
		WindowManager::removeAllWindows();
	}
	SharedGameConfigKit config;
	// Each pair is a duration in seconds and a base fee, in that order. The fee shown is the base
	// plus the rounded rate part.
	config.auctionDurations = {{3600, 50}, {86400, 100}, {259200, 300}};
	config.load(m_data);
	ASSERT_FLOAT_EQ(SharedGameConfig::getAuctionListingFeeRate(), 0.05f);
	StatusWindow & status = openStatusPage(m_player, "auction_sell");
	type(status, "status|AuctionSetListingPrice", "999");
	struct Step
	{
		char const * text;
		int32 fee;
	};
	// 999 × 0.05 + 0.5 = 50.45, truncated to 50.
	Step const steps[] = {{"60 minutes", 100}, {"24 hours", 150}, {"3 days", 350}, {"60 minutes", 100}};
	for (size_t i = 0; i < std::size(steps); ++i)
	{
		if (i > 0)
			send(status, "status|AuctionListingCycleDuration");
		EXPECT_EQ(text(status, "status|auctionListingDuration"), steps[i].text);
		EXPECT_EQ(number(status, "status|auctionListingFee"), steps[i].fee) << steps[i].text;
	}
}

TEST_F(AuctionUiHelperTest, typedPricesAreAtLeastOneAndAtMostTheCashLimitAndNothingIsListedBeforeAPrice)
{
	int32 const maximum = SharedGameConfig::getMaximumCash();
	struct Case
	{
		std::string typed;
		int32 price;
	};
	// Prices below 1 or not numeric become 1, and anything above the cash limit becomes the limit.
	// The int64 cast keeps maximum + 1 from overflowing int32.
	Case const cases[] = {{"0", 1}, {"abc", 1}, {"-5", 1}, {"250", 250}, {std::to_string(static_cast<int64>(maximum) + 1), maximum}, {"99999999999", maximum}};
	StatusWindow & status = openStatusPage(m_player, "auction_sell");
	// The price reads 0 until one is typed, and listing is refused while it is 0.
	EXPECT_EQ(number(status, "status|auctionListingPrice"), 0);

	// No price yet: selecting an item and listing it sends nothing.
	send(status, "inventory|EquipCategory_mainhand");
	send(status, "inventory|SelectCategoryItem_0");
	ASSERT_TRUE(status.getInventoryUiHelper().getSelectedItem());
	send(status, "status|AuctionListItem");
	EXPECT_TRUE(receivedNamed("AuctionCreateRequest").empty());

	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.typed);
		type(status, "status|AuctionSetListingPrice", c.typed);
		EXPECT_EQ(number(status, "status|auctionListingPrice"), c.price);
		send(status, "status|AuctionListItem");
		std::vector<WireFrame> const created = receivedNamed("AuctionCreateRequest");
		ASSERT_EQ(created.size(), 1u);
		AuctionCreateRequestMessage const message = decode<AuctionCreateRequestMessage>(created[0]);
		EXPECT_EQ(message.getItemId(), status.getInventoryUiHelper().getSelectedItem()->getId());
		EXPECT_EQ(message.getPrice(), c.price);
		// No duration was cycled, so the default 86400 seconds is sent.
		EXPECT_EQ(message.getDuration(), 86400);
	}
	EXPECT_NE(m_platform.getTextRequests().back().find(ClientGameConfig::getEnterPriceText()), std::string::npos);

	// Without a selected item nothing is listed.
	status.getInventoryUiHelper().clearSelection();
	send(status, "status|AuctionListItem");
	EXPECT_TRUE(receivedNamed("AuctionCreateRequest").empty());
}

TEST_F(AuctionUiHelperTest, thePendingListPagesLocallyAndCancellingAsksForTheListAgain)
{
	std::vector<PendingAuction> auctions;
	for (int32 k = 0; k < 9; ++k)
		auctions.push_back({kitItemId(700 + static_cast<uint32>(k)), crcOf("item/helm_0.itm"), 10 * (k + 1), k == 0 ? -1 : 61});
	for (bool const pageRelative : {true, false})
	{
		SCOPED_TRACE(pageRelative ? "rows on the page" : "rows in the list");
		useSettings(cs_searchPageSize, cs_pendingPageSize, cs_completePageSize, pageRelative);
		// Opening the pending page asks for the list once.
		StatusWindow & status = openStatusPage(m_player, "auction_sales_pending", false);
		EXPECT_EQ(receivedNamed("AuctionPendingListRequest").size(), 1u);
		AuctionPendingListResponseEvent::get().fire(*m_session, AuctionPendingListResponseMessage(auctions));
		EXPECT_EQ(number(status, "status|auctionPendingCount"), 9);
		EXPECT_EQ(text(status, "status|auctionPendingItemExpire_0"), "Expired");
		EXPECT_EQ(text(status, "status|auctionPendingItemExpire_1"), "2 minutes");
		EXPECT_EQ(text(status, "status|auctionPendingItemName_1"), "Helm 0");
		// Pages 0 to 2; down stops on the last.
		int32 const pages[] = {0, 1, 2, 2};
		for (int32 const page : pages)
		{
			EXPECT_EQ(status.getAuctionUiHelper().getPendingPage(), page);
			EXPECT_EQ(flag(status, "status|auctionPendingCanPageDown"), page < 2);
			EXPECT_EQ(flag(status, "status|auctionPendingCanPageUp"), page > 0);
			send(status, "status|AuctionPendingPageDown");
		}
		// Row 1 of page 2: entry 9, past the list, with the switch on; entry 1 without it.
		EXPECT_EQ(flag(status, "status|auctionPendingItemExists_1"), !pageRelative);
		EXPECT_EQ(number(status, "status|auctionPendingItemPrice_0"), pageRelative ? 90 : 10);

		send(status, "status|AuctionPendingCancelSelected");
		EXPECT_TRUE(receivedNamed("AuctionCancelRequest").empty()) << "no selection";
		send(status, "status|AuctionPendingSelect_0");
		// The selected index is the list entry: 8 with page-relative rows, 0 without.
		EXPECT_EQ(number(status, "status|auctionPendingIndex"), pageRelative ? 8 : 0);
		EXPECT_TRUE(flag(status, "status|auctionPendingItemSelected_0"));
		EXPECT_TRUE(flag(status, "status|auctionPendingSelectedItemExists"));
		send(status, "status|AuctionPendingCancelSelected");
		std::vector<std::string> const names = namesReceived({"AuctionCancelRequest", "AuctionPendingListRequest"});
		// Cancelling sends the cancel first and then asks for the list again.
		EXPECT_EQ(names, (std::vector<std::string>{"AuctionCancelRequest", "AuctionPendingListRequest"}));
		EXPECT_EQ(number(status, "status|auctionPendingCount"), 9) << "kept until the answer";
		WindowManager::removeAllWindows();
		drain();
	}

	// An empty list stays on its first page.
	StatusWindow & status = openStatusPage(m_player, "auction_sales_pending");
	// An empty list has no page to move to, so the page stays 0.
	send(status, "status|AuctionPendingPageDown");
	EXPECT_EQ(status.getAuctionUiHelper().getPendingPage(), 0);
}

TEST_F(AuctionUiHelperTest, theCompleteListNamesTheBuyersAndRetrievingAsksForTheListAgain)
{
	StatusWindow & status = openStatusPage(m_player, "auction_sales_complete", false);
	EXPECT_EQ(receivedNamed("AuctionCompleteListRequest").size(), 1u);
	// The second entry has a default UniqueId, so it reads as not existing and cannot be
	// retrieved.
	AuctionCompleteListResponseEvent::get().fire(*m_session, AuctionCompleteListResponseMessage({{kitItemId(800), crcOf("item/helm_1.itm"), 70, "Ada"}, {UniqueId(), crcOf("item/helm_2.itm"), 80, "Bo"}}));
	EXPECT_EQ(number(status, "status|auctionCompleteCount"), 2);
	EXPECT_EQ(text(status, "status|auctionCompleteItemName_0"), "Helm 1");
	EXPECT_EQ(text(status, "status|auctionCompleteItemBuyer_1"), "Bo");
	EXPECT_EQ(number(status, "status|auctionCompleteItemPrice_1"), 80);
	EXPECT_FALSE(flag(status, "status|auctionCompleteItemExists_1")) << "an id of zeros";
	EXPECT_FALSE(flag(status, "status|auctionCompleteCanPageDown"));

	// An entry without an id is not retrieved.
	send(status, "status|auctionCompleteItemSelected_1");
	send(status, "status|AuctionCompleteRetrieveSelected");
	EXPECT_TRUE(receivedNamed("AuctionRetrieveRequest").empty());
	send(status, "status|AuctionCompleteSelect_0");
	send(status, "status|AuctionCompleteRetrieveSelected");
	std::vector<WireFrame> frames;
	for (WireFrame const & frame : received())
		if (frame.type == wireTypeId("AuctionRetrieveRequest") || frame.type == wireTypeId("AuctionCompleteListRequest"))
			frames.push_back(frame);
	ASSERT_EQ(frames.size(), 2u);
	EXPECT_EQ(frames[0].type, wireTypeId("AuctionRetrieveRequest"));
	// The retrieve carries the listing's id, and the list request follows it.
	EXPECT_EQ(decode<AuctionRetrieveRequestMessage>(frames[0]).getAuctionId(), kitItemId(800));
	EXPECT_EQ(frames[1].type, wireTypeId("AuctionCompleteListRequest"));

	// Opening the page again empties the list and asks for it.
	status.switchPage("auction_sales_complete");
	EXPECT_EQ(number(status, "status|auctionCompleteCount"), 0);
	EXPECT_EQ(receivedNamed("AuctionCompleteListRequest").size(), 1u);
}

// Negative page sizes from the data: no result slots and no pages.
TEST_F(AuctionUiHelperTest, aNegativePageSizeCountsAsNone)
{
	// All three page sizes are -1, which the helper treats as 0. There are no result slots, the
	// search asks for 0 rows, and pending paging cannot move.
	useSettings(-1, -1, -1, true);
	StatusWindow & status = openStatusPage(m_player, "auction_buy");
	EXPECT_EQ(status.getAuctionUiHelper().getResultSlotCount(), 0u);
	answerSearch(1, 5, 5);
	EXPECT_FALSE(flag(status, "status|auctionSearchItemExists_0"));
	send(status, "status|AuctionSearchSubmit");
	std::vector<AuctionSearchRequestMessage> const sent = searches();
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(sent[0].getFilterValue(), 0);
	AuctionPendingListResponseEvent::get().fire(*m_session, AuctionPendingListResponseMessage({{kitItemId(700), 0, 1, 1}, {kitItemId(701), 0, 1, 1}}));
	EXPECT_FALSE(flag(status, "status|auctionPendingCanPageDown"));
	send(status, "status|AuctionPendingPageDown");
	EXPECT_EQ(status.getAuctionUiHelper().getPendingPage(), 0);
}

// The slot labels read the player's answers, with three slots and none in use by default.
TEST_F(AuctionUiHelperTest, theSlotLabelsAgreeWithEachOther)
{
	StatusWindow & status = openStatusPage(m_player, "auction_buy");
	int32 const total = number(status, "status|auctionSlotsTotal");
	int32 const inUse = number(status, "status|auctionSlotsInUse");
	// The labels are checked against each other rather than against fixed numbers: free is total
	// minus in use, a slot is available while in use is below total, and the maximum flag follows
	// the configured cap.
	EXPECT_EQ(number(status, "status|auctionSlotsFree"), total - inUse);
	EXPECT_EQ(flag(status, "status|auctionSlotAvailable"), inUse < total);
	EXPECT_EQ(flag(status, "status|hasMaximumAuctionSlots"), total >= SharedGameConfig::getMaximumAuctionSlots());
}

// The kit's menu leads to its search page; the loopback zone server answers each search with
// the page it asks of the list the test gives, and paging down asks the rest.
TEST_F(AuctionUiHelperTest, theKitMenuLeadsToTheSearchPageWhichListsTheServersAnswer)
{
	std::string file;
	for (ClientGameKitFiles::StatusMenuPage const & page : ClientGameKitFiles::getStatusMenuPages())
		if (std::string(page.name) == "auction_buy")
			file = page.pageFile;
	EXPECT_EQ(file, ClientGameKitFiles::cms_statusAuctionBuyPageName);
	StatusWindow & status = openStatusPage(m_player, "menu");
	send(status, "status|SwitchPage_auction_buy");
	EXPECT_EQ(status.getPageName(), "auction_buy");

	// Two listings, then ten of the second sword at 10 to 19.
	std::vector<ZoneFrames::AuctionListing> listings{{itemId(701), wireTypeId("item/sword_00.itm"), 150, "Ada", 7200}, {itemId(702), wireTypeId("item/helm_4.itm"), 90, "Bo", 59}};
	for (uint32 k = 0; k < 10; ++k)
		listings.push_back({itemId(710 + k), wireTypeId("item/sword_01.itm"), 10 + k, "Cy", 600});
	// Each call expects exactly one search since the last look. The server's answer is built from
	// that request and sent until the page stops pending. A failing ASSERT ends only this lambda.
	auto const serverAnswers = [&] {
		std::vector<WireFrame> const requests = receivedNamed("AuctionSearchRequest");
		ASSERT_EQ(requests.size(), 1u);
		ZoneFrame const answer = ZoneFrames::auctionSearchResponse(requests[0], listings);
		serverSends(answer.wireName, answer.payload, [&] { return !flag(status, "status|auctionSearchPending"); });
	};

	send(status, "status|AuctionSearchSubmit");
	serverAnswers();
	EXPECT_EQ(number(status, "status|auctionSearchResultsStart"), 1);
	EXPECT_EQ(number(status, "status|auctionSearchResultsEnd"), cs_searchPageSize);
	EXPECT_EQ(number(status, "status|auctionSearchResultsTotal"), 12);
	EXPECT_EQ(text(status, "status|auctionSearchItemName_0"), "Sword 00");
	EXPECT_EQ(text(status, "status|auctionSearchItemSeller_0"), "Ada");
	EXPECT_EQ(number(status, "status|auctionSearchItemPrice_0"), 150);
	EXPECT_EQ(text(status, "status|auctionSearchItemExpire_0"), "2 hours");
	EXPECT_EQ(text(status, "status|auctionSearchItemName_1"), "Helm 4");
	EXPECT_EQ(text(status, "status|auctionSearchItemExpire_1"), "1 minute");
	// Row 9 is listings[9], the eighth sword-01 listing, priced 10 + 7 = 17.
	EXPECT_EQ(number(status, "status|auctionSearchItemPrice_9"), 17);
	EXPECT_TRUE(flag(status, "status|auctionSearchCanPageDown"));

	send(status, "status|AuctionSearchPageDown");
	serverAnswers();
	// The second page from entry 11 holds the last two listings, priced 18 and 19, and cannot page
	// further down.
	EXPECT_EQ(number(status, "status|auctionSearchResultsStart"), 11);
	EXPECT_EQ(number(status, "status|auctionSearchResultsEnd"), 12);
	EXPECT_EQ(text(status, "status|auctionSearchItemName_0"), "Sword 01");
	EXPECT_EQ(text(status, "status|auctionSearchItemSeller_0"), "Cy");
	EXPECT_EQ(number(status, "status|auctionSearchItemPrice_1"), 19);
	EXPECT_FALSE(flag(status, "status|auctionSearchItemExists_2"));
	EXPECT_FALSE(flag(status, "status|auctionSearchCanPageDown"));
	EXPECT_TRUE(flag(status, "status|auctionSearchCanPageUp"));
}

// The kit's search page, opened by its menu button, shows the selected listing's icon: the
// kit's sword names the kit's icon, whose image here shows that icon's file name; the helm
// names none. An empty row shows no numbers, as it shows no name.
TEST_F(AuctionUiHelperTest, theKitSearchPageShowsTheSelectedListingsIconAndNoNumbersInEmptyRows)
{
	char const * const kitSword = StoreKitFiles::cms_storefrontItems[2].fileName;
	char const * const kitSwordIcon = StoreKitFiles::cms_storefrontItems[2].icon;
	for (StarterDataKit::File const & file : StarterDataKit::getFiles())
		if (std::string_view(file.fileName) == kitSword)
			m_data.writeFile(file.fileName, file.contents());
	// The sword's own icon, as a picture of the test's.
	m_data.writeFile(kitSwordIcon, iconFile(kitSwordIcon));
	// The same settings as useSettings, but the indices are written as data integers less two.
	std::vector<int32_t> integers(13, 0);
	integers[3] = cs_pageSize;
	integers[GameSettings::DI_auctionSearchPageSize - 2] = cs_searchPageSize;
	integers[GameSettings::DI_auctionPendingPageSize - 2] = cs_pendingPageSize;
	integers[GameSettings::DI_auctionCompletePageSize - 2] = cs_completePageSize;
	useKitPages({{"menu", ClientGameKitFiles::cms_statusMenuPageName}, {"auction_buy", ClientGameKitFiles::cms_statusAuctionBuyPageName}}, integers);
	StatusWindow & status = openStatusPage(m_player, "menu");
	tapControl(status, "Page_auction_buy");
	ASSERT_EQ(status.getPageName(), "auction_buy");
	ASSERT_TRUE(status.getPage()->findControl(CrcString("SelectedIcon")));

	std::vector<ZoneFrames::AuctionListing> const listings{{itemId(801), wireTypeId(kitSword), 40, "Ada", 600}, {itemId(802), wireTypeId("item/helm_4.itm"), 90, "Bo", 59}};
	tapControl(status, "Search");
	std::vector<WireFrame> const requests = receivedNamed("AuctionSearchRequest");
	ASSERT_EQ(requests.size(), 1u);
	ZoneFrame const answer = ZoneFrames::auctionSearchResponse(requests[0], listings);
	serverSends(answer.wireName, answer.payload, [&] { return !flag(status, "status|auctionSearchPending"); });
	EXPECT_EQ(text(status, "status|auctionSearchItemName_0"), "Sword");
	// Row 1 holds the helm, so its price and level show. Row 2 is empty and hides them, as it
	// hides its name.
	for (std::string const control : {"ResultPrice_", "ResultLevel_"})
	{
		EXPECT_TRUE(status.getPage()->findControl(CrcString(control + "1"))->isVisible(status, std::string())) << control;
		EXPECT_FALSE(status.getPage()->findControl(CrcString(control + "2"))->isVisible(status, std::string())) << control;
	}

	CrcString const icon("status|auctionSearchSelectedItemIcon");
	tapControl(status, "Result_0");
	EXPECT_EQ(text(status, "status|auctionSearchSelectedItemName"), "Sword");
	// The sword's icon image is the test's picture, whose label is the icon's file name.
	EXPECT_EQ(labelOf(status.getImage(icon)), kitSwordIcon);
	tapControl(status, "Result_1");
	EXPECT_EQ(text(status, "status|auctionSearchSelectedItemName"), "Helm 4");
	EXPECT_FALSE(status.getImage(icon)) << "the helm names no icon";
}
}
