// The friend-request, tell and trade-request kinds through the running manager: the count of
// friend requests, a notice per tell's sender with its reply through the platform's text
// entry to the zone server, and a notice per trade request.
#include "GameNotificationControllersTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/gameNotification/controller/PendingFriendRequestGameNotificationController.h"
#include "shared/gameNotification/controller/TellGameNotificationController.h"
#include "shared/gameNotification/controller/TradeRequestGameNotificationController.h"
#include "shared/window/GameWindow.h"

#include "shared/message/ChatMessages.h"
#include "shared/message/ZoneMessages.h"

#include "shared/math/PackedArgb.h"

#include <string>
#include <vector>

namespace FriendTellTradeGameNotificationControllersTestNamespace
{
	using namespace GameNotificationControllersTestKit;

	class FriendTellTradeGameNotificationControllersTest : public ControllersFixture
	{
	protected:
		void SetUp() override
		{
			ControllersFixture::SetUp();
			PendingFriendRequestGameNotificationController::install();
			TellGameNotificationController::install();
			TradeRequestGameNotificationController::install();
			DataFileBuilder tell;
			tell.form("TELN").chunk("0000").end().end();
			// TELN has no status-window settings; TRQN gets a window without a context, which
			// shows as "trade  42" with two spaces.
			loadKinds({{"PFRN", "%QUANTITY% friend requests", statusBlock("PFRN", "friends", "requests")},
				{"TELN", "%FROM_COLOR%%FROM%{#}: %MESSAGE%", tell},
				{"TRQN", "%PLAYER% wants to trade", statusBlock("TRQN", "trade")}});
			// Chat sent to the zone server is recorded on the context, and status-window requests
			// are recorded on the player.
			SendMessageToZoneServiceEvent::get().subscribe(*m_context, this, &FriendTellTradeGameNotificationControllersTest::onSend);
			ShowStatusWindowEvent::get().subscribe(*m_player, this, &FriendTellTradeGameNotificationControllersTest::onShow);
		}

		void TearDown() override
		{
			ShowStatusWindowEvent::get().unsubscribe(*m_player, this, &FriendTellTradeGameNotificationControllersTest::onShow);
			// The context subscription is removed only while a context is still held.
			if (m_context)
				SendMessageToZoneServiceEvent::get().unsubscribe(*m_context, this, &FriendTellTradeGameNotificationControllersTest::onSend);
			ControllersFixture::TearDown();
		}

		void tell(std::string const & sender, uint32 const color, std::string const & message)
		{
			TellEvent::get().fire(*m_context, sender, PackedArgb(color), message);
		}

		static SocialManager::FriendList requests(size_t const count)
		{
			// A list of count default entries, standing for that many pending requests.
			return SocialManager::FriendList(count);
		}

		std::vector<std::string> m_sent;
		std::vector<std::string> m_shown;

	private:
		void onSend(MessageBase const & message)
		{
			ChatFromClientMessage const * const chat = dynamic_cast<ChatFromClientMessage const *>(&message);
			// Records the text of chat messages and marks every other message type as "other".
			m_sent.push_back(chat ? "ChatFromClient " + chat->getText() : "other");
		}

		void onShow(std::string const & window, std::string const & context, CrcString const &, int32 const value)
		{
			// Keeps the integer argument, which carries the trade requester's id and is 0 for the
			// friend page.
			m_shown.push_back(window + " " + context + " " + std::to_string(value));
		}
	};
}

using namespace FriendTellTradeGameNotificationControllersTestNamespace;

TEST_F(FriendTellTradeGameNotificationControllersTest, theFriendRequestsAreCountedInOneNoticeThatADismissalEndsUntilTheNextEvent)
{
	start();
	FriendRequestsAddedEvent::get().fire(*m_player, 2u);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated 2 friend requests"});
	// The count rises from 2 to 3 and the live notice's text updates without a second activation.
	FriendRequestsAddedEvent::get().fire(*m_player, 1u);
	EXPECT_TRUE(takeLog().empty());
	EXPECT_EQ(liveTexts(), std::vector<std::string>{"3 friend requests"});
	lastActivated()->executeAction();
	EXPECT_EQ(m_shown, std::vector<std::string>{"friends requests 0"});
	FriendRequestsRemovedEvent::get().fire(*m_player, 3u);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated 3 friend requests"});

	// The initial data: as many requests as counted change nothing; three more post.
	SocialManager::FriendList const friends;
	std::vector<std::string> const ignored;
	FriendRecievedInitialDataEvent::get().fire(*m_player, friends, requests(0), ignored);
	EXPECT_TRUE(takeLog().empty());
	// The first initial data of 3 raises the count from 0 and posts; the second finds the same
	// count and posts nothing.
	FriendRecievedInitialDataEvent::get().fire(*m_player, friends, requests(3), ignored);
	FriendRecievedInitialDataEvent::get().fire(*m_player, friends, requests(3), ignored);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated 3 friend requests"});

	// Dismissed at 3, the count stays: one more request posts a notice reading 4.
	dismiss(lastActivated());
	// The count is kept through the dismissal, so 3 plus 1 posts a new notice reading 4.
	FriendRequestsAddedEvent::get().fire(*m_player, 1u);
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"deactivated 3 friend requests", "activated 4 friend requests"}));
	// Below 0 the count goes on unclamped and posts nothing.
	FriendRequestsRemovedEvent::get().fire(*m_player, 10u);
	FriendRequestsAddedEvent::get().fire(*m_player, 2u);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"deactivated 4 friend requests"});
	FriendRequestsAddedEvent::get().fire(*m_player, 5u);
	EXPECT_EQ(takeLog(), std::vector<std::string>{"activated 1 friend requests"});

	// A new player's count comes from the query.
	m_otherAnswers = std::make_unique<PlayerAnswers>(*m_otherPlayer);
	m_otherAnswers->pendingFriends = 5;
	// Switching players withdraws the old notice and posts one with the count the new player's
	// query answers.
	changePlayer(m_otherPlayer);
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"deactivated 1 friend requests", "activated 5 friend requests"}));
}

