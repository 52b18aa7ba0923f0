/*
 * Checks how the client game configuration loads its shared and platform data files, which
 * configuration keys override values and when, and how the exit chain restores the values the
 * process started with. Fields and lists come from ClientGameConfigTestKit: each Field pairs an
 * accessor with its initial and loaded answers, so expectEveryField compares the whole table at
 * once. Before each test, the fixture writes both files into a test data kit. install sets up the
 * engine with an included configuration file and the project initialize chain, then installs the
 * configuration. runChain re-runs the chain so rewritten files are read again, and tear-down runs
 * the exit chain.
 */
#include "shared/core/ClientGameConfig.h"

#include "ClientGameConfigTestKit.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/Crc.h"
#include "shared/random/Random.h"
#include "shared/setup/SetupSharedEngine.h"

#include "starterDataKit/ClientGameKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FreshProcess.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ScopedWorkingDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace ClientGameConfigTestNamespace
{
	using namespace ClientGameConfigTestKit;

	// expected picks which Field member to compare, such as &Field::initial or &Field::loaded.
	// Fields without an answer function are skipped.
	void expectEveryField(std::string Field::* const expected, char const * const when)
	{
		for (Field const & field : getFields())
		{
			if (!field.answer)
				continue;
			EXPECT_EQ(field.answer(), field.*expected) << "field " << field.number << " " << field.accessor << " " << when;
		}
	}

	// Gives the same "id table" text that ad builds from a name's CRC, so drawn ads can be counted
	// by name.
	std::string describeAd(ClientGameConfig::Ad const & ad)
	{
		return std::to_string(ad.adId) + " " + text(ad.tableName);
	}

	std::string ad(char const * const name, char const * const table)
	{
		return std::to_string(Crc::calculate(name)) + " " + table;
	}

	// The engine over a kit that holds both files, a configuration file the test may change,
	// and the chain with the configuration on it.
	class ClientGameConfigTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.writeFile(cms_sharedName, makeSharedFile(makeFullLists()).toIff());
			m_kit.writeFile(cms_platformName, makePlatformFile(0).toIff());
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		void install(std::string const & configuration = std::string())
		{
			installEngine(configuration);
			ClientGameConfig::install();
		}

		// The configuration is written before the engine installs, so the engine's first read
		// already finds it.
		void installEngine(std::string const & configuration = std::string())
		{
			setConfigurationFile(configuration);
			// Included by the configuration text, so that a reload reads the file again.
			m_kit.installEngine(SetupSharedEngine::Data(), "#include \"client.cfg\"\n");
			ProjectInitializeChain::install();
		}

		void setConfigurationFile(std::string const & configuration)
		{
			m_kit.writeFile("client.cfg", "[ClientProject/ClientGameConfig]\n" + configuration);
		}

		// Reloads the configuration only. Values the last load took from the files stay until the
		// chain runs again, as the switch test shows.
		void changeConfiguration(std::string const & configuration)
		{
			setConfigurationFile(configuration);
			ConfigFile::reload();
		}

		// Removes the engine, installs it again without the configuration, and expects every
		// value as the process had it before any file was read.
		void expectTheExitChainPutsEveryInitialValueBack(char const * const when)
		{
			SetupSharedEngine::remove();
			installEngine();
			expectEveryField(&Field::initial, when);
			EXPECT_TRUE(ClientGameConfig::getVirtualJoystickEnabled());
			EXPECT_TRUE(ClientGameConfig::getTrialpayEnabled());
			EXPECT_TRUE(ClientGameConfig::getCharacterCreateSelections().empty());
			EXPECT_TRUE(ClientGameConfig::getVirtualJoystickHiddenUiStates().empty());
		}

		// Runs every chain entry by index, so both files are read again without installing
		// anything a second time.
		static void runChain()
		{
			for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
				ProjectInitializeChain::runEntry(index);
		}

		static std::vector<std::string> describeLists()
		{
			std::vector<std::string> lines;
			// Probes below the first bound, at and just past the bound 10, and at and just past
			// the bound 50.
			for (int32 const value : {-5, 10, 11, 50, 51})
				lines.push_back("population " + std::to_string(value) + ": " + ClientGameConfig::getPopulationCategoryText(value));
			for (ClientGameConfig::CharacterCreateSelectionData const & selection : ClientGameConfig::getCharacterCreateSelections())
				lines.push_back("selection " + text(selection.name) + " " + std::to_string(selection.selectionIndex) + " " + std::to_string(selection.variant));
			lines.push_back("maximum selection " + std::to_string(ClientGameConfig::getMaximumCharacterCreateSelectionIndex()));
			lines.push_back("own prompt: " + ClientGameConfig::getPromptText("ownKey"));
			for (CrcString const & state : ClientGameConfig::getVirtualJoystickHiddenUiStates())
				lines.push_back("hidden in " + text(state));
			return lines;
		}

		// How often each ad comes out of a thousand draws.
		static std::map<std::string, int> drawAds(bool const flagged, float const accountAgeDays)
		{
			// With a fixed seed, unchanged ad lists give equal counts on every call.
			Random::setSeed(12345);
			std::map<std::string, int> counts;
			for (int i = 0; i < 1000; ++i)
				++counts[describeAd(ClientGameConfig::chooseAd(flagged, accountAgeDays))];
			return counts;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		// Built after m_kit, which is declared above it, so the kit's path exists when the working
		// directory moves there.
		ScopedWorkingDirectory m_workingDirectory{m_kit.getPath()};
	};
}

