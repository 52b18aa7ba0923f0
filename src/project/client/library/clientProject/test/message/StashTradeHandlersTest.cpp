// The stash, trade, auction and crafting handlers end to end, through the real session model:
// what each frame fires on the session and on the game notifications' context, the warnings,
// and what the model's stash and trade then hold.
#include "shared/message/AuctionMessages.h"
#include "shared/message/CraftingMessages.h"

#include "shared/message/MessageBase.h"
#include "shared/message/MessageRecords.h"

#include <string>

namespace PlayerHandlersTestKitNamespace
{
	// Prints first index, total count and result count; a frame of 20, 45 and an empty list reads
	// "search 20/45 0".
	inline std::string text(AuctionSearchResponseMessage const & message)
	{
		return "search " + std::to_string(message.getFirstIndex()) + "/" + std::to_string(message.getTotalCount()) + " " + std::to_string(message.getResults().size());
	}
	inline std::string text(AuctionPendingListResponseMessage const & message) { return "pending " + std::to_string(message.getAuctions().size()); }
	inline std::string text(AuctionCompleteListResponseMessage const & message) { return "complete " + std::to_string(message.getAuctions().size()); }
	// Prints the template CRC, listing total and highest price; the words 7, 1, 2, 3, 4, 5, 6, 99
	// read "statistics 7 1 4", so the fields sit in the first, second and fourth words.
	inline std::string text(AuctionStatisticsResponseMessage const & message)
	{
		return "statistics " + std::to_string(message.getItemTemplateCrc()) + " " + std::to_string(message.getListingTotal()) + " " + std::to_string(message.getListingPriceHighest());
	}
}

#include "ItemHandlersTestKit.h"

using namespace ItemHandlersTestKitNamespace;

namespace StashTradeHandlersTestNamespace
{
	// Sixteen zero bytes, an id that prints "id00".
	std::string const cms_zeroId(16, '\0');

	// A 16-bit count, then each entry's id and item template CRC.
	ZoneFrame stashContents(std::vector<std::pair<unsigned char, uint32_t>> const & entries)
	{
		WireBuilder builder;
		builder.u16(static_cast<uint16_t>(entries.size()));
		for (auto const & entry : entries)
			builder.raw(ZoneFrames::makeId(entry.first)).u32(entry.second);
		return ZoneFrame{"StashContents", builder.bytes()};
	}

	ZoneFrame partnerFrame(char const * const wireName, uint32_t const partnerId)
	{
		// The partner id, followed by a zero word.
		return ZoneFrame{wireName, WireBuilder().u32(partnerId).u32(0).bytes()};
	}

	// One item and 25 gold, or nothing.
	std::string offerBytes(bool const empty)
	{
		// The empty form gives two zero 16-bit counts and three zero words, which print "{0g}";
		// the full form gives one id 0x51, one sword type and 25 in the first word, which print
		// "{id51 25g}".
		if (empty)
			return WireBuilder().u16(0).u16(0).u32(0).u32(0).u32(0).bytes();
		return WireBuilder().u16(1).raw(ZoneFrames::makeId(0x51)).u16(1).u32(wireTypeId("item/sword.itm")).u32(25).u32(0).u32(0).bytes();
	}

	class StashTradeHandlersTest : public ItemHandlersFixture
	{
	protected:
		void SetUp() override
		{
			// The base SetUp builds the model before the session's listeners are attached.
			ItemHandlersFixture::SetUp();
			listenStashAndTrade(*m_session, "session");
		}

		void listenStashAndTrade(EventContextOwner & owner, std::string const & label)
		{
			std::vector<std::unique_ptr<Listener>> & to = m_listeners;
			to.push_back(listen(AddItemToStashEvent::get(), "AddItemToStashEvent", owner, label, m_log));
			to.push_back(listen(RemoveItemFromStashEvent::get(), "RemoveItemFromStashEvent", owner, label, m_log));
			to.push_back(listen(StashContentsEvent::get(), "StashContentsEvent", owner, label, m_log));
			to.push_back(listen(TradeRequestEvent::get(), "TradeRequestEvent", owner, label, m_log));
			to.push_back(listen(TradeBeginEvent::get(), "TradeBeginEvent", owner, label, m_log));
			to.push_back(listen(TradeCancelEvent::get(), "TradeCancelEvent", owner, label, m_log));
			to.push_back(listen(TradeConfirmEvent::get(), "TradeConfirmEvent", owner, label, m_log));
			to.push_back(listen(TradeModifyEvent::get(), "TradeModifyEvent", owner, label, m_log));
			to.push_back(listen(TradeReconfirmEvent::get(), "TradeReconfirmEvent", owner, label, m_log));
			to.push_back(listen(AuctionCompleteListResponseEvent::get(), "AuctionCompleteListResponseEvent", owner, label, m_log));
			to.push_back(listen(AuctionPendingListResponseEvent::get(), "AuctionPendingListResponseEvent", owner, label, m_log));
			to.push_back(listen(AuctionSearchResponseEvent::get(), "AuctionSearchResponseEvent", owner, label, m_log));
			to.push_back(listen(AuctionStatisticsResponseEvent::get(), "AuctionStatisticsResponseEvent", owner, label, m_log));
			to.push_back(listen(CraftingCombineResponseEvent::get(), "CraftingCombineResponseEvent", owner, label, m_log));
		}

