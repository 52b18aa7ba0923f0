/*
 * Tests the session model's chat and trade handling, with frames from the loopback zone server and
 * events fired straight on the session context. The chat tests check how a line is built from its
 * wire payload, that braces in names and messages become parentheses, which sound and bubble
 * follow, and how the visible and scrollback limits drop the oldest lines. The item and game-event
 * tests check which texts become system messages and which reach only the chat. The trade tests
 * follow a trade through request, begin, confirm, modify and cancel, and check that a partner's
 * destroy or a zone change ends it.
 */
#include "SessionTopicsFixture.h"

#include "clientTestSupport/PlayedSounds.h"

#include "shared/object/ObjectTemplateList.h"

#include "shared/userInterface/UiParameterTable.h"

using namespace SessionTestKitNamespace;

namespace SessionChatTradeTestNamespace
{
	// Hears the sounds played and the bubbles set on an object.
	struct ChatLog
	{
		// Appends in arrival order, so a test can compare the whole sequence of bubbles set on the
		// subscribed object.
		void onBubble(std::string const & text) { bubbles.push_back(text); }

		// Tests read it through getNames and total to check which sounds the chat played.
		PlayedSounds sounds;
		std::vector<std::string> bubbles;
	};

	// Lays out a ChatFromServer payload: the speaker's id as a u32, the name as a u16 length
	// followed by its bytes, the colour as a packed ARGB u32, then the message with its own u16
	// length.
	std::string chatPayload(uint32 const speaker, std::string const & from, uint32 const argb, std::string const & message)
	{
		return WireBuilder().u32(speaker).u16(static_cast<uint16_t>(from.size())).raw(from).u32(argb).u16(static_cast<uint16_t>(message.size())).raw(message).bytes();
	}

	// Serialises an offer as the trade frames carry it: a u16 count and each item id's 16 raw
	// bytes, a u16 count and each template CRC, then gold, health potions and mana potions as u32
	// values.
	std::string offerBytes(TradeOffer const & offer)
	{
		WireBuilder builder;
		builder.u16(static_cast<uint16_t>(offer.getItemIds().size()));
		for (UniqueId const & id : offer.getItemIds())
			builder.raw(std::string(reinterpret_cast<char const *>(id.getBytes()), 16));
		builder.u16(static_cast<uint16_t>(offer.getItemTemplateCrcs().size()));
		for (uint32 const crc : offer.getItemTemplateCrcs())
			builder.u32(crc);
		return builder.u32(static_cast<uint32_t>(offer.getGold())).u32(static_cast<uint32_t>(offer.getHealthPotions())).u32(static_cast<uint32_t>(offer.getManaPotions())).bytes();
	}
}

using namespace SessionChatTradeTestNamespace;

// ======================================================================

TEST_F(SessionTopicsFixture, aChatLineIsFilledInOnePassWithMarkupSafeTextsPlaysOnceAndSetsTheBubble)
{
	TestDynamicData & model = makeSession();
	connect();
	std::shared_ptr<Object> const speaker = fireCreate(20, "object/avatar.obt");
	ChatLog log;
	// The bubble subscription is on this speaker's object only, so lines from any other speaker
	// never reach log.bubbles.
	SetChatBubbleTextEvent::get().subscribe(*speaker, &log, &ChatLog::onBubble);

	// A name holding a placeholder and a message holding markup stay plain text.
	serverSends("ChatFromServer", chatPayload(20, "Bo%MESSAGE%", 0xFF10A0FFu, "hi {#ff0000}red{#} %FROM%"), [&] { return !model.getChatLines().empty(); });
	// 0xFF10A0FF becomes {#10a0ff}: the alpha byte is dropped and the RGB is written in lowercase
	// hex. The message's braces become parentheses, and neither text's placeholder is expanded, so
	// each is filled only once.
	EXPECT_EQ(model.getChatLines().front(), "{#10a0ff}Bo%MESSAGE%{#}: hi (#ff0000)red(#) %FROM%");
	EXPECT_EQ(log.sounds.getNames(), std::vector<std::string>{"sound/chat.snd"});
	EXPECT_EQ(log.bubbles, std::vector<std::string>{"hi (#ff0000)red(#) %FROM%"});

	// An unknown speaker still reaches the history, without a bubble.
	serverSends("ChatFromServer", chatPayload(99, "Ghost", 0xFF000000u, "boo"), [&] { return model.getChatLines().size() == 2; });
	// The front of getChatLines is the newest line.
	EXPECT_EQ(model.getChatLines().front(), "{#000000}Ghost{#}: boo");
	EXPECT_EQ(log.bubbles.size(), 1u);
	// The chat sound plays for the unknown speaker as well, bringing the total to 2.
	EXPECT_EQ(log.sounds.total(), 2);
	SetChatBubbleTextEvent::get().unsubscribe(*speaker, &log, &ChatLog::onBubble);
}

