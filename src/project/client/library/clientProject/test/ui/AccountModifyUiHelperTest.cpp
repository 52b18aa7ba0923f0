// The status screen's page "accountmodify" over the helpers' test session: the values are typed
// into the recording platform's text entry, the change reaches the loopback zone server
// encrypted, and the server's answer reopens the screen beneath its notice.
#include "AccountPagesTestKit.h"

#include "shared/ui/AccountModifyUiHelper.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/AccountMessages.h"
#include "shared/window/GameWindow.h"

#include "shared/message/ParameterPair.h"

namespace AccountModifyUiHelperTestNamespace
{
	using namespace AccountPagesTestKitNamespace;

	// The account name every test starts from; the page's two e-mail fields open showing it, and
	// typing it back unchanged counts as no change.
	char const * const cs_accountName = "old@example.com";
	// The stored password; typing it into both password fields leaves the password unchanged.
	char const * const cs_savedPassword = "saved-secret";

	class AccountModifyUiHelperTest : public AccountPagesFixture
	{
	protected:
		// Resets the stored name, password and opt-in before each test, so the first test's sent
		// requests carry an opt-in of false and the third test's unchanged submission really
		// matches what is stored.
		void SetUp() override
		{
			AccountPagesFixture::SetUp();
			GameWindow::setAccountName(cs_accountName);
			GameWindow::setPassword(cs_savedPassword);
			m_model->setEmailOptIn(false);
		}

		// Opens the field of the command and types the text into it.
		void type(StatusWindow & status, char const * const command, std::string const & text)
		{
			send(status, command);
			// A failed ASSERT here ends only this helper; the calling test carries on with its
			// next step.
			ASSERT_TRUE(status.isTextEntryOpen()) << command;
			// The platform's answer closes the entry, which the next check confirms. So each call
			// leaves no field open for the next one.
			m_platform.answerTextInput(text);
			EXPECT_FALSE(status.isTextEntryOpen()) << command;
		}

		// Fills the four fields one after another, each opened, answered and closed before the
		// next. A second field opened while one is still open would be ignored.
		void fill(StatusWindow & status, std::string const & email, std::string const & verifyEmail, std::string const & password, std::string const & verifyPassword)
		{
			type(status, "status|AccountModifyEnterNewEmail", email);
			type(status, "status|AccountModifyEnterVerifyNewEmail", verifyEmail);
			type(status, "status|AccountModifyEnterNewPassword", password);
			type(status, "status|AccountModifyEnterVerifyNewPassword", verifyPassword);
		}
	};

// Each set of values typed, its four tests and whether it may be sent (it then is).
TEST_F(AccountModifyUiHelperTest, theValuesAreAcceptableAsTheirTestsSayAndOnlyAcceptableOnesAreSent)
{
	struct Case
	{
		char const * email;
		char const * verifyEmail;
		char const * password;
		char const * verifyPassword;
		// The expected acceptability flags, which the page exposes separately from the values
		// themselves.
		bool email_ok;
		bool verifyEmail_ok;
		bool password_ok;
		bool verifyPassword_ok;
	};
	// Read row by row. "abcd" passes while "abc" and "ab" fail, so four characters is the shortest
	// password shown passing. Equal but failing passwords also fail their verify field. "New@..."
	// against "new@..." fails, so the e-mail comparison is case-sensitive. "abce" fails only the
	// verify field. Two equal non-addresses fail both e-mail flags.
	Case const cases[] = {
		{"new@example.com", "new@example.com", "abcd", "abcd", true, true, true, true},
		{"new@example.com", "new@example.com", "abc", "abc", true, true, false, false},
		{"new@example.com", "new@example.com", "ab", "ab", true, true, false, false},
		{"new@example.com", "New@example.com", "abcd", "abcd", true, false, true, true},
		{"new@example.com", "new@example.com", "abcd", "abce", true, true, true, false},
		{"not an address", "not an address", "abcd", "abcd", false, false, true, true},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.email) + " " + c.verifyEmail + " " + c.password + " " + c.verifyPassword);
		// Each case opens a fresh page, so no value carries over from the previous row.
		StatusWindow & status = openStatusPage(m_player, "accountmodify");
		fill(status, c.email, c.verifyEmail, c.password, c.verifyPassword);
		EXPECT_EQ(flag(status, "status|accountModifyAcceptableNewEmail"), c.email_ok);
		EXPECT_EQ(flag(status, "status|accountModifyAcceptableVerifyNewEmail"), c.verifyEmail_ok);
		EXPECT_EQ(flag(status, "status|accountModifyAcceptableNewPassword"), c.password_ok);
		EXPECT_EQ(flag(status, "status|accountModifyAcceptableVerifyNewPassword"), c.verifyPassword_ok);
		bool const acceptable = c.email_ok && c.verifyEmail_ok && c.password_ok && c.verifyPassword_ok;
		// Submitting is allowed exactly when all four flags hold.
		EXPECT_EQ(flag(status, "status|accountModifyCanSubmit"), acceptable);
		// Submit is pressed even for unacceptable rows, to show that it then sends nothing.
		send(status, "status|AccountModifySubmit");
		std::vector<ZoneAccountModifyRequestMessage> const sent = receivedEncrypted<ZoneAccountModifyRequestMessage>("ZoneAccountModifyRequest");
		// When the count differs, ASSERT ends the test before sent[0] could be read out of range.
		ASSERT_EQ(sent.size(), acceptable ? 1u : 0u);
		// The request state turns pending only when a request actually left; it stays 0 otherwise.
		EXPECT_EQ(status.getRequestState(), acceptable ? AccountModifyUiHelper::cms_requestPending : 0);
		if (acceptable)
		{
			EXPECT_EQ(sent[0].getNewEmailAddress(), c.email);
			EXPECT_EQ(sent[0].getNewPassword(), c.password);
			// False because SetUp cleared the opt-in and no row toggles it.
			EXPECT_FALSE(sent[0].getEmailOptIn());
		}
		WindowManager::removeAllWindows();
		drain();
	}
}

