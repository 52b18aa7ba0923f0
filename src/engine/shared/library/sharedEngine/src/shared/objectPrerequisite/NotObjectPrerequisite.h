/*
 * Declares the negating prerequisite kind. It holds one operand, shared and const, which
 * getOperand reads and setOperand replaces. install registers the kind with the factory under
 * cms_tag, and the reader form of create fills a new instance through the private load.
 */
#ifndef INCLUDED_NotObjectPrerequisite_H
#define INCLUDED_NotObjectPrerequisite_H

#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

class DataFileReadInterface;

// Satisfied when its operand is not; an empty operand counts as satisfied, and so does the Not.
class NotObjectPrerequisite : public ObjectPrerequisite
{
public:
	static Tag const cms_tag;

	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	NotObjectPrerequisite();

	std::shared_ptr<ObjectPrerequisite const> const & getOperand() const;
	void setOperand(std::shared_ptr<ObjectPrerequisite const> const & operand);

	bool isSatisfied(Object const & object) const override;
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	static void remove();

	void load(DataFileReadInterface & reader);

	// Held as a pointer to const, so the Not can never change its operand, which other lists or
	// combinators may also hold. The pointer may be empty.
	std::shared_ptr<ObjectPrerequisite const> m_operand;
};

#endif
