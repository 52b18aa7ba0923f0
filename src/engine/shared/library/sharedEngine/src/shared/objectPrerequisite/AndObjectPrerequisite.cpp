/*
 * Registers the And kind under ANDP and builds it either empty for the editor or from its stored
 * form. Evaluation short-circuits over the two shared operands.
 */
#include "shared/objectPrerequisite/AndObjectPrerequisite.h"

#include "shared/core/CallChain.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

Tag const AndObjectPrerequisite::cms_tag = makeTag("ANDP");

void AndObjectPrerequisite::install()
{
	// Overload resolution against the two function-pointer types passes the default create and the
	// reader create.
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, "AndObjectPrerequisite", create, create);
	ExitChain::add(remove, "AndObjectPrerequisite");
}

void AndObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> AndObjectPrerequisite::create()
{
	return std::make_shared<AndObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> AndObjectPrerequisite::create(DataFileReadInterface & reader)
{
	std::shared_ptr<AndObjectPrerequisite> const prerequisite = std::make_shared<AndObjectPrerequisite>();
	// load reads the ANDP form, its version and up to two operands.
	prerequisite->load(reader);
	return prerequisite;
}

// The joiner makes describe read "A and B".
AndObjectPrerequisite::AndObjectPrerequisite() :
	BinaryObjectPrerequisite(cms_tag, " and ")
{
}

bool AndObjectPrerequisite::isSatisfied(Object const & object) const
{
	// The second operand is not evaluated once the first fails.
	return isOperandSatisfied(getFirst(), object) && isOperandSatisfied(getSecond(), object);
}

char const * AndObjectPrerequisite::getName() const
{
	return "AndObjectPrerequisite";
}
