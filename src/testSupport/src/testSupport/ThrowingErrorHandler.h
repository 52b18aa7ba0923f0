#ifndef INCLUDED_ThrowingErrorHandler_H
#define INCLUDED_ThrowingErrorHandler_H

#include "shared/core/ErrorHandler.h"

#include <string>
#include <vector>

// What a fatal report throws under test. It derives from nothing the engine catches, so
// it always reaches the test.
struct FatalReport
{
	std::string text;
};

// Keeps every report; a fatal one throws FatalReport instead of ending the process.
class ThrowingErrorHandler : public ErrorHandler
{
public:
	// Called with every report before it is kept (and before a fatal one throws), so that a
	// test can note the state the report was made in.
	typedef void (*Observer)(char const * text);

	void information(char const * label, char const * text) override;
	void warning(char const * label, char const * text) override;
	void fatal(char const * label, char const * text) override;

	std::vector<std::string> informations;
	std::vector<std::string> warnings;
	std::vector<std::string> fatals;
	Observer observer = nullptr;
};

// Keeps nothing, so that millions of fuzz runs do not grow; a fatal report throws
// FatalReport back to the target.
class QuietThrowingErrorHandler : public ErrorHandler
{
public:
	void information(char const * label, char const * text) override;
	void warning(char const * label, char const * text) override;
	void fatal(char const * label, char const * text) override;
};

// Installs a ThrowingErrorHandler for its lifetime and puts the default back afterwards.
class ScopedThrowingErrorHandler
{
public:
	ScopedThrowingErrorHandler();
	~ScopedThrowingErrorHandler();
	ScopedThrowingErrorHandler(ScopedThrowingErrorHandler const &) = delete;
	ScopedThrowingErrorHandler & operator=(ScopedThrowingErrorHandler const &) = delete;

	ThrowingErrorHandler & operator*() { return *m_handler; }
	ThrowingErrorHandler * operator->() { return m_handler; }

	std::vector<std::string> const & warnings() const { return m_handler->warnings; }
	std::vector<std::string> const & informations() const { return m_handler->informations; }
	// True when some warning holds the given text.
	bool hasWarningContaining(std::string const & text) const;
	// How many warnings hold the given text.
	size_t countWarningsContaining(std::string const & text) const;
	// Each warning's own text, from "WARNING " on: without the reporter's file and line.
	std::vector<std::string> warningTexts() const;
	// Each warning's text after "WARNING " since the last take; forgets every report.
	std::vector<std::string> takeWarnings();
	bool hasInformationContaining(std::string const & text) const;
	void clear();

private:
	ThrowingErrorHandler * m_handler;
};

// Runs a statement that must end in a fatal report and checks the report's text holds the given part.
#define EXPECT_FATAL(statement, part) \
	do { \
		bool qmFatalThrown = false; \
		try { statement; } \
		catch (FatalReport const & qmReport) { \
			qmFatalThrown = true; \
			EXPECT_NE(qmReport.text.find(part), std::string::npos) << "fatal report: " << qmReport.text; \
		} \
		EXPECT_TRUE(qmFatalThrown) << "no fatal report from " #statement; \
	} while (false)

#endif
