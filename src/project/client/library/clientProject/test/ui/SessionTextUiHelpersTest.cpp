/*
 * Exercises four session helpers through their label interface. NetworkUiHelper grades the zone
 * connection's latency and flags a bad connection only after a grace time. SystemMessageUiHelper
 * and WaitUiHelper read system messages and tips from the session model. ChatUiHelper sends chat
 * lines, opens text fields through the platform under one shared open-field flag, and handles an
 * administrator's snapshot line. Every helper answers a CrcString label through getString,
 * getBoolean, getInteger or getImage, and takes events through processUiEvent.
 */
#include "../window/PlayPopUpFixture.h"
#include "../game/InitializedSessionFixture.h"

#include "shared/core/ClientBridge.h"
#include "shared/game/DynamicData_Snapshot.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/ChatUiHelper.h"
#include "shared/ui/NetworkUiHelper.h"
#include "shared/ui/SystemMessageUiHelper.h"
#include "shared/ui/WaitUiHelper.h"
#include "shared/ui/table/CaptionedIconTableList.h"

#include "shared/message/ChatMessages.h"
#include "shared/network/RemoteTimeSource.h"
#include "shared/userInterface/UiImage.h"

#include <string>
#include <vector>

namespace SessionTextUiHelpersTestNamespace
{
	// The kit's thresholds: medium 100, high 200, bad 400 milliseconds.
	class NetworkUiHelperTest : public PlayPopUpFixture
	{
	protected:
		// The zone connection's last round trip becomes exactly that many milliseconds; a
		// millisecond that passes during the answer (or a stall it clears) is measured again.
		void setLatency(int32 const latency)
		{
			ZoneConnection & connection = *m_model->getZoneConnection();
			// Passing now - latency as the send time makes the measured round trip equal latency,
			// e.g. 100 ms. If the clock ticks between reading now and the measurement, the result
			// is off, so it is tried again, at most 1000 times.
			for (int attempt = 0; attempt < 1000 && connection.getLatency() != latency; ++attempt)
			{
				uint32 const now = RemoteTimeSource::getLocalTime();
				connection.onTimeSyncResponse(now - static_cast<uint32>(latency), now);
			}
			ASSERT_EQ(connection.getLatency(), latency);
		}
	};

	class ChatUiHelperTest : public PlayPopUpFixture
	{
	protected:
		void TearDown() override
		{
			// Administrator rights are static state on GameWindow, so a test that turns them on
			// must turn them off for the tests after it.
			GameWindow::setAdmin(false);
			PlayPopUpFixture::TearDown();
		}

		bool press(ChatUiHelper & helper, std::string const & label)
		{
			// Returns whether the helper took the event; a label it does not know, as chat|Other,
			// gives false.
			return helper.processUiEvent(CrcString(label), 1.0f);
		}

		// Handed to the helper by pointer, so the test can set it to stand for another helper's
		// open field. The helper sets it while its own field is open and opens no field while it
		// is set.
		bool m_textEntryOpen = false;
	};

	class WaitUiHelperTest : public SessionTestKitNamespace::InitializedSessionFixture
	{
	};

	std::string getString(UiParameterInterfaceHelper & helper, char const * const label)
	{
		std::string const * out = nullptr;
		EXPECT_TRUE(helper.getString(CrcString(label), out));
		// A failed lookup gives "(none)" instead of dereferencing a null pointer, so the mismatch
		// shows in the expectation.
		return out ? *out : std::string("(none)");
	}

	bool getBoolean(UiParameterInterfaceHelper & helper, char const * const label)
	{
		bool out = false;
		EXPECT_TRUE(helper.getBoolean(CrcString(label), out));
		return out;
	}
}

using namespace SessionTextUiHelpersTestNamespace;

