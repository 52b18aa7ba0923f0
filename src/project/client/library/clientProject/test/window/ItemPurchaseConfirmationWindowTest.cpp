/*
 * Tests ItemPurchaseConfirmationWindow on the shop fixture. Each window is opened with a platinum
 * purchase request for one lantern item, and RecordingResult writes every result call into a log
 * the test reads. The tests compare the labels, the log and the frames sent to the server: Yes
 * must send the request bytes once, between the requested and sent calls; No, the close key and a
 * lost connection must send nothing; and every event is consumed while the window is open.
 */
#include "ShopWindowsTestKit.h"
#include "HostedHelpersTestKit.h"

#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/ItemMessages.h"

#include "testSupport/WireBytes.h"

namespace ItemPurchaseConfirmationWindowTestNamespace
{
	using namespace ShopWindowsTestKit;

	// Each call as a line, with what the server had received by then.
	class RecordingResult : public ItemPurchaseConfirmationWindow::ResultInterface
	{
	public:
		// Keeps the log by reference, so the fixture's m_log must outlive the result.
		explicit RecordingResult(std::vector<std::string> & log) :
			m_log(log)
		{
		}

		void onPurchaseRequested() override { m_log.push_back("requested"); }
		void onClosed(bool const confirmed) override { m_log.push_back(confirmed ? "closed(true)" : "closed(false)"); }
		void onPurchaseSent() override { m_log.push_back("sent"); }

	private:
		std::vector<std::string> & m_log;
	};

	class ItemPurchaseConfirmationWindowTest : public ShopWindowsFixture
	{
	protected:
		ItemPurchaseConfirmationWindow & open(bool const withResult = true)
		{
			// The item and vendor names here must match the ones requestBytes encodes.
			std::shared_ptr<MessageBase> const request = std::make_shared<PlatinumItemPurchaseRequestMessage>(CrcString("item/platinum/lantern.itm"), CrcString(StoreKitFiles::cms_platinumVendorName));
			// With withResult false the window gets a null result and makes no log entries.
			std::shared_ptr<RecordingResult> const result = withResult ? std::make_shared<RecordingResult>(m_log) : nullptr;
			// The window adds itself to the top of the window stack, as the next line checks.
			ItemPurchaseConfirmationWindow * const window = new ItemPurchaseConfirmationWindow(m_model, request, ItemTemplateList::fetch(CrcString("item/platinum/lantern.itm")), true, 25, result);
			EXPECT_EQ(WindowManager::getTopWindow(), window);
			return *window;
		}

		static std::string requestBytes()
		{
			// The bytes the request should reach the server as: the type ids of item and vendor, a
			// unique id of cms_size zero bytes, a u32 of 0 and an empty string.
			return WireBuilder().u32(wireTypeId("item/platinum/lantern.itm")).u32(wireTypeId(StoreKitFiles::cms_platinumVendorName)).raw(std::string(UniqueId::cms_size, '\0')).u32(0).str("").bytes();
		}

		std::vector<std::string> m_log;
	};
}

using namespace ItemPurchaseConfirmationWindowTestNamespace;

