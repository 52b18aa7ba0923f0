#ifndef INCLUDED_Log_H
#define INCLUDED_Log_H

#include "shared/core/Types.h"

#include <memory>

class UniqueId;

// The engine's record log: every report and every record that game code logs directly
// becomes one record {sequence number, time, severity, channel, two ids, text} and goes to
// every installed target. The install puts a handler in front of the reporter's handler that
// logs each report and then passes it on unchanged.
class Log
{
public:
	enum Severity
	{
		S_critical = 0,
		S_high = 1,
		S_normal = 2
	};

	class LogTarget
	{
	public:
		virtual ~LogTarget() = default;
		// The ids are their braced text form, or empty for the invalid (all-zero) id.
		virtual void write(int32 sequenceNumber, char const * timeText, Severity severity, char const * channel, char const * firstId, char const * secondId, char const * text) = 0;
	};

	static void install();
	static void remove();
	static bool isInstalled();

	static void addTarget(std::shared_ptr<LogTarget> const & target);
	static bool hasTargets();

	static void log(Severity severity, char const * channel, UniqueId const & firstId, UniqueId const & secondId, char const * text);
	// The ids already in their text form (braced, or empty for the invalid id).
	static void log(Severity severity, char const * channel, char const * firstId, char const * secondId, char const * text);

	static char const * getSeverityName(Severity severity);
};

#endif
