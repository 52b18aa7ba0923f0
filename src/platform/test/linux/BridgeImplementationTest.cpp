/*
 * Tests the desktop platform services of BridgeImplementation against a headless view and user
 * directories inside a temporary directory. The areas covered are device facts read from files and
 * environment variables the test sets, the construction's removal of old pak files, alerts and
 * text entries that take keys ahead of the game's windows, the URL and mail gate with a recording
 * opener, and the local notifications file. Each test builds its own bridge from makePlaces, so a
 * bridge sees whatever was written before it was made. Tests that need configuration or windows
 * install a test engine first and remove it at the end.
 */
#include "linux/BridgeImplementation.h"

#include "BridgeTestKit.h"

#include "headless/HeadlessView.h"
#include "linux/DeviceIdFile.h"

#include "shared/core/ClientBridge.h"

#include "shared/core/Crc.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/RecordingWindow.h"
#include "testSupport/ScopedWorkingDirectory.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace BridgeImplementationTestNamespace
{
	// lstat rather than stat, so a symbolic link counts as present even when its target does not
	// exist.
	bool exists(std::string const & path)
	{
		struct stat status;
		return lstat(path.c_str(), &status) == 0;
	}

	// Something in the game waiting for an answer.
	class Receiver
	{
	public:
		void text(std::string const & value) { texts.push_back(value); }
		void confirmed(bool const accepted) { answers.push_back(accepted); }
		// Answers are kept in the order they arrive, so a test can check both which callbacks ran
		// and in what order.
		std::vector<std::string> texts;
		std::vector<bool> answers;
	};

	// The platform services on user directories of a temporary directory, with facts read
	// from files the test writes.
	class BridgeImplementationTest : public ::testing::Test
	{
	protected:
		// Each call creates the documents and caches directories; mkdir's result is ignored, so a
		// second call in one test goes on past the directories already there. The fact paths name
		// files that do not exist yet, so a fact is absent until a test writes its file.
		BridgeImplementation::Places makePlaces()
		{
			BridgeImplementation::Places places;
			places.documents = m_user / "documents";
			places.caches = m_user / "caches";
			places.facts.memoryInformation = m_user / "meminfo";
			places.facts.powerSupplies = m_user / "power_supply";
			places.facts.temporaryDirectory = m_user.getPath();
			mkdir(places.documents.c_str(), 0700);
			mkdir(places.caches.c_str(), 0700);
			return places;
		}

		BridgeSettings settingsOpeningUrls() const
		{
			BridgeSettings settings;
			settings.openUrls = true;
			return settings;
		}

		ScopedThrowingErrorHandler m_errors;
		TemporaryDirectory m_user;
		// The null renderer means the view never has a GL context, as the first headless view test
		// shows.
		HeadlessView m_view{1136, 640, nullptr};
	};
}

using namespace BridgeImplementationTestNamespace;

// ======================================================================
// Device facts

TEST_F(BridgeImplementationTest, countryAndLanguageComeFromLang)
{
	BridgeImplementation bridge(m_view, makePlaces());
	struct Case
	{
		char const * lang;
		char const * country;
		char const * language;
	};
	// The table pins down the parsing. A region counts only as two upper-case letters, not
	// followed by a stray byte such as the line feed. A lower-case language may have two or three
	// letters. An unset, empty, "C" or "POSIX" LANG, or an upper-case language as in "EN_GB",
	// falls back to "US" and "en".
	Case const cases[] = {
		{"fr_CA.UTF-8", "CA", "fr"},
		{nullptr, "US", "en"},
		{"C", "US", "en"},
		{"C.UTF-8", "US", "en"},
		{"POSIX", "US", "en"},
		{"", "US", "en"},
		{"de", "US", "de"},
		{"sr_RS@latin", "RS", "sr"},
		{"ast_ES.UTF-8", "ES", "ast"},
		{"en_us", "US", "en"},
		{"EN_GB", "US", "en"},
		{"fr_CA\n", "US", "fr"},
	};
	// A single bridge serves every case, so it must read LANG again on each call; setenv's 1
	// overwrites the previous case's value.
	for (Case const & c : cases)
	{
		if (c.lang)
			setenv("LANG", c.lang, 1);
		else
			unsetenv("LANG");
		EXPECT_EQ(bridge.getCountryCode(), c.country) << (c.lang ? c.lang : "(unset)");
		EXPECT_EQ(bridge.getLanguageCode(), c.language) << (c.lang ? c.lang : "(unset)");
	}
}

