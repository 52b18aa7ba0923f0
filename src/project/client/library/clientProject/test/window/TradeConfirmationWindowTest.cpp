// The trade's final confirmation over the helpers' test session: its two sides built once
// from the offers, paging, selection, the "/tell" entry to the partner and its closing.
#include "../ui/StatusPagesTestKit.h"
#include "HostedHelpersTestKit.h"

#include "shared/window/TradeConfirmationWindow.h"

#include "shared/message/ChatMessages.h"
#include "shared/message/TradeMessages.h"

#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

namespace TradeConfirmationWindowTestNamespace
{
	using namespace StatusPagesTestKitNamespace;

	class TradeConfirmationWindowTest : public StatusPagesFixture
	{
	protected:
		void SetUp() override
		{
			StatusPagesFixture::SetUp();
			makePackedPlayer();
			// ASSERT in SetUp stops the test before its body runs when the partner cannot be made.
			ASSERT_TRUE(makeOther());
		}

		// An offer of kit swords 0 to count - 1, then one template that names no file.
		static TradeOffer swords(int32 const count, bool const unknown = false)
		{
			TradeOffer offer;
			for (int32 i = 0; i < count; ++i)
				offer.add(kitItemId(static_cast<uint32>(i + 1)), CrcString("item/sword_0" + std::to_string(i) + ".itm").getCrc());
			if (unknown)
				offer.add(kitItemId(99), 0xDEADBEEFu);
			// Every offer built here carries 50 gold.
			offer.setGold(50);
			return offer;
		}

		TradeConfirmationWindow & open(TradeOffer const & own, TradeOffer const & partner)
		{
			TradeConfirmationWindow * const window = new TradeConfirmationWindow(m_model, m_other, own, partner, m_settings);
			// The window must be on top as soon as it is constructed, before any frame.
			EXPECT_EQ(WindowManager::getTopWindow(), window);
			return *window;
		}

