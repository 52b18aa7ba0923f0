#ifndef INCLUDED_RandomObjectPrerequisite_H
#define INCLUDED_RandomObjectPrerequisite_H

#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

class DataFileReadInterface;

// Satisfied by chance: each evaluation takes one step of the process-wide generator and
// passes when the value in [0, 1) is at most the chance.
class RandomObjectPrerequisite : public ObjectPrerequisite
{
public:
	static Tag const cms_tag;

	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	RandomObjectPrerequisite();

	float getChance() const;
	void setChance(float chance);

	bool isSatisfied(Object const & object) const override;
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	static void remove();

	float m_chance;
};

#endif
