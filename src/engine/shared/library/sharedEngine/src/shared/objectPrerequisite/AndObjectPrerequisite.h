/*
 * Declares the And kind of binary prerequisite.
 */
#ifndef INCLUDED_AndObjectPrerequisite_H
#define INCLUDED_AndObjectPrerequisite_H

#include "shared/objectPrerequisite/BinaryObjectPrerequisite.h"

// Satisfied when both operands are; an empty operand counts as satisfied.
class AndObjectPrerequisite : public BinaryObjectPrerequisite
{
public:
	static Tag const cms_tag;

	static void install();
	// For the editor: both operands start empty, so it is satisfied until they are set.
	static std::shared_ptr<ObjectPrerequisite> create();
	// Reads the whole ANDP form at the reader's position.
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	AndObjectPrerequisite();

	bool isSatisfied(Object const & object) const override;
	char const * getName() const override;

private:
	static void remove();
};

#endif
