/*
 * Builds the runtime_error, captures up to eight return addresses after skipping two frames, and
 * logs an information report with the message and formatted trace.
 */
#include "shared/core/Exception.h"

#include "shared/core/ErrorReporter.h"

Exception::Exception(std::string const & message) :
	std::runtime_error(message),
	m_stackTrace()
{
	Os::captureStackTrace(m_stackTrace, 2, Os::StackTrace::cms_maximumFrames);
	char trace[Os::StackTrace::cms_textSize];
	Os::formatStackTrace(m_stackTrace, trace);
	ErrorReporter::information("EXCEPTION %s\n%s", what(), trace);
}

Os::StackTrace const & Exception::getStackTrace() const
{
	return m_stackTrace;
}
