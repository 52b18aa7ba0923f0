/*
 * Runs the whole client program headless through ClientRunTest and checks the Linux bridge it
 * installs: user directories, alerts, text entries, placeholders and keyboards, what reaches the
 * log, and local notifications. Each test queues steps on m_input keyed by frame number and passes
 * them in through scriptedHooks. It then calls run with a frame limit and compares what the
 * Answers recorder and the error log collected. Steps queued for one frame run in the order they
 * were added, so a call that opens an alert or an entry must be queued before the keys that answer
 * it. getBridge is only usable while the program runs, so it is called inside scripted steps or
 * launch hooks.
 */
#include "ClientRunTestKit.h"

#include "headless/ScriptedInput.h"
#include "linux/BridgeImplementation.h"

#include "shared/core/ClientBridge.h"

#include "shared/file/FileSystem.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace BridgeInTheProgramTestNamespace
{
	// Casts the installed implementation to the Linux type. The first test shows the
	// implementation is null once run returns, so this must only be called from inside a run.
	BridgeImplementation & getBridge()
	{
		return *static_cast<BridgeImplementation *>(ClientBridge::getImplementation());
	}

	// The game's side of alerts and text entries.
	class Answers
	{
	public:
		// Each callback appends exactly one line, so the log's length and order show how many
		// times, and in what order, the bridge answered.
		void confirmed(bool const accepted) { log.push_back(accepted ? "accepted" : "cancelled"); }
		void entered(std::string const & text) { log.push_back("entered '" + text + "'"); }
		void other(std::string const & text) { log.push_back("other '" + text + "'"); }
		std::vector<std::string> log;
	};

	// The program with its platform services, driven by the test script.
	class BridgeInTheProgramTest : public ClientRunTest
	{
	protected:
		// Keeps the recording hooks, with no scripted frame times, and adds the script as the
		// input source; m_input is a fixture member, so it outlives the run that reads it.
		ClientApplication::Hooks scriptedHooks()
		{
			ClientApplication::Hooks hooks = recordingHooks({});
			hooks.input = &m_input;
			return hooks;
		}

		// Bridge messages may land at either level, so a text counts as logged if either list
		// holds it; this is used to find expected lines and also to prove that secrets are absent.
		bool isLogged(std::string const & part) const
		{
			return m_errors.hasInformationContaining(part) || m_errors.hasWarningContaining(part);
		}

		// Every request made here answers into Answers::entered, and cancelTextInput matches by
		// callback, so only a cancel naming entered can end these entries.
		void requestText(int32 const flags, std::string const & text, std::string const & placeholder, int32 const maximumLength, bool const selectAll = false)
		{
			ClientBridge::requestTextInput(flags, text, placeholder, maximumLength, selectAll, ClientBridge::TextCallback(&m_answers, &Answers::entered));
		}

		ScriptedInput m_input;
		Answers m_answers;
	};
}

using namespace BridgeInTheProgramTestNamespace;

TEST_F(BridgeInTheProgramTest, theServicesAreInstalledOnTheUserDirectories)
{
	ClientApplication::Hooks hooks = recordingHooks({});
	// Wraps the recording launch hook instead of replacing it, so frame recording still starts
	// before the checks run inside the live program.
	hooks.launched = [this, launched = hooks.launched] {
		launched();
		ASSERT_NE(ClientBridge::getImplementation(), nullptr);
		EXPECT_EQ(ClientBridge::getDocumentsPath(), documents());
		EXPECT_EQ(ClientBridge::getCachesPath(), caches());
		EXPECT_EQ(FileSystem::getDocumentsDirectory(), documents());
		EXPECT_EQ(FileSystem::getCachesDirectory(), caches());
		EXPECT_FALSE(ClientBridge::canMakePayments());
		EXPECT_FALSE(ClientBridge::getImplementation()->canOpenUrl("https://example.com/"));
	};
	EXPECT_EQ(run({"--frames", "1"}, hooks), 0);
	// Checked after run returns, this shows that shutdown removed the implementation it installed.
	EXPECT_EQ(ClientBridge::getImplementation(), nullptr) << "taken down with the engine";
}