TEST_F(SessionTopicsFixture, theTemplatesOwnPlaceholdersAndMarkupAreFilledEveryTime)
{
	// Worked through: each %FROM% gives A, %MESSAGE% gives m, %-% is no placeholder and stays,
	// %FROM_COLOR% gives {#010203}, and the template's own {#} and its trailing lone % are kept as
	// written.
	EXPECT_EQ(DynamicData::formatChatLine("%FROM%%FROM%-%MESSAGE%%-%%FROM_COLOR%{#}%", "A", PackedArgb(0xFF010203u), "m"), "AA-m%-%{#010203}{#}%");
	EXPECT_EQ(DynamicData::formatChatLine("", "A", PackedArgb(), "m"), "");
	// A placeholder without its closing % is left as it is.
	EXPECT_EQ(DynamicData::formatChatLine("%FROM", "A", PackedArgb(), "m"), "%FROM");
}

TEST_F(SessionTopicsFixture, theTenthLineLeavesTheVisibleTextAndThe201stLeavesTheScrollback)
{
	TestDynamicData & model = makeSession(false);
	model.addChatLine("line1");
	// Every line is preceded by a newline, so a single line gives "\nline1".
	EXPECT_EQ(model.getVisibleChatText(), "\nline1");
	EXPECT_EQ(model.getScrollbackChatText(), "\nline1");
	for (int line = 2; line <= 10; ++line)
		model.addChatLine("line" + std::to_string(line));
	std::string visible;
	for (int line = 2; line <= 10; ++line)
		visible += "\nline" + std::to_string(line);
	// With the default limits the visible text holds the nine newest lines, so line1 falls out of
	// it at the tenth line.
	EXPECT_EQ(model.getVisibleChatText(), visible);
	EXPECT_EQ(model.getScrollbackChatText(), "\nline1" + visible);
	EXPECT_EQ(model.getChatLines().size(), 10u);
	// getChatLines runs newest to oldest, so back is the oldest line still kept.
	EXPECT_EQ(model.getChatLines().back(), "line1");

	for (int line = 11; line <= 201; ++line)
		model.addChatLine("line" + std::to_string(line));
	// The scrollback keeps 200 lines, so the 201st line drops line1.
	EXPECT_EQ(model.getChatLines().size(), 200u);
	EXPECT_EQ(model.getChatLines().back(), "line2");
	EXPECT_EQ(model.getChatLines().front(), "line201");
	EXPECT_TRUE(model.getScrollbackChatText().starts_with("\nline2\nline3\n"));
	EXPECT_TRUE(model.getScrollbackChatText().ends_with("\nline201"));
	// Nine visible lines ending at line201 start at line193.
	EXPECT_TRUE(model.getVisibleChatText().starts_with("\nline193\n"));
}

TEST_F(SessionTopicsFixture, negativeChatLimitsCountAsNoVisibleLinesAndAScrollbackOfThem)
{
	TestDynamicData & model = makeSession(false);
	// Negative limits count as zero: no line is shown and none is kept.
	model.setChatLimits(-3, -7);
	model.addChatLine("one");
	model.addChatLine("two");
	EXPECT_EQ(model.getVisibleChatText(), "");
	EXPECT_EQ(model.getScrollbackChatText(), "");
	EXPECT_TRUE(model.getChatLines().empty());

	m_model.reset();
	TestDynamicData & second = makeSession(false);
	// A scrollback of 1 below a visible count of 2 still keeps two lines, so after a, b and c both
	// texts hold b and c.
	second.setChatLimits(2, 1);
	for (char const * const line : {"a", "b", "c"})
		second.addChatLine(line);
	EXPECT_EQ(second.getVisibleChatText(), "\nb\nc");
	EXPECT_EQ(second.getScrollbackChatText(), "\nb\nc");
	EXPECT_EQ(second.getChatLines().size(), 2u);
}

