#ifndef INCLUDED_ChangeTargetabilityObjectAction_H
#define INCLUDED_ChangeTargetabilityObjectAction_H

#include "shared/core/Types.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

// Raises or lowers whether the object may be targeted as a friend (0) or an enemy (1):
// performing fires "ChangeTargetabilityEvent" with both values on the object, whose
// targetability counts it.
//
//   FORM "CTGO" > CHUNK "0000": uint32 "targetType" (1 by default); int8 "targetable"
//
// The editor selects the type between "friendly" and "enemy" ("friendly" is 0, any other
// name 1); a type outside the two describes itself as an empty text.
class ChangeTargetabilityObjectAction : public GameObjectAction<ChangeTargetabilityObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	ChangeTargetabilityObjectAction();

	uint32 getTargetType() const;
	bool isTargetable() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// "<class name> <type name> true|false".
	std::string describe() const override;
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	uint32 m_targetType;
	bool m_targetable;
};

#endif
