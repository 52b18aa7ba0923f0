/*
 * Checks how the window system saves preferences and what the next run reads back. The areas
 * covered are a snapshot of every getter before and after restart, the masked install id,
 * scrambled texts, the pages' preference events, the sound and movement switches, per-account and
 * per-character values, the remembered password, file permissions and failed writes, where the
 * file is read from, states sent by the server, and quick-list bounds. countSaves measures the
 * saves an action causes as the change in the save counter; many checks hold it at 0 or 1 to show
 * that only real changes write the file. A value that comes back after restart was saved, because
 * restart reads the file anew.
 */
#include "WindowTestKit.h"

#include "shared/network/zone/message/SetUiStateMessageHandler.h"
#include "shared/window/PreferenceScrambling.h"

#include "shared/audio/SoundTemplate.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/goal/GoalId.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Mapping.h"
#include "shared/random/Random.h"

#include "testSupport/InjectedClock.h"

#include <csignal>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace PreferencesTestScope
{

using namespace WindowTestKit;

namespace PreferencesTestNamespace
{
	UniqueId const cs_account("aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee");
	UniqueId const cs_character("01234567-89ab-cdef-0123-456789abcdef");
	UniqueId const cs_deal("11111111-2222-3333-4444-555555555555");

	// Every value the file holds, read back through the getters, one line each.
	std::vector<std::string> describePreferences()
	{
		std::vector<std::string> lines;
		// Each line is "name=value", and booleans print as 0 or 1 through std::to_string, so two
		// snapshots compare line by line.
		auto const add = [&](std::string const & name, std::string const & value) { lines.push_back(name + "=" + value); };
		add("autoAttack", std::to_string(GameWindow::getPreferenceBool2()));
		add("cameraDisableEffects", std::to_string(GameWindow::getCameraDisableEffects()));
		add("cameraLocked", std::to_string(GameWindow::getCameraLockedPreference()));
		add("chaseCamera", std::to_string(GameWindow::getChaseCameraEnabled()));
		add("guildIcon", std::to_string(GameWindow::getDisplayInGuildIcon()));
		add("description", std::to_string(GameWindow::getDisplayPlayerDescription()));
		add("filterChat", std::to_string(GameWindow::getFilterChat()));
		add("filterIgnoreLocked", std::to_string(GameWindow::getFilterIgnoreLocked()));
		add("highQuality", std::to_string(GameWindow::getHighQualityPreference()));
		add("minimap", std::to_string(GameWindow::getMinimapEnabled()));
		add("music", std::to_string(GameWindow::getMusicEnabled()));
		add("notificationSounds", std::to_string(GameWindow::getNotificationSoundsEnabled()));
		add("orientation", std::to_string(GameWindow::getOrientationLocked()));
		add("pixelDouble", std::to_string(GameWindow::getPixelDoubleEnabled()));
		add("guideArrow", std::to_string(GameWindow::getQuestGuideArrowEnabled()));
		add("remember", std::to_string(GameWindow::getRememberPassword()));
		add("sound", std::to_string(GameWindow::getSoundEnabled()));
		add("tapToMove", std::to_string(GameWindow::getPreferenceBool()));
		add("targetLine", std::to_string(GameWindow::getTargetLineEnabled()));
		add("joystick", std::to_string(GameWindow::getPreferenceBool3()));
		add("minimapOpacity", std::to_string(GameWindow::getMinimapOpacity()));
		add("minimapZoom", std::to_string(GameWindow::getMinimapZoom()));
		add("joystickScale", std::to_string(GameWindow::getVirtualJoystickScale()));
		add("gameType", std::to_string(GameWindow::getFilterGameType()));
		add("sleep", std::to_string(GameWindow::getFrameSleepTime()));
		add("sessions", std::to_string(GameWindow::getSessionCount()));
		add("offerDay", std::to_string(GameWindow::getFeaturedOfferDisplayDay()));
		add("offerSession", std::to_string(GameWindow::getFeaturedOfferDisplaySession()));
		add("password", GameWindow::getPassword());
		add("lastCluster", GameWindow::getLastCluster());
		add("mapCategory", GameWindow::getLastMapCategory());
		add("minimumLevel", GameWindow::getFilterMinimumLevel());
		add("maximumLevel", GameWindow::getFilterMaximumLevel());
		add("gameName", GameWindow::getFilterGameName());
		add("campaign", GameWindow::getFilterCampaign());
		add("account", GameWindow::getAccountName());
		add("installId", std::to_string(GameWindow::getInstallId()));
		add("deviceId", GameWindow::getDeviceId());
		// Five indexes, one past the default list of four, so a list that has grown shows up too.
		for (int32 index = 0; index < 5; ++index)
			add("chat" + std::to_string(index), GameWindow::getQuickChatText(index));
		for (int32 index = 0; index < 5; ++index)
			add("quickAccount" + std::to_string(index), GameWindow::getQuickAccountName(index));
		add("clusterCount", std::to_string(GameWindow::getClusterCharacterCount("ann@example.com", "east")));
		// "west" is never set, so this line shows the count of a cluster that is not stored.
		add("otherCluster", std::to_string(GameWindow::getClusterCharacterCount("ann@example.com", "west")));
		add("deal", std::to_string(GameWindow::getDealOfTheDaySeenDay(cs_deal)));
		add("intro", std::to_string(GameWindow::hasViewedIntroMovie(cs_account)));
		add("adIds", std::to_string(GameWindow::hasSentAdProviderUserIds(cs_account)));
		add("registration", std::to_string(GameWindow::getRegistrationDisplayDay(cs_account)));
		// The set orders the names, so the snapshot has the same lines in the same order each
		// time.
		std::set<CrcString> disabled;
		GameWindow::collectDisabledNotifications(cs_account, disabled);
		for (CrcString const & name : disabled)
			add("disabled", name.getStdString());
		add("alert", std::to_string(GameWindow::isAlertNotYetActivated(cs_account, "welcome")));
		add("goal", std::to_string(GameWindow::isGoalAcknowledged(cs_character, GoalId{3, 4})));
		add("tab", std::to_string(UiStateRegistry::getStateIndex(CrcString("tab_main"))));
		// This must stay the last line, because the round-trip test replaces the last expected
		// line with its reset value.
		add("memoryOnlyState", std::to_string(UiStateRegistry::getStateIndex(CrcString("-scroll"))));
		return lines;
	}

	// The two values of the file's chunk "ACCT" before the name: the key and the masked id.
	std::pair<int32, int32> readMaskedInstallId(std::string const & bytes)
	{
		// Assumes the layout the client writes now: PREF, then "0007", then an ACCT chunk that
		// starts with the two integers.
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("preferences.xml", bytes.data(), static_cast<int32>(bytes.size()));
		reader->enterForm(makeTag("PREF"));
		reader->enterForm(makeTag("0007"));
		reader->enterChunk(makeTag("ACCT"));
		int32 const key = reader->readInt32();
		return {key, reader->readInt32()};
	}

	// Writes fail beyond a few bytes while it lives, with an error instead of the signal.
	class ScopedFileSizeLimit
	{
	public:
		explicit ScopedFileSizeLimit(rlim_t const bytes)
		{
			getrlimit(RLIMIT_FSIZE, &m_previous);
			// SIGXFSZ is ignored before the limit drops, so a write past the limit fails with
			// EFBIG instead of ending the process.
			m_previousHandler = signal(SIGXFSZ, SIG_IGN);
			rlimit limited = m_previous;
			// Only the soft limit is lowered; the hard limit is kept, so the destructor can raise
			// the soft one again.
			limited.rlim_cur = bytes;
			setrlimit(RLIMIT_FSIZE, &limited);
		}

		~ScopedFileSizeLimit()
		{
			// The limit is restored before the handler, so no write can raise the signal while the
			// default handler is back and the low limit still holds.
			setrlimit(RLIMIT_FSIZE, &m_previous);
			signal(SIGXFSZ, m_previousHandler);
		}

	private:
		rlimit m_previous;
		void (*m_previousHandler)(int);
	};

	int countSaves(std::function<void()> const & action)
	{
		int const before = GameWindow::getPreferencesSaveCount();
		action();
		return GameWindow::getPreferencesSaveCount() - before;
	}
}

using namespace PreferencesTestNamespace;

TEST_F(WindowFixture, whatIsSavedComesBackInTheNextRun)
{
	// A snapshot of the defaults, used below to prove that the setters changed something.
	std::vector<std::string> const defaults = describePreferences();
	GameWindow::setAutoAttackEnabled(false);
	GameWindow::setCameraDisableEffects(true);
	GameWindow::setCameraLocked(true);
	GameWindow::setChaseCameraEnabled(true);
	GameWindow::setDisplayInGuildIcon(false);
	GameWindow::setDisplayPlayerDescription(false);
	GameWindow::setFilterChat(false);
	GameWindow::setFilterIgnoreLocked(true);
	GameWindow::setHighQuality(false);
	GameWindow::setMinimapEnabled(true);
	GameWindow::setMusicEnabled(false);
	GameWindow::setNotificationSoundsEnabled(false);
	GameWindow::setOrientationLocked(true);
	GameWindow::setPixelDoubleEnabled(true);
	GameWindow::setQuestGuideArrowEnabled(false);
	GameWindow::setRememberPassword(true);
	GameWindow::setSoundEnabled(false);
	GameWindow::setTapToMoveEnabled(false);
	GameWindow::setTargetLineEnabled(false);
	GameWindow::setMinimapOpacity(0.125f);
	GameWindow::setMinimapZoom(0.875f);
	GameWindow::setVirtualJoystickScale(0.375f);
	GameWindow::setFilterGameType(3);
	GameWindow::setFrameSleepTime(20);
	// Two increments, so the session count read back is two above the default.
	GameWindow::incrementSessionCount();
	GameWindow::incrementSessionCount();
	GameWindow::markFeaturedOfferDisplayed();
	// Spaces and "~" put the scrambling at the ends of its printable range.
	GameWindow::setPassword("a secret ~ with spaces");
	GameWindow::setLastCluster("east");
	GameWindow::setLastMapCategory("caves");
	GameWindow::setFilterMinimumLevel("5");
	GameWindow::setFilterMaximumLevel("20");
	GameWindow::setFilterGameName("raid");
	GameWindow::setFilterCampaign("winter");
	GameWindow::setAccountName("ann@example.com");
	GameWindow::setQuickChatText(1, "On my way");
	GameWindow::setQuickAccountName(3, "bea@example.com");
	GameWindow::setClusterCharacterCount("ann@example.com", "east", 4);
	GameWindow::setDealOfTheDaySeenDay(cs_deal, 12);
	GameWindow::setViewedIntroMovie(cs_account);
	GameWindow::setSentAdProviderUserIds(cs_account);
	GameWindow::setRegistrationDisplayDay(cs_account, 9);
	EXPECT_TRUE(GameWindow::toggleNotificationDisabled(cs_account, "tell"));
	GameWindow::setAlertActivated(cs_account, "welcome");
	GameWindow::acknowledgeGoal(cs_character, GoalId{3, 4});
	UiStateRegistry::setStateIndex(CrcString("tab_main"), 3);
	// A name starting with "-" is kept in memory only.
	UiStateRegistry::setStateIndex(CrcString("-scroll"), 5);
	GameWindow::setInstallId(77);
	GameWindow::setNews("today's news");
	GameWindow::markNewsRead();
	std::vector<std::string> const saved = describePreferences();
	EXPECT_NE(saved, defaults);

	restart();
	std::vector<std::string> expected = saved;
	// States whose names begin with "-" live only in memory.
	expected.back() = "memoryOnlyState=0";
	EXPECT_EQ(describePreferences(), expected);
	// News marked read stays read after restart: setting the same text again does not count as
	// unread.
	GameWindow::setNews("today's news");
	EXPECT_FALSE(GameWindow::hasUnreadNews());
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(WindowFixture, theInstallIdIsWrittenMaskedWithANewKeyEachTime)
{
	// The clock moves one tick between saves, and the test expects a new key after each one.
	InjectedClock clock;
	std::vector<std::pair<int32, int32>> written;
	// 0, then the same id twice: each save is read back from the file and unmasked.
	for (int32 const installId : {0, 31337, 31337})
	{
		GameWindow::setInstallId(installId);
		GameWindow::savePreferences();
		written.push_back(readMaskedInstallId(readPreferences()));
		EXPECT_EQ(PreferenceScrambling::unmaskInstallId(written.back().first, written.back().second), installId);
		clock.advanceTicks(1);
	}
	// Even 0 is written masked, and the same id is written differently each time.
	EXPECT_NE(written[0].second, 0);
	EXPECT_NE(written[1].first, written[2].first);
	EXPECT_NE(written[1].second, written[2].second);
	EXPECT_NE(written[1].second, 31337);
	restart();
	// The last masked value is unmasked on the next read.
	EXPECT_EQ(GameWindow::getInstallId(), 31337);
}

TEST_F(WindowFixture, scrambledTextsAreOneLongerDifferEachTimeAndComeBackWhole)
{
	// The random generator is seeded first, so the run is repeatable.
	Random::setSeed(20240101);
	std::string const text = " a password ~ with the ends of the range~ ";
	std::string const first = PreferenceScrambling::scramble(text);
	std::string const second = PreferenceScrambling::scramble(text);
	// One longer than the text: the 42 characters here give 43.
	EXPECT_EQ(first.size(), text.size() + 1);
	EXPECT_NE(first, second);
	EXPECT_EQ(PreferenceScrambling::unscramble(first), text);
	EXPECT_EQ(PreferenceScrambling::unscramble(second), text);
	// Every character stays in printable ASCII, from ' ' to '~'.
	for (char const character : first)
		EXPECT_TRUE(character >= ' ' && character <= '~');
	EXPECT_EQ(PreferenceScrambling::unscramble(PreferenceScrambling::scramble("")), "");
	// Unscrambling an empty string gives an empty string back.
	EXPECT_EQ(PreferenceScrambling::unscramble(""), "");
}

TEST_F(WindowFixture, thePreferenceEventsOfThePagesWriteOnlyWhatChanges)
{
	LocalEventContext & ui = UiParameterTable::getLocalEventContext();
	using events = UiParameterInterface::Events;
	auto const get = [&](char const * const key) {
		// Starts true, so a false result shows that the handler wrote false.
		bool value = true;
		events::handlePreferenceGet().fire(ui, key, value);
		return value;
	};

	EXPECT_TRUE(get("filterChat"));
	// An unknown key reads false.
	EXPECT_FALSE(get("neverSet"));
	// Set on a key already true, Clear on one absent or false: nothing is written.
	EXPECT_EQ(countSaves([&] { events::handlePreferenceSet().fire(ui, "filterChat"); }), 0);
	EXPECT_EQ(countSaves([&] { events::handlePreferenceClear().fire(ui, "neverSet"); }), 0);
	// minimapEnabled is absent or false by default, so Clear has nothing to change and saves
	// nothing.
	EXPECT_EQ(countSaves([&] { events::handlePreferenceClear().fire(ui, "minimapEnabled"); }), 0);
	// Asking changes nothing either.
	EXPECT_FALSE(get("neverSet"));
	// Asking never adds the key to the file.
	EXPECT_EQ(readPreferences().find("neverSet"), std::string::npos);

	EXPECT_EQ(countSaves([&] { events::handlePreferenceSet().fire(ui, "neverSet"); }), 1);
	EXPECT_TRUE(get("neverSet"));
	EXPECT_NE(readPreferences().find("neverSet"), std::string::npos);
	// A key true by default is removed by Clear, and then reads false.
	EXPECT_EQ(countSaves([&] { events::handlePreferenceClear().fire(ui, "soundEnabled"); }), 1);
	EXPECT_FALSE(GameWindow::getSoundEnabled());
	// Clear removes the key instead of storing false, so a key that is true by default reads false
	// afterwards.
	EXPECT_EQ(readPreferences().find("soundEnabled"), std::string::npos);

	// Each Toggle flips the value and saves once.
	EXPECT_EQ(countSaves([&] { events::handlePreferenceToggle().fire(ui, "orientationLocked"); }), 1);
	EXPECT_TRUE(GameWindow::getOrientationLocked());
	EXPECT_EQ(countSaves([&] { events::handlePreferenceToggle().fire(ui, "orientationLocked"); }), 1);
	EXPECT_FALSE(GameWindow::getOrientationLocked());

	// A change of a saved state writes the file; of a state kept in memory, nothing.
	EXPECT_EQ(countSaves([&] { UiStateRegistry::setStateIndex(CrcString("tab_main"), 2); }), 1);
	EXPECT_EQ(countSaves([&] { UiStateRegistry::setStateIndex(CrcString("-scroll"), 2); }), 0);
}

TEST_F(WindowFixture, theSoundAndMusicSwitchesSetTheVolumeAndTheTracks)
{
	GameWindow::setPrimaryTrack(makeTrackSound("sound/music.snd"));
	GameWindow::setSecondaryTrack(makeTrackSound("sound/ambient.snd"));
	struct Case
	{
		bool sound;
		bool music;
		float volume;
		std::vector<CrcString> heard;
	};
	// Sound off brings the volume to 0 whatever the music switch says, and nothing is heard; music
	// off drops only the primary track. The last row shows that both come back.
	Case const cases[] = {
		{true, true, 1.0f, {CrcString("sound/ambient.snd"), CrcString("sound/music.snd")}},
		{true, false, 1.0f, {CrcString("sound/ambient.snd")}},
		{false, true, 0.0f, {}},
		{false, false, 0.0f, {}},
		{true, true, 1.0f, {CrcString("sound/ambient.snd"), CrcString("sound/music.snd")}},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(std::to_string(test.sound) + std::to_string(test.music));
		GameWindow::setSoundEnabled(test.sound);
		GameWindow::setMusicEnabled(test.music);
		EXPECT_FLOAT_EQ(m_audio.getVolume(), test.volume);
		// The test's audio and the Audio library report the same volume.
		EXPECT_FLOAT_EQ(Audio::getVolume(), test.volume);
		EXPECT_EQ(heardAfterFades(), test.heard);
	}
	// Neither switch saves, and silence for a track fades it out and releases its sound.
	EXPECT_EQ(countSaves([] { GameWindow::setSoundEnabled(false); GameWindow::setSoundEnabled(true); }), 0);
	// Clearing the primary track leaves only the secondary one playing.
	GameWindow::setPrimaryTrack(nullptr);
	EXPECT_EQ(heardAfterFades(), (std::vector<CrcString>{CrcString("sound/ambient.snd")}));
	EXPECT_EQ(m_audio.getPlayingInstances().size(), 1u);
	// The tracks go with the window system, and their sounds with them.
	stop();
	// After stop, no sound instance is left, playing or not.
	EXPECT_TRUE(m_audio.getInstances().empty());
}

TEST_F(WindowFixture, theMovementSwitchesKeepOneWayToMove)
{
	// Turning one way of moving off turns the other on, so at least one way stays.
	GameWindow::setTapToMoveEnabled(false);
	EXPECT_TRUE(GameWindow::getPreferenceBool3());
	GameWindow::setVirtualJoystickEnabled(false);
	EXPECT_TRUE(GameWindow::getPreferenceBool());
	EXPECT_FALSE(GameWindow::getPreferenceBool3());
}

TEST_F(WindowFixture, perAccountAndPerCharacterValues)
{
	// -1 means the value was never set.
	EXPECT_EQ(GameWindow::getDealOfTheDaySeenDay(cs_deal), -1);
	EXPECT_EQ(GameWindow::getRegistrationDisplayDay(cs_account), -1);
	EXPECT_TRUE(GameWindow::isAlertNotYetActivated(cs_account, "welcome"));
	// An invalid deal is never kept.
	EXPECT_EQ(countSaves([] { GameWindow::setDealOfTheDaySeenDay(UniqueId(), 3); }), 0);
	EXPECT_EQ(GameWindow::getDealOfTheDaySeenDay(UniqueId()), -1);

	// Toggle returns the new disabled state: "tell" goes on, "trade" goes on and then off again.
	EXPECT_TRUE(GameWindow::toggleNotificationDisabled(cs_account, "tell"));
	EXPECT_TRUE(GameWindow::toggleNotificationDisabled(cs_account, "trade"));
	EXPECT_FALSE(GameWindow::toggleNotificationDisabled(cs_account, "trade"));
	std::set<CrcString> disabled;
	GameWindow::collectDisabledNotifications(cs_account, disabled);
	EXPECT_EQ(disabled, (std::set<CrcString>{CrcString("tell")}));

	// The second acknowledgement finds the key already true and saves nothing.
	EXPECT_EQ(countSaves([] { GameWindow::acknowledgeGoal(cs_character, GoalId{3, 4}); }), 1);
	EXPECT_EQ(countSaves([] { GameWindow::acknowledgeGoal(cs_character, GoalId{3, 4}); }), 0);
	// {4, 3} is a different goal from {3, 4}.
	EXPECT_FALSE(GameWindow::isGoalAcknowledged(cs_character, GoalId{4, 3}));
	bool acknowledged = false;
	// The goal is kept in the character's mapping under "goal_acknowledged:3:4".
	EXPECT_TRUE(GameWindow::getCharacterMapping(cs_character)->getBoolean("goal_acknowledged:3:4", acknowledged));
	// The same mapping each time.
	EXPECT_EQ(GameWindow::getAccountMapping(cs_account), GameWindow::getAccountMapping(cs_account));

	GameWindow::clearClusterCharacterCounts("ann@example.com");
	GameWindow::setClusterCharacterCount("ann@example.com", "east", 2);
	GameWindow::setClusterCharacterCount("ann@example.com", "west", 1);
	// Clearing the counts writes nothing, yet they are gone from memory at once.
	EXPECT_EQ(countSaves([] { GameWindow::clearClusterCharacterCounts("ann@example.com"); }), 0);
	EXPECT_EQ(GameWindow::getClusterCharacterCount("ann@example.com", "east"), 0);
}

// ----------------------------------------------------------------------
// The mends.

TEST_F(WindowFixture, theRememberedPasswordIsKeptByThePlatformNeverInTheFile)
{
	GameWindow::setPassword("hunter2 secret");
	GameWindow::savePreferences();
	// Not remembered: nowhere.
	EXPECT_EQ(m_platform.rememberedPassword, "");
	// Turning remembering on hands the current password to the platform at once.
	GameWindow::setRememberPassword(true);
	EXPECT_EQ(m_platform.rememberedPassword, "hunter2 secret");
	std::string const file = readPreferences();
	EXPECT_EQ(file.find("password\""), std::string::npos);
	// The scrambled text is searched for without its first character.
	EXPECT_EQ(file.find(PreferenceScrambling::scramble("hunter2 secret").substr(1)), std::string::npos);

	// The next run has it back from the platform.
	restart();
	EXPECT_TRUE(GameWindow::getRememberPassword());
	EXPECT_EQ(GameWindow::getPassword(), "hunter2 secret");

	// Another account name (the account window turns remembering off): forgotten at once.
	GameWindow::setRememberPassword(false);
	EXPECT_EQ(m_platform.rememberedPassword, "");
	restart();
	// The platform's store is the only source, so once the password is forgotten the next run has
	// none.
	EXPECT_EQ(GameWindow::getPassword(), "");

	// An older client's file with a password, while not remembering: the password goes.
	DataFileBuilder old;
	// A version "0002" file with a scrambled password, read while remembering is off.
	old.form("PREF").form("0002").chunk("SOPT").str("password").str(PreferenceScrambling::scramble("old secret")).end().end().end();
	writePreferences(old.toXml());
	restart();
	EXPECT_EQ(GameWindow::getPassword(), "");
	EXPECT_EQ(m_platform.rememberedPassword, "");
	EXPECT_EQ(readPreferences().find("password\""), std::string::npos);

	// No information line may contain the word of any password used here.
	for (std::string const & line : m_errors.informations())
		EXPECT_EQ(line.find("secret"), std::string::npos) << line;
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(WindowFixture, theFileIsSavedOnlyInAnAbsoluteDirectoryForItsOwnerAndNeverHalfWritten)
{
	// Setting the cluster saves the file.
	GameWindow::setLastCluster("east");
	struct stat status;
	ASSERT_EQ(stat(preferencesPath().c_str(), &status), 0);
	// Read and write for the owner only.
	EXPECT_EQ(status.st_mode & 0777, 0600u);
	// A file that others could read is theirs no longer once saved.
	chmod(preferencesPath().c_str(), 0644);
	GameWindow::setLastCluster("west");
	ASSERT_EQ(stat(preferencesPath().c_str(), &status), 0);
	EXPECT_EQ(status.st_mode & 0777, 0600u);

	// A save that fails half way leaves the file as it was.
	std::string const before = readPreferences();
	{
		// While the limit lives, the save fails part way through the write; the block ends the
		// limit before the checks.
		ScopedFileSizeLimit const limit(64);
		GameWindow::setLastCluster("north");
	}
	// The file holds exactly what it held before the failed save.
	EXPECT_EQ(readPreferences(), before);
	EXPECT_TRUE(m_errors.hasInformationContaining("failed to save prefs"));
	EXPECT_TRUE(m_errors.hasWarningContaining("has not been written"));
	// Cleared, so that the last check sees only warnings from the loop.
	m_errors.clear();

	// "." (no platform) and other relative paths are never written, nor is a missing directory made.
	for (std::string const & directory : {std::string("."), std::string("relative"), m_documents / "missing"})
	{
		// In turn: ".", a relative name, and an absolute path that does not exist.
		m_platform.documentsPath = directory;
		EXPECT_EQ(countSaves([] { GameWindow::setLastCluster("south"); }), 0) << directory;
	}
	// The missing directory is not created.
	EXPECT_FALSE(Os::isDirectory((m_documents / "missing").c_str()));
	EXPECT_FALSE(Os::isDirectory("relative"));
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(WindowFixture, theFileIsReadFromTheDocumentsDirectoryOnly)
{
	DataFileBuilder planted;
	planted.form("PREF").form("0007");
	accountChunk(planted, "intruder@example.com").end().end();
	// In the data directory, which the file system searches.
	m_kit.writeFile(GameWindow::cms_preferencesFileName, planted.toXml());
	restart();
	// The planted file is ignored, and the name stays at its default.
	EXPECT_EQ(GameWindow::getAccountName(), "unknown");

	DataFileBuilder own;
	own.form("PREF").form("0007");
	accountChunk(own, "ann@example.com").end().end();
	writePreferences(own.toXml());
	restart();
	EXPECT_EQ(GameWindow::getAccountName(), "ann@example.com");
}

TEST_F(WindowFixture, statesFromTheServerWriteOnlyChangedSavedValuesAndAtMostTheCapOfNames)
{
	int const before = GameWindow::getPreferencesSaveCount();
	// A change to a saved state writes the file once.
	SetUiStateMessageHandler::apply(CrcString("tab_main"), 2);
	EXPECT_EQ(GameWindow::getPreferencesSaveCount(), before + 1);
	// The same value again, and a pulse of a state at rest: the file stays as it is.
	for (int i = 0; i < 50; ++i)
	{
		SetUiStateMessageHandler::apply(CrcString("tab_main"), 2);
		// -1 on a state already at rest is a pulse that changes nothing.
		SetUiStateMessageHandler::apply(CrcString("tab_other"), -1);
	}
	EXPECT_EQ(GameWindow::getPreferencesSaveCount(), before + 1);
	// A pulse of a state that was set ends at rest: one write.
	SetUiStateMessageHandler::apply(CrcString("tab_main"), -1);
	EXPECT_EQ(GameWindow::getPreferencesSaveCount(), before + 2);
	// A pulse on a set state leaves it at rest, index 0.
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tab_main")), 0);

	// Two thousand names: the first 1,024 are saved, the rest apply for the session only.
	for (int i = 0; i < 2000; ++i)
		SetUiStateMessageHandler::apply(CrcString(("state_" + std::to_string(i)).c_str()), 1);
	// Only the first cms_maximumSavedStates names (1,024) are saved, and each writes once; the
	// other 976 write nothing.
	EXPECT_EQ(GameWindow::getPreferencesSaveCount(), before + 2 + static_cast<int>(UiStateRegistry::cms_maximumSavedStates));
	// A single warning covers all the names over the cap.
	EXPECT_EQ(m_errors.countWarningsContaining("are not saved"), 1u);
	// A name over the cap still applies for the session.
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("state_1999")), 1);
	size_t const size = readPreferences().size();
	for (int i = 1000; i < 2000; ++i)
		SetUiStateMessageHandler::apply(CrcString(("state_" + std::to_string(i)).c_str()), 2);
	// From 1000 to 1999, only 1000 to 1023 are saved names, so the change to 2 causes 24 writes.
	EXPECT_EQ(GameWindow::getPreferencesSaveCount(), before + 2 + static_cast<int>(UiStateRegistry::cms_maximumSavedStates) + 24);
	// Only values changed and no name was added, so the file stays within 1024 bytes of its
	// earlier size.
	EXPECT_LT(readPreferences().size(), size + 1024);

	restart();
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("state_0")), 1);
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("state_1023")), 2);
	// state_1024 was never saved, so after restart it is back to 0.
	EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("state_1024")), 0);
}

TEST_F(WindowFixture, quickListIndexesOutsideTheListsAreIgnored)
{
	// -1, one past the end, and far past the end.
	for (int32 const index : {-1, 4, 1000})
	{
		EXPECT_EQ(GameWindow::getQuickChatText(index), "");
		EXPECT_EQ(GameWindow::getQuickAccountName(index), "");
		EXPECT_EQ(countSaves([index] { GameWindow::setQuickChatText(index, "x"); GameWindow::setQuickAccountName(index, "x"); }), 0);
	}
	EXPECT_EQ(GameWindow::getQuickChatText(3), "Heading to the store...");
	// Index 3 is in range, so setting it saves once.
	EXPECT_EQ(countSaves([] { GameWindow::setQuickAccountName(3, "ann@example.com"); }), 1);
	EXPECT_EQ(GameWindow::getQuickAccountName(3), "ann@example.com");
}
}