TEST_F(NetworkUiHelperTest, theLatencyFallsInOneGradeAndABadConnectionWaitsFiveSeconds)
{
	NetworkUiHelper helper(m_model);
	struct Case
	{
		int32 latency;
		bool low;
		bool medium;
		bool high;
		bool bad;
	};
	// Each grade's upper bound is inclusive: 100 is still low, 101 medium, 200 medium, 201 high,
	// and 400 the first bad value.
	Case const cases[] = {
		{100, true, false, false, false},
		{101, false, true, false, false},
		{200, false, true, false, false},
		{201, false, false, true, false},
		{399, false, false, true, false},
		{400, false, false, false, true},
		{5000, false, false, false, true},
	};
	for (float const elapsed : {0.0f, 5.0f, 0.5f})
	{
		helper.alter(elapsed);
		// Only the third pass counts as past the grace: after the first two alter calls, of 0 and
		// 5 seconds, the bad flag stays off for every latency.
		bool const pastGrace = elapsed == 0.5f;
		for (Case const & test : cases)
		{
			SCOPED_TRACE(std::to_string(test.latency) + " after " + std::to_string(elapsed));
			setLatency(test.latency);
			int32 latency = 0;
			EXPECT_TRUE(helper.getInteger(CrcString("network|latency"), latency));
			EXPECT_EQ(latency, test.latency);
			EXPECT_EQ(getBoolean(helper, "network|latencyLow"), test.low);
			EXPECT_EQ(getBoolean(helper, "network|latencyMedium"), test.medium);
			EXPECT_EQ(getBoolean(helper, "network|latencyHigh"), test.high);
			// Exactly five seconds is still the grace time.
			EXPECT_EQ(getBoolean(helper, "network|badNetworkConnection"), test.bad && pastGrace);
		}
	}
	bool untouched = true;
	// An unknown label answers false and leaves the out value as it was, here true.
	EXPECT_FALSE(helper.getBoolean(CrcString("network|other"), untouched));
	EXPECT_TRUE(untouched);
}

TEST_F(WaitUiHelperTest, theSystemMessageIsTheOldestAndTheTipFollowsTheSwitch)
{
	SessionTestKitNamespace::TestDynamicData & model = makeModel();
	SystemMessageUiHelper messages(m_model);
	EXPECT_EQ(getString(messages, "systemMessage|text"), "");
	model.addSystemMessage("first", 10.0f);
	model.addSystemMessage("second", 10.0f);
	// Reading the text twice gives the oldest message both times, and the count below shows
	// reading removes nothing.
	for (int read = 0; read < 2; ++read)
		EXPECT_EQ(getString(messages, "systemMessage|text"), "first");
	EXPECT_EQ(model.getSystemMessages().size(), 2u);

	WaitUiHelper wait(m_model);
	// No tip is chosen yet, so the wait helper shows no tip and an empty caption.
	EXPECT_FALSE(getBoolean(wait, "wait|tipDisplay"));
	EXPECT_EQ(getString(wait, "wait|tipCaption"), "");

	CaptionedIconTableList::install();
	DataFileBuilder tips;
	tips.form("CITB").form("0002").chunk("DATA").str("").end();
	// The table's one row gives the tip an icon file and a caption; the icon file written next
	// carries the label "potion" that the image is checked against.
	tips.chunk("INFO").str("tip").str("icon/potion.icn").str("Drink your potions.").str("").str("").end();
	tips.end().end();
	m_data.writeFile("captionedicontable/tips.cit", tips.toIff());
	DataFileBuilder icon;
	icon.form("ICON").form("0000").form("IMAG").form("0009").chunk("LABE").str("potion").end().end().end().end().end();
	m_data.writeFile("icon/potion.icn", icon.toIff());
	writeConfig({{12, 1}});
	runProjectInitializeChain();
	// A tip is only chosen after the configuration with the switch on has gone through the
	// initialize chain.
	model.chooseTip();
	EXPECT_TRUE(getBoolean(wait, "wait|tipDisplay"));
	EXPECT_TRUE(getBoolean(wait, "wait|tipDisplayIcon"));
	EXPECT_EQ(getString(wait, "wait|tipCaption"), "Drink your potions.");
	std::shared_ptr<UiImage const> image;
	EXPECT_TRUE(wait.getImage(CrcString("wait|tipIcon"), image));
	ASSERT_TRUE(image);
	EXPECT_EQ(image->getLabel(), CrcString("potion"));

	// The switch off hides the tip, but its caption is still there to give.
	writeConfig({});
	runProjectInitializeChain();
	EXPECT_FALSE(getBoolean(wait, "wait|tipDisplay"));
	EXPECT_FALSE(getBoolean(wait, "wait|tipDisplayIcon"));
	EXPECT_EQ(getString(wait, "wait|tipCaption"), "Drink your potions.");
}