using namespace ClientGameConfigTestNamespace;

TEST_F(ClientGameConfigTest, everyAccessorAnswersItsFieldOnceLoadedAndItsInitialValueBefore)
{
	std::vector<Field> const & fields = getFields();
	// The table must hold 139 fields numbered 1 to 139 in order, with none skipped or repeated.
	ASSERT_EQ(fields.size(), 139u);
	for (size_t i = 0; i < fields.size(); ++i)
		ASSERT_EQ(fields[i].number, static_cast<int>(i + 1)) << "the table skips or repeats a field";

	// The values before loading are the process's own: an earlier test may have loaded some.
	EXPECT_IN_FRESH_PROCESS(
		// The engine's configuration answers four of the accessors.
		installEngine();
		expectEveryField(&Field::initial, "before loading");
		EXPECT_TRUE(ClientGameConfig::getVirtualJoystickEnabled());
		EXPECT_TRUE(ClientGameConfig::getTrialpayEnabled());

		ClientGameConfig::install();
		expectEveryField(&Field::loaded, "loaded");
		EXPECT_FALSE(ClientGameConfig::getVirtualJoystickEnabled());
		for (Prompt const & prompt : getPrompts())
			EXPECT_EQ(prompt.accessor(), std::string("prompt: ") + prompt.key) << prompt.key;
	);
}

TEST_F(ClientGameConfigTest, theExitChainPutsEveryInitialValueBack)
{
	// The override key turns the offer wall's switch off on top of the loaded values. The exit
	// chain must then bring it back on.
	install("trialpayEnabledOverride=false\n");
	expectEveryField(&Field::loaded, "loaded");
	EXPECT_FALSE(ClientGameConfig::getVirtualJoystickEnabled());
	EXPECT_FALSE(ClientGameConfig::getTrialpayEnabled());
	ASSERT_FALSE(ClientGameConfig::getCharacterCreateSelections().empty());

	expectTheExitChainPutsEveryInitialValueBack("after the exit chain");
}

TEST_F(ClientGameConfigTest, theSameFileWrittenAsXmlReadsTheSame)
{
	m_kit.writeFile(cms_sharedName, makeSharedFile(makeFullLists()).toXml());
	m_kit.writeFile(cms_platformName, makePlatformFile(1).toXml());
	install();
	expectEveryField(&Field::loaded, "loaded from XML");
	EXPECT_TRUE(ClientGameConfig::getVirtualJoystickEnabled());
}

