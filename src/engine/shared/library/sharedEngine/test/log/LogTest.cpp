/*
 * Checks the log: how records reach targets with severities and sequence numbers, and how FileLog
 * writes them as tab-separated lines into numbered files. It also checks how the log sits in front
 * of the error handler. FileLogTest installs the engine from configuration text whose
 * [SharedEngine/FileLog] section sets the file prefixes and limits. Each test writes through
 * WARNING, FATAL, REPORT_INFORMATION or Log::log, then reads the files back from a temporary
 * directory. RecordingTarget keeps records in memory where no file is needed, InjectedClock moves
 * calendar time for the age and retry rules, and TearDown runs the exit chain after each test.
 */
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/log/FileLog.h"
#include "shared/log/Log.h"
#include "shared/random/UniqueId.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestEngine.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace LogTestNamespace
{
	// The text is split at every separator and empty parts are kept, so text ending in a separator
	// yields a trailing empty string. For example, "a\nb\n" gives "a", "b" and "", which is why
	// the line counts below are one more than the number of records.
	std::vector<std::string> split(std::string const & text, char separator)
	{
		std::vector<std::string> parts;
		size_t start = 0;
		for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
			parts.push_back(text.substr(start, end - start));
		parts.push_back(text.substr(start));
		return parts;
	}

	// The log files of a directory, by name.
	std::vector<std::string> logFiles(std::string const & directory)
	{
		std::vector<std::string> names;
		for (auto const & entry : std::filesystem::directory_iterator(directory))
			names.push_back(entry.path().filename().string());
		// Names are ordered by their last eight characters, the roll number and extension as in
		// "0000.log", so the files of one prefix sort by roll number. Every name must have at
		// least eight characters.
		std::sort(names.begin(), names.end(), [](std::string const & lhs, std::string const & rhs) { return lhs.substr(lhs.size() - 8) < rhs.substr(rhs.size() - 8); });
		return names;
	}

	class RecordingTarget : public Log::LogTarget
	{
	public:
		// Only the sequence number, severity, channel and text are kept, joined by spaces, as in
		// "12 S_high Warning WARNING second". The unnamed arguments are ignored.
		void write(int32 sequenceNumber, char const *, Log::Severity severity, char const * channel, char const *, char const *, char const * text) override
		{
			records.push_back(std::to_string(sequenceNumber) + " " + Log::getSeverityName(severity) + " " + channel + " " + text);
		}
		std::vector<std::string> records;
	};

	class FileLogTest : public ::testing::Test
	{
	protected:
		void TearDown() override
		{
			ExitChain::run();
		}

		// The given keys are placed under the file log section. reportFileAndLine is off so that
		// the reported text can be compared exactly.
		void install(std::string const & fileLogSection)
		{
			SetupSharedEngine::Data data;
			data.reportFileAndLine = false;
			TestEngine::installWithoutObjectSystems("[SharedEngine/FileLog]\n" + fileLogSection, data);
		}

		ScopedThrowingErrorHandler m_errors;
		TemporaryDirectory m_directory;
	};
}

using namespace LogTestNamespace;

TEST_F(FileLogTest, warningBecomesATabSeparatedLineAndStillReachesTheHandler)
{
	// A prefix made of the directory plus "client" yields files named client_..._0000.log in that
	// directory.
	install("filePrefix0=" + m_directory.getPath() + "/client\n");
	// Clearing drops whatever the handler recorded during set-up, so only the warning below is
	// compared.
	m_errors.clear();
	WARNING(true, ("texture %s is missing", "stone.dds"));
	SetupSharedEngine::remove();

	EXPECT_EQ(m_errors.warnings(), (std::vector<std::string>{ "WARNING texture stone.dds is missing" }));
	std::vector<std::string> const files = logFiles(m_directory.getPath());
	ASSERT_EQ(files.size(), 1u);
	EXPECT_EQ(files[0].substr(0, 7), "client_");
	EXPECT_EQ(files[0].substr(files[0].size() - 9), "_0000.log");

	std::vector<std::string> const lines = split(readWholeFile(m_directory / files[0]), '\n');
	ASSERT_GE(lines.size(), 2u);
	EXPECT_EQ(lines.back(), "") << "every record ends its line";
	// The last record is the line before the trailing empty part. Its seven fields are the
	// sequence number, a 15-character time with a dash at index 8, the severity, the channel, two
	// id fields (empty here) and the text.
	std::vector<std::string> const fields = split(lines[lines.size() - 2], '\t');
	ASSERT_EQ(fields.size(), 7u);
	EXPECT_GT(std::stoi(fields[0]), 0);
	EXPECT_EQ(fields[1].size(), 15u) << fields[1];
	EXPECT_EQ(fields[1][8], '-');
	EXPECT_EQ(fields[2], "S_high");
	EXPECT_EQ(fields[3], "Warning");
	EXPECT_EQ(fields[4], "");
	EXPECT_EQ(fields[5], "");
	EXPECT_EQ(fields[6], "WARNING texture stone.dds is missing");
}