TEST_F(ChatUiHelperTest, aFixedLineIsSentAsItIsAndTheTextsAreTheSessions)
{
	makePlayer();
	ChatUiHelper helper(m_model, &m_textEntryOpen);
	EXPECT_EQ(getString(helper, "chat|text"), std::string(m_model->getVisibleChatText()));
	// A fixed command with nothing after the colon still sends a line, the empty one seen first in
	// chats().
	EXPECT_TRUE(press(helper, "chat|Command:"));
	EXPECT_TRUE(press(helper, "chat|Command:/who all"));
	EXPECT_EQ(chats(), (std::vector<std::string>{"", "/who all"}));

	// The answers are the session's own strings, never copies.
	std::string const * text = nullptr;
	std::string const * scrollback = nullptr;
	ASSERT_TRUE(helper.getString(CrcString("chat|text"), text));
	ASSERT_TRUE(helper.getString(CrcString("chat|scrollback"), scrollback));
	// The helper hands out pointers to the session's own strings, so callers see later changes
	// without asking again.
	EXPECT_EQ(text, &m_model->getVisibleChatString());
	EXPECT_EQ(scrollback, &m_model->getScrollbackChatString());
	EXPECT_FALSE(press(helper, "chat|Other"));
}

TEST_F(ChatUiHelperTest, aKeyboardCommandWaitsForTheOpenFieldAndItsLineIsCutAtAWholeCharacter)
{
	makePlayer();
	GameWindow::setAdmin(true);
	ChatUiHelper helper(m_model, &m_textEntryOpen);
	press(helper, "chat|CustomChat");
	ASSERT_TRUE(m_textEntryOpen);
	// Another field is open: the command does nothing and the chat field stays.
	press(helper, "chat|CommandWithKeyboard:/tell");
	EXPECT_EQ(m_platform.getTextRequests().size(), 1u);
	EXPECT_TRUE(m_platform.textInputActive);
	// An empty answer to the chat field closes it and frees the flag, but sends nothing.
	m_platform.answerTextInput("");
	EXPECT_FALSE(m_textEntryOpen);

	press(helper, "chat|CommandWithKeyboard:/tell");
	EXPECT_TRUE(m_textEntryOpen);
	m_platform.answerTextInput(std::string(600, 'a'));
	EXPECT_FALSE(m_textEntryOpen);
	std::vector<std::string> sent = chats();
	ASSERT_EQ(sent.size(), 1u);
	// "/tell " is 6 bytes, so 504 more make the 510-byte limit; the rest of the 600 is dropped.
	EXPECT_EQ(sent[0], "/tell " + std::string(504, 'a'));

	// A two-byte character across the 510th byte is left out whole.
	press(helper, "chat|CommandWithKeyboard:/tell");
	// "/tell " plus 503 b's is 509 bytes. The two-byte character would fill bytes 510 and 511, so
	// it is dropped whole, and the "cc" after it goes too.
	m_platform.answerTextInput(std::string(503, 'b') + "\xc3\xa9" + "cc");
	sent = chats();
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(sent[0], "/tell " + std::string(503, 'b'));

	// Nothing typed sends nothing.
	press(helper, "chat|CommandWithKeyboard:/tell");
	m_platform.answerTextInput("");
	EXPECT_TRUE(chats().empty());
}

