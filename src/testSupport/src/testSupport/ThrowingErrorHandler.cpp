/*
 * Handles error reports for tests. ThrowingErrorHandler hands each report to the observer, stores
 * its text, and throws FatalReport for a fatal report. QuietThrowingErrorHandler only throws for
 * fatal reports. ScopedThrowingErrorHandler installs a new ThrowingErrorHandler for its lifetime
 * and answers queries on the reports it stored.
 */
#include "testSupport/ThrowingErrorHandler.h"

#include "shared/core/ErrorReporter.h"

void ThrowingErrorHandler::information(char const *, char const * const text)
{
	// The observer runs before the text is stored, so it sees the lists as they were before this
	// report.
	if (observer)
		observer(text);
	informations.push_back(text);
}

void ThrowingErrorHandler::warning(char const *, char const * const text)
{
	if (observer)
		observer(text);
	warnings.push_back(text);
}

void ThrowingErrorHandler::fatal(char const *, char const * const text)
{
	if (observer)
		observer(text);
	fatals.push_back(text);
	// The text is stored before the throw, so fatals holds it even after a test catches the
	// FatalReport.
	throw FatalReport{text};
}

void QuietThrowingErrorHandler::information(char const *, char const *)
{
}

void QuietThrowingErrorHandler::warning(char const *, char const *)
{
}

// It does not call an observer and stores nothing.
void QuietThrowingErrorHandler::fatal(char const *, char const * const text)
{
	throw FatalReport{text};
}

ScopedThrowingErrorHandler::ScopedThrowingErrorHandler() :
	m_handler(new ThrowingErrorHandler)
{
	ErrorReporter::setErrorHandler(m_handler);
}

ScopedThrowingErrorHandler::~ScopedThrowingErrorHandler()
{
	// Setting null puts the default handler back.
	ErrorReporter::setErrorHandler(nullptr);
}

namespace ThrowingErrorHandlerNamespace
{
	size_t countContaining(std::vector<std::string> const & reports, std::string const & text)
	{
		size_t count = 0;
		for (std::string const & report : reports)
			if (report.find(text) != std::string::npos)
				++count;
		return count;
	}
}

bool ScopedThrowingErrorHandler::hasWarningContaining(std::string const & text) const
{
	return countWarningsContaining(text) > 0;
}

size_t ScopedThrowingErrorHandler::countWarningsContaining(std::string const & text) const
{
	return ThrowingErrorHandlerNamespace::countContaining(m_handler->warnings, text);
}

std::vector<std::string> ScopedThrowingErrorHandler::warningTexts() const
{
	std::vector<std::string> texts;
	for (std::string const & warning : m_handler->warnings)
	{
		// Keeps the "WARNING " prefix: a warning "x.cpp(3) WARNING bad" gives "WARNING bad". A
		// warning without the prefix is kept whole.
		size_t const start = warning.find("WARNING ");
		texts.push_back(start == std::string::npos ? warning : warning.substr(start));
	}
	return texts;
}

std::vector<std::string> ScopedThrowingErrorHandler::takeWarnings()
{
	std::vector<std::string> texts;
	for (std::string const & warning : m_handler->warnings)
	{
		size_t const start = warning.find("WARNING ");
		// Skips the eight characters of "WARNING ", so "x.cpp(3) WARNING bad" gives "bad".
		texts.push_back(start == std::string::npos ? warning : warning.substr(start + 8));
	}
	// Clears informations and fatals as well as warnings.
	clear();
	return texts;
}

bool ScopedThrowingErrorHandler::hasInformationContaining(std::string const & text) const
{
	return ThrowingErrorHandlerNamespace::countContaining(m_handler->informations, text) > 0;
}

void ScopedThrowingErrorHandler::clear()
{
	m_handler->informations.clear();
	m_handler->warnings.clear();
	m_handler->fatals.clear();
}