TEST_F(FileLogTest, warningStillReachesStandardErrorWithoutATestHandler)
{
	install("");
	SetupSharedEngine::remove();
	// The game's set-up: the default handler is in place when the log installs.
	ErrorReporter::setErrorHandler(nullptr);
	SetupSharedEngine::Data data;
	data.reportFileAndLine = false;
	// No file log keys are given, so no file is written. The warning must still be printed by the
	// default handler and reach the recording target.
	TestEngine::installWithoutObjectSystems("[Unused]\n", data);
	std::shared_ptr<RecordingTarget> const target = std::make_shared<RecordingTarget>();
	Log::addTarget(target);

	testing::internal::CaptureStderr();
	WARNING(true, ("to standard error"));
	std::string const written = testing::internal::GetCapturedStderr();
	// The default handler writes the message and a newline to standard error. The target receives
	// the same text together with its severity and channel.
	EXPECT_EQ(written, "WARNING to standard error\n");
	ASSERT_EQ(target->records.size(), 1u);
	EXPECT_NE(target->records[0].find("S_high Warning WARNING to standard error"), std::string::npos);
}

TEST_F(FileLogTest, recordsCarryConsecutiveSequenceNumbersAndSeverities)
{
	install("");
	std::shared_ptr<RecordingTarget> const target = std::make_shared<RecordingTarget>();
	Log::addTarget(target);
	EXPECT_TRUE(Log::hasTargets());
	REPORT_INFORMATION(("first"));
	WARNING(true, ("second"));
	Log::log(Log::S_normal, "Chat", "", "", "third");
	// The fatal report is still logged as the fourth record, with S_critical on the Fatal channel,
	// even though EXPECT_FATAL catches it.
	EXPECT_FATAL(FATAL(true, ("fourth")), "FATAL fourth");

	ASSERT_EQ(target->records.size(), 4u);
	// std::stoi reads only the leading number of the first record. Each later record must follow
	// it by one, for example 41, 42, 43, 44.
	int const first = std::stoi(target->records[0]);
	std::string const expected[] = { " S_normal Information first", " S_high Warning WARNING second", " S_normal Chat third", " S_critical Fatal FATAL fourth" };
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(target->records[static_cast<size_t>(i)], std::to_string(first + i) + expected[i]);
}

TEST_F(FileLogTest, onlyConsecutivePrefixesMakeTargets)
{
	// Only prefixes at consecutive indices from 0 count. With no filePrefix1, the prefix "two"
	// makes no file.
	install("filePrefix0=" + m_directory.getPath() + "/zero\nfilePrefix2=" + m_directory.getPath() + "/two\n");
	WARNING(true, ("one line"));
	std::vector<std::string> const files = logFiles(m_directory.getPath());
	ASSERT_EQ(files.size(), 1u);
	EXPECT_EQ(files[0].substr(0, 5), "zero_");
}

TEST_F(FileLogTest, rollingOverTheMaximumSizeMovesToTheNextNumber)
{
	// Each line carries 100 characters of text plus its other fields. The expectations put two
	// lines in roll 0000 and one in roll 0001.
	install("maximumSize=200\nfilePrefix0=" + m_directory.getPath() + "/roll\n");
	std::string const text(100, 'x');
	for (int i = 0; i < 3; ++i)
		Log::log(Log::S_normal, "Test", "", "", text.c_str());

	std::vector<std::string> const files = logFiles(m_directory.getPath());
	ASSERT_EQ(files.size(), 2u);
	EXPECT_EQ(files[0].substr(files[0].size() - 9), "_0000.log");
	EXPECT_EQ(files[1].substr(files[1].size() - 9), "_0001.log");
	// The first file takes lines until it reaches the size, the next line starts a new file.
	EXPECT_EQ(split(readWholeFile(m_directory / files[0]), '\n').size(), 3u);
	EXPECT_EQ(split(readWholeFile(m_directory / files[1]), '\n').size(), 2u);
}

TEST_F(FileLogTest, oldFilesGiveWayByAge)
{
	InjectedClock clock;
	install("newFileIntervalSeconds=60\nfilePrefix0=" + m_directory.getPath() + "/age\n");
	Log::log(Log::S_normal, "Test", "", "", "first");
	// At exactly 60 seconds the file is still current. One second more and the next record opens a
	// new file, which leaves two lines in the first.
	clock.advanceCalendarSeconds(60);
	Log::log(Log::S_normal, "Test", "", "", "same file at the interval");
	clock.advanceCalendarSeconds(1);
	Log::log(Log::S_normal, "Test", "", "", "new file past it");
	std::vector<std::string> const files = logFiles(m_directory.getPath());
	ASSERT_EQ(files.size(), 2u);
	EXPECT_EQ(split(readWholeFile(m_directory / files[0]), '\n').size(), 3u);
	EXPECT_NE(readWholeFile(m_directory / files[1]).find("new file past it"), std::string::npos);
}

