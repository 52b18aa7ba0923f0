#ifndef INCLUDED_AiBehaviorStatusObjectPrerequisite_H
#define INCLUDED_AiBehaviorStatusObjectPrerequisite_H

#include "shared/ai/objectPrerequisite/AiObjectPrerequisite.h"
#include "shared/core/CrcString.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

#include <vector>

// Whether the running behaviour's status is one of the allowed ones (AiBehaviorStatus names);
// false here.
//
//   FORM "BSOP" > FORM "0000" > CHUNK "DATA": strings "Status" until the chunk ends
//
// The editor offers a list "Allowed Statuses" of elements "Status" among every status name
// but "Invalid"; decoding drops repeated names. An empty list warns.
class AiBehaviorStatusObjectPrerequisite : public GameObjectPrerequisite<AiBehaviorStatusObjectPrerequisite, AiObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	std::vector<CrcString> const & getAllowedStatuses() const;

	bool isSatisfied(Object const & object) const override;
	// The class name, then " <status>" for each allowed status.
	std::string describe() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	std::vector<CrcString> m_allowedStatuses;
};

#endif