TEST_F(SessionTopicsFixture, aTellIsShownOnScreenAndAddedToTheChat)
{
	TestDynamicData & model = makeSession(false);
	connect();
	ChatLog log;
	// The sender's name is "{B}", the colour is white and the message is "yo".
	std::string const payload = WireBuilder().u16(3).raw("{B}").u32(0xFFFFFFFFu).u16(2).raw("yo").bytes();
	serverSends("Tell", payload, [&] { return !model.getChatLines().empty(); });
	// The tell line does not use the sender's colour, and the braces in the name become
	// parentheses.
	EXPECT_EQ(model.getChatLines().front(), "Tell from (B): yo");
	EXPECT_EQ(model.getCurrentSystemMessage(), "Tell from (B): yo");
	// A tell plays no chat sound.
	EXPECT_EQ(log.sounds.total(), 0);
}

TEST_F(SessionTopicsFixture, receivedItemsAndSystemMessageGameEventsGiveTheirTexts)
{
	TestDynamicData & model = makeSession();
	std::shared_ptr<Object> const other = fireCreate(20, "object/avatar.obt");
	m_names.name(*m_player, "Me");
	m_names.name(*other, "Bo{b}");
	auto const item = writeItemTemplate(m_data, "item/sword.itm", "Sword")->createItem(UniqueId());

	// The three flags choose the text: only the second set gives "gave you" with the giver's name,
	// only the first gives "You received", and only the third gives "You purchased".
	ReceivedItemEvent::get().fire(*m_session, m_player, item, false, true, false, "Pal{#}");
	// Braces in the giver's name are escaped to parentheses as well.
	EXPECT_EQ(model.getCurrentSystemMessage(), "Pal(#) gave you: Sword");
	ReceivedItemEvent::get().fire(*m_session, m_player, item, true, false, false, "");
	ReceivedItemEvent::get().fire(*m_session, m_player, item, false, false, true, "");
	// With all three flags false no message is added, so the count stays at 3.
	ReceivedItemEvent::get().fire(*m_session, m_player, item, false, false, false, "");
	ASSERT_EQ(model.getSystemMessages().size(), 3u);
	EXPECT_EQ(model.getSystemMessages()[1].text, "You received: Sword");
	EXPECT_EQ(model.getSystemMessages()[2].text, "You purchased: Sword");
	// Another player: only a received item, in the chat only.
	ReceivedItemEvent::get().fire(*m_session, other, item, false, true, false, "Me");
	ReceivedItemEvent::get().fire(*m_session, other, item, true, false, false, "");
	EXPECT_EQ(model.getSystemMessages().size(), 3u);
	EXPECT_EQ(model.getChatLines().front(), "Bo(b) received: Sword");
	// The player's three system messages also went to the chat, so with the other player's line
	// there are four.
	EXPECT_EQ(model.getChatLines().size(), 4u);

	// A game event of type system_message shows as "type:text", both as a system message and in
	// the chat.
	GameEventEvent::fire(*model.getCamera(), CrcString("system_message"), CrcString("Hello"));
	EXPECT_EQ(model.getSystemMessages().back().text, "system_message:Hello");
	EXPECT_EQ(model.getChatLines().front(), "system_message:Hello");
	GameEventEvent::fire(*model.getCamera(), CrcString("other"), CrcString("Hello"));
	// A game event of any other type adds nothing.
	EXPECT_EQ(model.getSystemMessages().size(), 4u);
}

// ======================================================================

