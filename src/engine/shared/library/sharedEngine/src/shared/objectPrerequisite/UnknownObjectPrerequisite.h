#ifndef INCLUDED_UnknownObjectPrerequisite_H
#define INCLUDED_UnknownObjectPrerequisite_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

// Stands where the data held a prerequisite of a kind that is not registered. Its form was
// skipped, so nothing is known of the condition; it is never satisfied, and every
// evaluation warns with the kind's tag. It is not registered and cannot be made by name.
class UnknownObjectPrerequisite : public ObjectPrerequisite
{
public:
	UnknownObjectPrerequisite(Tag tag, CrcString const & fileName);

	Tag getTag() const;

	bool isSatisfied(Object const & object) const override;
	std::string describe() const override;
	char const * getName() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	// An empty form of the kind's tag: the contents are lost, but the condition stays one
	// that fails rather than vanishing from the list.
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;
	bool holdsUnknownKind() const override;

private:
	Tag const m_tag;
	CrcString const m_fileName;
};

#endif
