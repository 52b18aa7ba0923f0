/*
 * Tests the chat pop-up window over the play pop-up fixture. They cover quick chats, which the
 * model's countdown throttles; typed messages through the platform's text input; the snapshot
 * command, which only an administrator can use and whose file name is checked; and rewriting quick
 * chats, which end up in the preferences file. Commands reach the window through processUiEvent
 * with the label a page would send. The window holds a pointer to m_shown and clears it when it
 * asks to close, so tests set it back to true to see the next close. The administrator flag is
 * static and is reset after each test.
 */
#include "PlayPopUpFixture.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData_Snapshot.h"
#include "shared/window/ChatPopupWindow.h"

#include "shared/message/ChatMessages.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ChatPopupWindowTestNamespace
{
	class ChatPopupWindowTest : public PlayPopUpFixture
	{
	protected:
		void SetUp() override
		{
			PlayPopUpFixture::SetUp();
			// The throttling test depends on a quick chat starting a countdown that blocks the
			// next one; with zero seconds the second quick chat would go out as well.
			ASSERT_GT(ClientGameConfig::getCountdownSeconds(), 0.0f);
		}

		void TearDown() override
		{
			// setAdmin is static on GameWindow, so the snapshot test's setAdmin(true) would
			// otherwise carry into the tests that follow.
			GameWindow::setAdmin(false);
			PlayPopUpFixture::TearDown();
		}

		std::vector<std::string> textRequests() const
		{
			// Each entry is one text-input request the platform received, written as
			// "requestTextInput(kind,initial text,prompt,maximum length,flag)".
			return m_platform.getTextRequests();
		}

		std::string preferences() const
		{
			// The whole preferences file is read as raw bytes, so a before-and-after comparison
			// catches any change to what was saved.
			std::ifstream file(m_documents / GameWindow::cms_preferencesFileName, std::ios::binary);
			std::ostringstream bytes;
			bytes << file.rdbuf();
			return bytes.str();
		}

		void command(ChatPopupWindow & window, std::string const & label)
		{
			// The 1.0f value stands for a full press of the control the label names.
			window.processUiEvent(CrcString(label), 1.0f);
		}

		// The window receives this flag's address and sets it false when it wants the pop-up
		// closed.
		bool m_shown = true;
	};
}

using namespace ChatPopupWindowTestNamespace;

TEST_F(ChatPopupWindowTest, quickChatsAreThrottledByTheCountdownAndCloseThePopUp)
{
	makePlayer();
	ChatPopupWindow window(nullptr, m_model, &m_shown);
	EXPECT_EQ(window.getName(), std::string("ChatPopupWindow"));
	EXPECT_EQ(window.getString(CrcString("chatPopup|quickChat_1")), "Yay!");
	EXPECT_EQ(window.getString(CrcString("chatPopup|quickChat_9")), "");
	EXPECT_TRUE(window.getBoolean(CrcString("chatPopup|canUseThrottledAction")));

	// The first quick chat goes out, closes the pop-up and starts the countdown that the next
	// check reads as throttled.
	command(window, "chatPopup|QuickChat_1");
	EXPECT_FALSE(m_shown);
	m_shown = true;
	EXPECT_FALSE(window.getBoolean(CrcString("chatPopup|canUseThrottledAction")));
	// While the countdown runs, a second quick chat is neither sent nor closes the pop-up, so only
	// "Yay!" reaches the server.
	command(window, "chatPopup|QuickChat_2");
	EXPECT_TRUE(m_shown);
	EXPECT_EQ(chats(), std::vector<std::string>{"Yay!"});

	// Exit closes the pop-up even while the countdown is running.
	command(window, "chatPopup|Exit");
	EXPECT_FALSE(m_shown);
}

