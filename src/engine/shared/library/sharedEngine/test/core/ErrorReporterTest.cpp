/*
 * Tests how ErrorReporter formats and routes information, warning and fatal reports: an optional
 * "file(line) : " prefix for the handler, a WARNING or FATAL tag, a cut on long texts, and a
 * WarningCollector that keeps the newest warnings without the prefix. Most tests install a
 * ScopedThrowingErrorHandler, which records reports for the test to read, and EXPECT_FATAL checks
 * a fatal report's text. ReturningHandler and the death test show that fatal does not return even
 * when its handler does, and that with no handler set the program ends printing a stack trace. The
 * reporter's settings are global, so each test sets the ones it relies on.
 */
#include "shared/core/ErrorHandler.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/core/Os.h"
#include "shared/core/WarningCollector.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ErrorReporterTestNamespace
{
	class WarningRecorder : public WarningCollector::Callback
	{
	public:
		void visit(WarningCollector::Queue const & warnings) override
		{
			// Copies the queue, so callers get the warnings in the collector's order, oldest
			// first.
			seen.assign(warnings.begin(), warnings.end());
		}
		std::vector<std::string> seen;
	};

	std::vector<std::string> collected()
	{
		WarningRecorder recorder;
		ErrorReporter::getWarningCollector()->visit(recorder);
		return recorder.seen;
	}
}

using namespace ErrorReporterTestNamespace;

TEST(ErrorReporter, warningCarriesFileAndLineToHandlerButNotToCollector)
{
	ScopedThrowingErrorHandler errors;
	ErrorReporter::setCollectWarnings(true);
	ErrorReporter::setReportFileAndLine(true);
	// The file and line set here prefix the handler's text as "a/B(12) : ", but the collector
	// keeps only "WARNING x".
	ErrorReporter::setFileAndLine("a/B", 12);
	ErrorReporter::warning("x");
	ASSERT_EQ(errors.warnings().size(), 1u);
	EXPECT_EQ(errors.warnings()[0], "a/B(12) : WARNING x");
	EXPECT_EQ(collected(), std::vector<std::string>{"WARNING x"});
	// Collection is switched off again so later tests do not inherit it.
	ErrorReporter::setCollectWarnings(false);
}

TEST(ErrorReporter, warningMacroNamesThisFile)
{
	ScopedThrowingErrorHandler errors;
	ErrorReporter::setReportFileAndLine(true);
	// Taken on the line before the macro, so it names the macro's own line.
	int const line = __LINE__ + 1;
	// The first argument is the condition; the report is made only when it is true.
	WARNING(true, ("value %d", 5));
	ASSERT_EQ(errors.warnings().size(), 1u);
	std::string const expected = std::string("ErrorReporterTest.cpp(") + std::to_string(line) + ") : WARNING value 5";
	EXPECT_NE(errors.warnings()[0].find(expected), std::string::npos) << errors.warnings()[0];
	// Paths are reported relative to the source tree.
	EXPECT_EQ(errors.warnings()[0].rfind("src/", 0), 0u) << errors.warnings()[0];
}

TEST(ErrorReporter, fatalWithoutFileAndLine)
{
	ScopedThrowingErrorHandler errors;
	ErrorReporter::setReportFileAndLine(false);
	EXPECT_FATAL(ErrorReporter::fatal("y"), "FATAL y");
	// Reads the handler's list of fatal texts through its operator->.
	EXPECT_EQ(errors->fatals.back(), "FATAL y");
	ErrorReporter::setReportFileAndLine(true);
	ErrorReporter::setFileAndLine("f", 3);
	EXPECT_FATAL(ErrorReporter::fatal("z"), "f(3) : FATAL z");
}

TEST(ErrorReporter, informationHasNoPrefixAndLongTextsAreCut)
{
	ScopedThrowingErrorHandler errors;
	ErrorReporter::information("plain %s", "text");
	EXPECT_EQ(errors.informations().back(), "plain text");

	std::string const longText(20000, 'q');
	ErrorReporter::information("%s", longText.c_str());
	// A 20000-character text reaches the handler cut to 8190 characters.
	EXPECT_EQ(errors.informations().back().size(), 8190u);
}

TEST(ErrorReporter, collectorKeepsTheMostRecent)
{
	ScopedThrowingErrorHandler errors;
	ErrorReporter::setCollectWarnings(true);
	// The collector holds 30 by default, so after 31 warnings "WARNING 1" is gone.
	for (int i = 1; i <= 31; ++i)
		ErrorReporter::warning("%d", i);
	std::vector<std::string> warnings = collected();
	ASSERT_EQ(warnings.size(), 30u);
	EXPECT_EQ(warnings.front(), "WARNING 2");
	EXPECT_EQ(warnings.back(), "WARNING 31");

	// With a limit of 5, one more warning leaves the newest five: 28, 29, 30, 31 and "new".
	ErrorReporter::getWarningCollector()->setMaximumWarnings(5);
	ErrorReporter::warning("new");
	warnings = collected();
	ASSERT_EQ(warnings.size(), 5u);
	EXPECT_EQ(warnings.front(), "WARNING 28");
	EXPECT_EQ(warnings.back(), "WARNING new");

	// Switching collection off drops the collector.
	ErrorReporter::setCollectWarnings(false);
	EXPECT_TRUE(collected().empty());
}