TEST_F(SessionTopicsFixture, aTradeRunsAgainstTheServerAndModifyClearsBothConfirmations)
{
	TestDynamicData & model = makeSession();
	connect();
	SessionTexts::setTradeCancelledText("Trade cancelled.");
	model.requestTrade(20);
	WireFrame frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("TradeBegin"));
	// TradeBegin carries the partner's id followed by a zero u32.
	EXPECT_EQ(frame.payload, WireBuilder().u32(20).u32(0).bytes());
	// A request only records the partner; the trade becomes active when the server's TradeBegin
	// arrives.
	EXPECT_FALSE(model.getTrade().active);
	EXPECT_EQ(model.getTrade().partnerId, 20u);

	serverSends("TradeBegin", WireBuilder().u32(20).u32(0).bytes(), [&] { return model.getTrade().active; });

	TradeOffer offer;
	offer.add(UniqueId("{00000000-0000-0000-0000-000000000005}"), 0x1234u);
	offer.setGold(50);
	serverSends("TradeConfirm", WireBuilder().u32(20).u8(1).raw(offerBytes(TradeOffer())).bytes(), [&] { return model.getTrade().partnerConfirmed; });
	// A confirm carrying an id other than the partner's, 9 here, sets the own confirmation
	// instead.
	serverSends("TradeConfirm", WireBuilder().u32(9).u8(1).raw(offerBytes(TradeOffer())).bytes(), [&] { return model.getTrade().ownConfirmed; });
	// The partner's modify stores the new offer and clears both confirmations.
	serverSends("TradeModify", WireBuilder().u32(20).raw(offerBytes(offer)).bytes(), [&] { return !model.getTrade().partnerOffer.isEmpty(); });
	EXPECT_FALSE(model.getTrade().partnerConfirmed);
	EXPECT_FALSE(model.getTrade().ownConfirmed);
	EXPECT_EQ(model.getTrade().partnerOffer, offer);

	model.getOwnTradeOffer().setHealthPotions(2);
	model.sendTradeOffer();
	TradeOffer own;
	own.setHealthPotions(2);
	frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("TradeModify"));
	// The own offer goes out in a TradeModify addressed to the partner.
	EXPECT_EQ(frame.payload, WireBuilder().u32(20).raw(offerBytes(own)).bytes());

	model.confirmTrade(true);
	frame = nextFrame();
	// Confirming sends the partner's offer, the one being accepted, with the flag 1.
	EXPECT_EQ(frame.payload, WireBuilder().u32(20).u8(1).raw(offerBytes(offer)).bytes());
	model.confirmTrade(false);
	frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("TradeConfirm"));
	// Withdrawing sends the flag 0 and an empty offer.
	EXPECT_EQ(frame.payload, WireBuilder().u32(20).u8(0).raw(offerBytes(TradeOffer())).bytes());

	model.cancelTrade();
	frame = nextFrame();
	EXPECT_EQ(frame.type, wireTypeId("TradeCancel"));
	EXPECT_EQ(frame.payload, WireBuilder().u32(20).u32(0).bytes());
	// A cancel clears the partner and both offers.
	EXPECT_EQ(model.getTrade().partnerId, 0u);
	EXPECT_TRUE(model.areTradeOffersEmpty());
	model.cancelTrade();
	// With no partner left, a second cancel sends no frame.
	expectNothingSent();
}

TEST_F(SessionTopicsFixture, theCancelledTextShowsOnlyForAnOfferAndABeginWithoutRequestStaysInactive)
{
	TestDynamicData & model = makeSession();
	SessionTexts::setTradeCancelledText("Trade cancelled.");
	// A begin with no matching request leaves the trade inactive and the partner unset.
	TradeBeginEvent::get().fire(*m_session, 20u);
	EXPECT_FALSE(model.getTrade().active);
	EXPECT_EQ(model.getTrade().partnerId, 0u);

	model.requestTrade(20);
	TradeBeginEvent::get().fire(*m_session, 20u);
	EXPECT_TRUE(model.getTrade().active);
	TradeCancelEvent::get().fire(*m_session, 20u);
	// With nothing offered on either side, a cancel shows no text.
	EXPECT_TRUE(model.getSystemMessages().empty());
	EXPECT_FALSE(model.getTrade().active);

	model.requestTrade(20);
	TradeBeginEvent::get().fire(*m_session, 20u);
	model.getOwnTradeOffer().setGold(3);
	// Another partner's cancel shows the text but leaves this trade.
	TradeCancelEvent::get().fire(*m_session, 21u);
	ASSERT_EQ(model.getSystemMessages().size(), 1u);
	EXPECT_EQ(model.getSystemMessages()[0].text, "Trade cancelled.");
	EXPECT_TRUE(model.getTrade().active);
	TradeModifyEvent::get().fire(*m_session, 21u, TradeOffer());
	// A modify from any partner but the current one leaves the own offer at 3 gold.
	EXPECT_EQ(model.getTrade().ownOffer.getGold(), 3);

	// No configuration names the text: the cancel ends the trade and shows no empty line.
	SessionTexts::setTradeCancelledText(std::string());
	TradeCancelEvent::get().fire(*m_session, 20u);
	EXPECT_FALSE(model.getTrade().active);
	EXPECT_EQ(model.getSystemMessages().size(), 1u);
	// The one chat line is the earlier cancelled text; the cancel with an empty text adds nothing.
	EXPECT_EQ(model.getChatLines().size(), 1u);
}

