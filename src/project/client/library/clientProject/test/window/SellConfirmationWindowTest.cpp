/*
 * Tests the sale confirmation window on the shop fixture: it shows the item details given to its
 * constructor and consumes taps. Yes sends one destroy request with the player id and item id,
 * then the window closes on the next frame. No, or Yes without a player, sends nothing.
 * UnderWindow, registered below it, counts update events to show frames still reach it.
 */
#include "ShopWindowsTestKit.h"
#include "HostedHelpersTestKit.h"


#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"

#include "testSupport/WireBytes.h"

#include <cstring>

namespace SellConfirmationWindowTestNamespace
{
	using namespace ShopWindowsTestKit;

	// A window beneath that counts the updates reaching it.
	class UnderWindow : public Window
	{
	public:
		// Registering in its constructor puts it beneath any window opened afterwards.
		UnderWindow() :
			Window("UnderWindow", 0)
		{
			WindowManager::addWindow(this);
		}

		int handleEvent(WindowEvent & event) override
		{
			// Passes every event on, so it never hides the window above.
			if (event.kind == WindowEvent::K_update)
				++updates;
			return A_pass;
		}

		int updates = 0;
	};

	class SellConfirmationWindowTest : public ShopWindowsFixture
	{
	protected:
		// A fixed id, so itemIdBytes can rebuild the same raw bytes for the expected wire payload.
		static UniqueId itemId()
		{
			uint8 bytes[UniqueId::cms_size];
			for (size_t i = 0; i < sizeof(bytes); ++i)
				bytes[i] = static_cast<uint8>(0x30 + i);
			return UniqueId::fromBytes(bytes);
		}

		static std::string itemIdBytes()
		{
			return std::string(reinterpret_cast<char const *>(itemId().getBytes()), UniqueId::cms_size);
		}

		SellConfirmationWindow & open()
		{
			return *new SellConfirmationWindow(m_model, itemId(), nullptr, "Lantern", "Bright.", "Level 1", "+1 light", 12);
		}
	};
}

using namespace SellConfirmationWindowTestNamespace;

TEST_F(SellConfirmationWindowTest, yesSendsOneDestroyRequestAndTheWindowGoesWithTheNextUpdateWhichStillReachesTheWindowBeneath)
{
	sendPlayer();
	UnderWindow * const under = new UnderWindow;
	SellConfirmationWindow & window = open();
	EXPECT_EQ(window.getString(CrcString("sellConfirmation|itemName")), "Lantern");
	EXPECT_EQ(window.getString(CrcString("sellConfirmation|itemModifications")), "+1 light");
	EXPECT_EQ(window.getInteger(CrcString("sellConfirmation|itemLiquidationValue")), 12);

	// Taps outside the page's controls stop here.
	EXPECT_EQ(send(window, WindowEvent::K_touchBegan), Window::A_consumed);
	frame();
	EXPECT_EQ(under->updates, 1);

	command(window, "sellConfirmation|Yes");
	// The second Yes adds no request: exactly one is expected.
	command(window, "sellConfirmation|Yes");
	EXPECT_EQ(sent("ItemDestroyRequest"), std::vector<std::string>{WireBuilder().u32(cs_playerId).raw(itemIdBytes()).bytes()});
	frame();
	EXPECT_EQ(windowNames(), std::vector<std::string>{"UnderWindow"});
	// The frame that closed the confirmation still updated the window beneath.
	EXPECT_EQ(under->updates, 2);
}

TEST_F(SellConfirmationWindowTest, noAndYesWithoutAPlayerSendNothing)
{
	SellConfirmationWindow & withoutPlayer = open();
	command(withoutPlayer, "sellConfirmation|Yes");
	frame();
	// Without a player Yes still closes the window.
	EXPECT_TRUE(windowNames().empty());

	sendPlayer();
	SellConfirmationWindow & declined = open();
	command(declined, "sellConfirmation|No");
	frame();
	EXPECT_TRUE(windowNames().empty());
	EXPECT_TRUE(sent("ItemDestroyRequest").empty());
}

TEST_F(SellConfirmationWindowTest, itHostsNoHelpers)
{
	HostedHelpersTestKit::expectHosted(open(), {});
}