TEST_F(AccountModifyUiHelperTest, thePageStartsFromTheAccountShowsPasswordsMaskedAndKeepsAnEmailAnsweredEmpty)
{
	// The e-mail fields open with the account name. The password fields show their prompt texts,
	// never the saved password.
	StatusWindow & status = openStatusPage(m_player, "accountmodify");
	EXPECT_EQ(text(status, "status|accountModifyNewEmail"), cs_accountName);
	EXPECT_EQ(text(status, "status|accountModifyVerifyNewEmail"), cs_accountName);
	EXPECT_EQ(text(status, "status|accountModifyNewPassword"), ClientGameConfig::getEnterNewPasswordText());
	EXPECT_EQ(text(status, "status|accountModifyVerifyNewPassword"), ClientGameConfig::getVerifyNewPasswordText());
	EXPECT_FALSE(flag(status, "status|accountModifyEmailOptIn"));

	// The fields open with their flags, current texts, prompts and lengths.
	send(status, "status|AccountModifyEnterNewEmail");
	// A second field while one is open is ignored.
	send(status, "status|AccountModifyEnterNewPassword");
	// Only the e-mail field's request was recorded, so the password command sent while it was open
	// did nothing.
	ASSERT_EQ(m_platform.getTextRequests().size(), 1u);
	m_platform.answerTextInput("");
	// An empty answer to an e-mail field keeps the previous value instead of clearing it.
	EXPECT_EQ(text(status, "status|accountModifyNewEmail"), cs_accountName) << "an empty answer keeps the e-mail";
	// This text is five bytes but four UTF-8 characters. The mask below has four asterisks, so
	// masking counts characters, not bytes.
	type(status, "status|AccountModifyEnterNewPassword", "p\xc3\xa4ss");
	EXPECT_EQ(text(status, "status|accountModifyNewPassword"), "****");
	type(status, "status|AccountModifyEnterVerifyNewPassword", "p\xc3\xa4ss");
	send(status, "status|AccountModifyEnterVerifyNewEmail");
	m_platform.answerTextInput("");
	send(status, "status|AccountModifyEnterNewPassword");
	m_platform.answerTextInput("");
	// An empty password answer reverts the field to its prompt, even after a value was typed.
	EXPECT_EQ(text(status, "status|accountModifyNewPassword"), ClientGameConfig::getEnterNewPasswordText()) << "an empty password shows the prompt";
	// Each request lists a number (2 for the e-mail fields, 1 for the password fields), the
	// current value, the prompt and the length limit (256 or 64). The last request shows the
	// password field reopening with its typed value.
	std::vector<std::string> const expected = {
		"requestTextInput(2," + std::string(cs_accountName) + "," + ClientGameConfig::getEnterNewEmailText() + ",256,false)",
		"requestTextInput(1,," + ClientGameConfig::getEnterNewPasswordText() + ",64,false)",
		"requestTextInput(1,," + ClientGameConfig::getVerifyNewPasswordText() + ",64,false)",
		"requestTextInput(2," + std::string(cs_accountName) + "," + ClientGameConfig::getVerifyNewEmailText() + ",256,false)",
		"requestTextInput(1,p\xc3\xa4ss," + ClientGameConfig::getEnterNewPasswordText() + ",64,false)"};
	EXPECT_EQ(m_platform.getTextRequests(), expected);

	// Leaving the page withdraws an open field.
	send(status, "status|AccountModifyEnterNewEmail");
	EXPECT_TRUE(m_platform.isTextInputActive());
	status.switchPage("menu");
	// Switching the page away withdraws the open text entry.
	EXPECT_FALSE(m_platform.isTextInputActive());
}