TEST_F(ClientGameConfigTest, aFileEndingAtTheLayoutsLastValueOrAnyAddedAfterItLoadsWithTheRestAtTheirDefaults)
{
	// Every value read first, so that a default can only come from the load that lacks it.
	install();
	expectEveryField(&Field::loaded, "loaded whole");
	// The file ends at the layout's last value, at one value past it, or after every value. Fields
	// up to the end read their loaded values and the rest their initial ones, in IFF and in XML,
	// and no warning is logged.
	for (int const lastField : {cms_layoutLastField, cms_layoutLastField + 1, cms_lastField})
		for (bool const xml : {false, true})
		{
			DataFileBuilder const file = makeSharedFile(makeFullLists(), "0088", {}, {}, {}, lastField);
			m_kit.writeFile(cms_sharedName, xml ? file.toXml() : file.toIff());
			runChain();
			std::string const when = "in a file ending at value " + std::to_string(lastField) + (xml ? " as XML" : " as IFF");
			for (Field const & field : getFields())
			{
				if (!field.answer)
					continue;
				EXPECT_EQ(field.answer(), field.number <= lastField ? field.loaded : field.initial) << "field " << field.number << " " << field.accessor << " " << when;
			}
			// The blocks after the chunk are read as ever.
			EXPECT_EQ(ClientGameConfig::getPopulationCategoryText(51), "Full") << when;
			EXPECT_EQ(ClientGameConfig::getPromptText("ownKey"), "second own text") << when;
			EXPECT_EQ(ClientGameConfig::getVirtualJoystickHiddenUiStates().size(), 2u) << when;
		}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ClientGameConfigTest, listsFollowTheFileAndASecondRunRebuildsThemRatherThanAddingToThem)
{
	install();
	std::vector<std::string> const expected{
		// Each text covers up to the bound after it, inclusive; the last text everything
		// above. "High", given before the second 10, replaces "Low" there.
		"population -5: High",
		"population 10: High",
		"population 11: Medium",
		"population 50: Medium",
		"population 51: Full",
		// Indices are unsigned bytes and variants signed ones.
		"selection warrior 2 -1",
		"selection mage 200 1",
		"selection rogue 5 -128",
		"maximum selection 200",
		"own prompt: second own text",
		"hidden in hud_state_b",
		"hidden in hud_state_a",
	};
	EXPECT_EQ(describeLists(), expected);
	// Kept so the draws after a second run can be compared. Equal counts show the ad list is the
	// same after it.
	std::map<std::string, int> const before = drawAds(false, 100.0f);

	runChain();
	EXPECT_EQ(describeLists(), expected);
	EXPECT_EQ(drawAds(false, 100.0f), before);
}

TEST_F(ClientGameConfigTest, adsAreDrawnByWeightLeavingOutThoseWithoutWeightAndKeepingTheFirstTableName)
{
	install();
	// All ads: adA weighs 2 + 5, adB 3.
	std::map<std::string, int> const all = drawAds(false, 100.0f);
	ASSERT_EQ(all.size(), 2u);
	// adA's weight is 7 of the total 10, so about 700 of the 1000 draws. The bounds 630 and 770
	// leave room for chance.
	int const countA = all.at(ad("adA", "table/a"));
	EXPECT_GT(countA, 630);
	EXPECT_LT(countA, 770);
	EXPECT_EQ(all.at(ad("adB", "table/b")), 1000 - countA);

	// The flagged ads hold adA alone: chosen for a flagged account, and for an account
	// exactly as old as the limit (field 51 is 51.25 days).
	std::map<std::string, int> const onlyA{{ad("adA", "table/a"), 1000}};
	EXPECT_EQ(drawAds(true, 100.0f), onlyA);
	EXPECT_EQ(drawAds(false, 51.25f), onlyA);
	EXPECT_EQ(drawAds(false, 0.0f), onlyA);
	EXPECT_EQ(drawAds(false, 51.26f).size(), 2u);
}

