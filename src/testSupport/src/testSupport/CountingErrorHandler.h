#ifndef INCLUDED_CountingErrorHandler_H
#define INCLUDED_CountingErrorHandler_H

#include "shared/core/ErrorHandler.h"

// Counts reports and keeps nothing else, so that it allocates nothing: for tests that count
// heap allocations around code that warns. Installed for its lifetime; a fatal report throws
// FatalReport as under ScopedThrowingErrorHandler.
class ScopedCountingErrorHandler : public ErrorHandler
{
public:
	ScopedCountingErrorHandler();
	~ScopedCountingErrorHandler() override;
	ScopedCountingErrorHandler(ScopedCountingErrorHandler const &) = delete;
	ScopedCountingErrorHandler & operator=(ScopedCountingErrorHandler const &) = delete;

	void information(char const * label, char const * text) override;
	void warning(char const * label, char const * text) override;
	void fatal(char const * label, char const * text) override;

	int informations = 0;
	int warnings = 0;

private:
	ErrorHandler * m_previous;
};

#endif
