#ifndef INCLUDED_TargetedObjectAction_H
#define INCLUDED_TargetedObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/target/TargetSpecification.h"

// Actions for the objects a target specification picks, which the zone server performs; the
// client only carries them. Version "0002" is written:
//
//   FORM "TOAC" > FORM "0002" > CHUNK "DATA": int8 "can miss", int8 "can dodge";
//     FORM "TGST"; [FORM "ACTL"]
//
// Version "0001" lacks the chunk (both flags false); version "0000" holds in its chunk an old
// target-type code, the most targets, the range and, for codes 0 and 1, an object template
// name, which the target specification converts.
class TargetedObjectAction : public GameObjectAction<TargetedObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	bool canMiss() const;
	bool canDodge() const;
	TargetSpecification const & getTargetSpecification() const;
	ObjectAction::List const & getActions() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// "<class name> <target specification's description>".
	std::string describe() const override;
	// Validates the target specification, then the actions.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	bool m_canMiss = false;
	bool m_canDodge = false;
	TargetSpecification m_targetSpecification;
	ObjectAction::List m_actions;
};

#endif
