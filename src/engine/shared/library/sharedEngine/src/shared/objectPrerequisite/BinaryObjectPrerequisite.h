#ifndef INCLUDED_BinaryObjectPrerequisite_H
#define INCLUDED_BinaryObjectPrerequisite_H

#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

class DataFileReadInterface;

// What the And, Or and Xor kinds share: two operands, either of which may be empty, stored
// as form <tag> > form "0000" > up to two forms "OPRQ".
class BinaryObjectPrerequisite : public ObjectPrerequisite
{
public:
	std::shared_ptr<ObjectPrerequisite const> const & getFirst() const;
	std::shared_ptr<ObjectPrerequisite const> const & getSecond() const;
	void setFirst(std::shared_ptr<ObjectPrerequisite const> const & first);
	void setSecond(std::shared_ptr<ObjectPrerequisite const> const & second);

	std::string describe() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	// One "OPRQ" per non-empty operand, so an empty first and a set second read back as a
	// set first.
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	// The joining word of describe, with its blanks: " and ".
	BinaryObjectPrerequisite(Tag tag, char const * joiner);

	// Reads the kind's form at the reader's position.
	void load(DataFileReadInterface & reader);

	// An empty operand counts as satisfied.
	static bool isOperandSatisfied(std::shared_ptr<ObjectPrerequisite const> const & operand, Object const & object);

private:
	Tag const m_tag;
	char const * const m_joiner;
	std::shared_ptr<ObjectPrerequisite const> m_first;
	std::shared_ptr<ObjectPrerequisite const> m_second;
};

#endif