TEST_F(BridgeImplementationTest, freeMemoryIsMemFreeInThirtyTwoBits)
{
	struct Case
	{
		char const * text;
		uint32 bytes;
	};
	// A value is its kB figure times 1024, kept in 32 bits: 5242880 kB is 5 GiB, which modulo 2^32
	// leaves 1 GiB. A missing or unparsable number gives 0, and only a line that begins exactly
	// with "MemFree:" counts.
	Case const cases[] = {
		{"MemTotal:       16318412 kB\nMemFree:            2048 kB\nMemAvailable:   9000000 kB\n", 2048u * 1024u},
		// 5 GiB free wraps to 1 GiB, as the phone's 32-bit product does.
		{"MemFree:        5242880 kB\n", 1024u * 1024u * 1024u},
		{"MemFree:0 kB", 0},
		{"MemAvailable: 100 kB\n", 0},
		{"MemFree: kB\n", 0},
		{"MemFree: 99999999999999999999 kB\n", 0},
		{"XMemFree: 1 kB\nMemFree: 1 kB\n", 1024},
		{"", 0},
	};
	for (Case const & c : cases)
		EXPECT_EQ(DeviceFacts::parseFreeMemory(c.text), c.bytes) << c.text;

	BridgeImplementation bridge(m_view, makePlaces());
	// Before meminfo exists the bridge reports 0, and it reads the file again on each call, so 3
	// kB then gives 3072.
	EXPECT_EQ(bridge.getFreeMemory(), 0u) << "no such file";
	m_user.writeFile("meminfo", "MemTotal: 4 kB\nMemFree: 3 kB\n");
	EXPECT_EQ(bridge.getFreeMemory(), 3072u);
}

TEST_F(BridgeImplementationTest, theBatteryIsTheFirstBatteryOfThePowerSupplyTree)
{
	struct Case
	{
		char const * name;
		std::vector<std::pair<std::string, std::string>> files;
		float level;
		bool externalPower;
	};
	// The level is the capacity over 100, and -1 when no capacity file exists. External power
	// means any status but "Discharging". With no battery, or with no tree at all, the device
	// reads as full and on external power. Among several batteries BAT0 wins by name even though
	// BAT1 was written first.
	Case const cases[] = {
		{"discharging", {{"AC/type", "Mains\n"}, {"BAT0/type", "Battery\n"}, {"BAT0/capacity", "42\n"}, {"BAT0/status", "Discharging\n"}}, 0.42f, false},
		{"charging", {{"BAT0/type", "Battery\n"}, {"BAT0/capacity", "80\n"}, {"BAT0/status", "Charging\n"}}, 0.8f, true},
		{"full", {{"BAT0/type", "Battery\n"}, {"BAT0/capacity", "100\n"}, {"BAT0/status", "Full\n"}}, 1.0f, true},
		{"unknown", {{"BAT0/type", "Battery\n"}, {"BAT0/capacity", "7\n"}, {"BAT0/status", "Unknown\n"}}, 0.07f, true},
		{"no charge told", {{"BAT0/type", "Battery\n"}, {"BAT0/status", "Discharging\n"}}, -1.0f, false},
		{"the first by name", {{"BAT1/type", "Battery\n"}, {"BAT1/capacity", "10\n"}, {"BAT0/type", "Battery\n"}, {"BAT0/capacity", "90\n"}}, 0.9f, true},
		{"no battery", {{"AC/type", "Mains\n"}, {"AC/online", "1\n"}}, 1.0f, true},
		{"no tree", {}, 1.0f, true},
	};
	for (Case const & c : cases)
	{
		// Each case gets a fresh tree, so no case's files carry over into the next.
		TemporaryDirectory tree;
		BridgeImplementation::Places places = makePlaces();
		places.facts.powerSupplies = tree / "power_supply";
		for (auto const & file : c.files)
			tree.writeFile("power_supply/" + file.first, file.second);
		BridgeImplementation bridge(m_view, places);
		EXPECT_NEAR(bridge.getBatteryLevel(), c.level, 1.0e-6f) << c.name;
		EXPECT_EQ(bridge.isOnExternalPower(), c.externalPower) << c.name;
	}
}