TEST(ErrorReporter, exceptionReportsItselfWithATrace)
{
	ScopedThrowingErrorHandler errors;
	try
	{
		// Building the exception reports it at once as information: "EXCEPTION bad data" on the
		// first line, with the stack trace after it.
		throw FormatErrorException("bad data");
	}
	catch (NonFatalException const & exception)
	{
		EXPECT_STREQ(exception.what(), "bad data");
		EXPECT_GT(exception.getStackTrace().numberOfFrames, 0);
	}
	ASSERT_EQ(errors.informations().size(), 1u);
	EXPECT_EQ(errors.informations()[0].rfind("EXCEPTION bad data\n", 0), 0u);
	EXPECT_GT(errors.informations()[0].size(), std::string("EXCEPTION bad data\n").size());

	// IoErrorException can be caught as Exception.
	EXPECT_THROW(throw IoErrorException("io"), Exception);
}

namespace ErrorReporterTestNamespace
{
	// A handler that writes fatal reports down and returns, as a careless one would.
	class ReturningHandler : public ErrorHandler
	{
	public:
		explicit ReturningHandler(std::vector<std::string> & fatals) : m_fatals(fatals) {}
		void information(char const *, char const *) override {}
		void warning(char const *, char const *) override {}
		void fatal(char const *, char const * const text) override { m_fatals.push_back(text); }

	private:
		// A reference to the caller's vector, so it must outlive the handler; the test clears the
		// handler before the vector goes out of scope.
		std::vector<std::string> & m_fatals;
	};

	// As in the program, nothing catches what a fatal report raises.
	void reportFatalUncaught() noexcept
	{
		// No handler is set, so the death test sees the default handler's behaviour.
		ErrorReporter::setErrorHandler(nullptr);
		ErrorReporter::setReportFileAndLine(false);
		// noexcept means the Os::DebugBreak raised here cannot leave the function, so the runtime
		// terminates with the message the death test expects.
		ErrorReporter::fatal("the end");
	}
}

TEST(ErrorReporter, aFatalReportDoesNotReturnEvenWhenItsHandlerDoes)
{
	std::vector<std::string> fatals;
	ErrorReporter::setErrorHandler(new ReturningHandler(fatals));
	ErrorReporter::setReportFileAndLine(false);
	bool continued = false;
	try
	{
		// The handler records the report and returns, and fatal then throws Os::DebugBreak, so
		// continued is never set.
		ErrorReporter::fatal("broken %d", 7);
		continued = true;
	}
	catch (Os::DebugBreak const &)
	{
	}
	// Clears the handler that refers to fatals before fatals goes out of scope.
	ErrorReporter::setErrorHandler(nullptr);
	EXPECT_FALSE(continued);
	EXPECT_EQ(fatals, std::vector<std::string>{"FATAL broken 7"});
}

// EXPECT_DEATH runs reportFatalUncaught in a child process and matches its error output against
// every condition: the report followed by a frame line, a frame inside testing::Test::Run, no
// frames from the capture or default-handler functions, and the runtime's terminate message for
// Os::DebugBreak.
TEST(ErrorReporterDeathTest, defaultHandlerEndsTheProgramWithAStackTrace)
{
	using ::testing::AllOf;
	using ::testing::ContainsRegex;
	using ::testing::HasSubstr;
	using ::testing::Not;
	// The report, then the trace: lines "location( name +offset) [address]", the names
	// demangled ("location(+offset) [address]" for a frame without an exported name), that
	// leave out the reporting functions and reach the test's callers. Which frames between
	// them survive inlining depends on the optimisation, so only those two ends are named.
	EXPECT_DEATH(reportFatalUncaught(), AllOf(
		ContainsRegex("FATAL the end\n[^\n]*\\) \\[0x[0-9a-f]+\\]\n"),
		ContainsRegex("\\( testing::Test::Run\\(\\) \\+0x[0-9a-f]+\\) \\[0x[0-9a-f]+\\]\n"),
		Not(HasSubstr("Os::captureStackTrace")),
		Not(HasSubstr("DefaultErrorHandler::fatal")),
		HasSubstr("terminate called after throwing an instance of 'Os::DebugBreak'")));
}
