/*
 * Drives the platinum purchase window through its store flow against a loopback server and a
 * recording platform. A buy sends a precheck, and a valid answer starts one platform payment. The
 * platform's record is then forwarded, and the server's answer returns the window to idle. The
 * fixture's open() returns the single open window, and awaitingPayment() builds on it to reach the
 * payment state that the failure cases start from. The other tests cover refusals, payment
 * failures and their alerts, the web-store link used when payments are unavailable, the
 * single-instance rule with closing, and the order of the hosted helpers.
 */
#include "ShopWindowsTestKit.h"
#include "HostedHelpersTestKit.h"

#include "shared/store/PurchaseRecord.h"

#include "shared/core/DebugFlags.h"
#include "shared/core/StringUtilities.h"

#include "testSupport/WireBytes.h"

#include <cstring>

namespace PlatinumPurchaseWindowTestNamespace
{
	using namespace ShopWindowsTestKit;

	// Builds an id in which every byte is the given value, so its printed form can be predicted;
	// the web-store test expects 0x11 to print as groups of 1s and 0xab as groups of ab.
	UniqueId uniformId(unsigned char const byte)
	{
		uint8 bytes[UniqueId::cms_size];
		std::memset(bytes, byte, sizeof(bytes));
		return UniqueId::fromBytes(bytes);
	}

	class PlatinumPurchaseWindowTest : public ShopWindowsFixture
	{
	protected:
		// Opens the store through its static entry point, then returns the instance the class
		// reports as open, which the tests command directly.
		PlatinumPurchaseWindow & open()
		{
			PlatinumPurchaseWindow::open(m_staticData, m_model);
			PlatinumPurchaseWindow * const window = PlatinumPurchaseWindow::getOpenWindow();
			EXPECT_TRUE(window);
			return *window;
		}

		// The pre-check of platinum500 sent and answered with a valid token.
		PlatinumPurchaseWindow & awaitingPayment()
		{
			PlatinumPurchaseWindow & window = open();
			// Buying the 500 product sends one precheck request whose body is only the product id
			// string.
			command(window, "platinumPurchase|Purchase|500");
			EXPECT_EQ(sent("InAppPurchasePrecheckRequest"), std::vector<std::string>{WireBuilder().str("platinum500").bytes()});
			// The predicate passed with the response names the state the window must reach once
			// the answer has been handled, here PS_awaitingPayment.
			serverSends({ZoneFrames::inAppPurchasePrecheckResponse(ZoneFrames::makeId(0x42), "")}, [&] { return window.getPurchaseState() == PlatinumPurchaseWindow::PS_awaitingPayment; });
			return window;
		}

		// Sets every registered debug flag whose name contains the window's path fragment, so all
		// of the window's switches toggle together without the test knowing their exact names; if
		// no name matches, the call changes nothing.
		static void setDebugDisabled(bool const value)
		{
			for (int index = 0; index < DebugFlags::getNumberOfFlags(); ++index)
				if (DebugFlags::getFlagName(index).find("ClientProject/PlatinumPurchaseWindow") != std::string::npos)
					DebugFlags::setFlagValue(index, value);
		}

		// Counts the recorded platform calls that start with "showAlert(": rfind with a start
		// position of 0 can only match at the beginning, so it acts as a prefix test.
		size_t alerts() const
		{
			return static_cast<size_t>(std::count_if(m_platform.calls.begin(), m_platform.calls.end(), [](std::string const & call) { return call.rfind("showAlert(", 0) == 0; }));
		}
	};
}

using namespace PlatinumPurchaseWindowTestNamespace;