TEST_F(BridgeImplementationTest, systemFactsPathsAndIdentifiers)
{
	// The expected values come from uname itself, so the test holds on any host.
	BridgeImplementation bridge(m_view, makePlaces());
	utsname system;
	ASSERT_EQ(uname(&system), 0);
	EXPECT_EQ(bridge.getSystemName(), system.sysname);
	EXPECT_EQ(bridge.getSystemVersion(), system.release);
	EXPECT_EQ(bridge.getHardwareModel(), system.machine);
	EXPECT_GT(bridge.getFreeDiskSpace(), 0);
	EXPECT_EQ(bridge.getDocumentsPath(), m_user / "documents");
	EXPECT_EQ(bridge.getCachesPath(), m_user / "caches");
	EXPECT_FALSE(bridge.isPushNotificationsEnabled());
	EXPECT_EQ(bridge.getPushToken(), "");
	EXPECT_FALSE(bridge.isTouchpadOpen());

	// Servers that speak the protocol know the phone's platform name.
	EXPECT_EQ(bridge.getPlatformId(), Crc::calculate("iPhone OS"));
	// configure replaces the name the id is computed from, and the id is the CRC of that
	// configured name.
	BridgeSettings settings;
	settings.platformName = "Linux";
	bridge.configure(settings);
	EXPECT_EQ(bridge.getPlatformId(), Crc::calculate("Linux"));

	// Only the stored device id file fills an identifier; the other two keys are present with
	// empty values.
	ASSERT_TRUE(DeviceIdFile::store(m_user / "documents", "qel:0123456789abcdef0123456789abcdef"));
	ClientBridge::DeviceIdentifiers const expected{
		{Crc::calculate("iosMacAddress"), ""},
		{Crc::calculate("iosOdin"), ""},
		{Crc::calculate("iosOpenUdid"), "qel:0123456789abcdef0123456789abcdef"},
	};
	EXPECT_EQ(bridge.getDeviceIdentifiers(), expected);
}

TEST_F(BridgeImplementationTest, theRememberedPasswordIsAPrivateFileThatForgettingRemoves)
{
	BridgeImplementation bridge(m_view, makePlaces());
	// The file lives in the documents directory under the name cms_rememberedPasswordName.
	std::string const path = m_user / (std::string("documents/") + BridgeImplementation::cms_rememberedPasswordName);
	EXPECT_EQ(bridge.loadRememberedPassword(), "");
	bridge.storeRememberedPassword("correct horse");
	EXPECT_EQ(bridge.loadRememberedPassword(), "correct horse");
	struct stat status;
	ASSERT_EQ(lstat(path.c_str(), &status), 0);
	// Mode 0600 means only the owner may read or write the file.
	EXPECT_EQ(status.st_mode & 0777, 0600u);
	// Storing an empty password deletes the file instead of writing an empty one.
	bridge.storeRememberedPassword("");
	EXPECT_FALSE(std::filesystem::exists(path));
	EXPECT_EQ(bridge.loadRememberedPassword(), "");

	// A link planted at its name is replaced, never written through.
	std::string const target = m_user.writeFile("elsewhere.txt", "not a password");
	ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
	// Loading does not follow the link, so the target's text never comes back as a password.
	EXPECT_EQ(bridge.loadRememberedPassword(), "");
	bridge.storeRememberedPassword("battery staple");
	EXPECT_EQ(readWholeFile(target), "not a password");
	EXPECT_EQ(bridge.loadRememberedPassword(), "battery staple");
	// No report names it.
	for (std::string const & line : m_errors.warnings())
		EXPECT_EQ(line.find("staple"), std::string::npos) << line;
}

