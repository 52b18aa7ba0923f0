#ifndef INCLUDED_SystemMessageObjectAction_H
#define INCLUDED_SystemMessageObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include <string>

// Shows a system message, to every player by default (broadcast); the zone server sends
// it. Version "0001" is written; "0000" holds the text alone and stays broadcast:
//
//   FORM "SMSA" > CHUNK "0001": string "text", int8 "broadcast"
class SystemMessageObjectAction : public GameObjectAction<SystemMessageObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	// Warns of an empty text.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	std::string m_text;
	bool m_broadcast = true;
};

#endif