TEST_F(ChatPopupWindowTest, aTypedMessageGoesOutUnthrottledAndOneTextFieldAtATime)
{
	makePlayer();
	// The countdown is already running, yet a typed message is still sent.
	m_model->startCountdown();
	ChatPopupWindow window(nullptr, m_model, &m_shown);
	command(window, "chatPopup|CustomChat");
	EXPECT_TRUE(window.isTextInputPending());
	// While a text request is pending, a second CustomChat or a CustomizeQuickChat adds no new
	// request, which is why exactly one request is recorded.
	command(window, "chatPopup|CustomChat");
	command(window, "chatPopup|CustomizeQuickChat_0");
	ASSERT_EQ(textRequests().size(), 1u);
	// Kind 8, an empty initial text, the chat prompt, the maximum chat length and false.
	EXPECT_EQ(textRequests()[0], "requestTextInput(8,," + ClientGameConfig::getPromptText("enterChatText") + "," + std::to_string(GameWindow::getMaximumChatLength()) + ",false)");
	// Braces in typed text pass through unchanged; the answer also clears the pending request
	// without closing the pop-up.
	m_platform.answerTextInput("hello {there}");
	EXPECT_FALSE(window.isTextInputPending());
	EXPECT_TRUE(m_shown);
	EXPECT_EQ(chats(), std::vector<std::string>{"hello {there}"});

	// An empty or cancelled text clears the request and sends nothing.
	command(window, "chatPopup|CustomChat");
	// An empty answer clears the pending request and sends nothing.
	m_platform.answerTextInput("");
	EXPECT_FALSE(window.isTextInputPending());
	command(window, "chatPopup|CustomChat");
	// Deactivating the window cancels both its own pending request and the platform's text input.
	window.deactivate();
	EXPECT_FALSE(window.isTextInputPending());
	EXPECT_FALSE(m_platform.textInputActive);
	EXPECT_TRUE(chats().empty());
}

TEST_F(ChatPopupWindowTest, theSnapshotCommandIsAnAdministratorsAndItsNameMustStayInside)
{
	makePlayer();
	ChatPopupWindow window(nullptr, m_model, &m_shown);
	// Without administrator rights the snapshot command is just ordinary chat text and loads
	// nothing.
	window.sendChat("/snapshot x");
	EXPECT_EQ(chats(), std::vector<std::string>{"/snapshot x"});
	EXPECT_FALSE(m_model->getSnapshot());

	GameWindow::setAdmin(true);
	// As an administrator the command stays local, loads the snapshot and logs a warning that
	// names the file.
	window.sendChat("/snapshot x");
	EXPECT_TRUE(chats().empty());
	DynamicData::Snapshot const * const loaded = m_model->getSnapshot();
	ASSERT_TRUE(loaded);
	EXPECT_TRUE(m_errors.hasWarningContaining("x"));

	// A name that leaves the data directories neither loads nor clears anything.
	for (char const * const text : {"/snapshot ../x", "/snapshot /etc/passwd", "/snapshot snapshot/../../x"})
	{
		SCOPED_TRACE(text);
		// Counting before each attempt shows that every refused name adds exactly one refusal
		// warning and leaves the loaded snapshot in place.
		size_t const refusals = m_errors.countWarningsContaining("refusing the file name");
		window.sendChat(text);
		EXPECT_EQ(m_errors.countWarningsContaining("refusing the file name"), refusals + 1);
		EXPECT_EQ(m_model->getSnapshot(), loaded);
	}
	// An empty name clears the loaded snapshot and sends no chat.
	window.sendChat("/snapshot ");
	EXPECT_FALSE(m_model->getSnapshot());
	EXPECT_TRUE(chats().empty());
}

TEST_F(ChatPopupWindowTest, withoutAPlayerNothingIsSent)
{
	// No player has been made here, so neither a quick chat nor a typed message is sent.
	ChatPopupWindow window(nullptr, m_model, &m_shown);
	command(window, "chatPopup|QuickChat_0");
	window.sendChat("hello");
	EXPECT_TRUE(chats().empty());
}

TEST_F(ChatPopupWindowTest, rewritingAQuickChatKeepsItOnlyWithinTheList)
{
	ChatPopupWindow window(nullptr, m_model, &m_shown);
	// Taken before any rewrite, so a change to the saved file shows up as a difference.
	std::string const before = preferences();
	// Index 7 lies outside the four quick chats the loop below checks. The answer clears the
	// request but is neither stored in any slot nor saved.
	command(window, "chatPopup|CustomizeQuickChat_7");
	ASSERT_EQ(textRequests().size(), 1u);
	m_platform.answerTextInput("Later!");
	EXPECT_FALSE(window.isTextInputPending());
	for (int32 index = 0; index < 4; ++index)
		EXPECT_NE(GameWindow::getQuickChatText(index), "Later!");
	EXPECT_EQ(preferences(), before);

	command(window, "chatPopup|CustomizeQuickChat_3");
	// An in-range slot's request starts from that slot's current text.
	EXPECT_EQ(textRequests().back(), "requestTextInput(8,Heading to the store...," + ClientGameConfig::getPromptText("enterChatText") + "," + std::to_string(GameWindow::getMaximumChatLength()) + ",false)");
	m_platform.answerTextInput("Later!");
	EXPECT_EQ(window.getString(CrcString("chatPopup|quickChat_3")), "Later!");
	// An in-range rewrite takes effect in the window and changes the saved preferences.
	EXPECT_NE(preferences(), before);
}
