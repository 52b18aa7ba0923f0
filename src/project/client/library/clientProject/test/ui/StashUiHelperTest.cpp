// The stash page of the status screen over the helpers' test session: the stash comes from
// the session's account and stash events, the requests reach the loopback zone server and the
// amounts are typed into the recording platform's text entry.
#include "StatusPagesTestKit.h"

#include "shared/ui/StashUiHelper.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/MessageRecords.h"

#include "shared/time/Timestamp.h"
#include "shared/window/WindowManager.h"

#include <limits>

namespace StashUiHelperTestNamespace
{
	using namespace StatusPagesTestKitNamespace;

	char const * const cs_twoSlots = "item/two_slots.itm";
	// Sword 13 may not go into the stash.
	char const * const cs_unstashable = "item/sword_13.itm";

	class StashUiHelperTest : public StatusPagesFixture
	{
	protected:
		void SetUp() override
		{
			ItemTemplateFile twoSlots;
			twoSlots.name = "Two slots";
			twoSlots.slots = {"mainhand", "head"};
			m_data.writeFile(cs_twoSlots, twoSlots.tree().toIff());
			StatusPagesFixture::SetUp();
			ItemTemplateFile unstashable;
			unstashable.name = "Sword 13";
			unstashable.stashable = false;
			unstashable.slots = {"mainhand"};
			m_data.writeFile(cs_unstashable, unstashable.tree().toIff());
			makePackedPlayer();
		}

		// The account's stash: its slots and amounts.
		void setAccount(int16 const slots, uint32 const gold, int16 const healthPotions = 0, int16 const manaPotions = 0)
		{
			AccountDataEvent::get().fire(*m_session, 0u, 0u, false, int16(0), slots, gold, healthPotions, manaPotions, Timestamp(), std::vector<AccountReferralEntry>(), std::vector<uint32>());
		}

		// The stash's entries: item templates by file name, ids 101, 102...
		void setStash(std::vector<char const *> const & files)
		{
			std::vector<std::pair<UniqueId, std::shared_ptr<Item>>> entries;
			for (char const * const file : files)
			{
				UniqueId const id = kitItemId(101 + static_cast<uint32>(entries.size()));
				entries.emplace_back(id, std::make_shared<Item>(id, ItemTemplateList::fetch(CrcString(file))));
			}
			StashContentsEvent::get().fire(*m_session, entries);
		}

