#include "shared/core/ErrorReporter.h"
#include "shared/core/FatalContainment.h"

#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>

// While a containment lives a fatal report reaches the caller as an exception; the handler
// before it hears the rest, and has everything again once the containment is gone.
TEST(FatalContainment, aFatalReportBecomesTheCallersExceptionAndTheHandlerComesBack)
{
	ScopedThrowingErrorHandler errors;
	std::string contained;
	try
	{
		FatalContainment const containment;
		WARNING(true, ("before the fatal one"));
		FATAL(true, ("Invalid string passed to ConvertTagToString(%s).", "ACCTS"));
	}
	catch (FatalContainment::Contained const & report)
	{
		contained = report.what();
	}
	EXPECT_NE(contained.find("Invalid string passed to ConvertTagToString(ACCTS)."), std::string::npos) << contained;
	EXPECT_TRUE(errors->fatals.empty());
	EXPECT_TRUE(errors.hasWarningContaining("before the fatal one"));
	EXPECT_EQ(ErrorReporter::getErrorHandler(), &*errors);
	EXPECT_FATAL(FATAL(true, ("after")), "after");

	// Nested: the inner one's report goes to its own caller.
	try
	{
		FatalContainment const outer;
		try
		{
			FatalContainment const inner;
			FATAL(true, ("inner"));
		}
		catch (FatalContainment::Contained const &)
		{
		}
		FATAL(true, ("outer"));
	}
	catch (FatalContainment::Contained const & report)
	{
		contained = report.what();
	}
	EXPECT_NE(contained.find("outer"), std::string::npos) << contained;
	EXPECT_EQ(ErrorReporter::getErrorHandler(), &*errors);
}