TEST_F(AccountModifyUiHelperTest, anUnchangedSubmissionPostsTheConfiguredTextAndTheOptInAloneIsAChange)
{
	StatusWindow & status = openStatusPage(m_player, "accountmodify");
	// Same e-mail twice and the saved password twice: nothing differs from the stored account.
	fill(status, cs_accountName, cs_accountName, cs_savedPassword, cs_savedPassword);
	send(status, "status|AccountModifySubmit");
	EXPECT_TRUE(receivedNamed("ZoneAccountModifyRequest").empty());
	// The configured unchanged text is shown instead of a request being sent, and the state stays
	// 0.
	EXPECT_EQ(m_shown.texts, std::vector<std::string>{std::string(cs_unchangedText) + " [screen]"});
	EXPECT_EQ(status.getRequestState(), 0);

	// Toggling the opt-in alone turns the same values into a change. The request then carries the
	// saved password.
	send(status, "status|accountModifyEmailOptIn");
	EXPECT_TRUE(flag(status, "status|accountModifyEmailOptIn"));
	send(status, "status|AccountModifySubmit");
	std::vector<ZoneAccountModifyRequestMessage> const sent = receivedEncrypted<ZoneAccountModifyRequestMessage>("ZoneAccountModifyRequest");
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_TRUE(sent[0].getEmailOptIn());
	EXPECT_EQ(sent[0].getNewPassword(), cs_savedPassword);
	// A pending request blocks a second.
	send(status, "status|AccountModifySubmit");
	EXPECT_TRUE(receivedNamed("ZoneAccountModifyRequest").empty());
	// While pending, Submit sends nothing, the can-submit flag drops, and no second text is shown.
	EXPECT_FALSE(flag(status, "status|accountModifyCanSubmit"));
	EXPECT_EQ(m_shown.texts.size(), 1u);
}

TEST_F(AccountModifyUiHelperTest, theAnswerStoresTheNewCredentialsAndReopensTheScreenBeneathItsNotice)
{
	std::vector<ParameterPair> const parameters = {{"NAME", "value"}};
	struct Case
	{
		bool success;
		char const * page;
	};
	// On success the screen reopens at the configured page ("accountdetails"); on refusal it
	// returns to "accountmodify".
	for (Case const & c : {Case{true, cs_modifiedPage}, Case{false, "accountmodify"}})
	{
		SCOPED_TRACE(c.success);
		// Reset per case, because the success case overwrites the stored name and password.
		GameWindow::setAccountName(cs_accountName);
		GameWindow::setPassword(cs_savedPassword);
		m_model->setEmailOptIn(false);
		StatusWindow & status = openStatusPage(m_player, "accountmodify");
		fill(status, "new@example.com", "new@example.com", "fresh-secret", "fresh-secret");
		// The opt-in is toggled on, so only a granted change stores true.
		send(status, "status|accountModifyEmailOptIn");
		send(status, "status|AccountModifySubmit");
		ASSERT_EQ(receivedNamed("ZoneAccountModifyRequest").size(), 1u);
		char const * const noticeName = c.success ? "accountmodify_success" : "accountmodify_failed";
		// The server's answer is simulated here. Its notice name selects the notice text, and the
		// parameters travel along with it.
		AccountModifyResponseEvent::fire(*m_session, c.success, CrcString(noticeName), parameters);
		NotifyWindow const * notice = nullptr;
		// reopenedPage advances the window manager, then reads the notice on top and the status
		// page behind it.
		EXPECT_EQ(reopenedPage(notice), c.page);
		ASSERT_TRUE(notice);
		EXPECT_EQ(notice->getText(), noticeText(noticeName));
		// Only a granted change stores the new e-mail as the account name, the new password and
		// the opt-in, and marks the account as its own type.
		EXPECT_EQ(GameWindow::getAccountName(), c.success ? "new@example.com" : cs_accountName);
		EXPECT_EQ(GameWindow::getPassword(), c.success ? "fresh-secret" : cs_savedPassword);
		EXPECT_EQ(m_model->getEmailOptIn(), c.success);
		if (c.success)
			EXPECT_EQ(GameWindow::getAccountType(), GameWindow::AT_own);
		WindowManager::removeAllWindows();
		drain();
	}
}
}
