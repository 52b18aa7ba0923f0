// A whole secure trade between the status screen's "secure_trade" page, opened on another
// player, and the loopback zone server: the begin, the offers, the confirmations, the final
// reconfirmation in its window, and the cancels.
#include "StatusPagesTestKit.h"

#include "shared/ui/TradeUiHelper.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/message/ChatMessages.h"
#include "shared/message/TradeMessages.h"

#include "shared/window/WindowManager.h"

namespace TradeUiHelperTestNamespace
{
	using namespace StatusPagesTestKitNamespace;

	class TradeUiHelperTest : public StatusPagesFixture
	{
	protected:
		void SetUp() override
		{
			StatusPagesFixture::SetUp();
			makePackedPlayer();
			ASSERT_TRUE(makeOther());
		}

		std::string partner() const
		{
			return WireBuilder().u32(cs_otherId).bytes();
		}

		// A cancel carries the partner and a reserved 32-bit field.
		std::string cancelled() const
		{
			return partner() + std::string(4, '\0');
		}

		static uint32 crcOf(char const * const file)
		{
			return CrcString(file).getCrc();
		}

		// The server starts the trade the page asked for; again, it empties both offers.
		void serverBegins()
		{
			serverSends("TradeBegin", partner() + std::string(4, '\0'), [&] { return m_model->getTrade().active && m_model->areTradeOffersEmpty(); });
		}

		// Offers the carried sword of that number (its kit id is the number + 1).
		void offerSword(StatusWindow & status, int32 const number)
		{
			send(status, "inventory|EquipCategory_mainhand");
			send(status, "inventory|SelectCategoryItem_" + std::to_string(number));
			send(status, "status|TradeAdd");
		}

		std::string swordEntry(int32 const number)
		{
			return itemId(static_cast<uint32>(number + 1));
		}

		static std::string swordFile(int32 const number)
		{
			return "item/sword_" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".itm";
		}

		static TradeConfirmationWindow * confirmationWindow()
		{
			return dynamic_cast<TradeConfirmationWindow *>(WindowManager::getTopWindow());
		}

