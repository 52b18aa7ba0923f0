#ifndef INCLUDED_FalseObjectPrerequisite_H
#define INCLUDED_FalseObjectPrerequisite_H

#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

class DataFileReadInterface;

// Never satisfied. It stands in for a required operand the editor has not chosen yet, and
// data should not use it: validation always warns.
class FalseObjectPrerequisite : public ObjectPrerequisite
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	static void install();
	static std::shared_ptr<ObjectPrerequisite> create();
	static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader);

	FalseObjectPrerequisite();

	bool isSatisfied(Object const & object) const override;
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

private:
	static void remove();
};

#endif
