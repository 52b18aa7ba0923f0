#ifndef INCLUDED_ShowPlatinumVendorWindowObjectAction_H
#define INCLUDED_ShowPlatinumVendorWindowObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include <string>

// Opens a platinum vendor's window, named either by the vendor's key or by a dungeon
// category whose access it sells; the zone server opens it.
//
//   FORM "SPVW" > CHUNK "0000": string "PlatinumVendor", string "DungeonCategory"
//
// The editor's categories are the empty name, then those with an access flag.
class ShowPlatinumVendorWindowObjectAction : public GameObjectAction<ShowPlatinumVendorWindowObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	// Warns unless exactly one of the two is set, then checks each that is.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_platinumVendor;
	CrcString m_dungeonCategory;
};

#endif