TEST_F(SessionTopicsFixture, thePartnersObjectLeavingEndsTheTrade)
{
	TestDynamicData & model = makeSession();
	fireCreate(20, "object/avatar.obt");
	fireCreate(21, "object/plain.obt");
	model.requestTrade(20);
	TradeBeginEvent::get().fire(*m_session, 20u);
	// Destroying an object that is not the partner leaves the trade running.
	fireDestroy(21, false);
	EXPECT_TRUE(model.getTrade().active);
	fireDestroy(20, false);
	// Destroying the partner's object ends the trade and clears the partner.
	EXPECT_FALSE(model.getTrade().active);
	EXPECT_EQ(model.getTrade().partnerId, 0u);
}

TEST_F(SessionTopicsFixture, aZoneChangeEndsTheTradeAsACancelDoesWithoutSendingAnything)
{
	TestDynamicData & model = makeSession();
	connect();
	SessionTexts::setTradeCancelledText("Trade cancelled.");
	// A zone setup with zone id 9 and a fresh unique id stands in for a change of zone.
	auto const changeZone = [this] {
		ZoneSetupEvent::fire(*m_session, CrcString(), 9, UniqueId::create(), false, 0, {}, CrcString(), false);
	};
	fireCreate(20, "object/avatar.obt");
	model.requestTrade(20);
	EXPECT_EQ(nextFrame().type, wireTypeId("TradeBegin"));
	TradeBeginEvent::get().fire(*m_session, 20u);
	model.getOwnTradeOffer().setGold(7);

	// The partner leaves with the zone: the trade ends with the cancelled text, as the
	// server's cancel would end it.
	changeZone();
	EXPECT_FALSE(model.getTrade().active);
	EXPECT_EQ(model.getTrade().partnerId, 0u);
	EXPECT_TRUE(model.areTradeOffersEmpty());
	ASSERT_EQ(model.getSystemMessages().size(), 1u);
	EXPECT_EQ(model.getSystemMessages()[0].text, "Trade cancelled.");
	// Ending a trade on a zone change sends no TradeCancel.
	expectNothingSent();

	// A trade only asked for, with nothing offered, ends without the text; its partner's
	// late begin starts nothing in the new zone.
	model.requestTrade(21);
	EXPECT_EQ(nextFrame().type, wireTypeId("TradeBegin"));
	changeZone();
	EXPECT_EQ(model.getTrade().partnerId, 0u);
	TradeBeginEvent::get().fire(*m_session, 21u);
	EXPECT_FALSE(model.getTrade().active);
	EXPECT_EQ(model.getSystemMessages().size(), 1u);
	expectNothingSent();
}

TEST_F(SessionTopicsFixture, beforeAZoneNamesThePlayerAReceiverWithoutAnIdIsAnotherPlayer)
{
	// No zone setup yet: the player's id is 0, as is the id of an object the server did not make.
	TestDynamicData & model = makeModel();
	// Built with makeModel and initialize, so no zone setup has named the player yet.
	model.initialize(makeGameData());
	std::shared_ptr<Object> const stranger = ObjectTemplateList::createObject(CrcString("object/avatar.obt"));
	ASSERT_EQ(stranger->getNetworkId(), 0);
	m_names.name(*stranger, "Bo");
	auto const item = writeItemTemplate(m_data, "item/sword.itm", "Sword")->createItem(UniqueId());

	// Although the player's id is also 0, a receiver with id 0 is handled as another player:
	// receiving reaches only the chat and giving shows nothing.
	ReceivedItemEvent::get().fire(*m_session, stranger, item, true, false, false, "");
	ReceivedItemEvent::get().fire(*m_session, stranger, item, false, true, false, "Pal");
	EXPECT_TRUE(model.getSystemMessages().empty());
	EXPECT_EQ(model.getChatLines(), std::deque<std::string>{"Bo received: Sword"});
}
