#include "shared/core/DebugFlags.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"

#include <map>
#include <memory>
#include <vector>

namespace DebugFlagsNamespace
{
	struct Flag
	{
		std::string name;
		bool * value;
		DebugFlags::ReportFunction reportFunction;
	};

	typedef std::map<std::string, std::shared_ptr<Flag>> Flags;
	std::unique_ptr<Flags> ms_flags;

	Flags & getFlags()
	{
		FATAL(!ms_flags, ("DebugFlags: not installed"));
		return *ms_flags;
	}

	Flag & getFlagAt(int const index)
	{
		Flags & flags = getFlags();
		int const count = static_cast<int>(flags.size());
		FATAL(index < 0 || index >= count, ("index %d out of range, 0..%d", index, count));
		auto iterator = flags.begin();
		std::advance(iterator, index);
		return *iterator->second;
	}
}

using namespace DebugFlagsNamespace;

void DebugFlags::install()
{
	ms_flags = std::make_unique<Flags>();
	ExitChain::add(DebugFlags::remove, "DebugFlags");
}

void DebugFlags::remove()
{
	ms_flags.reset();
}

bool DebugFlags::isInstalled()
{
	return ms_flags != nullptr;
}

void DebugFlags::registerFlag(bool & flag, char const * const section, char const * const key, ReportFunction const reportFunction)
{
	Flags & flags = getFlags();
	std::string name(section);
	name += '/';
	name += key;
	// One search finds both whether the name is taken and where it goes.
	Flags::iterator const place = flags.lower_bound(name);
	FATAL(place != flags.end() && place->first == name, ("DebugFlags::registerFlag: %s/%s is already registered", section, key));

	flag = ConfigFile::getKeyBool(section, key, flag);
	flags.emplace_hint(place, name, std::make_shared<Flag>(Flag{name, &flag, reportFunction}));
}

void DebugFlags::unregisterFlag(bool & flag)
{
	Flags & flags = getFlags();
	for (auto iterator = flags.begin(); iterator != flags.end(); ++iterator)
	{
		if (iterator->second->value == &flag)
		{
			flags.erase(iterator);
			return;
		}
	}
	FATAL(true, ("DebugFlags::unregisterFlag: flag %p was not registered", static_cast<void *>(&flag)));
}

bool DebugFlags::isRegistered(bool const & flag)
{
	if (!ms_flags)
		return false;
	for (auto const & entry : *ms_flags)
		if (entry.second->value == &flag)
			return true;
	return false;
}

void DebugFlags::callReportFunctions()
{
	// Copied first: a report function may register or unregister flags.
	std::vector<std::shared_ptr<Flag>> active;
	for (auto const & entry : getFlags())
		if (*entry.second->value && entry.second->reportFunction)
			active.push_back(entry.second);
	for (auto const & flag : active)
		flag->reportFunction();
}

int DebugFlags::getNumberOfFlags()
{
	return static_cast<int>(getFlags().size());
}

std::string DebugFlags::getFlagName(int const index)
{
	return getFlagAt(index).name;
}

bool DebugFlags::getFlagValue(int const index)
{
	return *getFlagAt(index).value;
}

void DebugFlags::setFlagValue(int const index, bool const value)
{
	*getFlagAt(index).value = value;
}
