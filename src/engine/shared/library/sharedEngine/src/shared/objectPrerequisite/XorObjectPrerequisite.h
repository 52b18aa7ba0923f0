#ifndef INCLUDED_XorObjectPrerequisite_H
#define INCLUDED_XorObjectPrerequisite_H

#include "shared/objectPrerequisite/BinaryObjectPrerequisite.h"

// Satisfied when exactly one operand is; an empty operand counts as satisfied.
class XorObjectPrerequisite : public BinaryObjectPrerequisite
{
public:
	static Tag const cms_tag;

	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	XorObjectPrerequisite();

	bool isSatisfied(Object const & object) const override;
	char const * getName() const override;

private:
	static void remove();
};

#endif
