#ifndef INCLUDED_DatalessObjectPrerequisite_H
#define INCLUDED_DatalessObjectPrerequisite_H

#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

class DataFileReadInterface;

// The shape of the kinds without data: FORM tag > CHUNK "0000", empty (an unknown version is
// fatal). They edit and validate nothing and describe themselves by their class name unless
// the kind says otherwise.
class DatalessObjectPrerequisite : public ObjectPrerequisite
{
public:
	std::string describe() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	virtual Tag getTag() const = 0;

	void load(DataFileReadInterface & reader);
};

#endif