// Follows one purchase from start to end and checks that, while it is in flight, further buys send
// nothing.
TEST_F(PlatinumPurchaseWindowTest, aPurchaseRunsThePrecheckThePaymentAndTheRecordToTheServerOneAtATime)
{
	PlatinumPurchaseWindow & window = open();
	// The list comes from the fixture's static data: two items, with index 1 being 500 platinum at
	// $4.99, plus a cost looked up by product id.
	EXPECT_EQ(window.getInteger(CrcString("platinumPurchase|numberOfItems")), 2);
	EXPECT_EQ(window.getString(CrcString("platinumPurchase|itemName_1")), "500 platinum");
	EXPECT_EQ(window.getString(CrcString("platinumPurchase|itunesCost_1")), "$4.99");
	EXPECT_EQ(window.getString(CrcString("platinumPurchase|cost_platinum100")), "$0.99");

	command(window, "platinumPurchase|Purchase|500");
	EXPECT_EQ(window.getPurchaseState(), PlatinumPurchaseWindow::PS_precheckSent);
	EXPECT_EQ(sent("InAppPurchasePrecheckRequest"), std::vector<std::string>{WireBuilder().str("platinum500").bytes()});

	// One purchase at a time: a second buy sends nothing.
	command(window, "platinumPurchase|ItunesBuy_0");
	// Selection still works during the precheck; only sending is held back.
	command(window, "platinumPurchase|ItemSelected_1");
	EXPECT_EQ(window.getSelectedItem(), 1);
	// Neither the second buy nor the selection puts a frame on the wire.
	EXPECT_TRUE(sentFrames().empty());

	// The server's valid token starts one payment of the pending product.
	serverSends({ZoneFrames::inAppPurchasePrecheckResponse(ZoneFrames::makeId(0x42), "")}, [&] { return window.getPurchaseState() == PlatinumPurchaseWindow::PS_awaitingPayment; });
	// Exactly one purchaseProduct call for the pending product; a count of 2 would mean the answer
	// started the payment twice.
	EXPECT_EQ(std::count(m_platform.calls.begin(), m_platform.calls.end(), "purchaseProduct(platinum500)"), 1);

	// The platform's record goes to the server unchanged, in the order of its fields.
	PurchaseRecord record;
	record.storeId = 0x1234;
	record.transactionId = "tx-7";
	record.productId = "platinum500";
	record.receipt = "receipt \x01 bytes";
	// Handing the record to the bridge, as the platform does when a payment completes, makes the
	// window forward it to the server.
	ClientBridge::addPendingPurchase(record);
	// Expected body: the store id as a 32-bit value, then the transaction, product and receipt
	// strings, then a trailing empty string; the receipt's control byte must pass through
	// unaltered.
	EXPECT_EQ(sent("InAppPurchaseRequest"), std::vector<std::string>{WireBuilder().u32(0x1234).str("tx-7").str("platinum500").str("receipt \x01 bytes").str("").bytes()});

	// The server's success finishes it: the store is idle again and a new buy goes out.
	serverSends({ZoneFrames::inAppPurchaseResponse(0x1234, "tx-7", true)}, [&] { return window.getPurchaseState() == PlatinumPurchaseWindow::PS_idle; });
	// After success the pending product is cleared and no alert is shown, so the next buy, for
	// platinum100, sends a fresh precheck.
	EXPECT_TRUE(window.getPendingProductId().empty());
	EXPECT_EQ(alerts(), 0u);
	command(window, "platinumPurchase|PurchaseProductId_platinum100");
	EXPECT_EQ(sent("InAppPurchasePrecheckRequest"), std::vector<std::string>{WireBuilder().str("platinum100").bytes()});
}