		// The inventory's row of that name, in the category of the item's first slot.
		static void selectCarried(StatusWindow & status, char const * const category, char const * const name)
		{
			send(status, std::string("inventory|EquipCategory_") + category);
			for (int32 row = 0; row < number(status, "inventory|categoryItemCount"); ++row)
				if (text(status, "inventory|categoryItemName_" + std::to_string(row)) == name)
					send(status, "inventory|SelectCategoryItem_" + std::to_string(row));
			ASSERT_TRUE(status.getInventoryUiHelper().getSelectedItem()) << name;
		}
	};

TEST_F(StashUiHelperTest, stashingAnItemWaitsForTheAnswerAndAFullStashRefusesWithItsText)
{
	setAccount(2, 0);
	setStash({"item/helm_0.itm"});
	StatusWindow & status = openStatusPage(m_player, "stash");
	int32 & pending = *status.getStashUiHelper().getRequestState();

	// Sword 13 is not stashable: nothing goes out and nothing waits.
	selectCarried(status, "mainhand", "Sword 13");
	send(status, "status|TransferToStash");
	EXPECT_TRUE(receivedNamed("AddItemToStash").empty());
	EXPECT_EQ(pending, 0);

	selectCarried(status, "mainhand", "Sword 02");
	send(status, "status|TransferToStash");
	EXPECT_EQ(payloadsNamed("AddItemToStash"), std::vector<std::string>{itemId(3) + std::string(4, '\0')});
	EXPECT_EQ(pending, static_cast<int32>(StashUiHelper::cms_addPending));
	EXPECT_EQ(status.getInventoryUiHelper().getSelectedItem(), nullptr) << "the stashed item is no longer selected";
	// A second request before the answer sends nothing.
	selectCarried(status, "mainhand", "Sword 04");
	send(status, "status|TransferToStash");
	EXPECT_TRUE(receivedNamed("AddItemToStash").empty());

	// Another answer leaves the pending state; the stash's answer clears it.
	RemoveItemFromStashEvent::get().fire(*m_session, kitItemId(999));
	EXPECT_EQ(pending, static_cast<int32>(StashUiHelper::cms_addPending));
	AddItemToStashEvent::get().fire(*m_session, kitItemId(3), ItemTemplateList::fetch(CrcString("item/sword_02.itm")));
	EXPECT_EQ(pending, 0);
	EXPECT_EQ(number(status, "status|uncategorizedStashItemCountCurrent"), 2);

	// Two entries in two slots: full. The text shows on screen only, and nothing goes out.
	EXPECT_TRUE(m_shown.texts.empty());
	send(status, "status|TransferToStash");
	EXPECT_TRUE(receivedNamed("AddItemToStash").empty());
	EXPECT_EQ(m_shown.texts, std::vector<std::string>{ClientGameConfig::getStashTransferRefusedText() + " [screen]"});

	// Taking an entry out waits the same way, and clears that list's selection.
	send(status, "status|UncategorizedStashSelectItem_1");
	EXPECT_EQ(text(status, "status|uncategorizedStashSelectedItemDescription"), "Sword 02 of the kit");
	send(status, "status|UncategorizedStashRemoveItem");
	EXPECT_EQ(payloadsNamed("RemoveItemFromStash"), std::vector<std::string>{itemId(3)});
	EXPECT_EQ(pending, static_cast<int32>(StashUiHelper::cms_removePending));
	EXPECT_EQ(number(status, "status|uncategorizedStashItemIndex"), -1);
	send(status, "status|UncategorizedStashSelectItem_0");
	send(status, "status|UncategorizedStashRemoveItem");
	EXPECT_TRUE(receivedNamed("RemoveItemFromStash").empty());
	RemoveItemFromStashEvent::get().fire(*m_session, kitItemId(3));
	EXPECT_EQ(pending, 0);
}

// Each amount typed for gold: carried 1234 (the baselines'), stashed 100, at most the
// configuration's maximum.
TEST_F(StashUiHelperTest, typedAmountsAreCheckedAgainstWhatIsCarriedStashedAndTheMaximum)
{
	int64 const maximum = SharedGameConfig::getMaximumCash();
	ASSERT_GT(maximum, 1334);
	int32 const carried = 1234;
	uint32 const stashed = 100;
	std::string const notEnough = ClientGameConfig::getStashNotEnoughGoldText() + " [screen]";
	std::string const limit = ClientGameConfig::getStashGoldLimitText() + " [screen]";
	struct Case
	{
		char const * command;
		std::string typed;
		// The amount sent; 0 for none.
		int32 sent;
		std::string shown;
	};
	std::vector<Case> const cases = {
		{"status|TransferGoldToStash", "0", 0, ""},
		{"status|TransferGoldToStash", "-5", 0, ""},
		{"status|TransferGoldToStash", "", 0, ""},
		{"status|TransferGoldToStash", "abc", 0, ""},
		{"status|TransferGoldToStash", "1234", 1234, ""},
		{"status|TransferGoldToStash", "1235", 0, notEnough},
		{"status|TransferGoldToStash", "12x", 12, ""},
		// Ten nines are past every 32-bit amount: not enough, never a wrapped amount.
		{"status|TransferGoldToStash", "9999999999", 0, notEnough},
		{"status|TransferGoldToStash", "4294967297", 0, notEnough},
		{"status|TransferGoldFromStash", "100", -100, ""},
		{"status|TransferGoldFromStash", "101", 0, notEnough},
		{"status|TransferGoldFromStash", "9999999999", 0, notEnough},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.command) + " " + c.typed);
		setAccount(10, stashed);
		StatusWindow & status = openStatusPage(m_player, "stash");
		m_shown.texts.clear();
		send(status, c.command);
		ASSERT_EQ(m_platform.getTextRequests().size(), 1u);
		EXPECT_TRUE(status.isTextEntryOpen());
		m_platform.answerTextInput(c.typed);
		EXPECT_FALSE(status.isTextEntryOpen());
		std::vector<std::string> const sent = payloadsNamed("StashGold");
		EXPECT_EQ(sent, c.sent == 0 ? std::vector<std::string>() : std::vector<std::string>{WireBuilder().u32(static_cast<uint32>(c.sent)).bytes()});
		EXPECT_EQ(m_shown.texts, c.shown.empty() ? std::vector<std::string>() : std::vector<std::string>{c.shown});
		m_platform.calls.clear();
		WindowManager::removeAllWindows();
		drain();
	}
	static_cast<void>(carried);

	// Taking out up to the maximum carried is allowed, one more is over it; sums in 64 bits.
	setAccount(10, static_cast<uint32>(std::numeric_limits<int32>::max()));
	StatusWindow & status = openStatusPage(m_player, "stash");
	for (int64 const amount : {maximum - carried, maximum - carried + 1, int64(std::numeric_limits<int32>::max())})
	{
		SCOPED_TRACE(amount);
		m_shown.texts.clear();
		send(status, "status|TransferGoldFromStash");
		m_platform.answerTextInput(std::to_string(amount));
		bool const allowed = amount == maximum - carried;
		EXPECT_EQ(payloadsNamed("StashGold").size(), allowed ? 1u : 0u);
		EXPECT_EQ(m_shown.texts, allowed ? std::vector<std::string>() : std::vector<std::string>{limit});
	}
}

