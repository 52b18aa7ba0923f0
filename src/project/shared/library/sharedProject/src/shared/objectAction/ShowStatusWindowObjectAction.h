#ifndef INCLUDED_ShowStatusWindowObjectAction_H
#define INCLUDED_ShowStatusWindowObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include <string>

// Opens the status window of a name and context, showing an object template; the zone
// server opens it. Only version "0001" is read:
//
//   FORM "SSWA" > CHUNK "0001": string "name", string "context", string "obt"
class ShowStatusWindowObjectAction : public GameObjectAction<ShowStatusWindowObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	// Warns of an empty name and of a set object template without a file.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	std::string m_name;
	std::string m_context;
	CrcString m_objectTemplateName;
};

#endif