// A refusal shows the server's text as a system message and never reaches the platform's payment
// call.
TEST_F(PlatinumPurchaseWindowTest, aRefusedPrecheckShowsTheServersTextAndReturnsToIdle)
{
	PlatinumPurchaseWindow & window = open();
	command(window, "platinumPurchase|Purchase|100");
	ASSERT_EQ(window.getPurchaseState(), PlatinumPurchaseWindow::PS_precheckSent);
	serverSends({ZoneFrames::inAppPurchasePrecheckResponse(std::string(UniqueId::cms_size, '\0'), "Not today.")}, [&] { return window.getPurchaseState() == PlatinumPurchaseWindow::PS_idle; });
	// The system message line is the server's text with " notice" appended.
	EXPECT_EQ(m_systemMessages.lines, std::vector<std::string>{"Not today. notice"});
	EXPECT_EQ(std::count(m_platform.calls.begin(), m_platform.calls.end(), "purchaseProduct(platinum100)"), 0);

	// An answer that comes while nothing waits for one is ignored.
	InAppPurchasePrecheckResponseEvent::get().fire(*m_model->getSessionContext(), uniformId(7), std::string("late"));
	// The event is fired directly while the window is idle, and the state stays idle: an answer
	// nobody waits for starts nothing.
	EXPECT_EQ(window.getPurchaseState(), PlatinumPurchaseWindow::PS_idle);
}

