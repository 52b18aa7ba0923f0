#ifndef INCLUDED_OrObjectPrerequisite_H
#define INCLUDED_OrObjectPrerequisite_H

#include "shared/objectPrerequisite/BinaryObjectPrerequisite.h"

// Satisfied when either operand is; an empty operand counts as satisfied, so an Or with one
// operand always passes.
class OrObjectPrerequisite : public BinaryObjectPrerequisite
{
public:
	static Tag const cms_tag;

	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	OrObjectPrerequisite();

	bool isSatisfied(Object const & object) const override;
	char const * getName() const override;

private:
	static void remove();
};

#endif
