/*
 * Maps template tags to builders of goal actions. Each action kind binds its tag once through
 * installAction and is unbound from the exit chain. create looks up the template's tag and hands
 * the template to that tag's builder.
 */
#include "shared/goal/GoalActionFactory.h"

#include "shared/goal/action/GoalActionTemplate.h"

#include "shared/core/ErrorReporter.h"

#include <map>

namespace GoalActionFactoryNamespace
{
	typedef std::map<Tag, std::shared_ptr<GoalActionFactory::GoalActionBuilder>> Builders;

	Builders & getBuilders()
	{
		// The map is a function-local static, so it exists before the first bind, whenever that
		// runs.
		static Builders s_builders;
		return s_builders;
	}
}

using namespace GoalActionFactoryNamespace;

GoalActionFactory::GoalActionBuilder::~GoalActionBuilder() = default;

void GoalActionFactory::bind(Tag const tag, std::shared_ptr<GoalActionBuilder> const & builder)
{
	// emplace never overwrites an existing entry, so a second bind of a tag leaves the first
	// builder and is fatal.
	bool const added = getBuilders().emplace(tag, builder).second;
	FATAL(!added, ("Attempted to bind action template with tag [%s] which has already been bound", TagString(tag).c_str()));
}

void GoalActionFactory::unbind(Tag const tag)
{
	// erase returns the number of entries removed, so 0 means the tag was never bound.
	bool const removed = getBuilders().erase(tag) != 0;
	FATAL(!removed, ("Attempted to unbind action template with tag [%s] which has not been bound", TagString(tag).c_str()));
}

bool GoalActionFactory::isBound(Tag const tag)
{
	return getBuilders().count(tag) != 0;
}

// Neither failure case is fatal, because templates come from data. Each one warns and returns an
// empty pointer, which the caller must check before executing.
std::shared_ptr<GoalAction> GoalActionFactory::create(std::shared_ptr<GoalActionTemplate const> const & actionTemplate)
{
	if (!actionTemplate)
	{
		WARNING(true, ("GoalActionFactory::create:  Attempted to create an action from a null action template"));
		return std::shared_ptr<GoalAction>();
	}
	Tag const tag = actionTemplate->getTag();
	Builders::const_iterator const found = getBuilders().find(tag);
	if (found == getBuilders().end())
	{
		WARNING(true, ("GoalActionFactory::create:  No builder registered for action template type [%s]", TagString(tag).c_str()));
		return std::shared_ptr<GoalAction>();
	}
	// The builder casts the template to its own class; the tag match is what makes that cast
	// valid.
	return found->second->build(actionTemplate);
}
