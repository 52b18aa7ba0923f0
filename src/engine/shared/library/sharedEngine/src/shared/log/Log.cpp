#include "shared/log/Log.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorHandler.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/random/UniqueId.h"

#include <string>
#include <vector>

namespace LogNamespace
{
	// Logs every report, then hands it to the handler that was in place before the log
	// was installed: the default handler in the game, so reports still reach standard
	// error and a fatal one still ends the program; a test's handler under test.
	class LogErrorHandler : public ErrorHandler
	{
	public:
		explicit LogErrorHandler(ErrorHandler * next);
		~LogErrorHandler() override;
		LogErrorHandler(LogErrorHandler const &) = delete;
		LogErrorHandler & operator=(LogErrorHandler const &) = delete;

		void information(char const * label, char const * text) override;
		void warning(char const * label, char const * text) override;
		void fatal(char const * label, char const * text) override;

		// Gives the wrapped handler back to the caller.
		ErrorHandler * release();

	private:
		ErrorHandler * m_next;
	};

	// Puts the default handler in place for its lifetime, so that a report made while
	// logging goes to standard error instead of back into the log.
	class ScopedDefaultErrorHandler
	{
	public:
		ScopedDefaultErrorHandler() : m_saved(ErrorReporter::useDefaultErrorHandler()) {}
		~ScopedDefaultErrorHandler() { ErrorReporter::restoreErrorHandler(m_saved); }
		ScopedDefaultErrorHandler(ScopedDefaultErrorHandler const &) = delete;
		ScopedDefaultErrorHandler & operator=(ScopedDefaultErrorHandler const &) = delete;

	private:
		ErrorHandler * const m_saved;
	};

	bool isDefaultErrorHandler(ErrorHandler * const handler)
	{
		ScopedDefaultErrorHandler const scope;
		return handler == ErrorReporter::getErrorHandler();
	}

	bool ms_logInstalled = false;
	LogErrorHandler * ms_errorHandler = nullptr;
	std::vector<std::shared_ptr<Log::LogTarget>> ms_targets;
	// Process-wide: numbers keep rising across a reinstall.
	int32 ms_sequenceNumber = 0;

	char const * const cms_severityNames[] = { "S_critical", "S_high", "S_normal" };

	void removeLog()
	{
		Log::remove();
	}
}

using namespace LogNamespace;

// ======================================================================

LogNamespace::LogErrorHandler::LogErrorHandler(ErrorHandler * const next) :
	m_next(next)
{
}

LogNamespace::LogErrorHandler::~LogErrorHandler()
{
	// Replaced through ErrorReporter::setErrorHandler, which owns what it replaces: the
	// wrapped handler goes too, as it would have without the log in front of it.
	if (m_next && !isDefaultErrorHandler(m_next))
		delete m_next;
	if (ms_errorHandler == this)
		ms_errorHandler = nullptr;
}

ErrorHandler * LogNamespace::LogErrorHandler::release()
{
	ErrorHandler * const next = m_next;
	m_next = nullptr;
	return next;
}

void LogNamespace::LogErrorHandler::information(char const * const label, char const * const text)
{
	Log::log(Log::S_normal, label, "", "", text);
	if (m_next)
		m_next->information(label, text);
}

void LogNamespace::LogErrorHandler::warning(char const * const label, char const * const text)
{
	Log::log(Log::S_high, label, "", "", text);
	if (m_next)
		m_next->warning(label, text);
}

void LogNamespace::LogErrorHandler::fatal(char const * const label, char const * const text)
{
	Log::log(Log::S_critical, label, "", "", text);
	if (m_next)
		m_next->fatal(label, text);
}

// ======================================================================

void Log::install()
{
	ExitChain::add(LogNamespace::removeLog, "Log");
	ms_logInstalled = true;
	ms_errorHandler = new LogErrorHandler(ErrorReporter::getErrorHandler());
	// Not setErrorHandler: that would delete the handler now wrapped.
	ErrorReporter::restoreErrorHandler(ms_errorHandler);
}

void Log::remove()
{
	if (ms_errorHandler)
	{
		LogErrorHandler * const handler = ms_errorHandler;
		ms_errorHandler = nullptr;
		ErrorHandler * const previous = handler->release();
		if (ErrorReporter::getErrorHandler() == handler)
			ErrorReporter::restoreErrorHandler(previous);
		delete handler;
	}
	ms_targets.clear();
	ms_logInstalled = false;
}

bool Log::isInstalled()
{
	return ms_logInstalled;
}

void Log::addTarget(std::shared_ptr<LogTarget> const & target)
{
	if (target)
		ms_targets.push_back(target);
}

bool Log::hasTargets()
{
	return !ms_targets.empty();
}

void Log::log(Severity const severity, char const * const channel, UniqueId const & firstId, UniqueId const & secondId, char const * const text)
{
	// The file records show an invalid (all-zero) id as an empty field.
	std::string const first = firstId.isValid() ? firstId.getString(true) : std::string();
	std::string const second = secondId.isValid() ? secondId.getString(true) : std::string();
	log(severity, channel, first.c_str(), second.c_str(), text);
}

void Log::log(Severity const severity, char const * const channel, char const * const firstId, char const * const secondId, char const * const text)
{
	ScopedDefaultErrorHandler const scope;

	int32 const sequenceNumber = ++ms_sequenceNumber;
	std::string const timeText = Os::getTimestampString();
	for (size_t i = 0; i < ms_targets.size(); ++i)
		ms_targets[i]->write(sequenceNumber, timeText.c_str(), severity, channel ? channel : "", firstId ? firstId : "", secondId ? secondId : "", text ? text : "");
}

char const * Log::getSeverityName(Severity const severity)
{
	int const index = static_cast<int>(severity);
	return index >= 0 && index <= 2 ? cms_severityNames[index] : "S_unknown";
}