TEST_F(BridgeImplementationTest, settingsComeFromTheConfiguration)
{
	// storeProducts is split on "|" and each part on "=". A part with no "=" or with an empty id
	// is dropped with a warning, and the parts kept keep their price text exactly as written.
	TestEngine::installWithoutObjectSystems(
		"[Client/BridgeImplementation]\n"
		"openUrls=true\n"
		"platformName=Quillmarch Linux\n"
		"storeName=apple\n"
		"storeTestMode=true\n"
		"storeProducts=gems100=$0.99|broken|=x|gems500=4,99 \xe2\x82\xac\n"
		"storePurchaseOutcome=sometimes\n");
	BridgeSettings const settings = BridgeSettings::read();
	EXPECT_TRUE(settings.openUrls);
	EXPECT_EQ(settings.platformName, "Quillmarch Linux");
	EXPECT_TRUE(settings.store.testMode);
	EXPECT_EQ(settings.store.prices, (ClientBridge::ProductPrices{{"gems100", "$0.99"}, {"gems500", "4,99 \xe2\x82\xac"}}));
	// An unrecognised outcome leaves O_purchased in place and produces a warning.
	EXPECT_EQ(settings.store.outcome, StandInStore::O_purchased);
	EXPECT_TRUE(m_errors.hasWarningContaining("'broken' is not productId=price"));
	EXPECT_TRUE(m_errors.hasWarningContaining("'=x' is not productId=price"));
	EXPECT_TRUE(m_errors.hasWarningContaining("'sometimes' is not an outcome"));

	// The phone store's name is never taken: records under it would pass for real purchases.
	BridgeImplementation bridge(m_view, makePlaces());
	bridge.configure(settings);
	// The store is named "standIn" whatever name the settings gave, and a warning names the
	// refused name.
	EXPECT_EQ(std::string(bridge.getStoreName().getString()), "standIn");
	EXPECT_TRUE(m_errors.hasWarningContaining("store name 'apple'"));
	// Removes the engine installed above, so later tests do not see its configuration.
	SetupSharedEngine::remove();
}

// ======================================================================
// Construction

TEST_F(BridgeImplementationTest, constructionDeletesTheOldPaksFromDocumentsOnly)
{
	BridgeImplementation::Places const places = makePlaces();
	// Only pak.cfg and ios001.pak through ios099.pak are removed. ios000, ios100, a one-digit
	// number, an added suffix and other names all stay.
	std::vector<std::string> const deleted{"pak.cfg", "ios001.pak", "ios002.pak", "ios050.pak", "ios099.pak"};
	std::vector<std::string> const kept{"ios000.pak", "ios100.pak", "ios1.pak", "ios001.pak.bak", "deviceId", "other.pak"};
	for (std::string const & name : deleted)
		m_user.writeFile("documents/" + name, "x");
	for (std::string const & name : kept)
		m_user.writeFile("documents/" + name, "x");
	// The same names are written in caches, so the check below shows that only documents is
	// cleaned.
	for (char const * const name : {"pak.cfg", "ios001.pak"})
		m_user.writeFile(std::string("caches/") + name, "x");

	BridgeImplementation const bridge(m_view, places);
	for (std::string const & name : deleted)
		EXPECT_FALSE(exists(m_user / ("documents/" + name))) << name;
	for (std::string const & name : kept)
		EXPECT_TRUE(exists(m_user / ("documents/" + name))) << name;
	EXPECT_TRUE(exists(m_user / "caches/pak.cfg"));
	EXPECT_TRUE(exists(m_user / "caches/ios001.pak"));
}

TEST_F(BridgeImplementationTest, withoutADocumentsDirectoryNothingIsDeletedAnywhere)
{
	// The working directory becomes the temporary directory, so a relative or empty documents path
	// would land next to the files written below.
	ScopedWorkingDirectory const working(m_user.getPath());
	m_user.writeFile("pak.cfg", "x");
	m_user.writeFile("ios001.pak", "x");
	m_user.writeFile("documents/pak.cfg", "x");
	m_user.writeFile("caches/pak.cfg", "x");
	// An empty, relative or "." documents path is treated as having no documents directory:
	// nothing is removed, and no alert comes up about it.
	for (char const * const documents : {"", "documents", "."})
	{
		BridgeImplementation::Places places = makePlaces();
		places.documents = documents;
		BridgeImplementation const bridge(m_view, places);
		EXPECT_EQ(bridge.getNumberOfAlertsUp(), 0u);
	}
	for (char const * const name : {"pak.cfg", "ios001.pak", "documents/pak.cfg", "caches/pak.cfg"})
		EXPECT_TRUE(exists(m_user / name)) << name;
}

