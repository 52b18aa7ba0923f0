// The status screen's account page over the helpers' test session: the purchase history comes
// from the session's answers to the requests the loopback zone server receives, the referrals
// from the account's data, the address book is a fake and the mails and typed addresses go
// through the recording platform.
#include "AccountPagesTestKit.h"

#include "shared/ui/AccountDetailsUiHelper.h"

#include "shared/core/EmailTable.h"
#include "shared/game/SessionEvents.h"
#include "shared/service/ContactsInterface.h"
#include "shared/window/GameWindow.h"

#include "starterDataKit/ClientGameKitFiles.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/MessageRecords.h"

#include "shared/AccountRewardTable.h"
#include "shared/AuthAccountFlagTable.h"
#include "shared/core/Crc.h"
#include "shared/time/Timestamp.h"

#include "shared/core/Os.h"
#include "shared/userInterface/ButtonUiControl.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiControlFactory.h"
#include "shared/userInterface/UiPage.h"

#include "clientTestSupport/SharedGameConfigKit.h"
#include "testSupport/ItemTemplateFile.h"

#include <cmath>
#include <limits>

namespace AccountDetailsUiHelperTestNamespace
{
	using namespace AccountPagesTestKitNamespace;

	// Never written, so an entry naming it shows empty texts and no icon, yet its look-up still
	// counts among the cached templates.
	char const * const cs_missingItem = "item/never_written.itm";
	// An item whose template names an icon that exists.
	char const * const cs_iconicItem = "item/iconic.itm";
	// iconFile is given this path, so the icon label read back in the test equals it.
	char const * const cs_iconicIcon = "icon/iconic.icn";

	// Stands in for the address book once SetUp installs it. getContacts appends the held list to
	// out without clearing it.
	class FakeAddressBook : public ContactsInterface::Implementation
	{
	public:
		void getContacts(ContactsInterface::Contacts & out) override
		{
			out.insert(out.end(), contacts.begin(), contacts.end());
		}

		// Empty by default, which leaves the contact list opened but not visible.
		ContactsInterface::Contacts contacts;
	};

	class AccountDetailsUiHelperTest : public AccountPagesFixture
	{
	protected:
		// The reward and e-mail tables and the iconic item are written before the base set-up
		// runs. The e-mail table is read, and the address book installed, after it.
		void SetUp() override
		{
			// Version 0000: id, user flag, platinum, item template.
			DataFileBuilder rewards;
			rewards.form("ARTB").form("0000");
			// The reward "welcome" counts as granted while the account holds the CRC of
			// "flag_welcome"; its amount of 50 is read back in the account-kind test.
			rewards.chunk("RWRD").str("welcome").str("flag_welcome").i32(50).str("").end();
			// A reward without a flag, which the page never reports as granted.
			rewards.chunk("RWRD").str("unflagged").str("").i32(7).str("").end();
			rewards.end().end();
			m_data.writeFile("system/account_reward_table.xml", rewards.toXml());
			m_data.writeFile("system/email_table.xml", ClientGameKitFiles::makeEmailTable());
			ItemTemplateFile iconic;
			iconic.name = "Iconic";
			iconic.description = "Iconic of the test";
			iconic.icon = cs_iconicIcon;
			m_data.writeFile(cs_iconicItem, iconic.tree().toIff());
			m_data.writeFile(cs_iconicIcon, iconFile(cs_iconicIcon));
			AccountPagesFixture::SetUp();
			// The table is read by the project chain's entry, installed here when the session's
			// set-up has none.
			std::vector<std::string> names = ProjectInitializeChain::getEntryNames();
			// When no entry is named "EmailTable", installing it adds one, so the names are read
			// again before the index is taken.
			if (std::find(names.begin(), names.end(), "EmailTable") == names.end())
			{
				EmailTable::install();
				names = ProjectInitializeChain::getEntryNames();
			}
			// Runs only that entry, picked by its position among the chain's names.
			ProjectInitializeChain::runEntry(static_cast<int>(std::find(names.begin(), names.end(), "EmailTable") - names.begin()));
			ContactsInterface::install(&m_addressBook);
		}