TEST_F(ClientGameConfigTest, emptyListsAnswerTheirDefaults)
{
	Lists lists;
	lists.firstPopulationText = "Only";
	m_kit.writeFile(cms_sharedName, makeSharedFile(lists).toIff());
	install();
	// With no bounds, the smallest and the largest 32-bit values both fall under the only text.
	EXPECT_EQ(ClientGameConfig::getPopulationCategoryText(-2147483647 - 1), "Only");
	EXPECT_EQ(ClientGameConfig::getPopulationCategoryText(2147483647), "Only");
	EXPECT_TRUE(ClientGameConfig::getCharacterCreateSelections().empty());
	// -1 when no selection is listed.
	EXPECT_EQ(ClientGameConfig::getMaximumCharacterCreateSelectionIndex(), -1);
	// An empty ad list answers id 0 with an empty table name, whatever the flag and age.
	EXPECT_EQ(describeAd(ClientGameConfig::chooseAd(false, 100.0f)), "0 ");
	EXPECT_EQ(describeAd(ClientGameConfig::chooseAd(true, 0.0f)), "0 ");
	EXPECT_EQ(ClientGameConfig::getEnterChatText(), "");
	EXPECT_EQ(ClientGameConfig::getPromptText("anything"), "");
	EXPECT_TRUE(ClientGameConfig::getVirtualJoystickHiddenUiStates().empty());
}

TEST_F(ClientGameConfigTest, anAdWithAnEmptyNameHasIdZeroSoAnEmptyDrawFindsItsTable)
{
	Lists lists;
	lists.ads = {{"", "table/unnamed", 0, 1.0f}};
	m_kit.writeFile(cms_sharedName, makeSharedFile(lists).toIff());
	install();
	EXPECT_EQ(describeAd(ClientGameConfig::chooseAd(false, 100.0f)), "0 table/unnamed");
	// The flagged ads are empty: id 0, which the unnamed ad holds.
	EXPECT_EQ(describeAd(ClientGameConfig::chooseAd(true, 100.0f)), "0 table/unnamed");
}

TEST_F(ClientGameConfigTest, aDrawThatRoundsAboveTheLastSumTakesTheLastAd)
{
	// Weights so small that scaling the sum down to the generator's step rounds it up: about a
	// fifth of the draws lie above the last sum, and find no ad by their value.
	Lists lists;
	lists.ads = {{"adA", "table/a", 0, std::ldexp(1.0f, -118)}, {"adB", "table/b", 0, std::ldexp(0.6f, -118)}};
	m_kit.writeFile(cms_sharedName, makeSharedFile(lists).toIff());
	install();
	// Both ads must still be drawn; a draw above the last sum must not be left without an ad.
	std::map<std::string, int> const counts = drawAds(false, 100.0f);
	ASSERT_EQ(counts.size(), 2u);
	EXPECT_GT(counts.at(ad("adA", "table/a")), 0);
	EXPECT_GT(counts.at(ad("adB", "table/b")), 0);
}

TEST_F(ClientGameConfigTest, eachSwitchIsAndedWithItsOverrideKeyWhichOutlivesAReloadWithoutIt)
{
	// The two switches on in the file.
	m_kit.writeFile(cms_sharedName, makeSharedFile(makeFullLists(), "0088", {{6, 1}, {8, 7}}).toIff());
	install();
	EXPECT_TRUE(ClientGameConfig::getFacebookInstallTrackingEnabled());
	EXPECT_TRUE(ClientGameConfig::getNativeXEnabled());
	// Absent, the offer wall's key means on.
	EXPECT_TRUE(ClientGameConfig::getTrialpayEnabled());

	// The override keys turn off all three switches, but only once the chain reads the files
	// again. Before that, the file's values are still answered.
	changeConfiguration("facebookInstallTrackingEnabledOverride=false\nnativeXEnabledOverride=false\ntrialpayEnabledOverride=false\n");
	// The keys are read when the files are.
	EXPECT_TRUE(ClientGameConfig::getNativeXEnabled());
	runChain();
	EXPECT_FALSE(ClientGameConfig::getFacebookInstallTrackingEnabled());
	EXPECT_FALSE(ClientGameConfig::getNativeXEnabled());
	EXPECT_FALSE(ClientGameConfig::getTrialpayEnabled());

	// Without the keys the flags keep their last answers.
	changeConfiguration("");
	runChain();
	EXPECT_FALSE(ClientGameConfig::getNativeXEnabled());
	EXPECT_FALSE(ClientGameConfig::getTrialpayEnabled());

	changeConfiguration("nativeXEnabledOverride=true\ntrialpayEnabledOverride=true\n");
	runChain();
	EXPECT_TRUE(ClientGameConfig::getNativeXEnabled());
	EXPECT_TRUE(ClientGameConfig::getTrialpayEnabled());
	EXPECT_FALSE(ClientGameConfig::getFacebookInstallTrackingEnabled());
}