		static void key(Window & window, WindowEvent::Kind const kind, int32 const code)
		{
			// Only kind and keyCode are set; every other field keeps its default.
			WindowEvent event;
			event.kind = kind;
			event.keyCode = code;
			window.handleEvent(event);
		}
	};

TEST_F(TradeConfirmationWindowTest, theRowsOfBothSidesAndARowWhoseTemplateNamesNoFile)
{
	// The partner side holds Sword 00 plus the unknown row, so it counts 2 like the own side.
	TradeConfirmationWindow & window = open(swords(2), swords(1, true));
	EXPECT_EQ(window.getInteger(CrcString("tradeConfirmation|actorItemCount")), 2);
	EXPECT_EQ(window.getInteger(CrcString("tradeConfirmation|targetItemCount")), 2) << "the unknown row still counts";
	EXPECT_EQ(window.getInteger(CrcString("tradeConfirmation|actorGoldAmount")), 50);
	EXPECT_EQ(window.getString(CrcString("tradeConfirmation|actorItemName_1")), "Sword 01");
	EXPECT_EQ(window.getString(CrcString("tradeConfirmation|targetItemName_0")), "Sword 00");
	EXPECT_EQ(window.getString(CrcString("tradeConfirmation|targetItemDescription_0")), "Sword 00 of the kit");
	for (char const * const label : {"tradeConfirmation|targetItemName_1", "tradeConfirmation|targetItemDescription_1", "tradeConfirmation|targetItemModifications_1", "tradeConfirmation|targetItemRequirements_1", "tradeConfirmation|actorItemName_2"})
		EXPECT_EQ(window.getString(CrcString(label)), "") << label;
	// The unknown row has no icon; icon and selection labels use "your"/"their" while names and
	// counts use "actor"/"target".
	EXPECT_EQ(window.getImage(CrcString("tradeConfirmation|theirItemIcon_1")), nullptr);
	EXPECT_EQ(window.getString(CrcString("tradeConfirmation|targetName")), "Bram");
	EXPECT_EQ(window.getString(CrcString("tradeConfirmation|actorName")), "Aria");

	window.processUiEvent(CrcString("tradeConfirmation|SelectActorItem_1"), 1.0f);
	window.processUiEvent(CrcString("tradeConfirmation|SelectTargetItem_0"), 1.0f);
	// After selecting own item 1, yourItemIsSelected_1 stays false and actorItemIndex stays -1,
	// while selecting partner item 0 sets theirItemIsSelected_0.
	EXPECT_FALSE(window.getBoolean(CrcString("tradeConfirmation|yourItemIsSelected_1")));
	EXPECT_TRUE(window.getBoolean(CrcString("tradeConfirmation|theirItemIsSelected_0")));
	EXPECT_EQ(window.getInteger(CrcString("tradeConfirmation|actorItemIndex")), -1);
}

// Pages of three: three items have one page, four have two; paging down stops at the last
// page that holds an item.
TEST_F(TradeConfirmationWindowTest, pagingStopsAtTheLastPageThatHoldsAnItem)
{
	struct Case
	{
		int32 items;
		bool canPageDown;
		int32 lastPage;
	};
	// Three page downs per side try to pass the last page: with 4 items page 1 holds only item 3,
	// so its first row shows Sword 03.
	for (Case const & c : std::vector<Case>{{0, false, 0}, {3, false, 0}, {4, true, 1}})
	{
		SCOPED_TRACE(c.items);
		TradeConfirmationWindow & window = open(swords(c.items), swords(c.items));
		EXPECT_EQ(window.getBoolean(CrcString("tradeConfirmation|yoursCanPageDown")), c.canPageDown);
		EXPECT_EQ(window.getBoolean(CrcString("tradeConfirmation|theirsCanPageDown")), c.canPageDown);
		for (int i = 0; i < 3; ++i)
		{
			window.processUiEvent(CrcString("tradeConfirmation|YoursPageDown"), 1.0f);
			window.processUiEvent(CrcString("tradeConfirmation|TheirsPageDown"), 1.0f);
		}
		EXPECT_EQ(window.getYourPage(), c.lastPage);
		EXPECT_EQ(window.getTheirPage(), c.lastPage);
		if (c.items == 4)
		{
			EXPECT_EQ(window.getString(CrcString("tradeConfirmation|actorItemName_0")), "Sword 03");
		}
		// Two page ups from page 1 or 0 end at page 0 and go no lower.
		window.processUiEvent(CrcString("tradeConfirmation|YoursPageUp"), 1.0f);
		window.processUiEvent(CrcString("tradeConfirmation|YoursPageUp"), 1.0f);
		EXPECT_EQ(window.getYourPage(), 0);
		// Closing every window lets the next case's open find its own window on top.
		WindowManager::removeAllWindows();
	}
}

TEST_F(TradeConfirmationWindowTest, key27DownThenUpTellsThePartnerAndAnEmptyEntrySendsNothing)
{
	TradeConfirmationWindow & window = open(swords(1), swords(1));
	// An up without its down opens nothing.
	key(window, WindowEvent::K_keyUp, TradeConfirmationWindow::cms_tellKeyCode);
	EXPECT_TRUE(m_platform.getTextRequests().empty());
	key(window, WindowEvent::K_keyDown, TradeConfirmationWindow::cms_tellKeyCode);
	key(window, WindowEvent::K_keyUp, TradeConfirmationWindow::cms_tellKeyCode);
	// Only a down followed by an up asks the platform for text, and the entry stays open until
	// answered.
	ASSERT_EQ(m_platform.getTextRequests().size(), 1u);
	EXPECT_TRUE(window.isEntryOpen());
	// Another entry while this one is open is not asked for.
	window.processUiEvent(CrcString("tradeConfirmation|TargetCommandWithKeyboard:/tell"), 1.0f);
	EXPECT_EQ(m_platform.getTextRequests().size(), 1u);
	m_platform.answerTextInput("see you");
	EXPECT_FALSE(window.isEntryOpen());
	std::vector<WireFrame> const chats = receivedNamed("ChatFromClient");
	ASSERT_EQ(chats.size(), 1u);
	// The sent chat is the command, the partner's name, then the typed text.
	EXPECT_EQ(decode<ChatFromClientMessage>(chats[0]).getText(), "/tell Bram see you");

	// A second command asks for text again once the first entry has closed, but an empty answer
	// sends no chat.
	window.processUiEvent(CrcString("tradeConfirmation|TargetCommandWithKeyboard:/whisper"), 1.0f);
	ASSERT_EQ(m_platform.getTextRequests().size(), 2u);
	m_platform.answerTextInput("");
	EXPECT_TRUE(receivedNamed("ChatFromClient").empty());

	// Key 0 closes without a word to the server.
	key(window, WindowEvent::K_keyUp, 0);
	frame();
	EXPECT_EQ(WindowManager::getTopWindow() == &window, false);
	// Closing with key 0 sends no TradeCancel to the server.
	EXPECT_TRUE(receivedNamed("TradeCancel").empty());
}

// A cancel for another partner leaves the window open while an offer is not empty.
TEST_F(TradeConfirmationWindowTest, aCancelClosesItOnlyForThePartnerOrWithEmptyOffers)
{
	m_model->requestTrade(cs_otherId);
	// The trade with the partner is started by a TradeBegin from the server, waiting until the
	// model marks the trade active.
	serverSends("TradeBegin", WireBuilder().u32(cs_otherId).u32(0).bytes(), [&] { return m_model->getTrade().active; });
	// Gold 5 makes the own offer non-empty, so only a cancel naming this partner closes the
	// window.
	m_model->getOwnTradeOffer().setGold(5);
	drain();
	TradeConfirmationWindow & window = open(swords(1), swords(1));
	// A cancel for a different player id leaves the window on top after a frame.
	TradeCancelEvent::get().fire(*m_session, cs_otherId + 1);
	frame();
	EXPECT_EQ(WindowManager::getTopWindow(), &window);
	TradeCancelEvent::get().fire(*m_session, cs_otherId);
	frame();
	EXPECT_NE(WindowManager::getTopWindow(), &window);
}

TEST_F(TradeConfirmationWindowTest, itsHelpersAnswerTheirDomainsInTheirOrder)
{
	using namespace HostedHelpersTestKit;
	// The hosted helpers must answer chat first, then system messages.
	expectHosted(open(swords(1), swords(1)), {chat(), systemMessage()});
}
}