// ======================================================================
// Alerts and text entry that call back into the game

TEST_F(BridgeImplementationTest, anAlertShownByAConfirmAlertsCallbackStaysUp)
{
	BridgeImplementation bridge(m_view, makePlaces());
	// The first answer's callback opens a second alert while the first alert is still being
	// answered; the bridge must keep that new alert up.
	class Chain
	{
	public:
		explicit Chain(BridgeImplementation & bridge) : m_bridge(bridge) {}
		void first(bool const accepted)
		{
			answers.push_back(accepted);
			m_bridge.showConfirmAlert("Sure?", "Really?", "Yes", "No", ClientBridge::ConfirmCallback(this, &Chain::second));
		}
		void second(bool const accepted) { answers.push_back(accepted); }
		std::vector<bool> answers;

	private:
		BridgeImplementation & m_bridge;
	} chain(bridge);

	bridge.showConfirmAlert("Delete?", "The hero goes.", "Delete", "Keep", ClientBridge::ConfirmCallback(&chain, &Chain::first));
	// Return accepts the top alert and Escape declines the one that follows, which gives true and
	// then false.
	bridge.keyPressed(InputSink::K_return);
	EXPECT_TRUE(bridge.isAlertShowing()) << "the second alert is up";
	bridge.keyPressed(InputSink::K_escape);
	EXPECT_FALSE(bridge.isAlertShowing());
	EXPECT_EQ(chain.answers, (std::vector<bool>{true, false}));
}

TEST_F(BridgeImplementationTest, anEntryAskedForByAnEntrysCallbackStaysShown)
{
	BridgeImplementation bridge(m_view, makePlaces());
	class Chain
	{
	public:
		explicit Chain(BridgeImplementation & bridge) : m_bridge(bridge) {}
		void first(std::string const & text)
		{
			texts.push_back(text);
			// Asks for a new entry from inside the first entry's callback.
			m_bridge.requestTextInput(0, "", "Again", 0, false, ClientBridge::TextCallback(this, &Chain::second));
		}
		void second(std::string const & text) { texts.push_back(text); }
		std::vector<std::string> texts;

	private:
		BridgeImplementation & m_bridge;
	} chain(bridge);

	bridge.requestTextInput(0, "", "Name", 0, false, ClientBridge::TextCallback(&chain, &Chain::first));
	// A line feed ends the entry: "bad name" goes to the first callback, and the text after it is
	// dropped rather than typed into the second entry.
	bridge.textTyped("bad name\nignored");
	EXPECT_TRUE(bridge.isTextInputActive());
	EXPECT_TRUE(m_view.isTextEntryShown());
	// The new entry's text is empty, so the view shows its placeholder in brackets.
	EXPECT_EQ(m_view.getTextEntryLine(), "[Again]") << "what followed the line feed belonged to the first entry";
	bridge.textTyped("good");
	bridge.keyPressed(InputSink::K_return);
	EXPECT_FALSE(m_view.isTextEntryShown());
	EXPECT_EQ(chain.texts, (std::vector<std::string>{"bad name", "good"}));
}

// Escape, Return and Backspace go to an open alert or text entry first; only otherwise do
// Return and Escape, like the arrows, reach the windows as key events of the game's codes,
// each release only after its press reached them; a wheel notch is one pinch of 20.
TEST_F(BridgeImplementationTest, gameKeysReachTheWindowsOnlyPastTheAlertsAndTextEntries)
{
	TestEngine::installWithoutObjectSystems();
	std::vector<WindowEvent> events;
	// The recording window collects, in order, every input event the window manager hands on.
	WindowManager::addWindow(new RecordingWindow(events));
	BridgeImplementation bridge(m_view, makePlaces());
	Receiver receiver;
	bridge.requestTextInput(0, "", "Name", 0, false, ClientBridge::TextCallback(&receiver, &Receiver::text));
	// While the entry is open, Escape cancels it and the arrow's press is withheld; both releases
	// are therefore withheld too, because their presses never reached the windows.
	bridge.keyDown(InputSink::GK_up);
	bridge.keyPressed(InputSink::K_escape);
	bridge.keyUp(InputSink::GK_escape);
	bridge.keyUp(InputSink::GK_up);
	EXPECT_FALSE(bridge.isTextInputActive());
	EXPECT_TRUE(RecordingWindow::getInputEvents(events).empty());

	bridge.keyPressed(InputSink::K_escape);
	bridge.keyUp(InputSink::GK_escape);
	bridge.keyDown(InputSink::GK_left);
	bridge.keyUp(InputSink::GK_left);
	bridge.keyPressed(InputSink::K_return);
	bridge.wheelStepped(1);
	bridge.wheelStepped(-2);
	std::string seen;
	for (WindowEvent const & event : RecordingWindow::getInputEvents(events))
		seen += std::to_string(event.kind) + ":" + std::to_string(event.kind == WindowEvent::K_step ? static_cast<int>(event.amount) : event.keyCode) + " ";
	// Each pair is the event's kind and key code, or its amount for a step: Escape gives a press
	// and a release, as does the left arrow, Return gives one event, and the wheel's 1 and -2
	// notches come out as 20 and -40.
	EXPECT_EQ(seen, "4:0 5:0 4:37 5:37 4:27 12:20 12:-40 ");
	WindowManager::removeAllWindows();
	SetupSharedEngine::remove();
}