		void TearDown() override
		{
			// Windows go first, while the address book is still installed. The administrator
			// setting is reset because it is set through a static call on GameWindow.
			WindowManager::removeAllWindows();
			ContactsInterface::install(nullptr);
			GameWindow::setAdmin(false);
			AccountPagesFixture::TearDown();
		}

		// The session's answer to a history request: entries of kit items by number (0 for the
		// missing one, -1 for the iconic one), costs 10 times the number, dates "day n".
		void answerHistory(std::vector<int32> const & numbers, int32 const total)
		{
			std::vector<PurchaseLogEntry> entries;
			for (int32 const number : numbers)
			{
				PurchaseLogEntry entry;
				// For example, number 3 gives the CRC of the third kit item's file, the text "day
				// 3" and a cost of 30; 0 and -1 give costs of 0 and -10.
				entry.firstValue = number == 0 ? Crc::calculate(cs_missingItem) : number < 0 ? Crc::calculate(cs_iconicItem) : Crc::calculate(kitItems()[static_cast<size_t>(number - 1)].file.c_str());
				entry.text = "day " + std::to_string(number);
				entry.secondValue = 10 * number;
				entries.push_back(entry);
			}
			// The total counts all entries and sets the page total: 25 gives 3 pages in the paging
			// test.
			ReceivedPlatinumLogDataEvent::get().fire(*m_session, entries, total);
		}

		// The history requests the zone received since the last look: (first index, count).
		std::vector<std::string> historyRequests()
		{
			return payloadsNamed("PlatinumLogDataRequest");
		}

		// The expected payload is two unsigned 32-bit values, so the count is cast to unsigned.
		static std::string historyRequest(uint32 const first, int32 const count)
		{
			return WireBuilder().u32(first).u32(static_cast<uint32>(count)).bytes();
		}

		void setReferrals(std::vector<AccountReferralEntry> const & referrals)
		{
			// Every field but the referrals is zero or empty.
			AccountDataEvent::get().fire(*m_session, 0u, 0u, false, int16(0), int16(0), 0u, int16(0), int16(0), Timestamp(), referrals, std::vector<uint32>());
		}

		// state becomes referralValue, which the referral test reads as 0 pending, 1 complete and
		// 2 rejected. A kind other than 0 marks a referral that gets no re-invitation mail.
		static AccountReferralEntry referral(std::string const & name, std::string const & address, int32 const state, uint32 const kind = 0)
		{
			AccountReferralEntry entry;
			entry.referral.name = name;
			entry.referral.status = kind;
			entry.referral.emailAddress = address;
			entry.referralValue = state;
			return entry;
		}

		// Keeps, in order, only the platform's recorded calls that start with "sendMail(".
		std::vector<std::string> mails() const
		{
			std::vector<std::string> sent;
			for (std::string const & call : m_platform.calls)
				if (call.starts_with("sendMail("))
					sent.push_back(call);
			return sent;
		}

