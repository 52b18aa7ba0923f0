#include "shared/core/DebugFlags.h"

#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace DebugFlagsNamespace
{
	struct Flag
	{
		std::string name;
		bool * value;
		DebugFlags::ReportFunction reportFunction;
		// What the bool held before its first registration, put back when its last goes.
		bool valueBefore;
	};

	typedef std::map<std::string, std::shared_ptr<Flag>> Flags;

	// The flags by name, and where each bool is registered: hundreds of flags come and go at
	// each set-up and removal, and a search of every name per removal was most of their cost.
	struct Registry
	{
		Flags flags;
		std::unordered_multimap<bool const *, Flags::iterator> places;
	};
	std::unique_ptr<Registry> ms_registry;

	Registry & getRegistry()
	{
		FATAL(!ms_registry, ("DebugFlags: not installed"));
		return *ms_registry;
	}

	Flags & getFlags()
	{
		return getRegistry().flags;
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
	ms_registry = std::make_unique<Registry>();
	ExitChain::add(DebugFlags::remove, "DebugFlags");
}

void DebugFlags::remove()
{
	ms_registry.reset();
}

bool DebugFlags::isInstalled()
{
	return ms_registry != nullptr;
}

void DebugFlags::registerFlag(bool & flag, char const * const section, char const * const key, ReportFunction const reportFunction)
{
	Registry & registry = getRegistry();
	Flags & flags = registry.flags;
	std::string name(section);
	name += '/';
	name += key;
	// One search finds both whether the name is taken and where it goes.
	Flags::iterator const place = flags.lower_bound(name);
	FATAL(place != flags.end() && place->first == name, ("DebugFlags::registerFlag: %s/%s is already registered", section, key));

	auto const earlier = registry.places.find(&flag);
	bool const valueBefore = earlier != registry.places.end() ? earlier->second->second->valueBefore : flag;
	flag = ConfigFile::getKeyBool(section, key, flag);
	Flags::iterator const added = flags.emplace_hint(place, name, std::make_shared<Flag>(Flag{name, &flag, reportFunction, valueBefore}));
	registry.places.emplace(&flag, added);
}

void DebugFlags::unregisterFlag(bool & flag)
{
	Registry & registry = getRegistry();
	// A bool registered under several names loses the first of them in name order.
	auto const [begin, end] = registry.places.equal_range(&flag);
	FATAL(begin == end, ("DebugFlags::unregisterFlag: flag %p was not registered", static_cast<void *>(&flag)));
	auto first = begin;
	for (auto place = begin; place != end; ++place)
		if (place->second->first < first->second->first)
			first = place;
	bool const valueBefore = first->second->second->valueBefore;
	registry.flags.erase(first->second);
	registry.places.erase(first);
	if (registry.places.count(&flag) == 0)
		flag = valueBefore;
}

bool DebugFlags::isRegistered(bool const & flag)
{
	return ms_registry && ms_registry->places.count(&flag) > 0;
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