TEST_F(ClientGameConfigTest, theSwitchesOffInTheFileStayOffWhateverTheirOverrideKeys)
{
	install("facebookInstallTrackingEnabledOverride=true\nnativeXEnabledOverride=true\n");
	EXPECT_FALSE(ClientGameConfig::getFacebookInstallTrackingEnabled());
	EXPECT_FALSE(ClientGameConfig::getNativeXEnabled());
}

TEST_F(ClientGameConfigTest, theFeaturedOfferAndPremiumCharacterKeysAreReadAtEveryCall)
{
	// The first-display key answers 7 at once. After changeConfiguration alone, with no load, it
	// falls back to the file's 2033, while the two new keys answer 8 and 9 and the window switch
	// turns on.
	install("featuredOfferFirstDisplaySessionOverride=7\n");
	EXPECT_EQ(ClientGameConfig::getFeaturedOfferFirstDisplaySession(), 7);
	EXPECT_EQ(ClientGameConfig::getFeaturedOfferSessionsBetweenDisplay(), 2034);
	EXPECT_EQ(ClientGameConfig::getFeaturedOfferDaysBetweenDisplay(), 2035);
	EXPECT_FALSE(ClientGameConfig::getPurchasePremiumCharacterWindowEnabled());

	// No load in between.
	changeConfiguration("featuredOfferSessionsBetweenDisplayOverride=8\nfeaturedOfferDaysBetweenDisplayOverride=9\npurchasePremiumCharacterWindowEnabled=true\n");
	EXPECT_EQ(ClientGameConfig::getFeaturedOfferFirstDisplaySession(), 2033);
	EXPECT_EQ(ClientGameConfig::getFeaturedOfferSessionsBetweenDisplay(), 8);
	EXPECT_EQ(ClientGameConfig::getFeaturedOfferDaysBetweenDisplay(), 9);
	EXPECT_TRUE(ClientGameConfig::getPurchasePremiumCharacterWindowEnabled());
}

TEST_F(ClientGameConfigTest, eachRunOfTheChainReadsTheFilesAgain)
{
	install();
	Lists lists;
	lists.firstPopulationText = "Changed";
	// The rewritten files replace everything on the next run: the changed field and the platform
	// file's switch come in, and the lists and prompts become empty.
	m_kit.writeFile(cms_sharedName, makeSharedFile(lists, "0088", {{1, 1}}).toIff());
	m_kit.writeFile(cms_platformName, makePlatformFile(1).toIff());
	runChain();
	EXPECT_TRUE(ClientGameConfig::getRequireFirstName());
	EXPECT_TRUE(ClientGameConfig::getVirtualJoystickEnabled());
	EXPECT_EQ(ClientGameConfig::getPopulationCategoryText(0), "Changed");
	EXPECT_TRUE(ClientGameConfig::getCharacterCreateSelections().empty());
	EXPECT_EQ(ClientGameConfig::getEnterChatText(), "");
}

TEST_F(ClientGameConfigTest, theKitsFilesHoldEveryPromptTheClientAsksByKey)
{
	install();
	// Overwrites the test kit's files with those the starter data kit ships, so the prompt keys
	// are checked against its contents.
	m_kit.writeFile(cms_sharedName, ClientGameKitFiles::makeConfigurationShared());
	m_kit.writeFile(cms_platformName, ClientGameKitFiles::makeConfigurationPlatform());
	runChain();
	// Asked by key by the friend, guild, chat and loadout prompts.
	for (char const * const key : {"passwordCaptionText", "enterChatText", "enterLoadoutNameText", "enterAttributeBuildNameText"})
		EXPECT_NE(ClientGameConfig::getPromptText(key), "") << key;
}

