/*
 * Checks ClientEngineConfig: its built-in defaults, reading the shared and platform files in XML,
 * IFF and IFF2, reading them again on every InitializeChain run, restoring defaults through the
 * ExitChain, fatal reports for unknown versions or a missing file, and the check on interval
 * formats. Values gathers every getter into one struct, so each test compares the whole
 * configuration at once. The fixture's TearDown runs the ExitChain, so each test starts from the
 * defaults.
 */
#include "shared/core/ClientEngineConfig.h"

#include "shared/core/CallChain.h"

#include "testSupport/ClientEngineConfigFiles.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace ClientEngineConfigTestNamespace
{
	// One field per getter, in the order currentValues fills them.
	struct Values
	{
		std::string dayHour;
		std::string hourMinute;
		std::string minuteSecond;
		float sampleReplayInterval;
		float scrollSettleTime;
		int32 width;
		int32 height;
		float referenceDpi;
		float detailRadius;
		float radiusThreshold;

		// The defaulted comparison checks floats exactly, which holds here because expected and
		// read values come from the same literals.
		bool operator==(Values const &) const = default;
	};

	// The argument order must match the field order of Values, since aggregate initialization is
	// positional.
	Values currentValues()
	{
		return Values{ClientEngineConfig::getDayHourFormat(), ClientEngineConfig::getHourMinuteFormat(), ClientEngineConfig::getMinuteSecondFormat(),
			ClientEngineConfig::getSampleReplayInterval(), ClientEngineConfig::getScrollSettleTime(),
			ClientEngineConfig::getUiReferenceWidth(), ClientEngineConfig::getUiReferenceHeight(), ClientEngineConfig::getReferenceDpi(),
			ClientEngineConfig::getSkeletalDetailRadius(), ClientEngineConfig::getSkeletalRadiusThreshold()};
	}

	// Every field differs from its default, so a value that wasn't read shows up as a mismatch.
	ClientEngineConfigFiles::Shared someShared()
	{
		ClientEngineConfigFiles::Shared shared;
		shared.dayHourFormat = "%d days %d hours";
		shared.hourMinuteFormat = "%02d:%02d";
		shared.minuteSecondFormat = "%dmin %dsec";
		shared.sampleReplayInterval = 0.25f;
		shared.scrollSettleTime = 2.0f;
		return shared;
	}

	// Every field differs from both the built-in defaults and the default Platform's values.
	ClientEngineConfigFiles::Platform somePlatform()
	{
		ClientEngineConfigFiles::Platform platform;
		platform.uiReferenceWidth = 1024;
		platform.uiReferenceHeight = 768;
		platform.referenceDpi = 132.0f;
		platform.skeletalDetailRadius = 45.0f;
		platform.skeletalRadiusThreshold = 7.5f;
		return platform;
	}

	// Must be kept in step with someShared and somePlatform.
	Values const cms_someValues{"%d days %d hours", "%02d:%02d", "%dmin %dsec", 0.25f, 2.0f, 1024, 768, 132.0f, 45.0f, 7.5f};

	class ClientEngineConfigTest : public ::testing::Test
	{
	protected:
		// Running the ExitChain puts the defaults back, as theExitChainPutsTheDefaultsBack shows,
		// so tests don't leak settings into one another.
		void TearDown() override
		{
			ExitChain::run();
		}

		// The shared file is always XML. The platform file comes already laid out, so callers
		// choose its encoding and version.
		void writeFiles(ClientEngineConfigFiles::Shared const & shared, std::string const & platform)
		{
			m_kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared(shared).toXml());
			m_kit.writeFile(ClientEngineConfig::cms_platformFileName, platform);
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace ClientEngineConfigTestNamespace;

TEST_F(ClientEngineConfigTest, defaultsHoldBeforeAnyFileIsRead)
{
	// Width and height read 0 until a platform file is read.
	Values const defaults{"%dd %dh", "%dh %dm", "%dm %ds", 0.5f, 1.5f, 0, 0, 96.0f, 60.0f, 10.0f};
	EXPECT_EQ(currentValues(), defaults);
}

TEST_F(ClientEngineConfigTest, theExitChainPutsTheDefaultsBack)
{
	m_kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared(someShared()).toXml());
	m_kit.writeFile(ClientEngineConfig::cms_platformFileName, ClientEngineConfigFiles::platform(somePlatform()).toXml());
	m_kit.installEngine();
	ClientEngineConfig::install();
	ASSERT_EQ(currentValues(), cms_someValues);
	ExitChain::run();
	Values const defaults{"%dd %dh", "%dh %dm", "%dm %ds", 0.5f, 1.5f, 0, 0, 96.0f, 60.0f, 10.0f};
	EXPECT_EQ(currentValues(), defaults);
}

// install adds exactly one entry to the InitializeChain. Later encodings are read by running that
// chain, not by installing again.
TEST_F(ClientEngineConfigTest, installReadsBothFilesInEveryEncodingAndPutsTheLoaderOnTheInitializeChain)
{
	struct Encoding
	{
		char const * name;
		// A pointer to member selects the encoding; it is called with the .* syntax below.
		std::string (DataFileBuilder::*layOut)() const;
	};
	bool installed = false;
	for (Encoding const & encoding : {Encoding{"XML", &DataFileBuilder::toXml}, Encoding{"IFF", &DataFileBuilder::toIff}, Encoding{"IFF2", &DataFileBuilder::toIff2}})
	{
		SCOPED_TRACE(encoding.name);
		m_kit.writeFile(ClientEngineConfig::cms_sharedFileName, (ClientEngineConfigFiles::shared(someShared()).*encoding.layOut)());
		m_kit.writeFile(ClientEngineConfig::cms_platformFileName, (ClientEngineConfigFiles::platform(somePlatform()).*encoding.layOut)());
		if (!installed)
		{
			m_kit.installEngine();
			int const engineEntries = InitializeChain::getNumberOfEntries();
			ClientEngineConfig::install();
			EXPECT_EQ(InitializeChain::getNumberOfEntries(), engineEntries + 1);
			installed = true;
		}
		else
			InitializeChain::run();
		EXPECT_EQ(currentValues(), cms_someValues);
	}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ClientEngineConfigTest, everyPlatformVersionGivesTheSameValuesWhateverItsIgnoredFieldsHold)
{
	struct Case
	{
		char const * version;
		int32 ignoredInteger;
		int8 ignoredFlag;
	};
	Case const cases[] = {{"0002", 0, 0}, {"0003", 0, 0}, {"0003", -123456, 1}, {"0004", 77, -1}, {"0005", 0, 0}};
	// The first load is version 0002 XML, so install succeeds before the loop's IFF files.
	writeFiles(someShared(), ClientEngineConfigFiles::platform(somePlatform(), "0002").toXml());
	m_kit.installEngine();
	ClientEngineConfig::install();
	for (Case const & test : cases)
	{
		SCOPED_TRACE(std::string(test.version) + " " + std::to_string(test.ignoredInteger));
		// Between cases the default files are loaded, making width 1136. This proves the next run
		// reads afresh rather than keeping the previous case's values.
		writeFiles(ClientEngineConfigFiles::Shared(), ClientEngineConfigFiles::platform(ClientEngineConfigFiles::Platform(), "0002").toIff());
		InitializeChain::run();
		ASSERT_EQ(ClientEngineConfig::getUiReferenceWidth(), 1136);

		// Extra fields in 0003 and 0004, given arbitrary values here, must not change any setting.
		writeFiles(someShared(), ClientEngineConfigFiles::platform(somePlatform(), test.version, test.ignoredInteger, test.ignoredFlag).toIff());
		InitializeChain::run();
		EXPECT_EQ(currentValues(), cms_someValues);
	}
}

TEST_F(ClientEngineConfigTest, valuesAreReadAgainOnEveryInitializeChainRun)
{
	// The default Shared and Platform give height 640 and a scroll settle time of 1.5.
	writeFiles(ClientEngineConfigFiles::Shared(), ClientEngineConfigFiles::platform().toXml());
	m_kit.installEngine();
	ClientEngineConfig::install();
	EXPECT_EQ(ClientEngineConfig::getUiReferenceHeight(), 640);
	EXPECT_EQ(ClientEngineConfig::getScrollSettleTime(), 1.5f);

	// A patch replaces the files: the next run takes their values, no restart needed.
	writeFiles(someShared(), ClientEngineConfigFiles::platform(somePlatform(), "0005").toXml());
	// Writing new files changes nothing until the chain runs.
	EXPECT_EQ(ClientEngineConfig::getUiReferenceHeight(), 640);
	InitializeChain::run();
	EXPECT_EQ(currentValues(), cms_someValues);
}

TEST_F(ClientEngineConfigTest, unknownVersionsAndMissingFilesAreFatal)
{
	m_kit.installEngine();
	struct Case
	{
		char const * name;
		std::string shared;
		std::string platform;
		char const * report;
	};
	// A shared file in version 0002 with an empty DATA chunk; the only known shared version is the
	// one the kit writes.
	DataFileBuilder sharedVersion2;
	sharedVersion2.form("CECF").form("0002").chunk("DATA").end().end().end();
	// Platform versions 0002 to 0005 are read, so 0001 and 0006 are fatal.
	Case const cases[] = {
		{"shared file in version 0002", sharedVersion2.toXml(), ClientEngineConfigFiles::platform().toXml(), "unknown version tag 0002"},
		{"platform file in version 0001", ClientEngineConfigFiles::shared().toXml(), ClientEngineConfigFiles::platform(ClientEngineConfigFiles::Platform(), "0001").toXml(), "unknown version tag 0001"},
		{"platform file in version 0006", ClientEngineConfigFiles::shared().toXml(), ClientEngineConfigFiles::platform(ClientEngineConfigFiles::Platform(), "0006").toXml(), "unknown version tag 0006"},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.name);
		m_kit.writeFile(ClientEngineConfig::cms_sharedFileName, test.shared);
		m_kit.writeFile(ClientEngineConfig::cms_platformFileName, test.platform);
		EXPECT_FATAL(ClientEngineConfig::install(), test.report);
	}

	m_kit.writeFile(ClientEngineConfig::cms_sharedFileName, ClientEngineConfigFiles::shared().toXml());
	m_kit.removeFile(ClientEngineConfig::cms_platformFileName);
	// The fatal report names the missing platform file's path.
	EXPECT_FATAL(ClientEngineConfig::install(), "system/client_engine_config_platform.xml");
}

