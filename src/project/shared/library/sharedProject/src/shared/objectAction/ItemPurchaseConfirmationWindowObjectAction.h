#ifndef INCLUDED_ItemPurchaseConfirmationWindowObjectAction_H
#define INCLUDED_ItemPurchaseConfirmationWindowObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include <string>

// Asks the player to confirm buying an item from a vendor, for platinum by default; the
// zone server opens the window. The values are written unnamed:
//
//   FORM "IPCW" > CHUNK "0000": string item template, string vendor, int8 use platinum
class ItemPurchaseConfirmationWindowObjectAction : public GameObjectAction<ItemPurchaseConfirmationWindowObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	// Checks both file names through the file resource validator.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_itemTemplateFileName;
	CrcString m_vendorFileName;
	bool m_usePlatinum = true;
};

#endif
