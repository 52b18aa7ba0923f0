/*
 * Builds preference files in each layout the reader accepts, from version "0000" to "0007", and
 * checks where their values land once the window system restarts and reads them. makeFile writes
 * one of every block a version has. The first test walks a table of versions that says which
 * blocks each one carries. The other tests cover the oldest options block, clamped and grown
 * values, a renamed key, files cut short or damaged, and the fuzz seeds. Each test writes a file
 * with writePreferences and reads it through restart; readPreferences then shows what the client
 * saved back.
 */
#include "WindowTestKit.h"

#include "shared/window/PreferenceScrambling.h"

#include "shared/audio/SoundTemplate.h"
#include "shared/core/ClientEngineMainLoop.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/goal/GoalId.h"

#include "shared/core/Crc.h"
#include "shared/data/Mapping.h"

#include <set>
#include <vector>

using namespace WindowTestKit;

// Files of every version the client has written, laid out by hand from the versions' blocks,
// and where each value lands.
namespace PreferencesReadTestNamespace
{
	UniqueId const cs_deal("11111111-2222-3333-4444-555555555555");
	UniqueId const cs_account("aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee");
	UniqueId const cs_character("01234567-89ab-cdef-0123-456789abcdef");
	char const * const cs_validId = "qel:0123456789abcdef0123456789abcdef";

	// Pads with three zeros, so it gives a four-digit tag only for 0 to 9: 7 gives "0007".
	std::string versionTag(int const version)
	{
		return "000" + std::to_string(version);
	}

	// A mapping with one boolean, as the mapping writes itself.
	DataFileBuilder & mapping(DataFileBuilder & file, char const * const key)
	{
		// Nests a "MAPP" form, a "0000" form and one "BOOV" chunk that holds the key and the byte
		// 1, then closes all three, so the caller is back at the level where it started.
		return file.form("MAPP").form("0000").chunk("BOOV").str(key).i8(1).end().end().end();
	}

