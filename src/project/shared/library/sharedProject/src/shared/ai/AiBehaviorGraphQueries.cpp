/*
 * Gives each graph query a single function-local static instance and wraps asking it. Each helper
 * asks on the owner's event context and falls back to false, or to a static empty default, when
 * there is no owner or no answer. The context helpers turn an owner pointer into the opaque void
 * pointer that actions receive, and back again. The editor helpers build a sorted list of timer
 * names and choose how a name field is encoded.
 */
#include "shared/ai/AiBehaviorGraphQueries.h"

#include "shared/data/DataEncoder.h"
#include "shared/resource/FileResource.h"

#include <algorithm>

namespace AiBehaviorGraphQueriesNamespace
{
	// These are namespace-scope statics, so the references handed out as defaults outlive every
	// call.
	AiBehaviorGraphQueries::Names const cs_noNames;
	AiBehaviorGraphQueries::Timers const cs_noTimers;

	bool askName(QueryType<bool, CrcString const &> const & query, FileResource const * const owner, CrcString const & name)
	{
		// When there is no owner, this short-circuits before the query is touched.
		return owner && query.ask(owner->getEventContextOwner(), false, name);
	}
}

using namespace AiBehaviorGraphQueriesNamespace;

QueryType<bool, CrcString const &> const & AiBehaviorGraphQueries::getHasAbilityQuery()
{
	// Built on the first call, so subscribers and askers share one instance without depending on
	// the order of static initialization.
	static QueryType<bool, CrcString const &> const s_query("HasAbilityQuery");
	return s_query;
}

QueryType<bool, CrcString const &> const & AiBehaviorGraphQueries::getHasTimerQuery()
{
	static QueryType<bool, CrcString const &> const s_query("HasAiTimerQuery");
	return s_query;
}

QueryType<bool, CrcString const &> const & AiBehaviorGraphQueries::getHasCounterQuery()
{
	static QueryType<bool, CrcString const &> const s_query("HasAiCounterQuery");
	return s_query;
}

QueryType<AiBehaviorGraphQueries::Names const &> const & AiBehaviorGraphQueries::getAllowedAbilityNamesQuery()
{
	static QueryType<Names const &> const s_query("GetAllowedAbilityNamesQuery");
	return s_query;
}

QueryType<AiBehaviorGraphQueries::Timers const &> const & AiBehaviorGraphQueries::getTimersQuery()
{
	static QueryType<Timers const &> const s_query("GetAiTimersQuery");
	return s_query;
}

QueryType<AiBehaviorGraphQueries::Names const &> const & AiBehaviorGraphQueries::getCountersQuery()
{
	static QueryType<Names const &> const s_query("GetAiCountersQuery");
	return s_query;
}

void * AiBehaviorGraphQueries::makeContext(FileResource const * const owner)
{
	// Only asked of, never changed: the context is opaque and untyped.
	return const_cast<FileResource *>(owner);
}

FileResource const * AiBehaviorGraphQueries::getOwner(void * const context)
{
	// Valid only for a context made by makeContext; a null context gives a null owner.
	return static_cast<FileResource const *>(context);
}

bool AiBehaviorGraphQueries::hasAbility(FileResource const * const owner, CrcString const & name)
{
	return askName(getHasAbilityQuery(), owner, name);
}

bool AiBehaviorGraphQueries::hasTimer(FileResource const * const owner, CrcString const & name)
{
	return askName(getHasTimerQuery(), owner, name);
}

bool AiBehaviorGraphQueries::hasCounter(FileResource const * const owner, CrcString const & name)
{
	return askName(getHasCounterQuery(), owner, name);
}

AiBehaviorGraphQueries::Names const & AiBehaviorGraphQueries::getAllowedAbilityNames(FileResource const * const owner)
{
	// The answer may refer to the answering graph's own members, so it lasts only as long as that
	// graph does.
	return owner ? getAllowedAbilityNamesQuery().ask(owner->getEventContextOwner(), cs_noNames) : cs_noNames;
}

AiBehaviorGraphQueries::Timers const & AiBehaviorGraphQueries::getTimers(FileResource const * const owner)
{
	return owner ? getTimersQuery().ask(owner->getEventContextOwner(), cs_noTimers) : cs_noTimers;
}

AiBehaviorGraphQueries::Names const & AiBehaviorGraphQueries::getCounters(FileResource const * const owner)
{
	return owner ? getCountersQuery().ask(owner->getEventContextOwner(), cs_noNames) : cs_noNames;
}

AiBehaviorGraphQueries::Names AiBehaviorGraphQueries::getTimerChoices(FileResource const * const owner, bool const withEmptyName)
{
	Names choices;
	if (withEmptyName)
		choices.push_back(CrcString());
	for (auto const & timer : getTimers(owner))
		choices.push_back(timer.first);
	// Map keys come out in CrcString order, which need not be text order, so the names are sorted
	// here.
	std::sort(choices.begin(), choices.end(), CrcStringTextLess());
	return choices;
}

void AiBehaviorGraphQueries::encodeNameField(DataEncoder & encoder, char const * const key, FileResource const * const owner, Names const & choices, CrcString const & value)
{
	// Without an owner there are no choices to offer, so the value is kept as free text.
	if (owner)
		encoder.setStringSelection(key, choices, value);
	else
		encoder.setString(key, value);
}