TEST_F(BridgeInTheProgramTest, anAlertHoldsTheGameUntilTheScriptAnswersIt)
{
	m_input.call(2, [] { ClientBridge::showAlert("Server", "The server restarts."); });
	m_input.call(4, [this] {
		EXPECT_TRUE(getBridge().isAlertShowing());
		EXPECT_EQ(getUpdates(), 2u) << "no engine frame while the alert is up";
	});
	m_input.key(5, InputSink::K_return);
	EXPECT_EQ(run({"--frames", "8"}, scriptedHooks()), 0);
	EXPECT_TRUE(m_input.isFinished());
	// Of eight frames, 1 and 2 update, 3 to 5 are held by the alert (Return comes on frame 5), and
	// 6 to 8 update again, which gives five.
	EXPECT_EQ(getUpdates(), 5u) << "frames 3 to 5 held the engine";
	EXPECT_TRUE(isLogged("alert: Server: The server restarts."));
}

TEST_F(BridgeInTheProgramTest, aTwoButtonAlertCallsBackOnceWithTheButtonPressed)
{
	auto const ask = [this] { getBridge().showConfirmAlert("Leave?", "The dungeon is lost.", "Leave", "Stay", ClientBridge::ConfirmCallback(&m_answers, &Answers::confirmed)); };
	m_input.call(1, ask);
	// The second Return on frame 2 finds no alert, and the log below shows it adds no second
	// answer.
	m_input.key(2, InputSink::K_return);
	m_input.key(2, InputSink::K_return);
	m_input.call(3, ask);
	// On frame 4, typing and backspace produce no answer; the first Escape cancels, and the second
	// finds nothing to act on.
	m_input.type(4, "x");
	m_input.key(4, InputSink::K_backspace);
	m_input.key(4, InputSink::K_escape);
	m_input.key(4, InputSink::K_escape);
	EXPECT_EQ(run({"--frames", "6"}, scriptedHooks()), 0);
	EXPECT_EQ(m_answers.log, (std::vector<std::string>{"accepted", "cancelled"}));
	// The log line names the keys bound to each button.
	EXPECT_TRUE(isLogged("alert: Leave?: The dungeon is lost. [Return: Leave, Escape: Stay]"));
}

TEST_F(BridgeInTheProgramTest, typedTextEndsTheEntryAsThePlayerEndsIt)
{
	// The maximum refuses a fourth character; a line feed is the return key.
	m_input.call(1, [this] { requestText(0, "", "", 3); });
	m_input.type(1, "abc");
	m_input.type(1, "d");
	m_input.type(1, "\n");
	// Braces go and the ends are trimmed.
	m_input.call(2, [this] { requestText(0, "", "", 0); });
	m_input.type(2, "{abc} ");
	m_input.key(2, InputSink::K_return);
	// Leaving the field gives the initial text back, treated the same way.
	m_input.call(3, [this] { requestText(0, " {old} name ", "", 32); });
	m_input.type(3, "typed");
	m_input.key(3, InputSink::K_escape);
	// Selected initial text is replaced by what is typed.
	m_input.call(4, [this] { requestText(0, "old", "", 32, true); });
	m_input.type(4, "new");
	m_input.key(4, InputSink::K_return);
	EXPECT_EQ(run({"--frames", "6"}, scriptedHooks()), 0);
	EXPECT_TRUE(m_input.isFinished());
	// Traced: 'abc' then 'd' refused at the maximum of 3; '{abc} ' loses its brace characters but
	// keeps their content and trailing space, and a maximum of 0 refused none of its six
	// characters; Escape returns ' {old} name ' as 'old name'; 'new' replaces the selected 'old'.
	EXPECT_EQ(m_answers.log, (std::vector<std::string>{"entered 'abc'", "entered 'abc'", "entered 'old name'", "entered 'new'"}));
}