TEST_F(BridgeImplementationTest, theStoresOwnAlertIsAnsweredFirstAndDoesNotHoldTheGame)
{
	BridgeImplementation bridge(m_view, makePlaces());
	Receiver receiver;
	// The game's alert is up first; the store's alert for the deferred transaction is added above
	// it once the store's frame begins.
	bridge.showConfirmAlert("Buy?", "Gems", "Buy", "Cancel", ClientBridge::ConfirmCallback(&receiver, &Receiver::confirmed));
	PaymentTransaction deferred;
	deferred.state = PaymentTransaction::S_deferred;
	deferred.transactionId = "t";
	bridge.getStore().addTransaction(deferred);
	bridge.addTransactionObserver();
	bridge.getStore().onFrameBegin();
	EXPECT_EQ(bridge.getNumberOfAlertsUp(), 2u);
	// The store's alert is logged with its title, its message and the keys that answer it.
	EXPECT_TRUE(m_errors.hasInformationContaining("alert: Purchase Deferred: Your purchase has been deferred pending approval. [Return or Escape: OK]"));

	// The first Return answers the store's alert on top; the game's callback does not run until
	// the second Return.
	bridge.keyPressed(InputSink::K_return);
	EXPECT_TRUE(receiver.answers.empty()) << "the store's alert was on top";
	EXPECT_TRUE(bridge.isAlertShowing());
	bridge.keyPressed(InputSink::K_return);
	EXPECT_EQ(receiver.answers, std::vector<bool>{true});
	EXPECT_FALSE(bridge.isAlertShowing());
	EXPECT_EQ(bridge.getNumberOfAlertsUp(), 0u);
}

// ======================================================================
// URLs and mail

TEST_F(BridgeImplementationTest, withTheSettingOffNothingIsStartedAndTheUrlIsLogged)
{
	// Records each opener call, so the test can tell whether anything was started.
	StandInOpener opener;
	BridgeImplementation bridge(m_view, makePlaces());
	// A bridge not configured with openUrls refuses even an https URL.
	EXPECT_FALSE(bridge.canOpenUrl("https://example.com/"));
	bridge.openUrl("https://example.com/news");
	bridge.sendMail("support@example.com", "s", "b");
	// Waiting for the openers makes the empty call list below a settled result.
	bridge.getUrlOpener().waitForOpeners();
	EXPECT_TRUE(opener.getCalls().empty());
	EXPECT_TRUE(m_errors.hasInformationContaining("UrlOpener: opening URLs is off; not opened: https://example.com/news"));
	// A mail's recipient is never logged.
	EXPECT_TRUE(m_errors.hasInformationContaining("UrlOpener: opening URLs is off; not opened: a mail (its recipient and text are not logged)"));
	EXPECT_FALSE(m_errors.hasInformationContaining("support@example.com"));
	// Whatever the case of its scheme.
	bridge.openUrl("MAILTO:someone@example.com?body=secret");
	bridge.getUrlOpener().waitForOpeners();
	// The address and body of a mailto URL stay out of the log even when it comes through openUrl.
	EXPECT_FALSE(m_errors.hasInformationContaining("someone@example.com"));
	EXPECT_FALSE(m_errors.hasInformationContaining("secret"));
}

