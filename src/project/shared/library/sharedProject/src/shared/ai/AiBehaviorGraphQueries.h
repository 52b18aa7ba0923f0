#ifndef INCLUDED_AiBehaviorGraphQueries_H
#define INCLUDED_AiBehaviorGraphQueries_H

#include "shared/core/CrcString.h"
#include "shared/event/Event.h"

#include <map>
#include <vector>

class DataEncoder;
class FileResource;

// What an AI behaviour graph answers about itself on its own event context: whether it
// allows an ability, has a timer or a counter of a name ("HasAbilityQuery",
// "HasAiTimerQuery", "HasAiCounterQuery"), and its allowed abilities, timers and counters
// ("GetAllowedAbilityNamesQuery", "GetAiTimersQuery", "GetAiCountersQuery", references to its
// own members). Its behaviours, actions and prerequisites ask them of their owner; without an
// owner or an answerer the defaults (false, empty) stand. The AI actions and prerequisites
// get their owner through their opaque context: a pointer to the owning FileResource.
namespace AiBehaviorGraphQueries
{
	typedef std::vector<CrcString> Names;
	typedef std::map<CrcString, float> Timers;

	QueryType<bool, CrcString const &> const & getHasAbilityQuery();
	QueryType<bool, CrcString const &> const & getHasTimerQuery();
	QueryType<bool, CrcString const &> const & getHasCounterQuery();
	QueryType<Names const &> const & getAllowedAbilityNamesQuery();
	QueryType<Timers const &> const & getTimersQuery();
	QueryType<Names const &> const & getCountersQuery();

	// The context the AI actions and prerequisites are handed for an owner, and back.
	void * makeContext(FileResource const * owner);
	FileResource const * getOwner(void * context);

	bool hasAbility(FileResource const * owner, CrcString const & name);
	bool hasTimer(FileResource const * owner, CrcString const & name);
	bool hasCounter(FileResource const * owner, CrcString const & name);
	Names const & getAllowedAbilityNames(FileResource const * owner);
	Timers const & getTimers(FileResource const * owner);
	Names const & getCounters(FileResource const * owner);
	// The timers' names sorted by text, after the empty name when asked for.
	Names getTimerChoices(FileResource const * owner, bool withEmptyName);
	// An editor's field of a counter or timer name: a selection among the choices with an
	// owner, a plain string without one.
	void encodeNameField(DataEncoder & encoder, char const * key, FileResource const * owner, Names const & choices, CrcString const & value);
}

#endif
