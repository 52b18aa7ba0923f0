#ifndef INCLUDED_SetUiStateObjectAction_H
#define INCLUDED_SetUiStateObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include <string>

// Sets a state of the user interface to a value; the zone server sends it.
//
//   FORM "SUSA" > CHUNK "0000": string "stateName", int32 "stateValue"
class SetUiStateObjectAction : public GameObjectAction<SetUiStateObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	// Nothing to check.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_stateName;
	int32 m_stateValue = 0;
};

#endif