// Each case reaches the awaiting-payment state afresh, then reports a failure for the pending
// platinum500 payment with that case's error text.
TEST_F(PlatinumPurchaseWindowTest, theFinishOfThePaymentAlertsOnceWithTheDescriptionAndEndsSilentlyWithout)
{
	struct Case
	{
		char const * name;
		char const * error;
		char const * alert;
	};
	// The alert is the window's message with the platform's error put in once; an empty error
	// counts as a cancel, which ends the purchase with no alert.
	Case const cases[] = {
		{"a described failure", "card declined", "showAlert(Title,Could not pay: card declined)"},
		// The platform's text is filled in once: its own placeholder stays as it is.
		{"a description holding the placeholder", "%ERROR% and %ERROR%", "showAlert(Title,Could not pay: %ERROR% and %ERROR%)"},
		{"a cancelled payment", "", nullptr},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		// A case that showed an alert leaves it up, so it is dismissed and the recorded calls are
		// cleared to keep one case's alert from counting in the next.
		if (m_platform.alertShowing)
			m_platform.dismissAlert();
		m_platform.calls.clear();
		PlatinumPurchaseWindow & window = awaitingPayment();
		// Another product's finish, or any finish before the payment began, changes nothing.
		ClientBridge::onPurchaseFailed("platinum100", "other");
		EXPECT_EQ(window.getPurchaseState(), PlatinumPurchaseWindow::PS_awaitingPayment);
		ClientBridge::onPurchaseFailed("platinum500", c.error);
		EXPECT_EQ(window.getPurchaseState(), PlatinumPurchaseWindow::PS_idle);
		EXPECT_TRUE(window.getPendingProductId().empty());
		std::vector<std::string> shown;
		for (std::string const & call : m_platform.calls)
			if (call.rfind("showAlert(", 0) == 0)
				shown.push_back(call);
		// Exactly one alert or none; a repeated showAlert for the same failure would fail this
		// comparison.
		EXPECT_EQ(shown, c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
		// Removing the window lets the next case's open() create a new one in the idle state.
		WindowManager::removeAllWindows();
	}
}

// A platform failure that arrives while the precheck is still unanswered leaves the state, the
// pending product and the alert count unchanged.
TEST_F(PlatinumPurchaseWindowTest, aFinishWhileThePrecheckIsOutChangesNothing)
{
	PlatinumPurchaseWindow & window = open();
	command(window, "platinumPurchase|Purchase|500");
	ClientBridge::onPurchaseFailed("platinum500", "too soon");
	EXPECT_EQ(window.getPurchaseState(), PlatinumPurchaseWindow::PS_precheckSent);
	EXPECT_EQ(window.getPendingProductId(), "platinum500");
	EXPECT_EQ(alerts(), 0u);
}

// With payments unavailable, the buy builds the web-store link from the configured address, the
// amount, and the account and character ids set by the two events below.
TEST_F(PlatinumPurchaseWindowTest, withoutPaymentsTheBuyOpensTheWebStoreAddressWithTheAmountAndTheIds)
{
	m_platform.paymentsPossible = false;
	SetAccountIdEvent::get().fire(*m_model->getSessionContext(), uniformId(0x11));
	ReceivedCharacterListEvent::fire(*m_model->getSessionContext(), 1, uniformId(0xab), {});
	PlatinumPurchaseWindow & window = open();
	EXPECT_FALSE(window.getBoolean(CrcString("platinumPurchase|inAppPurchaseEnabled")));

	// An administrator is shown the in-app purchase, yet the buy takes the link all the same.
	GameWindow::setAdmin(true);
	// Administrator status changes only what the window reports; the buy still follows the
	// platform's lack of payments.
	EXPECT_TRUE(window.getBoolean(CrcString("platinumPurchase|inAppPurchaseEnabled")));
	command(window, "platinumPurchase|Purchase|500");
	// The ids appear in hyphenated 8-4-4-4-12 form, taken from the uniform ids fired above.
	EXPECT_EQ(m_platform.calls.back(),
		"openUrl(" + ClientGameConfig::getWebStoreUrl() + "?platinumAmount=500"
		"&accountId=11111111-1111-1111-1111-111111111111&game=00000000-0000-0000-0000-000000000000"
		"&characterId=abababab-abab-abab-abab-abababababab&level=0)");
	EXPECT_EQ(window.getPurchaseState(), PlatinumPurchaseWindow::PS_idle);
	// The link path sends no precheck, so the state stays idle.
	EXPECT_TRUE(sent("InAppPurchasePrecheckRequest").empty());

	// The debug switch hides the in-app purchase even from an administrator.
	setDebugDisabled(true);
	EXPECT_FALSE(window.getBoolean(CrcString("platinumPurchase|inAppPurchaseEnabled")));
	// The flags are cleared again so the switch does not carry into later steps.
	setDebugDisabled(false);

	// A product nobody sells opens nothing.
	size_t const calls = m_platform.calls.size();
	// Neither an amount no product has nor an item index past the list adds a platform call.
	command(window, "platinumPurchase|Purchase|42");
	command(window, "platinumPurchase|ItunesBuy_7");
	EXPECT_EQ(m_platform.calls.size(), calls);
}

// A second open keeps the first window together with its in-flight precheck, and the manager still
// holds one window.
TEST_F(PlatinumPurchaseWindowTest, openingTwiceKeepsTheFirstAndTheWindowClosesOnBackOrALostConnection)
{
	PlatinumPurchaseWindow & first = open();
	command(first, "platinumPurchase|Purchase|500");
	PlatinumPurchaseWindow::open(m_staticData, m_model);
	EXPECT_EQ(PlatinumPurchaseWindow::getOpenWindow(), &first);
	EXPECT_EQ(first.getPurchaseState(), PlatinumPurchaseWindow::PS_precheckSent);
	EXPECT_EQ(WindowManager::getNumberOfWindows(), 1);

	// Taps stop at the store; its update deletes it once asked to close.
	EXPECT_EQ(send(first, WindowEvent::K_touchBegan), Window::A_consumed);
	frame();
	EXPECT_EQ(windowNames(), std::vector<std::string>{"PlatinumPurchaseWindow"});
	// Back only asks the window to close; the next frame's update deletes it, after which
	// getOpenWindow reports none.
	command(first, "platinumPurchase|Back");
	frame();
	EXPECT_FALSE(PlatinumPurchaseWindow::getOpenWindow());
	EXPECT_TRUE(windowNames().empty());

	PlatinumPurchaseWindow & second = open();
	m_model->getZoneConnection()->disconnect();
	// Once the zone connection has dropped, the window's update answers delete plus consumed.
	EXPECT_EQ(send(second, WindowEvent::K_update), Window::A_delete | Window::A_consumed);
}

TEST_F(PlatinumPurchaseWindowTest, itsHelpersAnswerTheirDomainsInTheirOrder)
{
	using namespace HostedHelpersTestKit;
	// expectHosted checks the helpers in the order given: nativeX, then system message, then
	// trialpay.
	expectHosted(open(), {nativeX(), systemMessage(), trialpay()});
}