TEST_F(FileLogTest, anUnwritablePrefixKeepsABoundedQueueAndRetriesLater)
{
	InjectedClock clock;
	std::string const folder = m_directory / "later";
	// The folder does not exist, and the expectation below shows the log does not create it, so no
	// file can be opened for this prefix.
	install("filePrefix0=" + folder + "/log\n");
	for (int i = 0; i < 3000; ++i)
		Log::log(Log::S_normal, "Test", "", "", ("line " + std::to_string(i)).c_str());
	EXPECT_FALSE(std::filesystem::exists(folder));

	std::filesystem::create_directory(folder);
	// After 61 seconds of injected time, the next record makes the log try again, and the queued
	// lines are written ahead of it.
	clock.advanceCalendarSeconds(61);
	Log::log(Log::S_normal, "Test", "", "", "after the retry");
	std::vector<std::string> const files = logFiles(folder);
	ASSERT_EQ(files.size(), 1u);
	std::vector<std::string> const lines = split(readWholeFile(folder + "/" + files[0]), '\n');
	// At most the newest 1024 lines waited; the oldest were dropped.
	EXPECT_EQ(lines.size(), 1025u);
	EXPECT_NE(lines[0].find("line 1977"), std::string::npos) << lines[0];
	EXPECT_NE(lines[1023].find("after the retry"), std::string::npos);
}

TEST_F(FileLogTest, idsAreWrittenBracedOrEmpty)
{
	install("filePrefix0=" + m_directory.getPath() + "/ids\n");
	UniqueId const account("{00112233-4455-6677-8899-AABBCCDDEEFF}");
	// This overload takes UniqueId values for the two id fields. A default UniqueId is written as
	// an empty field, and a set one in its braced form in lower case.
	Log::log(Log::S_high, "Account", account, UniqueId(), "signed in");
	std::vector<std::string> const lines = split(readWholeFile(m_directory / logFiles(m_directory.getPath())[0]), '\n');
	std::vector<std::string> const fields = split(lines[0], '\t');
	ASSERT_EQ(fields.size(), 7u);
	EXPECT_EQ(fields[3], "Account");
	EXPECT_EQ(fields[4], "{00112233-4455-6677-8899-aabbccddeeff}");
	EXPECT_EQ(fields[5], "");
	EXPECT_EQ(fields[6], "signed in");
}

TEST_F(FileLogTest, aCutLineKeepsItsLineEnd)
{
	install("filePrefix0=" + m_directory.getPath() + "/long\n");
	// The 5000-character record is cut to a line of 2045 characters, leading fields included. Its
	// newline is kept, so "short" still starts its own line.
	std::string const text(5000, 'y');
	Log::log(Log::S_normal, "Test", "", "", text.c_str());
	Log::log(Log::S_normal, "Test", "", "", "short");
	std::vector<std::string> const lines = split(readWholeFile(m_directory / logFiles(m_directory.getPath())[0]), '\n');
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[0].size(), 2045u);
	EXPECT_EQ(split(lines[1], '\t').back(), "short");
}

TEST(Log, fatalReportsStillReachTheTestHandlerThroughTheEngineSetUp)
{
	ScopedThrowingErrorHandler errors;
	TestEngine::installWithoutObjectSystems("[Unused]\n");
	// With the engine installed, the log stands in front of the scoped handler, yet the fatal
	// report still reaches that handler and throws.
	EXPECT_FATAL(FATAL(true, ("after the set-up")), "FATAL after the set-up");
	WARNING(true, ("recorded"));
	EXPECT_TRUE(errors.hasWarningContaining("WARNING recorded"));

	// Removing the engine gives the reporter its handler back.
	SetupSharedEngine::remove();
	// &*errors is the scoped handler itself. After removal the reporter must hold that handler
	// again, not a wrapper.
	EXPECT_EQ(ErrorReporter::getErrorHandler(), &*errors);
	EXPECT_FATAL(FATAL(true, ("after the removal")), "FATAL after the removal");
}

TEST(Log, aTestHandlerReplacedWhileTheLogIsInstalledIsNotLeaked)
{
	// The scoped handler goes first, with the log still in front of it; the leak checker
	// would report the wrapped handler if it were left behind.
	{
		ScopedThrowingErrorHandler errors;
		Log::install();
		WARNING(true, ("logged"));
		EXPECT_TRUE(errors.hasWarningContaining("logged"));
	}
	// Once the scoped handler has gone, the log has no targets left.
	EXPECT_FALSE(Log::hasTargets());
	ExitChain::run();
}