		FakeAddressBook m_addressBook;
	};

TEST_F(AccountDetailsUiHelperTest, theHistoryPagesOverTheTotalAndAsksThePageItShows)
{
	StatusWindow & status = openStatusPage(m_player, "accountdetails", false);
	EXPECT_EQ(historyRequests(), std::vector<std::string>{historyRequest(0, cs_historyPageSize)}) << "opening asks for the first page";
	// While the answer is out: one page, no paging, no slot.
	EXPECT_EQ(number(status, "status|accountDetailsPurchaseHistoryPageTotal"), 1);
	EXPECT_EQ(number(status, "status|accountDetailsPurchaseHistoryPageCurrent"), 1);
	EXPECT_FALSE(flag(status, "status|accountDetailsPurchaseHistoryCanPageUp"));
	EXPECT_FALSE(flag(status, "status|accountDetailsPurchaseHistoryCanPageDown"));
	EXPECT_FALSE(flag(status, "status|accountDetailsItemAvailable_0"));
	// Ten entries out of a total of 25 give three pages.
	answerHistory({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 25);
	EXPECT_EQ(number(status, "status|accountDetailsPurchaseHistoryPageTotal"), 3);

	// Each command from the page before it: the page shown and the request it sent.
	struct Case
	{
		char const * command;
		int32 page;
		bool sent;
	};
	// Each suffix moves that many pages, and the result is held between the first and last pages:
	// down 5 from the first lands on the last of three, and the int32 extremes land on the ends
	// without overflow. A move that stays put asks for nothing, except the up move by the lowest
	// int32, which lands on the last page and still asks for it.
	Case const cases[] = {
		{"status|AccountDetailsPurchaseHistoryPageUp_1", 0, false},
		{"status|AccountDetailsPurchaseHistoryPageDown_5", 2, true},
		{"status|AccountDetailsPurchaseHistoryPageDown_1", 2, false},
		{"status|AccountDetailsPurchaseHistoryPageUp_1", 1, true},
		{"status|AccountDetailsPurchaseHistoryPageUp_2147483647", 0, true},
		{"status|AccountDetailsPurchaseHistoryPageDown_2147483647", 2, true},
		{"status|AccountDetailsPurchaseHistoryPageUp_-2147483648", 2, true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.command);
		send(status, c.command);
		EXPECT_EQ(number(status, "status|accountDetailsPurchaseHistoryPageCurrent"), c.page + 1);
		// A page's request starts at its 0-based page number times cs_historyPageSize.
		EXPECT_EQ(historyRequests(), c.sent ? std::vector<std::string>{historyRequest(static_cast<uint32>(c.page * cs_historyPageSize), cs_historyPageSize)} : std::vector<std::string>());
		if (c.sent)
		{
			// Until the answer arrives, the page acts as a single page with no way down.
			EXPECT_FALSE(flag(status, "status|accountDetailsPurchaseHistoryCanPageDown")) << "pending";
			EXPECT_EQ(number(status, "status|accountDetailsPurchaseHistoryPageTotal"), 1) << "pending";
			// The last page's answer holds five entries and the others hold ten.
			answerHistory(c.page == 2 ? std::vector<int32>{1, 2, 3, 4, 5} : std::vector<int32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 25);
		}
	}

	// On the third page: five entries of the 25.
	struct Slot
	{
		char const * label;
		bool answer;
	};
	// Rows 0 to 4 hold the five answered entries; row 5 and the far or negative indexes are empty.
	Slot const slots[] = {
		{"status|accountDetailsPurchaseHistoryCanPageDown", false},
		{"status|accountDetailsPurchaseHistoryCanPageUp", true},
		{"status|accountDetailsItemAvailable_4", true},
		{"status|accountDetailsItemAvailable_5", false},
		{"status|accountDetailsItemAvailable_2147483647", false},
		{"status|accountDetailsItemAvailable_-1", false},
		{"status|accountDetailsItemCostIsPositive_4", true},
		{"status|accountDetailsItemCostIsPositive_5", false},
	};
	for (Slot const & slot : slots)
		EXPECT_EQ(flag(status, slot.label), slot.answer) << slot.label;
	// Row 4 is entry number 5, whose cost is 10 * 5 = 50; an empty row costs 0.
	EXPECT_EQ(number(status, "status|accountDetailsItemCost_4"), 50);
	EXPECT_EQ(number(status, "status|accountDetailsItemCost_5"), 0);
	// Dates come from the entries' texts, and row 9 lies past the five entries.
	EXPECT_EQ(text(status, "status|accountDetailsItemPurchaseDate_0"), "day 1");
	EXPECT_EQ(text(status, "status|accountDetailsItemPurchaseDate_9"), "");

	// Opening the page again starts on the first page.
	status.switchPage("accountdetails");
	EXPECT_EQ(number(status, "status|accountDetailsPurchaseHistoryPageCurrent"), 1);
	EXPECT_EQ(historyRequests(), std::vector<std::string>{historyRequest(0, cs_historyPageSize)});
}

TEST_F(AccountDetailsUiHelperTest, anEntryShowsItsTemplatesTextsAndOneNamingNoFileShowsNoneAndIsLookedUpOnce)
{
	StatusWindow & status = openStatusPage(m_player, "accountdetails");
	AccountDetailsUiHelper & helper = helperOf<AccountDetailsUiHelper>(status);
	// Row 0 is the iconic item, row 1 the first kit item and row 2 the never-written file.
	answerHistory({-1, 1, 0}, 3);
	EXPECT_EQ(text(status, "status|accountDetailsItemName_0"), "Iconic");
	EXPECT_EQ(text(status, "status|accountDetailsItemDescription_0"), "Iconic of the test");
	EXPECT_EQ(labelOf(status.getImage(CrcString("status|accountDetailsItemIcon_0"))), cs_iconicIcon);
	// Templates are read only as their rows are looked at, one more for each new row.
	EXPECT_EQ(helper.getNumberOfCachedTemplates(), 1u);
	// A template without an icon: its texts, no icon.
	EXPECT_EQ(text(status, "status|accountDetailsItemName_1"), "Sword 00");
	EXPECT_EQ(text(status, "status|accountDetailsItemDescription_1"), "Sword 00 of the kit");
	EXPECT_EQ(status.getImage(CrcString("status|accountDetailsItemIcon_1")), nullptr);
	EXPECT_EQ(helper.getNumberOfCachedTemplates(), 2u);
	for (int i = 0; i < 2; ++i)
	{
		EXPECT_EQ(text(status, "status|accountDetailsItemName_2"), "");
		EXPECT_EQ(text(status, "status|accountDetailsItemDescription_2"), "");
		EXPECT_EQ(status.getImage(CrcString("status|accountDetailsItemIcon_2")), nullptr);
		EXPECT_EQ(helper.getNumberOfCachedTemplates(), 3u) << "the missing name is remembered";
	}
	// Outside the page: nothing.
	EXPECT_EQ(text(status, "status|accountDetailsItemName_3"), "");
	EXPECT_EQ(status.getImage(CrcString("status|accountDetailsItemIcon_3")), nullptr);
	// Looking at row 3, which lies past the three answered entries, read no template.
	EXPECT_EQ(helper.getNumberOfCachedTemplates(), 3u);
}

// Unverified only where the game asks for verification and the account holds the flag.
TEST_F(AccountDetailsUiHelperTest, theAccountIsUnverifiedOnlyWhereVerificationIsAskedAndItHoldsTheFlag)
{
	StatusWindow & status = openStatusPage(m_player, "accountdetails");
	struct Case
	{
		bool supported;
		bool holdsFlag;
		bool unverified;
	};
	Case const cases[] = {
		{false, false, false},
		{false, true, false},
		{true, false, false},
		{true, true, true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::to_string(c.supported) + " " + std::to_string(c.holdsFlag));
		// Each case reloads the shared game config with the verification switch, then sets the
		// account's flags. An unrelated flag counts as not holding the second service flag.
		SharedGameConfigKit().set(SharedGameConfigKit::cms_accountVerificationSupported, c.supported ? 1 : 0).load(m_data);
		m_model->setAccountFlags(c.holdsFlag ? std::vector<uint32>{AuthAccountFlagTable::getSecondServiceFlagId()} : std::vector<uint32>{Crc::calculate("flag_other")});
		EXPECT_EQ(flag(status, "status|accountUnverified"), c.unverified);
	}
}

TEST_F(AccountDetailsUiHelperTest, theAccountsKindFlagsRewardsAndReferralLimitAnswerAsTheAccountHolds)
{
	StatusWindow & status = openStatusPage(m_player, "accountdetails");
	uint32 const welcomeFlag = Crc::calculate("flag_welcome");
	uint32 const otherFlag = Crc::calculate("flag_other");
	struct Case
	{
		char const * name;
		int32 accountType;
		bool admin;
		std::vector<uint32> flags;
		char const * credential;
		bool registered;
		bool trial;
		bool welcomeGranted;
		bool otherFlag;
	};
	// The credential text follows the account type alone: "qel" for AT_own and empty for AT_none.
	// The administrator case keeps the own account's answers.
	std::vector<Case> const cases = {
		{"own, no flags", GameWindow::AT_own, false, {}, "qel", true, false, false, false},
		{"facebook, welcome", GameWindow::AT_facebook, false, {welcomeFlag}, "facebook", false, false, true, false},
		{"google", GameWindow::AT_google, false, {otherFlag}, "google", false, false, false, true},
		{"trial", GameWindow::AT_trial, false, {}, "trial", false, true, false, false},
		{"another kind", GameWindow::AT_none, false, {}, "", false, false, false, false},
		// An administrator holds every flag and a subscription, whatever the account holds.
		{"administrator", GameWindow::AT_own, true, {}, "qel", true, false, false, true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.name);
		GameWindow::setAccountType(c.accountType);
		GameWindow::setAdmin(c.admin);
		m_model->setAccountFlags(c.flags);
		EXPECT_EQ(text(status, "status|accountCredentialType"), c.credential);
		EXPECT_EQ(flag(status, "status|accountIsRegistered"), c.registered);
		EXPECT_EQ(flag(status, "status|accountIsTrial"), c.trial);
		EXPECT_EQ(flag(status, "status|accountIsFacebook"), c.accountType == GameWindow::AT_facebook);
		EXPECT_EQ(flag(status, "status|accountIsGoogle"), c.accountType == GameWindow::AT_google);
		// The welcome reward follows the account's flags even for an administrator, whose flags
		// are empty here, while hasAccountFlag and hasSubscription answer true for one.
		EXPECT_EQ(flag(status, "status|accountRewardGranted_welcome"), c.welcomeGranted);
		EXPECT_FALSE(flag(status, "status|accountRewardGranted_unflagged")) << "a reward without a flag";
		EXPECT_FALSE(flag(status, "status|accountRewardGranted_unknown")) << "a reward not in the table";
		EXPECT_EQ(flag(status, "status|hasAccountFlag_flag_other"), c.otherFlag);
		EXPECT_EQ(flag(status, "status|hasSubscription"), c.admin);
		// The amounts come from the reward table whatever the account holds, and a reward not in
		// the table gives 0.
		EXPECT_EQ(number(status, "status|accountRewardPlatinumAmount_welcome"), 50);
		EXPECT_EQ(number(status, "status|accountRewardPlatinumAmount_unknown"), 0);
	}
	// Reset so the referral checks below run for a plain account.
	GameWindow::setAdmin(false);

	// The referral limit: allowed below it, not at it.
	int32 const limit = SharedGameConfig::getMaximumReferrals();
	ASSERT_GT(limit, 0);
	std::vector<AccountReferralEntry> referrals;
	// limit - 1 referrals leave the account below the limit, so referring is allowed; the next one
	// reaches it.
	for (int32 i = 0; i + 1 < limit; ++i)
		referrals.push_back(referral("", "r" + std::to_string(i) + "@example.com", 0));
	setReferrals(referrals);
	EXPECT_TRUE(flag(status, "status|referralAllowed"));
	referrals.push_back(referral("", "last@example.com", 0));
	setReferrals(referrals);
	EXPECT_FALSE(flag(status, "status|referralAllowed"));
}

TEST_F(AccountDetailsUiHelperTest, aTypedAddressIsSentTrimmedAndLowerCasedThenInvitedByMail)
{
	// The selected character of the account's list names the kit's mail.
	UniqueId const ann("{00000000-0000-0000-0000-00000000000a}");
	UniqueId const bob("{00000000-0000-0000-0000-00000000000b}");
	// The answer's selected id is Bob's, so Bob's name and level 30 fill the mail's subject and
	// body.
	ReceivedCharacterListEvent::get().fire(*m_session, 4u, bob, {CharacterListEntry(ann, CrcString(), "Ann", 12, 0), CharacterListEntry(bob, CrcString(), "Bob", 30, 0)});
	ASSERT_EQ(m_model->getSelectedCharacterName(), "Bob");
	StatusWindow & status = openStatusPage(m_player, "accountdetails");
	// The kit's "tell_friend" mail, whose success message is what a good address shows.
	EmailTable::Entry const & mail = EmailTable::getEmail(CrcString("tell_friend"));
	ASSERT_FALSE(mail.successMessage.isEmpty());
	std::string const subject = "Come and play with Bob";
	std::string const body = "Bob (level 30) invites you to play.";

	struct Case
	{
		char const * typed;
		// The address sent; empty for none.
		char const * sent;
		char const * shown;
	};
	// Blanks and tabs are trimmed and letters lowered before sending. An address that fails shows
	// cs_invalidReferralText, and one that is only blanks shows and sends nothing.
	Case const cases[] = {
		{"  Friend.One@Example.COM \t", "friend.one@example.com", mail.successMessage.getString()},
		{"not an address", "", cs_invalidReferralText},
		{"   ", "", nullptr},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.typed);
		// Both records are cleared so each case sees only its own text request, mail and shown
		// text.
		m_shown.texts.clear();
		m_platform.calls.clear();
		send(status, "status|ReferralAddEmail");
		EXPECT_TRUE(flag(status, "status|referralContactTextEntryActive"));
		// A second field while one is open is ignored.
		send(status, "status|ReferralAddEmail");
		// One text request for the two sends.
		EXPECT_EQ(m_platform.getTextRequests(), std::vector<std::string>{"requestTextInput(2,," + ClientGameConfig::getEnterReferralEmailText() + ",320,false)"});
		m_platform.answerTextInput(c.typed);
		EXPECT_FALSE(flag(status, "status|referralContactTextEntryActive"));
		EXPECT_FALSE(status.isTextEntryOpen());
		std::vector<ZoneReferralAddRequestMessage> const sent = receivedEncrypted<ZoneReferralAddRequestMessage>("ZoneReferralAddRequest");
		// An empty expected address marks a case in which nothing may be sent.
		if (*c.sent)
		{
			ASSERT_EQ(sent.size(), 1u);
			EXPECT_EQ(sent[0].getReferral().emailAddress, c.sent);
			EXPECT_EQ(sent[0].getReferral().name, "");
			EXPECT_EQ(sent[0].getReferral().status, 0u);
			EXPECT_EQ(mails(), std::vector<std::string>{"sendMail(" + std::string(c.sent) + "," + subject + "," + body + ")"});
		}
		else
		{
			EXPECT_TRUE(sent.empty());
			EXPECT_TRUE(mails().empty());
		}
		// Shown texts are recorded with " [screen]" after them.
		EXPECT_EQ(m_shown.texts, c.shown ? std::vector<std::string>{std::string(c.shown) + " [screen]"} : std::vector<std::string>());
	}

	// Leaving the page withdraws an open field.
	send(status, "status|ReferralAddEmail");
	// The field opened just before is still open here, and switching to the menu page closes it on
	// the platform too.
	status.switchPage("menu");
	EXPECT_FALSE(m_platform.isTextInputActive());
	EXPECT_FALSE(flag(status, "status|referralContactTextEntryActive"));
}

TEST_F(AccountDetailsUiHelperTest, theReferralsStatesCancelAndReinviteAnswerTheirRecords)
{
	// Di is pending like Ann, but of kind 1.
	setReferrals({referral("Ann", "ann@example.com", 0), referral("Bob", "bob@example.com", 1), referral("Cy", "cy@example.com", 2), referral("Di", "di@example.com", 0, 1)});
	StatusWindow & status = openStatusPage(m_player, "accountdetails");
	struct Case
	{
		int index;
		bool pending;
		bool complete;
		bool rejected;
		bool reinvited;
	};
	Case const cases[] = {
		{0, true, false, false, true},
		{1, false, true, false, false},
		{2, false, false, true, false},
		// Pending, but no e-mail referral: no mail.
		{3, true, false, false, false},
		{4, false, false, false, false},
		{-1, false, false, false, false},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.index);
		std::string const tail = std::to_string(c.index);
		EXPECT_EQ(flag(status, "status|referralPending_" + tail), c.pending);
		EXPECT_EQ(flag(status, "status|referralComplete_" + tail), c.complete);
		EXPECT_EQ(flag(status, "status|referralRejected_" + tail), c.rejected);
		// Only the four referrals set are listed; rows 4 and -1 show empty text and send neither
		// mail nor cancel.
		bool const listed = c.index >= 0 && c.index < 4;
		EXPECT_EQ(text(status, "status|referralContact_" + tail), listed ? m_model->getReferralTexts()[static_cast<size_t>(c.index)] : "");
		m_platform.calls.clear();
		// A re-invitation mails only a pending referral of kind 0.
		send(status, "status|ReferralContact_" + tail);
		EXPECT_EQ(mails().size(), c.reinvited ? 1u : 0u);
		// A cancel sends the listed referral's record whatever its state.
		send(status, "status|ReferralCancel_" + tail);
		std::vector<ZoneReferralCancelRequestMessage> const cancelled = receivedEncrypted<ZoneReferralCancelRequestMessage>("ZoneReferralCancelRequest");
		ASSERT_EQ(cancelled.size(), listed ? 1u : 0u);
		if (listed)
			EXPECT_EQ(cancelled[0].getReferral(), m_model->getReferrals()[static_cast<size_t>(c.index)].referral);
	}
}