TEST_F(FriendTellTradeGameNotificationControllersTest, eachSenderHasOneNoticeShowingTheNewestTellInItsColour)
{
	start();
	// The alpha byte is dropped from the colour: both 0x7f12ab09 and 0xff12ab09 show as {#12ab09}.
	tell("Rhea", 0x7f12ab09u, "hello");
	tell("Rhea", 0xff12ab09u, "again");
	tell("Cyd", 0xff000000u, "hi");
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"activated {#12ab09}Rhea{#}: hello", "activated {#000000}Cyd{#}: hi"}));
	// Rhea's second tell replaces her notice's text without a new activation.
	EXPECT_EQ(liveTexts(), (std::vector<std::string>{"{#000000}Cyd{#}: hi", "{#12ab09}Rhea{#}: again"}));
	// Another player's text is inserted markup-safe, and its keys are never filled.
	tell("Cyd", 0xff000000u, "%FROM% {#ff0000}");
	// The tell's opening brace is turned into a parenthesis, and %FROM% stays as literal text.
	EXPECT_EQ(liveTexts().front(), "{#000000}Cyd{#}: %FROM% (#ff0000)");

	// Dismissed, the sender's next tell posts anew.
	dismiss(m_listener->activated.back());
	tell("Cyd", 0xff000000u, "back");
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"deactivated {#000000}Cyd{#}: %FROM% (#ff0000)", "activated {#000000}Cyd{#}: back"}));
}

TEST_F(FriendTellTradeGameNotificationControllersTest, theReplyOpensAPrefilledEntryAndSendsWhatComesBackUnlessNothingWasAdded)
{
	start();
	tell("Rhea", 0xff12ab09u, "hello");
	std::shared_ptr<GameNotification> const notice = lastActivated();
	ASSERT_TRUE(notice);
	int32 const chatMaximum = GameWindow::getMaximumChatLength();
	std::string const prompt = ClientGameConfig::getPromptText("/tell");

	notice->executeAction();
	// The maximum length is the chat limit plus the prefill's length: "/tell Rhea " has 11
	// characters.
	EXPECT_EQ(m_platform.getTextRequests(), std::vector<std::string>{"requestTextInput(8,/tell Rhea ," + prompt + "," + std::to_string(chatMaximum + 11) + ",false)"});
	m_platform.answerTextInput("/tell Rhea see you");
	EXPECT_EQ(m_sent, std::vector<std::string>{"ChatFromClient /tell Rhea see you"});

	// A cancelled entry, or the prefilled text untouched, sends nothing.
	for (char const * const answer : {"", "/tell Rhea "})
	{
		SCOPED_TRACE(answer);
		m_sent.clear();
		notice->executeAction();
		m_platform.answerTextInput(answer);
		EXPECT_TRUE(m_sent.empty());
	}

	// A long name is cut: the prefilled text keeps at most 126 characters.
	std::string const longName(200, 'x');
	tell(longName, 0xff000000u, "long");
	m_platform.calls.clear();
	lastActivated()->executeAction();
	// "/tell " plus 200 characters makes 206, cut to 126, which also drops the trailing space; the
	// limit grows by 126.
	std::string const cut = ("/tell " + longName).substr(0, 126);
	EXPECT_EQ(m_platform.getTextRequests(), std::vector<std::string>{"requestTextInput(8," + cut + "," + prompt + "," + std::to_string(chatMaximum + 126) + ",false)"});
	m_platform.answerTextInput(cut + "!");
	EXPECT_EQ(m_sent, std::vector<std::string>{"ChatFromClient " + cut + "!"});

	// Used, the notice is dismissed as its template says, and the sender's next tell posts anew.
	takeLog();
	// Firing the executed event dismisses the notice as its template says, so Rhea's next tell
	// posts anew.
	GameNotificationActionExecutedEvent::fire(*m_context, notice);
	tell("Rhea", 0xff12ab09u, "later");
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"deactivated {#12ab09}Rhea{#}: hello", "activated {#12ab09}Rhea{#}: later"}));
}