TEST_F(BridgeImplementationTest, allowedUrlsAreStartedAsOneArgumentWithoutAShell)
{
	StandInOpener opener;
	TestEngine::installWithoutObjectSystems("[ClientProject/AccountWindow]\nsource=desktop\n");
	BridgeImplementation bridge(m_view, makePlaces());
	// openUrls is on, and installing the bridge lets the HandleUrl event reach it.
	bridge.configure(settingsOpeningUrls());
	ClientBridge::install(&bridge);

	EXPECT_TRUE(bridge.canOpenUrl("https://example.com/"));
	EXPECT_FALSE(bridge.canOpenUrl("file:///etc/passwd"));
	// One at a time, so that the openers record in order.
	bridge.openUrl("https://example.com/a b;$(touch pwned)'\"");
	bridge.getUrlOpener().waitForOpeners();
	// %SOURCE% is filled from the AccountWindow source configured above, which yields "desktop".
	ClientBridge::Events::handleUrl().fire(ClientBridge::getLocalEventContext(), std::string("https://example.com/?from=%SOURCE%"));
	bridge.getUrlOpener().waitForOpeners();
	// The "tpbow" prefix is stripped and the rest goes to the opener; a plain https link given to
	// openUrlInWebView reaches the opener as well.
	bridge.openUrlInWebView("tpbowhttps://example.com/offer");
	bridge.getUrlOpener().waitForOpeners();
	bridge.openUrlInWebView("https://example.com/page");
	bridge.getUrlOpener().waitForOpeners();

	// Each URL is a single argument: the space and the double quote are escaped, while ";", "$",
	// "(", ")" and "'" pass through unchanged.
	EXPECT_EQ(opener.getCalls(), (StandInOpener::Calls{
		{"https://example.com/a%20b;$(touch%20pwned)'%22"},
		{"https://example.com/?from=desktop"},
		{"https://example.com/offer"},
		{"https://example.com/page"},
	}));
	// No file named pwned appears in the working directory, so the command substitution inside the
	// URL never ran.
	EXPECT_FALSE(exists("pwned"));
	SetupSharedEngine::remove();
}

TEST_F(BridgeImplementationTest, urlsOfOtherSchemesOrWithControlCharactersOrOtherBytesAreRefused)
{
	StandInOpener opener;
	BridgeImplementation bridge(m_view, makePlaces());
	bridge.configure(settingsOpeningUrls());
	// Two other schemes, a control byte, a line feed, a non-ASCII host, a "tpbow" prefix on a
	// non-http scheme, a space in a web view link and a scheme handed to the system: eight
	// refusals in all.
	bridge.openUrl("file:///etc/passwd");
	bridge.openUrl("javascript:alert(1)");
	bridge.openUrl("https://example.com/\x01");
	bridge.openUrl("https://example.com/\n--new-window");
	bridge.openUrl("https://ex\xc3\xa4mple.com/");
	bridge.openUrlInWebView("tpbowftp://example.com/");
	bridge.openUrlInWebView("https://example.com/a b");
	bridge.openUrlInWebView("itms-apps://example.com/");
	bridge.getUrlOpener().waitForOpeners();
	EXPECT_TRUE(opener.getCalls().empty());
	// Exactly one warning is written per refused URL.
	EXPECT_EQ(m_errors.warnings().size(), 8u);
	for (std::string const & warning : m_errors.warnings())
		EXPECT_EQ(warning.find('\n'), std::string::npos) << "a refusal's log line holds the URL on one line: " << warning;
}