TEST_F(AccountDetailsUiHelperTest, theAddressBookFillsTheContactListWhoseScrollSeeksALetterAndAcceptAddsTheSelectedContact)
{
	StatusWindow & status = openStatusPage(m_player, "accountdetails");
	AccountDetailsUiHelper & helper = helperOf<AccountDetailsUiHelper>(status);
	// Nobody in the book: opened, but not shown.
	send(status, "status|ReferralAddPhonebookEmail");
	// An empty book opens the list without showing it, with no rows.
	EXPECT_FALSE(flag(status, "status|referralContactListVisible"));
	EXPECT_EQ(number(status, "status|referralContactListCount"), 0);

	// The first contact has no name, and the third's name starts with blanks while its address has
	// capitals.
	m_addressBook.contacts = {{"", "anon@example.com"}, {"Bea", "bea@example.com"}, {"  max", "Max@Example.com"}, {"Olga", "olga@example.com"}, {"Zed", "zed@example.com"}};
	send(status, "status|ReferralAddPhonebookEmail");
	EXPECT_TRUE(flag(status, "status|referralContactListVisible"));
	ASSERT_EQ(number(status, "status|referralContactListCount"), 5);
	// A row is the name, a line break and the address in brackets. A nameless contact keeps the
	// line break, and row 5 lies past the five contacts.
	EXPECT_EQ(text(status, "status|referralContactListText_0"), "\n(anon@example.com)");
	EXPECT_EQ(text(status, "status|referralContactListText_1"), "Bea\n(bea@example.com)");
	EXPECT_EQ(text(status, "status|referralContactListText_5"), "");
	// The selection starts at the first row.
	EXPECT_EQ(number(status, "status|referralContactListSelected"), 0);

	// Each scroll value: the letter sought and the contact it lands on ("\n(anon" begins
	// with no letter, "  max" with blanks).
	struct Case
	{
		float value;
		char letter;
		float held;
		int32 target;
	};
	// The scroll value is held to 0..1, a NaN counting as 0, and maps to a letter from 'a' at 0 to
	// 'z' at 1. The target is the first contact whose name, after leading blanks and whatever its
	// case, starts with that letter or a later one: 'k' lands on "  max" and 'a' on Bea, past the
	// nameless row.
	Case const cases[] = {
		{0.5f, 'n', 0.5f, 3},
		{0.4f, 'k', 0.4f, 2},
		{1.0f, 'z', 1.0f, 4},
		{-1.0f, 'a', 0.0f, 1},
		{std::nanf(""), 'a', 0.0f, 1},
		{std::numeric_limits<float>::infinity(), 'z', 1.0f, 4},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.value);
		EXPECT_EQ(AccountDetailsUiHelper::getScrollLetter(c.value), c.letter);
		// The page's scroll value is replaced by the held one, which the helper reports as well.
		status.processUiEvent(CrcString("status|referralContactListScroll"), c.value);
		EXPECT_EQ(status.getFloat(CrcString("status|referralContactListScroll")), c.held);
		EXPECT_EQ(helper.getScrollValue(), c.held);
		EXPECT_EQ(helper.getLastScrollTarget(), c.target);
	}

	// Select and accept: the contact is added under its name, the list closes.
	send(status, "status|ReferralContactListSelect_2");
	EXPECT_TRUE(flag(status, "status|referralContactListSelected_2"));
	EXPECT_FALSE(flag(status, "status|referralContactListSelected_1"));
	send(status, "status|ReferralContactListAccept");
	EXPECT_FALSE(flag(status, "status|referralContactListVisible"));
	std::vector<ZoneReferralAddRequestMessage> const sent = receivedEncrypted<ZoneReferralAddRequestMessage>("ZoneReferralAddRequest");
	ASSERT_EQ(sent.size(), 1u);
	// The name is sent as the book holds it, blanks included, while the address is lowered.
	EXPECT_EQ(sent[0].getReferral().name, "  max");
	EXPECT_EQ(sent[0].getReferral().emailAddress, "max@example.com");
	// A selection outside the list adds nothing; cancel closes the list.
	send(status, "status|ReferralAddPhonebookEmail");
	send(status, "status|ReferralContactListSelect_99");
	// A selection past the list is kept as given, but accepting it sends no request.
	EXPECT_EQ(number(status, "status|referralContactListSelected"), 99);
	send(status, "status|ReferralContactListAccept");
	EXPECT_TRUE(receivedNamed("ZoneReferralAddRequest").empty());
	send(status, "status|ReferralAddPhonebookEmail");
	send(status, "status|ReferralContactListCancel");
	EXPECT_FALSE(flag(status, "status|referralContactListVisible"));
}