TEST_F(FriendTellTradeGameNotificationControllersTest, eachOpenReplyKnowsItsOwnPrefilledText)
{
	start();
	tell("Ann", 0xff000000u, "hi");
	std::shared_ptr<GameNotification> const fromAnn = lastActivated();
	tell("Bob", 0xff000000u, "yo");
	std::shared_ptr<GameNotification> const fromBob = lastActivated();
	// The two senders must have distinct notices, or the rows below would test one prefill twice.
	ASSERT_TRUE(fromAnn && fromBob && fromAnn != fromBob);

	struct Row
	{
		char const * what;
		char const * toAnn;
		char const * toBob;
		std::vector<std::string> sent;
	};
	Row const rows[] = {
		{"both untouched", "/tell Ann ", "/tell Bob ", {}},
		{"the first written, the second untouched", "/tell Ann hi", "/tell Bob ", {"ChatFromClient /tell Ann hi"}},
		{"the first untouched, the second written", "/tell Ann ", "/tell Bob yo", {"ChatFromClient /tell Bob yo"}},
	};
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.what);
		m_sent.clear();
		m_platform.calls.clear();
		// Bob's reply opens while Ann's is still open: the platform takes it at once, as a
		// platform with two fields would, and Ann's answer comes back after it opened.
		fromAnn->executeAction();
		// Ann's callback is kept before Bob's request replaces the active one.
		ClientBridge::TextCallback const annReply = m_platform.activeTextCallback;
		// Clearing the active flag lets the platform accept Bob's request while Ann's is still
		// unanswered.
		m_platform.textInputActive = false;
		fromBob->executeAction();
		ASSERT_EQ(m_platform.getTextRequests().size(), 2u);
		// Each answer is compared with its own prefill, so the untouched answer in either row
		// sends nothing.
		annReply(row.toAnn);
		m_platform.answerTextInput(row.toBob);
		EXPECT_EQ(m_sent, row.sent);
	}
}

TEST_F(FriendTellTradeGameNotificationControllersTest, aTradeRequestPostsOncePerRequesterUntilTheTradeBeginsIsCancelledOrTheRequesterGoes)
{
	std::shared_ptr<Object> const trader = std::make_shared<Object>();
	// A name with markup shows markup-safe.
	NameAnswer const traderName(*trader, "{#ff0000}Trader");
	// Only ids 42 and 43 are held, so a request from 99 posts nothing.
	m_answers->objects[42] = trader;
	m_answers->objects[43] = std::make_shared<Object>();
	start();

	struct Step
	{
		char const * what;
		char const * event;
		uint32 id;
		std::vector<std::string> logged;
	};
	// One notice per requester: repeats while it is held post nothing, and a begin, a cancel or
	// the destruction of an object that has no notice posts nothing either.
	Step const steps[] = {
		{"a request", "request", 42, {"activated (#ff0000)Trader wants to trade"}},
		{"again while held", "request", 42, {}},
		{"from an object the client does not hold", "request", 99, {}},
		{"from an object without a name", "request", 43, {"activated Unknown wants to trade"}},
		{"the trade begins", "begin", 42, {"deactivated (#ff0000)Trader wants to trade"}},
		{"cancelled", "cancel", 43, {"deactivated Unknown wants to trade"}},
		{"a begin with nobody held", "begin", 42, {}},
		{"asked again", "request", 42, {"activated (#ff0000)Trader wants to trade"}},
		{"another object goes", "destroy", 43, {}},
		{"the requester goes", "destroy", 42, {"deactivated (#ff0000)Trader wants to trade"}},
	};
	for (Step const & step : steps)
	{
		SCOPED_TRACE(step.what);
		std::string const event = step.event;
		if (event == "request")
			TradeRequestEvent::get().fire(*m_context, step.id);
		else if (event == "begin")
			TradeBeginEvent::get().fire(*m_context, step.id);
		else if (event == "cancel")
			TradeCancelEvent::get().fire(*m_context, step.id);
		else
			DestroyObjectEvent::get().fire(*m_context, DestroyObjectMessage(step.id, 0));
		EXPECT_EQ(takeLog(), step.logged);
	}

	// The button opens the trade page with the requester's id; a dismissed request may come again.
	TradeRequestEvent::get().fire(*m_context, 42u);
	lastActivated()->executeAction();
	// The empty context gives two spaces before the requester's id.
	EXPECT_EQ(m_shown, std::vector<std::string>{"trade  42"});
	dismiss(lastActivated());
	TradeRequestEvent::get().fire(*m_context, 42u);
	// The earlier activation is still in the log because takeLog was not called after the request
	// at the start of this block.
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"activated (#ff0000)Trader wants to trade", "deactivated (#ff0000)Trader wants to trade", "activated (#ff0000)Trader wants to trade"}));
}