// "%s days %d hours" and "%dh" fall back to their defaults, with one warning each. "%d%% %d%%
// done" has two %d plus literal %% and is kept, so exactly two warnings result.
TEST_F(ClientEngineConfigTest, aConfiguredIntervalFormatOtherThanTwoIntegerConversionsGivesWayToItsDefaultWithOneWarning)
{
	ClientEngineConfigFiles::Shared shared;
	shared.dayHourFormat = "%s days %d hours";
	shared.hourMinuteFormat = "%dh";
	shared.minuteSecondFormat = "%d%% %d%% done";
	writeFiles(shared, ClientEngineConfigFiles::platform().toXml());
	m_kit.installEngine();
	ClientEngineConfig::install();

	EXPECT_EQ(ClientEngineConfig::getDayHourFormat(), "%dd %dh");
	EXPECT_EQ(ClientEngineConfig::getHourMinuteFormat(), "%dh %dm");
	EXPECT_EQ(ClientEngineConfig::getMinuteSecondFormat(), "%d%% %d%% done");
	ASSERT_EQ(m_errors.warnings().size(), 2u);
	EXPECT_TRUE(m_errors.hasWarningContaining("\"%s days %d hours\" is not two integer conversions"));
	EXPECT_TRUE(m_errors.hasWarningContaining("\"%dh\" is not two integer conversions"));
}

TEST(ClientEngineConfigIntervalFormat, onlyExactlyTwoIntegerConversionsPass)
{
	struct Case
	{
		char const * format;
		bool passes;
	};
	// Flags, zero padding, precision, i and hex conversions, and literal %% pass. A length
	// modifier, a * width, positional arguments, %n, a non-integer conversion, "%100d", a trailing
	// lone %, or any count other than two fail, and so does the empty string.
	Case const cases[] = {
		{"%dd %dh", true},
		{"%02d:%02d", true},
		{"%-3i|%+.2d", true},
		{"%x %X", true},
		{"100%% %d of %d", true},
		{"%d", false},
		{"no conversions", false},
		{"%d %d %d", false},
		{"%s %d", false},
		{"%d %n", false},
		{"%ld %d", false},
		{"%*d %d", false},
		{"%1$d %2$d", false},
		{"%d %f", false},
		{"%100d %d", false},
		{"%d %d%", false},
		{"", false},
	};
	for (Case const & test : cases)
		EXPECT_EQ(ClientEngineConfig::isIntervalFormat(test.format), test.passes) << test.format;
}