		// Uses result.size() > 1 to tell the first item from the rest, since "[" alone has length
		// 1; it yields text such as "[Axe/id03,Axe/id05]".
		std::string stash() const
		{
			std::string result = "[";
			for (DynamicData::StashEntry const & entry : m_model->getStash())
				result += (result.size() > 1 ? "," : "") + text(entry.item);
			return result + "]";
		}
	};
}

using namespace StashTradeHandlersTestNamespace;

// ======================================================================

TEST_F(StashTradeHandlersTest, theStashIsTheServersWithItemsMadeFromTheirTemplates)
{
	uint32_t const sword = wireTypeId("item/sword.itm");
	uint32_t const axe = wireTypeId("item/axe.itm");
	// The entry with CRC 0x12345678 is dropped with a warning, and the other two keep their order.
	std::vector<Row> const rows = {
		{"one unknown template among three: two entries in order and one warning", {stashContents({{0x01, sword}, {0x02, 0x12345678u}, {0x03, axe}})},
			{"session:StashContentsEvent([id01=Sword/id01,id03=Axe/id03])", "warning:Unable to determine asset name for asset crc 0x12345678 (item template, StashContentsMessage)"}},
		{"an item joins with its template", {ZoneFrame{"AddItemToStash", WireBuilder().raw(ZoneFrames::makeId(0x05)).u32(axe).bytes()}},
			{"session:AddItemToStashEvent(id05,Axe)"}},
		{"an unknown template warns and passes nothing on", {ZoneFrame{"AddItemToStash", WireBuilder().raw(ZoneFrames::makeId(0x06)).u32(0x0BADF00Du).bytes()}},
			{"warning:Unable to determine asset name for asset crc 0x0badf00d (item template, AddItemToStashMessage)"}},
		{"an item leaves", {ZoneFrame{"RemoveItemFromStash", ZoneFrames::makeId(0x01)}}, {"session:RemoveItemFromStashEvent(id01)"}},
	};
	expectRows(rows);
	// id01 was removed and id05 appended after id03.
	EXPECT_EQ(stash(), "[Axe/id03,Axe/id05]");

	// An all-zero id is not looked up (no warning of the unknown CRC): no template, and the
	// model ignores it.
	EXPECT_EQ(exchange({ZoneFrame{"AddItemToStash", WireBuilder().raw(cms_zeroId).u32(0x0BADF00Du).bytes()}}), std::vector<std::string>{"session:AddItemToStashEvent(id00,none)"});
	EXPECT_EQ(stash(), "[Axe/id03,Axe/id05]");

	// An empty contents message clears the whole stash.
	EXPECT_EQ(exchange({stashContents({})}), std::vector<std::string>{"session:StashContentsEvent([])"});
	EXPECT_EQ(stash(), "[]");
}