// Cancelled entries give no answer at all, unlike Escape, which is why the log holds only the
// third entry's text.
TEST_F(BridgeInTheProgramTest, anEntryIsCancelledOnlyByItsOwnCallbackAndQueuedEntriesFollow)
{
	m_input.call(1, [this] {
		requestText(0, "", "Name", 0);
		// Queued behind the active one, then handed over on a later frame.
		ClientBridge::requestTextInput(0, "", "Second", 0, false, ClientBridge::TextCallback(&m_answers, &Answers::other));
		// This removes the queued 'Second', which shares the callback, but leaves the active
		// 'Name' entry, whose callback is entered. 'Third' is queued after the cancel, so it
		// survives.
		ClientBridge::cancelTextInput(ClientBridge::TextCallback(&m_answers, &Answers::other));
		ClientBridge::requestTextInput(0, "", "Third", 0, false, ClientBridge::TextCallback(&m_answers, &Answers::other));
		EXPECT_TRUE(ClientBridge::isTextInputActive());
		EXPECT_EQ(getBridge().getTextField().getPlaceholder(), "Name");
	});
	m_input.call(2, [this] {
		EXPECT_EQ(getBridge().getTextField().getPlaceholder(), "Name") << "the other callback's cancel left the entry up";
		ClientBridge::cancelTextInput(ClientBridge::TextCallback(&m_answers, &Answers::entered));
		// The entry is gone at once, but 'Third' only appears on the next frame.
		EXPECT_FALSE(ClientBridge::isTextInputActive());
	});
	m_input.call(3, [] { EXPECT_EQ(getBridge().getTextField().getPlaceholder(), "Third"); });
	m_input.type(3, "three");
	m_input.key(3, InputSink::K_return);
	EXPECT_EQ(run({"--frames", "5"}, scriptedHooks()), 0);
	EXPECT_EQ(m_answers.log, std::vector<std::string>{"other 'three'"});
}

TEST_F(BridgeInTheProgramTest, thePlaceholderLosesItsBracedGroupsAndTheFlagsChooseTheKeyboard)
{
	struct Case
	{
		int32 flags;
		char const * placeholder;
		char const * shown;
		TextField::Keyboard keyboard;
		TextField::Capitalization capitalization;
	};
	// Traced by flag: 0 capitalises sentences; 1 turns capitalisation off; 2 picks the e-mail
	// keyboard; 4 picks numbers and punctuation; 6, which is 2 and 4 together, still gets the
	// e-mail keyboard. 'a{b' has no closing brace and loses everything from the brace on.
	static Case const cases[] = {
		{0, "a{b}c", "ac", TextField::K_default, TextField::C_sentences},
		{1, "a{b", "a", TextField::K_default, TextField::C_none},
		{2, "{hint}E-mail", "E-mail", TextField::K_emailAddress, TextField::C_none},
		{6, "", "", TextField::K_emailAddress, TextField::C_none},
		{4, "Count", "Count", TextField::K_numbersAndPunctuation, TextField::C_none},
	};
	// After five cases frame is 6, so six frames are run and the last case, on frame 5, is
	// reached.
	uint32 frame = 1;
	for (Case const & c : cases)
	{
		m_input.call(frame, [this, &c] {
			requestText(c.flags, "", c.placeholder, 0);
			TextField const & field = getBridge().getTextField();
			EXPECT_EQ(field.getPlaceholder(), c.shown) << c.placeholder;
			EXPECT_EQ(field.getFlags(), c.flags);
			EXPECT_EQ(field.getKeyboard(), c.keyboard) << c.flags;
			EXPECT_EQ(field.getCapitalization(), c.capitalization) << c.flags;
		});
		// Escape closes each entry, and each close logs one answer, so the log's size must equal
		// the number of cases.
		m_input.key(frame, InputSink::K_escape);
		++frame;
	}
	EXPECT_EQ(run({"--frames", std::to_string(frame)}, scriptedHooks()), 0);
	EXPECT_TRUE(m_input.isFinished());
	EXPECT_EQ(m_answers.log.size(), std::size(cases));
}

