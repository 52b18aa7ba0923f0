#ifndef INCLUDED_DebugFlags_H
#define INCLUDED_DebugFlags_H

#include <string>

// The registry of named debug switches. Each switch is a bool owned by some part, given
// its start value from the configuration and listed by name (section/key) for the debug menu.
// Unregistered, it goes back to the value it held before its registration.
class DebugFlags
{
public:
	typedef void (*ReportFunction)();

	static void install();
	static void remove();
	static bool isInstalled();

	static void registerFlag(bool & flag, char const * section, char const * key, ReportFunction reportFunction = nullptr);
	static void unregisterFlag(bool & flag);
	// Whether this very bool is registered (an owner that may outlive the registry asks first).
	static bool isRegistered(bool const & flag);

	// Calls the report function of every switched-on flag, in name order; once per frame.
	static void callReportFunctions();

	static int getNumberOfFlags();
	static std::string getFlagName(int index);
	static bool getFlagValue(int index);
	static void setFlagValue(int index, bool value);
};

#endif
