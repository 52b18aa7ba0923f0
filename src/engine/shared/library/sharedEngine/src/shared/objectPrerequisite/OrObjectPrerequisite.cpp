/*
 * Registers the Or kind with the prerequisite factory under tag OR_P, builds it blank or from a
 * data file through the binary base's load, and evaluates it as the logical or of its two
 * operands. install must run before data holding OR_P is read, and the exit chain unregisters the
 * tag at shutdown.
 */
#include "shared/objectPrerequisite/OrObjectPrerequisite.h"

#include "shared/core/CallChain.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

Tag const OrObjectPrerequisite::cms_tag = makeTag("OR_P");

void OrObjectPrerequisite::install()
{
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, "OrObjectPrerequisite", create, create);
	ExitChain::add(remove, "OrObjectPrerequisite");
}

void OrObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> OrObjectPrerequisite::create()
{
	return std::make_shared<OrObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> OrObjectPrerequisite::create(DataFileReadInterface & reader)
{
	std::shared_ptr<OrObjectPrerequisite> const prerequisite = std::make_shared<OrObjectPrerequisite>();
	prerequisite->load(reader);
	return prerequisite;
}

OrObjectPrerequisite::OrObjectPrerequisite() :
	BinaryObjectPrerequisite(cms_tag, " or ")
{
}

bool OrObjectPrerequisite::isSatisfied(Object const & object) const
{
	// The || short-circuits: when the first operand passes, isOperandSatisfied is never called for
	// the second on that evaluation.
	return isOperandSatisfied(getFirst(), object) || isOperandSatisfied(getSecond(), object);
}

char const * OrObjectPrerequisite::getName() const
{
	return "OrObjectPrerequisite";
}
