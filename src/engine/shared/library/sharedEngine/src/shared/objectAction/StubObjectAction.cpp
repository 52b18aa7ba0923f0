/*
 * Provides one shared action that does nothing: install creates it and remove, on the exit chain,
 * releases it. Its operations report a tag, a name and the description "stub", and do nothing
 * else.
 */
#include "shared/objectAction/StubObjectAction.h"

#include "shared/core/CallChain.h"

namespace StubObjectActionNamespace
{
	std::shared_ptr<StubObjectAction const> ms_stubActionInstance;
}

using namespace StubObjectActionNamespace;

Tag const StubObjectAction::cms_tag = makeTag("STUB");

void StubObjectAction::install()
{
	ExitChain::add(remove, "StubObjectAction");
	ms_stubActionInstance = std::make_shared<StubObjectAction>();
}

void StubObjectAction::remove()
{
	ms_stubActionInstance.reset();
}

// Returns a reference to the held pointer itself, so a caller that keeps it sees it go empty once
// remove runs.
std::shared_ptr<StubObjectAction const> const & StubObjectAction::getInstance()
{
	return ms_stubActionInstance;
}

StubObjectAction::StubObjectAction() = default;

void StubObjectAction::perform(Object &) const
{
}

// Writes no form, so a stub inside a written action list leaves nothing in the file.
void StubObjectAction::write(DataFileWriteInterface &) const
{
}

Tag StubObjectAction::getTag() const
{
	return cms_tag;
}

void StubObjectAction::decodeData(DataEncoder const &, void *)
{
}

void StubObjectAction::encodeData(DataEncoder &, void *) const
{
}

std::string StubObjectAction::describe() const
{
	return "stub";
}

char const * StubObjectAction::getName() const
{
	return "StubObjectAction";
}

void StubObjectAction::validate(CrcString const &, void *) const
{
}