TEST_F(BridgeInTheProgramTest, aSecureOrEMailEntrysTextIsInNoLogLine)
{
	// Initial text that is selected is replaced by typing, so 'x', backspace, then 'typedSecret'
	// answers 'typedSecret'. The next entry is escaped and answers its initial text.
	m_input.call(1, [this] { requestText(ClientBridge::TIF_secure, "initialSecret", "Password", 64, true); });
	m_input.type(1, "x");
	m_input.key(1, InputSink::K_backspace);
	m_input.type(1, "typedSecret");
	m_input.key(1, InputSink::K_return);
	m_input.call(2, [this] { requestText(ClientBridge::TIF_secure, "initialSecret", "Password", 64); });
	m_input.key(2, InputSink::K_escape);
	// An e-mail address is someone's personal data: not logged either.
	m_input.call(3, [this] { requestText(ClientBridge::TIF_emailKeyboard, "initialMail@example.com", "Address", 320); });
	m_input.type(3, "Typed");
	m_input.key(3, InputSink::K_return);
	EXPECT_EQ(run({"--frames", "4"}, scriptedHooks()), 0);
	EXPECT_EQ(m_answers.log, (std::vector<std::string>{"entered 'typedSecret'", "entered 'initialSecret'", "entered 'initialMail@example.comTyped'"}));
	// The log line gives only the entry's kind and placeholder, never its text.
	EXPECT_TRUE(isLogged("text entry (secure): Password"));
	EXPECT_TRUE(isLogged("text entry (e-mail): Address"));
	EXPECT_FALSE(isLogged("Secret"));
	EXPECT_FALSE(isLogged("example.com"));
}

TEST_F(BridgeInTheProgramTest, theBackgroundWritesTheNotificationsWithTheirBadgesAndTheForegroundCancelsThem)
{
	// The file's times are formatted in local time, so the zone is pinned to make the expected
	// lines the same on any machine.
	setenv("TZ", "UTC", 1);
	tzset();
	std::string const file = caches() + "/localNotifications.txt";
	m_input.call(1, [] {
		ClientBridge::addLocalNotification(3, "Three hours", TimeSpan(3 * 3600));
		ClientBridge::addLocalNotification(1, "One hour", TimeSpan(3600));
		ClientBridge::addLocalNotification(2, "Two hours", TimeSpan(2 * 3600));
		// An empty text: the expected file holds three lines and three scheduled notifications, so
		// this one is dropped.
		ClientBridge::addLocalNotification(4, "", TimeSpan(3600));
		ClientBridge::setLaunchReason(1);
	});
	// Frames stop in the background, so the later steps are due at once, one after the other.
	m_input.window(2, ScriptedInput::W_minimised);
	m_input.call(2, [file] {
		// 2017-07-14 02:40:00 UTC is the injected calendar clock's time.
		EXPECT_EQ(readWholeFile(file),
			"2017-07-14 03:40:00\t1\tOne hour\n"
			"2017-07-14 04:40:00\t2\tTwo hours\n"
			"2017-07-14 05:40:00\t3\tThree hours\n");
		// The file is ordered by due time, not by the order added (3, 1, 2).
		EXPECT_EQ(getBridge().getLocalNotifications().getScheduled().size(), 3u);
	});
	m_input.window(2, ScriptedInput::W_restored);
	m_input.call(2, [file] {
		struct stat status;
		// lstat failing means the file is gone, and it also checks a link left in its place.
		EXPECT_NE(lstat(file.c_str(), &status), 0) << "cancelled";
		EXPECT_TRUE(getBridge().getLocalNotifications().getScheduled().empty());
		EXPECT_EQ(ClientBridge::getLaunchReason(), 0);
	});
	// Gaining focus again lets frames resume, so the run can reach its third frame and end.
	m_input.window(2, ScriptedInput::W_focusGained);
	EXPECT_EQ(run({"--frames", "3"}, scriptedHooks()), 0);
	EXPECT_TRUE(m_input.isFinished());
}