TEST_F(StashUiHelperTest, anOpenEntryBlocksTheOthersAndLeavingThePageWithdrawsIt)
{
	setAccount(10, 0);
	StatusWindow & status = openStatusPage(m_player, "stash");
	send(status, "status|TransferHealthPotionsToStash");
	send(status, "status|TransferGoldToStash");
	ASSERT_EQ(m_platform.getTextRequests().size(), 1u);
	EXPECT_NE(m_platform.getTextRequests()[0].find(ClientGameConfig::getEnterHealthPotionAmountText()), std::string::npos) << m_platform.getTextRequests()[0];
	EXPECT_TRUE(m_platform.isTextInputActive());
	status.switchPage("menu");
	EXPECT_FALSE(m_platform.isTextInputActive());
	EXPECT_FALSE(status.isTextEntryOpen());
	send(status, "status|TransferManaPotionsFromStash");
	EXPECT_EQ(m_platform.getTextRequests().size(), 2u);
}

// Category 0 lists the items without slots; an item with two slots shows under both. Pages of
// three over the whole stash.
TEST_F(StashUiHelperTest, theListsFilterByTheInventorysCategoryAndPageOverTheWholeStash)
{
	setAccount(10, 0);
	setStash({"item/trinket_0.itm", "item/helm_0.itm", cs_twoSlots, "item/sword_00.itm", "item/trinket_1.itm", "item/helm_1.itm", "item/sword_01.itm"});
	StatusWindow & status = openStatusPage(m_player, "stash");
	struct Case
	{
		char const * category;
		std::vector<std::string> names;
	};
	for (Case const & c : std::vector<Case>{{"", {"Trinket 0", "Trinket 1"}}, {"head", {"Helm 0", "Two slots", "Helm 1"}}, {"mainhand", {"Two slots", "Sword 00", "Sword 01"}}})
	{
		SCOPED_TRACE(c.category);
		send(status, std::string("inventory|EquipCategory_") + c.category);
		ASSERT_EQ(number(status, "status|categorizedStashItemCountCurrent"), static_cast<int32>(c.names.size()));
		for (size_t row = 0; row < c.names.size(); ++row)
			EXPECT_EQ(text(status, "status|categorizedStashItemName_" + std::to_string(row)), c.names[row]);
	}
	// Seven entries, three a page: pages 0 to 2; down stops at the page count.
	EXPECT_EQ(number(status, "status|uncategorizedStashItemCountCurrent"), 7);
	EXPECT_FALSE(flag(status, "status|stashCanPageUp"));
	send(status, "status|UncategorizedStashSelectItem_1");
	send(status, "status|StashPageDown");
	EXPECT_EQ(number(status, "status|uncategorizedStashItemIndex"), -1) << "paging drops the selection";
	EXPECT_EQ(text(status, "status|uncategorizedStashItemName_0"), "Sword 00");
	send(status, "status|uncategorizedStashItemSelected_2");
	EXPECT_EQ(number(status, "status|uncategorizedStashItemIndex"), 5);
	EXPECT_TRUE(flag(status, "status|uncategorizedStashItemSelected_2"));
	EXPECT_FALSE(flag(status, "status|uncategorizedStashItemSelected_1"));
	EXPECT_TRUE(flag(status, "status|uncategorizedStashItemSelected"));
	EXPECT_EQ(text(status, "status|uncategorizedStashItemName_3"), "Sword 01") << "a row past the page reads on";
	EXPECT_EQ(text(status, "status|uncategorizedStashItemName_4"), "") << "past the list";
	send(status, "status|StashPageDown");
	EXPECT_FALSE(flag(status, "status|stashCanPageDown"));
	EXPECT_EQ(text(status, "status|uncategorizedStashItemName_0"), "Sword 01");
	// Selecting in the stash clears the inventory's selection, and back.
	selectCarried(status, "mainhand", "Sword 04");
	send(status, "status|CategorizedStashSelectItem_0");
	EXPECT_EQ(status.getInventoryUiHelper().getSelectedItem(), nullptr);
	// Opening a page starts again at the first.
	status.switchPage("stash");
	EXPECT_EQ(status.getStashUiHelper().getPage(), 0);
}

// Page size 0: no pages, and paging down stays on the first.
TEST_F(StashUiHelperTest, aPageSizeOfZeroHasNoPages)
{
	std::string const bytes = GameSettingsFile::make(0, true, {"menu", "stash"}, 0, {}, {3, 4, 5, cs_pageSize});
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
	m_settings = std::make_shared<GameSettings>(*reader, m_loader);
	setAccount(10, 0);
	setStash({"item/helm_0.itm", "item/helm_1.itm"});
	StatusWindow & status = openStatusPage(m_player, "stash");
	EXPECT_FALSE(flag(status, "status|stashCanPageDown"));
	send(status, "status|StashPageDown");
	EXPECT_EQ(status.getStashUiHelper().getPage(), 0);
	EXPECT_EQ(text(status, "status|uncategorizedStashItemName_1"), "Helm 1");
}
}