TEST_F(ClientGameConfigTest, anUnknownVersionOfTheSharedFileIsFatal)
{
	m_kit.writeFile(cms_sharedName, makeSharedFile(makeFullLists(), "0087").toIff());
	// The fatal names the file and its version tag; the shared file takes only the version that
	// the other tests write.
	EXPECT_FATAL(install(), "[system/client_game_config_shared.xml] unknown version tag 0087, path=[");
}

TEST_F(ClientGameConfigTest, anUnknownVersionOfThePlatformFileIsFatal)
{
	m_kit.writeFile(cms_platformName, makePlatformFile(1, "0088").toIff());
	// The shared file loaded before the platform file failed, so the exit chain must still restore
	// the values it set.
	EXPECT_FATAL(install(), "[system/client_game_config_platform.xml] unknown version tag 0088, path=[");
	// The shared file had loaded before the failure: the exit chain still takes its values back.
	expectTheExitChainPutsEveryInitialValueBack("after a failed install and the exit chain");
}

TEST_F(ClientGameConfigTest, aMissingSharedFileIsFatal)
{
	m_kit.removeFile(cms_sharedName);
	EXPECT_FATAL(install(), "[system/client_game_config_shared.xml] not found");
}

TEST_F(ClientGameConfigTest, aMissingPlatformFileIsFatal)
{
	m_kit.removeFile(cms_platformName);
	EXPECT_FATAL(install(), "[system/client_game_config_platform.xml] not found");
	expectTheExitChainPutsEveryInitialValueBack("after a failed install and the exit chain");
}

// Writes the seed corpus of the client game configuration fuzz target into
// QM_WRITE_CLIENT_GAME_CONFIG_CORPUS: the shared file, the platform file and the e-mail table
// in one input each.
TEST(ClientGameConfigFuzzCorpus, write)
{
	// Writes the corpus only when this variable names a directory; otherwise the test is skipped.
	char const * const directory = getenv("QM_WRITE_CLIENT_GAME_CONFIG_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_CLIENT_GAME_CONFIG_CORPUS not set";

	DataFileBuilder const full = makeSharedFile(makeFullLists());
	Lists emptyLists;
	std::string const email = ClientGameKitFiles::makeEmailTable();
	// Each seed joins three inputs in the order shared file, platform file, e-mail table. They
	// cover the three encodings, empty lists, the kit's files, a file ending at the layout's last
	// value, unknown version tags, and inputs cut short partway through.
	std::vector<std::pair<std::string, std::vector<std::string>>> const seeds{
		{"full-iff", {full.toIff(), makePlatformFile(0).toIff(), email}},
		{"full-xml", {full.toXml(), makePlatformFile(1).toXml(), email}},
		{"full-iff2", {full.toIff2(), makePlatformFile(1).toIff2(), email}},
		{"empty-lists", {makeSharedFile(emptyLists).toIff(), makePlatformFile(1).toIff(), DataFileBuilder().form("EMAT").form("0001").end().end().toIff()}},
		{"kit", {ClientGameKitFiles::makeConfigurationShared(), ClientGameKitFiles::makeConfigurationPlatform(), email}},
		{"layout-values", {makeSharedFile(makeFullLists(), "0088", {}, {}, {}, cms_layoutLastField).toIff(), makePlatformFile(1).toIff(), email}},
		{"unknown-versions", {makeSharedFile(emptyLists, "0087").toIff(), makePlatformFile(1, "0002").toIff(), DataFileBuilder().form("EMAT").form("0002").end().end().toIff()}},
		{"cut-short", {full.toIff().substr(0, 400), makePlatformFile(1).toIff().substr(0, 20), email.substr(0, email.size() / 2)}},
	};
	for (auto const & seed : seeds)
	{
		std::string const path = std::string(directory) + "/" + seed.first;
		std::string const input = FuzzFileSet::join(seed.second);
		// Written in binary mode, so the encoded bytes reach the file unchanged.
		FILE * const file = fopen(path.c_str(), "wb");
		ASSERT_TRUE(file) << path;
		fwrite(input.data(), 1, input.size(), file);
		fclose(file);
	}
}
