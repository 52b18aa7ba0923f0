#include "shared/core/FatalContainment.h"

#include "shared/core/ErrorReporter.h"

FatalContainment::FatalContainment() :
	m_previous(ErrorReporter::getErrorHandler())
{
	// Not setErrorHandler: that would delete the handler this one stands in front of.
	ErrorReporter::restoreErrorHandler(this);
}

FatalContainment::~FatalContainment()
{
	ErrorReporter::restoreErrorHandler(m_previous);
}

void FatalContainment::information(char const * const label, char const * const text)
{
	m_previous->information(label, text);
}

void FatalContainment::warning(char const * const label, char const * const text)
{
	m_previous->warning(label, text);
}

void FatalContainment::fatal(char const *, char const * const text)
{
	throw Contained(text);
}