		void typeAmount(StatusWindow & status, char const * const command, std::string const & typed)
		{
			send(status, command);
			m_platform.answerTextInput(typed);
		}
	};

TEST_F(TradeUiHelperTest, aWholeTradeFromTheBeginToTheReconfirmation)
{
	// Opening the page asks for the trade; it waits until the server begins it.
	StatusWindow & status = openStatusPage(m_other, "secure_trade", false);
	EXPECT_EQ(payloadsNamed("TradeBegin"), std::vector<std::string>{partner() + std::string(4, '\0')});
	EXPECT_TRUE(flag(status, "status|tradeWaiting"));
	send(status, "status|TradeConfirmYours");
	offerSword(status, 1);
	EXPECT_TRUE(namesReceived({"TradeConfirm", "TradeModify"}).empty()) << "nothing while waiting";

	serverBegins();
	EXPECT_TRUE(flag(status, "status|tradeActive"));
	EXPECT_FALSE(flag(status, "status|tradeWaiting"));

	// One item twice: one offer.
	offerSword(status, 2);
	offerSword(status, 2);
	std::string const oneSword = offerBytes({swordEntry(2)}, {crcOf("item/sword_02.itm")});
	EXPECT_EQ(payloadsNamed("TradeModify"), std::vector<std::string>{partner() + oneSword});
	EXPECT_TRUE(flag(status, "status|tradeYoursItemExists_0"));
	EXPECT_EQ(text(status, "status|tradeYoursItemName_0"), "Sword 02");

	// Up to the maximum number of items, then no more.
	int32 const maximum = SharedGameConfig::getMaximumTradeItems();
	ASSERT_GE(maximum, 2);
	ASSERT_LT(maximum, cs_swordCount - 3);
	for (int32 number = 3; number < maximum + 2; ++number)
		offerSword(status, number);
	EXPECT_EQ(receivedNamed("TradeModify").size(), static_cast<size_t>(maximum - 1));
	offerSword(status, maximum + 2);
	EXPECT_TRUE(receivedNamed("TradeModify").empty());
	EXPECT_EQ(number(status, "status|tradeYoursItemCount"), maximum);

	// Withdrawing the selected own item.
	send(status, "status|TradeYoursSelectItem_" + std::to_string(maximum - 1));
	send(status, "status|TradeRemove");
	EXPECT_EQ(receivedNamed("TradeModify").size(), 1u);
	EXPECT_EQ(number(status, "status|tradeYoursItemCount"), maximum - 1);

	// Gold above what is carried offers all of it; the same again sends nothing.
	// Ten digits past the 32-bit range are read as the limit, never wrapped to 1.
	typeAmount(status, "status|TradeYoursSetGold", "4294967297");
	EXPECT_EQ(number(status, "status|tradeYoursGold"), 1234);
	EXPECT_EQ(receivedNamed("TradeModify").size(), 1u);
	typeAmount(status, "status|TradeYoursSetGold", "1234");
	typeAmount(status, "status|TradeYoursSetGold", "5000");
	EXPECT_TRUE(receivedNamed("TradeModify").empty());
	typeAmount(status, "status|TradeYoursSetHealthPotions", "2");
	EXPECT_EQ(receivedNamed("TradeModify").size(), 1u);

	// The partner's offer: one known item and one whose template names no file.
	serverSends("TradeModify", partner() + offerBytes({itemId(200), itemId(201)}, {crcOf("item/helm_3.itm"), 0xDEADBEEFu}, 7), [&] { return m_model->getTrade().partnerOffer.getGold() == 7; });
	EXPECT_EQ(text(status, "status|tradeTheirsItemName_0"), "Helm 3");
	EXPECT_EQ(text(status, "status|tradeTheirsItemName_1"), "");
	EXPECT_TRUE(flag(status, "status|tradeTheirsItemReqFail_1")) << "a row without an item fails";
	EXPECT_FALSE(flag(status, "status|tradeTheirsItemExists_1"));
	EXPECT_EQ(number(status, "status|tradeTheirsItemCount"), 2);

	// Confirming sends the partner's offer as shown; the flags follow the server.
	send(status, "status|TradeConfirmYours");
	std::vector<std::string> const confirms = payloadsNamed("TradeConfirm");
	ASSERT_EQ(confirms.size(), 1u);
	EXPECT_EQ(confirms[0], partner() + std::string(1, '\1') + offerBytes({itemId(200), itemId(201)}, {crcOf("item/helm_3.itm"), 0xDEADBEEFu}, 7));
	EXPECT_FALSE(flag(status, "status|tradeYoursConfirmed"));
	serverSends("TradeConfirm", WireBuilder().u32(cs_otherId).u8(1).raw(offerBytes({}, {})).bytes(), [&] { return m_model->getTrade().partnerConfirmed; });
	serverSends("TradeConfirm", WireBuilder().u32(cs_playerId).u8(1).raw(offerBytes({}, {})).bytes(), [&] { return m_model->getTrade().ownConfirmed; });

	// A reconfirmation whose own offer differs only in gold is cancelled.
	TradeOffer own = m_model->getTrade().ownOffer;
	TradeOffer const partnerOffer = m_model->getTrade().partnerOffer;
	TradeOffer richer = own;
	richer.setGold(own.getGold() + 1);
	TradeReconfirmEvent::get().fire(*m_session, cs_otherId, richer, partnerOffer);
	EXPECT_EQ(payloadsNamed("TradeCancel"), std::vector<std::string>{cancelled()});
	EXPECT_EQ(confirmationWindow(), nullptr);

	// The matching one opens the window; it confirms with both offers and stays open until
	// the server begins the trade anew.
	TradeReconfirmEvent::get().fire(*m_session, cs_otherId, own, partnerOffer);
	ASSERT_NE(confirmationWindow(), nullptr);
	confirmationWindow()->processUiEvent(CrcString("tradeConfirmation|Confirm"), 1.0f);
	std::vector<WireFrame> const reconfirms = receivedNamed("TradeReconfirm");
	ASSERT_EQ(reconfirms.size(), 1u);
	TradeReconfirmMessage const sent = decode<TradeReconfirmMessage>(reconfirms[0]);
	EXPECT_EQ(sent.getPartnerId(), cs_otherId);
	EXPECT_EQ(sent.getOwnOffer(), own);
	EXPECT_EQ(sent.getPartnerOffer(), partnerOffer);
	frame();
	ASSERT_NE(confirmationWindow(), nullptr);
	serverBegins();
	frame();
	EXPECT_EQ(confirmationWindow(), nullptr);
	EXPECT_TRUE(m_model->getTrade().ownOffer.isEmpty());
}

TEST_F(TradeUiHelperTest, aReconfirmationBeforeBothConfirmedWarnsAndCancels)
{
	StatusWindow & status = openStatusPage(m_other, "secure_trade");
	static_cast<void>(status);
	serverBegins();
	drain();
	size_t const warnings = m_errors.warnings().size();
	TradeReconfirmEvent::get().fire(*m_session, cs_otherId, TradeOffer(), TradeOffer());
	EXPECT_EQ(payloadsNamed("TradeCancel"), std::vector<std::string>{cancelled()});
	ASSERT_EQ(m_errors.warnings().size(), warnings + 1);
	EXPECT_NE(m_errors.warnings().back().find("Received trade reconfirmation request before trade was initially confirmed."), std::string::npos);
	EXPECT_EQ(confirmationWindow(), nullptr);
}

TEST_F(TradeUiHelperTest, closingTheConfirmationCancelsAndLeavingThePageCancelsOnce)
{
	StatusWindow & status = openStatusPage(m_other, "secure_trade");
	serverBegins();
	drain();
	new TradeConfirmationWindow(m_model, m_other, TradeOffer(), TradeOffer(), m_settings);
	ASSERT_NE(confirmationWindow(), nullptr);
	confirmationWindow()->processUiEvent(CrcString("tradeConfirmation|Close"), 1.0f);
	EXPECT_EQ(payloadsNamed("TradeCancel"), std::vector<std::string>{cancelled()});
	frame();
	EXPECT_EQ(confirmationWindow(), nullptr);

	status.switchPage("inventory");
	EXPECT_EQ(payloadsNamed("TradeCancel"), std::vector<std::string>{cancelled()});
	status.switchPage("menu");
	EXPECT_TRUE(receivedNamed("TradeCancel").empty());
	EXPECT_EQ(m_model->getTrade().partnerId, 0u);
	// Back on the page: a new trade is asked for.
	status.switchPage("secure_trade");
	EXPECT_EQ(receivedNamed("TradeBegin").size(), 1u);
}

// Paging on, pages of four, six partner items: page 1's row 1 is the sixth.
TEST_F(TradeUiHelperTest, thePartnersItemsPageAndSelectByAbsoluteIndex)
{
	StatusWindow & status = openStatusPage(m_other, "secure_trade");
	serverBegins();
	std::vector<std::string> ids;
	std::vector<uint32> crcs;
	for (int32 i = 0; i < 6; ++i)
	{
		ids.push_back(itemId(static_cast<uint32>(300 + i)));
		crcs.push_back(crcOf(swordFile(i).c_str()));
	}
	serverSends("TradeModify", partner() + offerBytes(ids, crcs), [&] { return m_model->getTrade().partnerOffer.getItemIds().size() == 6; });
	EXPECT_TRUE(flag(status, "status|tradeTheirsCanPageDown"));
	send(status, "status|TradeTheirsPageDown");
	EXPECT_FALSE(flag(status, "status|tradeTheirsCanPageDown"));
	send(status, "status|TradeTheirsSelectItem_1");
	EXPECT_EQ(number(status, "status|tradeTheirsItemIndex"), 5);
	EXPECT_EQ(text(status, "status|tradeTheirsItemName_1"), "Sword 05");
	for (int32 row = 0; row < 4; ++row)
		EXPECT_EQ(flag(status, "status|tradeTheirsItemSelected_" + std::to_string(row)), row == 1) << row;
	EXPECT_EQ(text(status, "status|tradeSelectedItemDescription"), "Sword 05 of the kit");
	EXPECT_EQ(status.getTradeUiHelper().getSelectedItemTemplate()->getName(), "Sword 05");
	EXPECT_EQ(number(status, "status|tradeTheirsItemLevel_1"), 1);
	EXPECT_EQ(number(status, "status|tradeTheirsItemLevel_2"), 0);
}
}