TEST_F(ChatUiHelperTest, customChatClosesOnlyItsOwnFieldAndFreesTheFlag)
{
	makePlayer();
	ChatUiHelper helper(m_model, &m_textEntryOpen);
	press(helper, "chat|CustomChat");
	EXPECT_TRUE(m_textEntryOpen);
	// A second press closes the helper's own field and clears the flag without sending anything.
	press(helper, "chat|CustomChat");
	EXPECT_FALSE(m_textEntryOpen);
	EXPECT_FALSE(m_platform.textInputActive);
	press(helper, "chat|CustomChat");
	EXPECT_TRUE(m_textEntryOpen);
	EXPECT_TRUE(m_platform.textInputActive);
	m_platform.answerTextInput("hello {there}");
	// The typed text is sent as it is; the braces are kept.
	EXPECT_EQ(chats(), std::vector<std::string>{"hello {there}"});

	// Another helper's field: pressing does nothing, and that field stays open.
	m_textEntryOpen = true;
	size_t const requests = m_platform.getTextRequests().size();
	// The flag is set without this helper's field being open, so the press neither opens nor
	// closes anything.
	press(helper, "chat|CustomChat");
	EXPECT_TRUE(m_textEntryOpen);
	EXPECT_EQ(m_platform.getTextRequests().size(), requests);
	m_textEntryOpen = false;

	// Deactivating withdraws both fields without calling back.
	press(helper, "chat|CustomChat");
	helper.deactivate();
	EXPECT_FALSE(m_platform.textInputActive);
	press(helper, "chat|CommandWithKeyboard:/tell");
	// Deactivating does not clear the flag, so this command opens nothing. The count stays one
	// above requests, the one extra being the field opened just before deactivate. The flag is
	// then cleared by hand below.
	EXPECT_EQ(m_platform.getTextRequests().size(), requests + 1);
	m_textEntryOpen = false;
	press(helper, "chat|CommandWithKeyboard:/tell");
	helper.deactivate();
	EXPECT_FALSE(m_platform.textInputActive);
	EXPECT_TRUE(chats().empty());
}

TEST_F(ChatUiHelperTest, theSnapshotLineIsAnAdministratorsAndStaysInsideTheData)
{
	makePlayer();
	ChatUiHelper helper(m_model, &m_textEntryOpen);
	auto type = [&](std::string const & text) {
		press(helper, "chat|CustomChat");
		m_platform.answerTextInput(text);
	};
	// Without administrator rights the snapshot line is sent as ordinary chat and loads nothing.
	type("/snapshot kit/snap");
	EXPECT_EQ(chats(), std::vector<std::string>{"/snapshot kit/snap"});
	EXPECT_FALSE(m_model->getSnapshot());

	GameWindow::setAdmin(true);
	type("/snapshot kit/snap");
	EXPECT_TRUE(chats().empty());
	EXPECT_TRUE(m_model->getSnapshot());
	DynamicData::Snapshot const * const loaded = m_model->getSnapshot();
	// A snapshot line without a file name, or one that does not start with the command, goes out
	// as chat.
	type("/snapshot");
	type("say /snapshot x");
	EXPECT_EQ(chats(), (std::vector<std::string>{"/snapshot", "say /snapshot x"}));
	size_t const refusals = m_errors.countWarningsContaining("refusing the file name");
	// A name that climbs out of the data with ".." is refused with a warning. The loaded snapshot
	// is kept, and nothing is sent.
	type("/snapshot ../x");
	EXPECT_EQ(m_errors.countWarningsContaining("refusing the file name"), refusals + 1);
	EXPECT_EQ(m_model->getSnapshot(), loaded);
	EXPECT_TRUE(chats().empty());
}