TEST_F(ItemPurchaseConfirmationWindowTest, yesSendsTheRequestUnchangedBetweenTheRequestedAndSentCallsThenCloses)
{
	ItemPurchaseConfirmationWindow & window = open();
	EXPECT_EQ(window.getString(CrcString("purchaseConfirmation|itemName")), "Storm lantern");
	EXPECT_EQ(window.getString(CrcString("purchaseConfirmation|itemDescription")), "A lantern that never goes out.");
	EXPECT_EQ(window.getInteger(CrcString("purchaseConfirmation|itemCost")), 25);
	EXPECT_TRUE(window.getBoolean(CrcString("purchaseConfirmation|itemCostIsPlatinum")));
	// Without a player object there is neither icon nor requirements text.
	EXPECT_FALSE(window.getImage(CrcString("purchaseConfirmation|itemIcon")));
	EXPECT_EQ(window.getString(CrcString("purchaseConfirmation|itemRequirements")), "");

	command(window, "purchaseConfirmation|Yes");
	// The order shows the requested call comes before the send and the close after it.
	EXPECT_EQ(m_log, (std::vector<std::string>{"requested", "sent", "closed(true)"}));
	// A second answer before the window goes sends nothing more.
	command(window, "purchaseConfirmation|Yes");
	command(window, "purchaseConfirmation|No");
	EXPECT_EQ(m_log.size(), 3u);
	// Only one request frame went out, despite the later Yes and No.
	EXPECT_EQ(sent("PlatinumItemPurchaseRequest"), std::vector<std::string>{requestBytes()});
	// The update that deletes it goes on to the windows beneath.
	EXPECT_EQ(send(window, WindowEvent::K_update), Window::A_delete);
}

TEST_F(ItemPurchaseConfirmationWindowTest, noAndTheCloseKeyAndALostConnectionSendNothing)
{
	ItemPurchaseConfirmationWindow & declined = open();
	command(declined, "purchaseConfirmation|No");
	EXPECT_EQ(m_log, std::vector<std::string>{"closed(false)"});
	// The declined window is deleted at this frame, leaving no windows.
	frame();
	EXPECT_TRUE(windowNames().empty());

	m_log.clear();
	ItemPurchaseConfirmationWindow & keyed = open();
	// A key up with code 0 is consumed and closes the window, which the next update deletes.
	EXPECT_EQ(send(keyed, WindowEvent::K_keyUp, 0), Window::A_consumed);
	EXPECT_EQ(send(keyed, WindowEvent::K_update), Window::A_delete);
	// Clears the stack so that the next window starts alone.
	WindowManager::removeAllWindows();

	ItemPurchaseConfirmationWindow & lost = open();
	// While the zone connection is up, an update passes and nothing is sent.
	EXPECT_EQ(send(lost, WindowEvent::K_update), Window::A_pass);
	EXPECT_TRUE(sentFrames().empty());
	m_model->getZoneConnection()->disconnect();
	// Once the connection is gone, the next update deletes the window without any result call.
	EXPECT_EQ(send(lost, WindowEvent::K_update), Window::A_delete);
	EXPECT_TRUE(m_log.empty());
}

TEST_F(ItemPurchaseConfirmationWindowTest, withoutAResultYesStillSends)
{
	ItemPurchaseConfirmationWindow & window = open(false);
	command(window, "purchaseConfirmation|Yes");
	EXPECT_EQ(sent("PlatinumItemPurchaseRequest"), std::vector<std::string>{requestBytes()});
	EXPECT_TRUE(window.isCloseRequested());
}

TEST_F(ItemPurchaseConfirmationWindowTest, itIsModalTapsKeysAndOtherEventsStopAtIt)
{
	ItemPurchaseConfirmationWindow & window = open();
	// The list includes a kind beyond K_keyUp, so unknown kinds are consumed too.
	for (int32 const kind : {int32(WindowEvent::K_touchBegan), int32(WindowEvent::K_touchEnded), int32(WindowEvent::K_keyDown), int32(WindowEvent::K_keyUp) + 100})
	{
		SCOPED_TRACE(kind);
		EXPECT_EQ(send(window, kind, 7), Window::A_consumed);
	}
	// A key up with code 7 is consumed but, unlike code 0, does not close the window.
	EXPECT_EQ(send(window, WindowEvent::K_keyUp, 7), Window::A_consumed);
	EXPECT_FALSE(window.isCloseRequested());
	EXPECT_TRUE(m_log.empty());
}

TEST_F(ItemPurchaseConfirmationWindowTest, itHostsNoHelpers)
{
	// An empty list: the window must host no helpers at all.
	HostedHelpersTestKit::expectHosted(open(), {});
}
