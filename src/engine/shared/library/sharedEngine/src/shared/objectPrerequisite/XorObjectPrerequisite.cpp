/*
 * Registers the Xor kind under tag XORP and builds it blank or from data through the binary base's
 * load. It evaluates to the exclusive or of its two operands. install must precede reading data
 * that holds XORP, and the exit chain unregisters the tag.
 */
#include "shared/objectPrerequisite/XorObjectPrerequisite.h"

#include "shared/core/CallChain.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

Tag const XorObjectPrerequisite::cms_tag = makeTag("XORP");

void XorObjectPrerequisite::install()
{
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, "XorObjectPrerequisite", create, create);
	ExitChain::add(remove, "XorObjectPrerequisite");
}

void XorObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> XorObjectPrerequisite::create()
{
	return std::make_shared<XorObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> XorObjectPrerequisite::create(DataFileReadInterface & reader)
{
	std::shared_ptr<XorObjectPrerequisite> const prerequisite = std::make_shared<XorObjectPrerequisite>();
	prerequisite->load(reader);
	return prerequisite;
}

XorObjectPrerequisite::XorObjectPrerequisite() :
	BinaryObjectPrerequisite(cms_tag, " xor ")
{
}

bool XorObjectPrerequisite::isSatisfied(Object const & object) const
{
	// Both operands are evaluated, as every operand of a random kind advances the generator.
	bool const first = isOperandSatisfied(getFirst(), object);
	bool const second = isOperandSatisfied(getSecond(), object);
	// Since both results are bools, != acts as exclusive or: true/false and false/true pass, while
	// true/true and false/false fail.
	return first != second;
}

char const * XorObjectPrerequisite::getName() const
{
	return "XorObjectPrerequisite";
}