	// One of each block a version holds, with values told apart from the defaults.
	std::string makeFile(int const version, bool const rememberPassword)
	{
		DataFileBuilder file;
		// Every file opens with PREF and then the version form; each branch closes both before it
		// turns the file to XML.
		file.form("PREF").form(versionTag(version));
		// Version 0 has its own set of blocks, none of them laid out like the later ones, so it
		// returns early.
		if (version == 0)
		{
			file.chunk("HIGH").i32(7).end();
			// Sound on, music off, -, low quality, -, joystick on.
			file.chunk("OPTN").i8(1).i8(0).i8(1).i8(0).i8(1).i8(1).end();
			file.chunk("NAME").str("old").end();
			file.chunk("SRVR").str("server").end();
			file.chunk("ACCT").str("ann@example.com").end();
			file.chunk("CHAT").str("Hi").str("Bye").end();
			file.chunk("MMAP").f32(0.25f).f32(0.75f).end();
			file.chunk("VJOY").f32(0.3f).end();
			file.chunk("AUTO").i8(0).end();
			file.chunk("TARG").i8(0).end();
			file.chunk("ORIE").i8(1).end();
			file.chunk("AALS").i8(1).end();
			file.chunk("TUTO").i8(1).end();
			file.chunk("ADS ").i8(1).end();
			file.chunk("EULA").i8(1).end();
			// News is stored as the CRC of the text already read, so the test can later set that
			// same text and find it read.
			file.chunk("NEWS").u32(Crc::calculate("read before")).end();
			file.form("CLST").chunk("0000").str("east").end().end();
			// The caller chooses rememberPassword; the version test passes true and then expects
			// the password in the platform's store.
			file.chunk("BOPT").str("filterChat").i8(0).str("rememberPassword").i8(rememberPassword ? 1 : 0).end();
			file.chunk("CLUS").str("east").end();
			file.form("ACCC").chunk("ACCT").str("ann@example.com").str("east").i32(3).end().end();
			file.form("STAT").chunk("0000").str("tab_main").i32(2).end().end();
			// The id is stored scrambled and the password plain, as in the later versions 0 and 1.
			file.chunk("SOPT").str("lastCluster").str("east").str("id").str(PreferenceScrambling::scramble(cs_validId)).str("password").str("plain secret").end();
			file.end().end();
			return file.toXml();
		}

		// From version 6 the account chunk starts with two integers, a key and the install id
		// masked by it, before any name.
		file.chunk("ACCT");
		if (version >= 6)
		{
			// In versions 6 and 7, 4242 comes back as the install id and as the device id
			// "iid:4242".
			PreferenceScrambling::MaskedInstallId const masked = PreferenceScrambling::maskInstallId(4242);
			file.i32(masked.key).i32(masked.masked);
		}
		file.str("ann@example.com");
		// A second name replaces the first from "0002" on.
		if (version >= 2)
			file.str("bea@example.com");
		file.end();
		file.chunk("CHAT").str("Hi").str("Bye").end();
		file.chunk("QACC").str("ann@example.com").end();
		file.chunk("TUTO").i8(1).end();
		file.chunk("ADS ").i8(1).end();
		file.chunk("NEWS").u32(Crc::calculate("read before")).end();
		file.chunk("EULA").i8(1).end();
		file.form("CLST").chunk("0000").str("east").end().end();
		// Only versions up to 2 carry ALST; no expectation reads it back.
		if (version <= 2)
			file.form("ALST").chunk("0000").str("ann").end().end();
		file.chunk("BOPT").str("filterChat").i8(0).str("autoAttackEnabled").i8(0).str("musicEnabled").i8(0).str("highQuality").i8(0).str("rememberPassword").i8(rememberPassword ? 1 : 0).end();
		file.chunk("FOPT").str("minimapZoom").f32(0.25f).str("minimapOpacity").f32(0.75f).str("virtualJoystickScale").f32(0.3f).end();
		// 40 lies inside the main loop's clamp of 0 to 100, so both getters report 40 as stored.
		file.chunk("IOPT").str("frameSleepTime").i32(40).str("sessionCount").i32(9).end();
		// Versions 0 and 1 store the password plain and later ones store it scrambled; both must
		// read back as "plain secret".
		std::string const password = version >= 2 ? PreferenceScrambling::scramble("plain secret") : std::string("plain secret");
		file.chunk("SOPT").str("lastCluster").str("east").str("id").str(PreferenceScrambling::scramble(cs_validId)).str("password").str(password).end();
		file.form("ACCC").chunk("ACCT").str("ann@example.com").str("east").i32(3).end().end();
		file.form("STAT").chunk("0000").str("tab_main").i32(2).end().end();
		// The deal's id and 14, the day it was seen.
		if (version >= 3)
			file.form("DEAL").chunk("0000").str(cs_deal.getString(true)).u8(14).end().end();
		// Only version 4 writes GNOT: "tell" disabled and "trade" enabled for the account; the
		// three ends after the chunks close ACCT, "0000" and GNOT.
		if (version == 4)
		{
			file.form("GNOT").form("0000").form("ACCT").chunk("DATA").str(cs_account.getString(true)).end();
			file.chunk("DNOT").str("tell").i8(1).end().chunk("DNOT").str("trade").i8(0).end();
			file.end().end().end();
		}
		if (version >= 5)
		{
			// From version 5, a per-account mapping: the account id in DATA, then a mapping with
			// hasViewedIntroMovie true; the two ends close AOPT and AOPS.
			file.form("AOPS").form("AOPT").chunk("DATA").str(cs_account.getString(true)).end();
			mapping(file, "hasViewedIntroMovie").end().end();
		}
		if (version >= 7)
		{
			// From version 7, a per-character mapping that marks goal 3:4 as acknowledged.
			file.form("CPFS").form("CPRF").chunk("DATA").str(cs_character.getString(true)).end();
			mapping(file, "goal_acknowledged:3:4").end().end();
		}
		file.end().end();
		return file.toXml();
	}
}