TEST_F(BridgeImplementationTest, aMailOpensOneMailtoArgumentWhoseTextsDecodeBackToThemselves)
{
	StandInOpener opener;
	BridgeImplementation bridge(m_view, makePlaces());
	bridge.configure(settingsOpeningUrls());
	// The subject and body hold "&", "?", "#", "%", "<", "/" and a line feed, and each is
	// percent-encoded so that none can end its field.
	bridge.sendMail("support@example.com", "Help & more? #1 at 100%", "Player <b>R&D</b>\nwrote?");
	bridge.getUrlOpener().waitForOpeners();
	bridge.sendMail("", "Hello", "");
	// A recipient carrying "&cc=" is not a plain address, so this mail is refused and only two
	// calls are recorded.
	bridge.sendMail("support@example.com&cc=other@example.com", "s", "b");
	bridge.getUrlOpener().waitForOpeners();

	StandInOpener::Calls const calls = opener.getCalls();
	ASSERT_EQ(calls.size(), 2u);
	ASSERT_EQ(calls[0].size(), 1u);
	EXPECT_EQ(calls[0][0], "mailto:support@example.com?subject=Help%20%26%20more%3F%20%231%20at%20100%25&body=Player%20%3Cb%3ER%26D%3C%2Fb%3E%0Awrote%3F");
	// The empty recipient and empty body still produce their parts: "mailto:?" and an empty
	// "body=".
	EXPECT_EQ(calls[1], std::vector<std::string>{"mailto:?subject=Hello&body="});
	EXPECT_TRUE(m_errors.hasWarningContaining("not a plain address"));
}

// ======================================================================
// Local notifications

TEST_F(BridgeImplementationTest, eachNotificationsBadgeCountsThoseDueByItsTime)
{
	// Due times are offsets in seconds from now. Each badge counts the notifications due at or
	// before that notification's time, ties included, so two at 7200 both get 2.
	Timestamp const now(1500000000);
	struct Case
	{
		std::vector<int64> dueSeconds;
		std::vector<int32> badges;
	};
	Case const cases[] = {
		{{3600, 7200, 10800}, {1, 2, 3}},
		{{7200, 7200}, {2, 2}},
		{{10800, 3600, 7200}, {3, 1, 2}},
		{{3600, 3600, 60}, {3, 3, 1}},
	};
	for (Case const & c : cases)
	{
		ClientBridge::LocalNotifications list;
		for (size_t i = 0; i < c.dueSeconds.size(); ++i)
			list[static_cast<int32>(i + 1)] = ClientBridge::LocalNotification{"n" + std::to_string(i), now + TimeSpan(c.dueSeconds[i])};
		std::vector<int32> badges;
		for (LocalNotifications::Notification const & notification : LocalNotifications::makeNotifications(list, now))
			badges.push_back(notification.badge);
		EXPECT_EQ(badges, c.badges);
	}
}

TEST_F(BridgeImplementationTest, theNotificationsFileKeepsEachTextOnItsLineAndReplacesALinkPlantedAtItsName)
{
	// UTC fixes the local time the file is written with, whatever the host's zone.
	setenv("TZ", "UTC", 1);
	tzset();
	std::string const elsewhere = m_user.writeFile("elsewhere.txt", "not ours");
	ASSERT_EQ(mkdir((m_user / "caches").c_str(), 0700), 0);
	// A link is placed at the file's name before writing; write must replace it with a regular
	// file and leave the link's target untouched.
	ASSERT_EQ(symlink(elsewhere.c_str(), (m_user / "caches/localNotifications.txt").c_str()), 0);

	LocalNotifications notifications;
	LocalNotifications::Notification notification;
	notification.id = 1;
	notification.fireDate = Timestamp(1500003600);
	// The tab, line feed, backslash and control byte must each be escaped so that the text stays
	// on its own line.
	notification.text = "Your\tenergy\nis full \\ come back\x01";
	notification.badge = 1;
	notifications.schedule(notification);
	ASSERT_TRUE(notifications.write(m_user / "caches"));

	EXPECT_EQ(readWholeFile(elsewhere), "not ours");
	struct stat status;
	ASSERT_EQ(lstat((m_user / "caches/localNotifications.txt").c_str(), &status), 0);
	EXPECT_TRUE(S_ISREG(status.st_mode));
	// The line holds the fire time as local date and time, a tab, then 1, a tab, and the text with
	// each of those characters written as a backslash escape.
	EXPECT_EQ(readWholeFile(m_user / "caches/localNotifications.txt"), "2017-07-14 03:40:00\t1\tYour\\tenergy\\nis full \\\\ come back\\x01\n");

	// cancelAll both removes the file and empties the schedule.
	notifications.cancelAll(m_user / "caches");
	EXPECT_FALSE(exists(m_user / "caches/localNotifications.txt"));
	EXPECT_TRUE(notifications.getScheduled().empty());
}
