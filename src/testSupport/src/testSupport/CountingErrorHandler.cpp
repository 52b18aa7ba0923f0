/*
 * Installs itself as the error handler on construction and reinstates the displaced one on
 * destruction. Information and warning reports only increment counters. Fatal reports throw.
 */
#include "testSupport/CountingErrorHandler.h"

#include "shared/core/ErrorReporter.h"
#include "testSupport/ThrowingErrorHandler.h"

// The handler in place is kept before this object takes over, so the destructor can put it back.
// Nesting works only when these objects are destroyed in reverse order.
ScopedCountingErrorHandler::ScopedCountingErrorHandler() :
	m_previous(ErrorReporter::useDefaultErrorHandler())
{
	ErrorReporter::restoreErrorHandler(this);
}

ScopedCountingErrorHandler::~ScopedCountingErrorHandler()
{
	ErrorReporter::restoreErrorHandler(m_previous);
}

void ScopedCountingErrorHandler::information(char const *, char const *)
{
	++informations;
}

void ScopedCountingErrorHandler::warning(char const *, char const *)
{
	++warnings;
}

void ScopedCountingErrorHandler::fatal(char const *, char const * const text)
{
	throw FatalReport{text};
}