using namespace PreferencesReadTestNamespace;

TEST_F(WindowFixture, everyVersionOfTheFileIsReadIntoItsPlaces)
{
	// One row per version: the account name that should be read, and one flag per later block that
	// picks between the file's value and the default in the checks.
	struct Case
	{
		int version;
		char const * accountName;
		bool quickAccounts;
		bool frameSleepTime;
		bool deals;
		bool notifications;
		bool accountMapping;
		bool installId;
		bool characterMapping;
	};
	Case const cases[] = {
		{0, "ann@example.com", false, false, false, false, false, false, false},
		{1, "ann@example.com", true, true, false, false, false, false, false},
		{2, "bea@example.com", true, true, false, false, false, false, false},
		{3, "bea@example.com", true, true, true, false, false, false, false},
		{4, "bea@example.com", true, true, true, true, false, false, false},
		{5, "bea@example.com", true, true, true, false, true, false, false},
		{6, "bea@example.com", true, true, true, false, true, true, false},
		{7, "bea@example.com", true, true, true, false, true, true, true},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(versionTag(test.version));
		writePreferences(makeFile(test.version, true));
		// Emptying the platform's store and zeroing the main loop's sleep before each restart
		// makes every row stand on its own file rather than on what the row before left behind.
		m_platform.rememberedPassword.clear();
		ClientEngineMainLoop::setFrameSleepTime(0);
		restart();

		// From version 2, ACCT holds two names and the second is the one kept.
		EXPECT_EQ(GameWindow::getAccountName(), test.accountName);
		EXPECT_EQ(GameWindow::getQuickChatText(0), "Hi");
		EXPECT_EQ(GameWindow::getQuickChatText(1), "Bye");
		// Index 2 is not in the file and keeps its default.
		EXPECT_EQ(GameWindow::getQuickChatText(2), "Help!");
		EXPECT_EQ(GameWindow::getQuickAccountName(0), test.quickAccounts ? "ann@example.com" : "");
		EXPECT_FLOAT_EQ(GameWindow::getMinimapZoom(), 0.25f);
		EXPECT_FLOAT_EQ(GameWindow::getMinimapOpacity(), 0.75f);
		EXPECT_FLOAT_EQ(GameWindow::getVirtualJoystickScale(), 0.3f);
		EXPECT_FALSE(GameWindow::getPreferenceBool2());
		EXPECT_FALSE(GameWindow::getFilterChat());
		EXPECT_FALSE(GameWindow::getHighQualityPreference());
		// Sound on and music off, applied: the volume is up and the music's track silent.
		EXPECT_TRUE(GameWindow::getSoundEnabled());
		EXPECT_FALSE(GameWindow::getMusicEnabled());
		EXPECT_FLOAT_EQ(m_audio.getVolume(), 1.0f);
		GameWindow::setPrimaryTrack(makeTrackSound("sound/music.snd"));
		// Music is off, so once the fades end nothing is heard, even with a track set.
		EXPECT_TRUE(heardAfterFades().empty());
		// Version 0 has no IOPT, so both sleeps stay at 0.
		EXPECT_EQ(GameWindow::getFrameSleepTime(), test.frameSleepTime ? 40 : 0);
		EXPECT_EQ(ClientEngineMainLoop::getFrameSleepTime(), test.frameSleepTime ? 40 : 0);
		EXPECT_EQ(GameWindow::getLastCluster(), "east");
		EXPECT_EQ(GameWindow::getClusterCharacterCount("ann@example.com", "east"), 3);
		EXPECT_EQ(UiStateRegistry::getStateIndex(CrcString("tab_main")), 2);
		EXPECT_EQ(GameWindow::getDealOfTheDaySeenDay(cs_deal), test.deals ? 14 : -1);
		EXPECT_EQ(GameWindow::isNotificationDisabled(cs_account, "tell"), test.notifications);
		EXPECT_FALSE(GameWindow::isNotificationDisabled(cs_account, "trade"));
		EXPECT_EQ(GameWindow::hasViewedIntroMovie(cs_account), test.accountMapping);
		EXPECT_EQ(GameWindow::getInstallId(), test.installId ? 4242 : 0);
		// Where the file has an install id, the device id is built from it; otherwise the
		// scrambled id from SOPT is used.
		EXPECT_EQ(GameWindow::getDeviceId(), test.installId ? "iid:4242" : cs_validId);
		EXPECT_EQ(GameWindow::isGoalAcknowledged(cs_character, GoalId{3, 4}), test.characterMapping);
		// The news read before is not news.
		GameWindow::setNews("read before");
		EXPECT_FALSE(GameWindow::hasUnreadNews());
		GameWindow::setNews("new");
		EXPECT_TRUE(GameWindow::hasUnreadNews());
		// Plain in the oldest files, scrambled later: the same password, now in the platform's store.
		EXPECT_EQ(GameWindow::getPassword(), "plain secret");
		EXPECT_EQ(m_platform.rememberedPassword, "plain secret");
		// Reading rewrote the file: the password is no longer in it, and the layout is "0007"
		// whatever version was read.
		EXPECT_EQ(readPreferences().find("password"), std::string::npos);
		EXPECT_NE(readPreferences().find("<form tag=\"0007\">"), std::string::npos);
	}
	// Google Test evaluates the streamed message only when the check fails, so front() is reached
	// only when a warning exists.
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(WindowFixture, theOldestFileTakesItsOptionsThroughTheSetters)
{
	// Sound off, music on, joystick off: the volume drops and tap to move stays for moving.
	DataFileBuilder file;
	// HIGH and NAME are empty; OPTN's six bytes turn sound off, music on, high quality on and the
	// joystick off.
	file.form("PREF").form("0000").chunk("HIGH").end().chunk("OPTN").i8(0).i8(1).i8(0).i8(1).i8(0).i8(0).end().chunk("NAME").end().end().end();
	writePreferences(file.toIff());
	restart();
	EXPECT_FALSE(GameWindow::getSoundEnabled());
	EXPECT_TRUE(GameWindow::getMusicEnabled());
	EXPECT_FLOAT_EQ(m_audio.getVolume(), 0.0f);
	EXPECT_TRUE(GameWindow::getHighQualityPreference());
	// With the joystick off, tap to move stays on, so there is still a way to move.
	EXPECT_FALSE(GameWindow::getPreferenceBool3());
	EXPECT_TRUE(GameWindow::getPreferenceBool());
}

TEST_F(WindowFixture, theEdgesOfReading)
{
	struct Case
	{
		char const * name;
		std::string file;
	};

	// Both ways of moving off come back on.
	DataFileBuilder movement;
	// A version "0007" file whose booleans turn both ways of moving off.
	movement.form("PREF").form("0007").chunk("BOPT").str("tapToMoveEnabled").i8(0).str("virtualJoystickEnabled").i8(0).end().end().end();
	writePreferences(movement.toXml());
	restart();
	EXPECT_TRUE(GameWindow::getPreferenceBool());
	EXPECT_TRUE(GameWindow::getPreferenceBool3());

	// The sleep is kept as stored, and clamped for the main loop.
	for (auto const & sleep : std::vector<std::pair<int32, int32>>{{250, 100}, {-5, 0}})
	{
		DataFileBuilder file;
		file.form("PREF").form("0005").chunk("IOPT").str("frameSleepTime").i32(sleep.first).end().end().end();
		writePreferences(file.toXml());
		restart();
		EXPECT_EQ(GameWindow::getFrameSleepTime(), sleep.second);
		EXPECT_EQ(ClientEngineMainLoop::getFrameSleepTime(), sleep.second);
		// The file still holds 250 or -5, because the clamp is applied on reading and nothing is
		// saved.
		EXPECT_NE(readPreferences().find(std::to_string(sleep.first)), std::string::npos) << "not saved: only read";
	}

	// Six quick-chat texts replace the four and add two; two replace the first two only.
	for (int const count : {6, 2})
	{
		DataFileBuilder file;
		file.form("PREF").form("0003").chunk("CHAT");
		for (int i = 0; i < count; ++i)
			file.str("text" + std::to_string(i));
		file.end().end().end();
		writePreferences(file.toXml());
		restart();
		std::vector<std::string> texts;
		// Seven indexes, one past six texts, show where the list ends: past it the getter returns
		// empty.
		for (int i = 0; i < 7; ++i)
			texts.push_back(GameWindow::getQuickChatText(i));
		if (count == 6)
			EXPECT_EQ(texts, (std::vector<std::string>{"text0", "text1", "text2", "text3", "text4", "text5", ""}));
		else
			EXPECT_EQ(texts, (std::vector<std::string>{"text0", "text1", "Help!", "Heading to the store...", "", "", ""}));
	}

	// A repeated account keeps the first mapping.
	DataFileBuilder repeated;
	// Two AOPT forms for the same account id, each holding its own mapping.
	repeated.form("PREF").form("0005").form("AOPS");
	repeated.form("AOPT").chunk("DATA").str(cs_account.getString(true)).end();
	mapping(repeated, "first").end();
	repeated.form("AOPT").chunk("DATA").str(cs_account.getString(true)).end();
	mapping(repeated, "second").end();
	repeated.end().end().end();
	writePreferences(repeated.toXml());
	restart();
	bool value = false;
	// getBoolean returns true only for the first form's key; the second mapping was dropped.
	EXPECT_TRUE(GameWindow::getAccountMapping(cs_account)->getBoolean("first", value));
	EXPECT_FALSE(GameWindow::getAccountMapping(cs_account)->getBoolean("second", value));
	// The duplicate is dropped without a warning.
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(WindowFixture, anOldKeyMovesToItsNewNameAndTheFileIsSavedOnce)
{
	DataFileBuilder file;
	// displayFullGuildNames is the old name; reading moves its false value to
	// displayPlayerDescription.
	file.form("PREF").form("0007").chunk("BOPT").str("displayFullGuildNames").i8(0).end();
	file.chunk("SOPT").str("id").str(PreferenceScrambling::scramble(cs_validId)).end().end().end();
	writePreferences(file.toXml());
	restart();
	EXPECT_FALSE(GameWindow::getDisplayPlayerDescription());
	// The rename causes exactly one save while the file is read.
	EXPECT_EQ(GameWindow::getPreferencesSaveCount(), 1);
	std::string const saved = readPreferences();
	// The saved file has only the new key.
	EXPECT_EQ(saved.find("displayFullGuildNames"), std::string::npos);
	EXPECT_NE(saved.find("displayPlayerDescription"), std::string::npos);

	// Read again, it stays as it is.
	restart();
	EXPECT_FALSE(GameWindow::getDisplayPlayerDescription());
	// The file already uses the new name, so the second read saves nothing.
	EXPECT_EQ(GameWindow::getPreferencesSaveCount(), 0);
}

TEST_F(WindowFixture, aFileCutShortKeepsWhatCameBeforeTheCut)
{
	// The booleans end in the middle of a pair.
	DataFileBuilder file;
	file.form("PREF").form("0007");
	accountChunk(file, "ann@example.com");
	file.chunk("CHAT").str("Hi").end();
	// filterChat has no value byte: tapToMoveEnabled is taken, filterChat keeps its default of
	// true, and the SOPT after it is never reached.
	file.chunk("BOPT").str("tapToMoveEnabled").i8(0).str("filterChat").end();
	file.chunk("SOPT").str("lastCluster").str("east").end();
	file.end().end();
	writePreferences(file.toIff());
	restart();
	EXPECT_EQ(GameWindow::getAccountName(), "ann@example.com");
	EXPECT_EQ(GameWindow::getQuickChatText(0), "Hi");
	EXPECT_FALSE(GameWindow::getPreferenceBool());
	EXPECT_TRUE(GameWindow::getFilterChat());
	// Nothing after the cut is applied.
	EXPECT_EQ(GameWindow::getLastCluster(), "");
	// The device id is applied all the same: the file had none, so one of the client's own is made.
	EXPECT_TRUE(GameWindow::isValidDeviceId(GameWindow::getDeviceId()));
	EXPECT_EQ(GameWindow::getDeviceId().substr(0, 4), "qel:");

	// A block the version does not have, where the booleans belong: they are not read.
	DataFileBuilder junk;
	junk.form("PREF").form("0007");
	accountChunk(junk, "bea@example.com");
	// JUNK is a block version "0007" does not have; the BOPT after it is not read, so filterChat
	// stays true although the file sets it false.
	junk.chunk("JUNK").i32(1).end().chunk("BOPT").str("filterChat").i8(0).end().end().end();
	writePreferences(junk.toXml());
	restart();
	EXPECT_EQ(GameWindow::getAccountName(), "bea@example.com");
	EXPECT_TRUE(GameWindow::getFilterChat());

	// Bytes that end half way: whatever the reader makes of them, the defaults stand and the
	// device id is there.
	std::string const whole = file.toIff();
	// Only half of the first file's IFF bytes.
	writePreferences(whole.substr(0, whole.size() / 2));
	restart();
	EXPECT_TRUE(GameWindow::getFilterChat());
	EXPECT_TRUE(GameWindow::isValidDeviceId(GameWindow::getDeviceId()));

	// An unknown version of the interface's states ends reading instead of the program.
	DataFileBuilder states;
	states.form("PREF").form("0007");
	// STAT holds a chunk "0009", a version the reader does not know; the account chunk before it
	// is still applied.
	accountChunk(states, "cat@example.com").form("STAT").chunk("0009").end().end().end().end();
	writePreferences(states.toXml());
	restart();
	EXPECT_EQ(GameWindow::getAccountName(), "cat@example.com");
	// The damaged files are reported, one warning each; nothing else is.
	for (std::string const & warning : m_errors.warnings())
		EXPECT_NE(warning.find(preferencesPath() + " is damaged"), std::string::npos) << warning;
}

TEST_F(WindowFixture, aDamagedFileIsReportedOnceKeptBesideAndEndsNoStart)
{
	DataFileBuilder file;
	file.form("PREF").form("0007");
	file.chunk("CHAT").str("Hi").end();
	accountChunk(file, "ann@example.com");
	file.end().end();
	std::string const xml = file.toXml();
	std::string badTag = xml;
	// Turns the account's tag into one of five characters.
	badTag.replace(badTag.find("tag=\"ACCT\""), 11, "tag=\"ACCTS\"");
	std::string const iff = file.toIff();
	std::string junk;
	// 200 bytes of (i * 37 + 11) & 0xff, for example 11, 48 and 85 for i = 0, 1 and 2.
	for (int i = 0; i < 200; ++i)
		junk.push_back(static_cast<char>((i * 37 + 11) & 0xff));
	struct Case
	{
		char const * name;
		std::string bytes;
	};
	// The tag of five characters ends the program in the reader's own rules.
	Case const cases[] = {
		{"a tag of five characters", badTag},
		{"cut short inside a chunk", iff.substr(0, iff.size() - 7)},
		{"binary junk", junk},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		writePreferences(row.bytes);
		// Cleared after the write and before the read, so the counts below hold only this row's
		// warnings.
		m_errors.clear();
		restart();
		// Each reader refuses these files whole: the defaults stay.
		EXPECT_EQ(GameWindow::getQuickChatText(0), "Hello!");
		EXPECT_EQ(GameWindow::getAccountName(), "unknown");
		EXPECT_TRUE(GameWindow::getFilterChat());
		EXPECT_TRUE(GameWindow::isValidDeviceId(GameWindow::getDeviceId()));
		// ASSERT ends the test at the first row whose count is wrong and prints every warning.
		ASSERT_EQ(m_errors.countWarningsContaining(preferencesPath() + " is damaged"), 1u) << ::testing::PrintToString(m_errors.warnings());
		EXPECT_EQ(m_errors.countWarningsContaining("is kept as " + preferencesPath() + ".bad"), 1u);
		EXPECT_TRUE(m_errors->fatals.empty());
		// The copy beside the file holds the exact bytes that were refused.
		EXPECT_EQ(readWholeFile(preferencesPath() + ".bad"), row.bytes);
	}
}

// The seeds of the preferences' fuzz target, from the files above and one written by the
// client, into the directory QM_WRITE_PREFERENCES_CORPUS names.
TEST_F(WindowFixture, writePreferencesFuzzCorpus)
{
	char const * const directory = getenv("QM_WRITE_PREFERENCES_CORPUS");
	// Without the variable the test is skipped, so normal runs write nothing.
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_PREFERENCES_CORPUS not set";

	std::vector<std::pair<std::string, std::string>> seeds;
	for (int version = 0; version <= 7; ++version)
		seeds.emplace_back("version-" + versionTag(version) + (version % 2 ? "-remembered" : ""), makeFile(version, version % 2 == 1));
	DataFileBuilder cut;
	cut.form("PREF").form("0007");
	accountChunk(cut, "ann@example.com");
	cut.chunk("CHAT").str("Hi").end().chunk("BOPT").str("tapToMoveEnabled").i8(0).str("filterChat").end().end().end();
	seeds.emplace_back("booleans-cut-in-a-pair-iff", cut.toIff());
	// The same cut file, halved in bytes.
	seeds.emplace_back("bytes-cut-half-way", cut.toIff().substr(0, cut.toIff().size() / 2));
	DataFileBuilder states;
	states.form("PREF").form("0007");
	accountChunk(states, "cat@example.com").form("STAT").chunk("0009").end().end().end().end();
	seeds.emplace_back("states-of-an-unknown-version", states.toXml());
	DataFileBuilder movement;
	movement.form("PREF").form("0006").chunk("BOPT").str("tapToMoveEnabled").i8(0).str("virtualJoystickEnabled").i8(0).str("displayFullGuildNames").i8(0).end();
	movement.chunk("IOPT").str("frameSleepTime").i32(250).end().end().end();
	seeds.emplace_back("movement-off-sleep-and-old-key", movement.toIff2());
	// A version the reader does not know.
	seeds.emplace_back("unknown-version", DataFileBuilder().form("PREF").form("0009").chunk("DATA").i32(1).end().end().end().toXml());
	seeds.emplace_back("empty", "");
	// After these changes, readPreferences gives the file as the client last saved it, for the
	// final seed.
	UiStateRegistry::setStateIndex(CrcString("tab_main"), 3);
	GameWindow::setDealOfTheDaySeenDay(cs_deal, 12);
	GameWindow::setViewedIntroMovie(cs_account);
	GameWindow::setClusterCharacterCount("ann@example.com", "east", 4);
	GameWindow::setInstallId(77);
	seeds.emplace_back("as-written-today", readPreferences());

	for (auto const & seed : seeds)
	{
		std::string const path = std::string(directory) + "/" + seed.first;
		// Binary mode keeps the bytes exactly as they are, and "wb" replaces any earlier seed with
		// the same name.
		FILE * const file = fopen(path.c_str(), "wb");
		ASSERT_TRUE(file) << path;
		fwrite(seed.second.data(), 1, seed.second.size(), file);
		fclose(file);
	}
}
