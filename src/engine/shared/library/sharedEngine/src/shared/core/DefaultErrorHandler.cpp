/*
 * Writes each report's text and a newline to standard error, ignoring the label; a fatal report
 * also writes a stack trace and then calls Os::debugBreak.
 */
#include "shared/core/ErrorHandler.h"

#include "shared/core/Os.h"

void DefaultErrorHandler::information(char const *, char const * const text)
{
	Os::writeToStandardError(text);
	Os::writeToStandardError("\n");
}

void DefaultErrorHandler::warning(char const *, char const * const text)
{
	Os::writeToStandardError(text);
	Os::writeToStandardError("\n");
}

void DefaultErrorHandler::fatal(char const *, char const * const text)
{
	Os::writeToStandardError(text);
	Os::writeToStandardError("\n");

	// Skip the reporting functions themselves.
	Os::StackTrace stackTrace;
	Os::captureStackTrace(stackTrace, 3, Os::StackTrace::cms_maximumFrames);
	// The trace is formatted into a fixed stack buffer of Os::StackTrace::cms_textSize characters.
	char trace[Os::StackTrace::cms_textSize];
	Os::formatStackTrace(stackTrace, trace);
	Os::writeToStandardError(trace);

	Os::debugBreak();
}