TEST_F(AccountDetailsUiHelperTest, aScrollWhereNoContactQualifiesTargetsTheLastContact)
{
	m_addressBook.contacts = {{"Ann", "ann@example.com"}, {"Bob", "bob@example.com"}};
	StatusWindow & status = openStatusPage(m_player, "accountdetails");
	AccountDetailsUiHelper & helper = helperOf<AccountDetailsUiHelper>(status);
	send(status, "status|ReferralAddPhonebookEmail");
	// Neither name starts at or after the letter sought for 0.9, so the target falls back to the
	// last contact; 0 seeks 'a' and lands on Ann.
	status.processUiEvent(CrcString("status|referralContactListScroll"), 0.9f);
	EXPECT_EQ(helper.getLastScrollTarget(), 1);
	status.processUiEvent(CrcString("status|referralContactListScroll"), 0.0f);
	EXPECT_EQ(helper.getLastScrollTarget(), 0);
}

// The kit's pages with the kit's history of two rows a page.
TEST_F(AccountDetailsUiHelperTest, theKitsAccountPageOpenedFromTheMenuShowsTwoRowsOfHistoryAndTheReferralButtonsState)
{
	// Element 13 is 2, which the first request of (0, 2) shows to be the history's page size.
	std::vector<int32_t> integers(18, 0);
	integers[13] = 2;
	useKitPages({{"menu", ClientGameKitFiles::cms_statusMenuPageName}, {"accountdetails", ClientGameKitFiles::cms_statusAccountDetailsPageName}}, integers);
	GameWindow::setAccountType(GameWindow::AT_own);
	StatusWindow & status = openStatusPage(m_player, "menu");
	// Tapping the menu's control switches the window to the account page, which asks for its first
	// two entries.
	tapControl(status, "Page_accountdetails");
	ASSERT_EQ(status.getPageName(), "accountdetails");
	EXPECT_EQ(historyRequests(), std::vector<std::string>{historyRequest(0, 2)});
	EXPECT_FALSE(isShown(status, "HistoryName_0")) << "nothing before the answer";

	// Two of three entries give a second page, so PageDown is shown and PageUp is not.
	answerHistory({1, 2}, 3);
	struct Shown
	{
		char const * control;
		bool shown;
	};
	Shown const shown[] = {
		{"HistoryName_0", true},
		{"HistoryDate_0", true},
		{"HistoryCost_1", true},
		{"PageUp", false},
		{"PageDown", true},
		{"Refer", true},
		{"Register", false},
	};
	for (Shown const & c : shown)
		EXPECT_EQ(isShown(status, c.control), c.shown) << c.control;
	// Row 1 is entry number 2, the kit's second item.
	EXPECT_EQ(text(status, "status|accountDetailsItemName_1"), "Sword 01");
	EXPECT_EQ(text(status, "status|accountCredentialType"), "qel");

	// The second page: one row; at the referral limit the button goes.
	tapControl(status, "PageDown");
	// The second page asks from index 2.
	EXPECT_EQ(historyRequests(), std::vector<std::string>{historyRequest(2, 2)});
	answerHistory({3}, 3);
	EXPECT_TRUE(isShown(status, "HistoryName_0"));
	EXPECT_FALSE(isShown(status, "HistoryName_1"));
	EXPECT_TRUE(isShown(status, "PageUp"));
	std::vector<AccountReferralEntry> referrals;
	// Referrals at the maximum hide the Refer control.
	for (int32 i = 0; i < SharedGameConfig::getMaximumReferrals(); ++i)
		referrals.push_back(referral("", "r" + std::to_string(i) + "@example.com", 0));
	setReferrals(referrals);
	EXPECT_FALSE(isShown(status, "Refer"));
}
}