TEST_F(StashTradeHandlersTest, tradeMessagesReachTheSessionModelAndTheNotificationsAsEachShould)
{
	// Without the notifications a request reaches nobody, and a start the session only.
	m_model->requestTrade(20);
	EXPECT_EQ(exchange({partnerFrame("TradeRequest", 20), partnerFrame("TradeBegin", 20)}), std::vector<std::string>{"session:TradeBeginEvent(20)"});
	EXPECT_TRUE(m_model->getTrade().active);

	makeNotificationContext();
	listenStashAndTrade(*m_notifications, "notifications");
	std::string const offer = offerBytes(false);
	// The request goes to the notifications only, but modify, confirm and reconfirm go to the
	// session alone.
	std::vector<Row> const rows = {
		{"a request reaches the notifications only", {partnerFrame("TradeRequest", 21)}, {"notifications:TradeRequestEvent(21)"}},
		{"the partner's offer", {ZoneFrame{"TradeModify", WireBuilder().u32(20).raw(offer).bytes()}}, {"session:TradeModifyEvent(20,{id51 25g})"}},
		{"a confirmation passes the id and the flag, not its offer", {ZoneFrame{"TradeConfirm", WireBuilder().u32(20).u8(1).raw(offer).bytes()}},
			{"session:TradeConfirmEvent(20,true)"}},
		{"the reconfirmation passes both offers in order", {ZoneFrame{"TradeReconfirm", WireBuilder().u32(20).raw(offerBytes(true)).raw(offer).bytes()}},
			{"session:TradeReconfirmEvent(20,{0g},{id51 25g})"}},
		{"a start and an end: the session first, then the notifications", {partnerFrame("TradeBegin", 20), partnerFrame("TradeCancel", 20)},
			{"session:TradeBeginEvent(20)", "notifications:TradeBeginEvent(20)", "session:TradeCancelEvent(20)", "notifications:TradeCancelEvent(20)"}},
	};
	expectRows(rows);
	// After the cancel, the partner's offer from the modify row is back to an empty TradeOffer.
	EXPECT_EQ(m_model->getTrade().partnerOffer, TradeOffer());
}

TEST_F(StashTradeHandlersTest, auctionAndCraftingAnswersArePassedOn)
{
	std::vector<Row> const rows = {
		{"the four auction answers, whole", {ZoneFrame{"AuctionSearchResponse", WireBuilder().u32(20).u32(45).u16(0).bytes()},
			ZoneFrame{"AuctionPendingListResponse", WireBuilder().u16(0).bytes()}, ZoneFrame{"AuctionCompleteListResponse", WireBuilder().u16(0).bytes()},
			ZoneFrame{"AuctionStatisticsResponse", WireBuilder().u32(7).u32(1).u32(2).u32(3).u32(4).u32(5).u32(6).u32(99).bytes()}},
			{"session:AuctionSearchResponseEvent(search 20/45 0)", "session:AuctionPendingListResponseEvent(pending 0)", "session:AuctionCompleteListResponseEvent(complete 0)",
				"session:AuctionStatisticsResponseEvent(statistics 7 1 4)"}},
		{"a combine's success, the words before it unused", {ZoneFrame{"CraftingCombineResponse", WireBuilder().u32(1).u32(2).u8(1).bytes()},
			ZoneFrame{"CraftingCombineResponse", WireBuilder().u32(0xFFFFFFFFu).u32(0).u8(0).bytes()}},
			{"session:CraftingCombineResponseEvent(true)", "session:CraftingCombineResponseEvent(false)"}},
	};
	expectRows(rows);
}

TEST_F(StashTradeHandlersTest, theCraftingRequestsReachTheServerAsTheProfessionsAndTheSchematicsCrcs)
{
	// These CRCs are computed with CrcString, while the expected bytes use wireTypeId on the same
	// strings, so the test needs both to agree.
	uint32 const profession = CrcString("crafting/smith.crf").getCrc();
	uint32 const schematic = CrcString("item/schematic/sword.itm").getCrc();
	m_model->getZoneConnection()->send(CraftingCombineRequestMessage(profession, schematic));
	m_model->getZoneConnection()->send(CraftingPurchaseSchematicRequestMessage(profession, schematic));
	std::string const expected = WireBuilder().u32(wireTypeId("crafting/smith.crf")).u32(wireTypeId("item/schematic/sword.itm")).bytes();
	std::vector<std::string> received;
	WireFrame frame;
	// The lambda updates the zone connection while the test waits for frames; the loop ends after
	// two requests are recognised or when receiveFrame returns false.
	while (received.size() < 2 && m_zoneServer.receiveFrame(frame, [&] { m_model->getZoneConnection()->update(0.0f); }))
	{
		if (frame.type == wireTypeId("CraftingCombineRequest"))
			received.push_back("combine");
		else if (frame.type == wireTypeId("CraftingPurchaseSchematicRequest"))
			received.push_back("purchase");
		else
			continue;
		EXPECT_EQ(frame.payload, expected) << received.back();
	}
	// Combine must arrive before purchase, in the order the two were sent.
	EXPECT_EQ(received, (std::vector<std::string>{"combine", "purchase"}));
}
