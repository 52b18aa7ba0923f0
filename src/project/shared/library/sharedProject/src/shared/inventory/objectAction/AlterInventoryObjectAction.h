#ifndef INCLUDED_AlterInventoryObjectAction_H
#define INCLUDED_AlterInventoryObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include <vector>

// Item templates to take from a player and to give (a quest or usable object that consumes
// one item and hands out another). The zone server performs it; the client does nothing.
//
//   FORM "AIOA" > FORM "0000" > CHUNK "DATA": int8 removedItemsMustExist
//                             > CHUNK "ITMR": one string per item to remove
//                             > CHUNK "ITMA": one string per item to add
class AlterInventoryObjectAction : public GameObjectAction<AlterInventoryObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// The class name.
	std::string describe() const override;
	// Warns of missing item templates, of no items to add, and of no items to remove when
	// removed items must exist.
	void validate(CrcString const & ownerName, void * context) const override;

	std::vector<CrcString> const & getItemsToRemove() const;
	std::vector<CrcString> const & getItemsToAdd() const;
	bool getRemovedItemsMustExist() const;

	void load(DataFileReadInterface & reader);

private:
	std::vector<CrcString> m_itemsToRemove;
	std::vector<CrcString> m_itemsToAdd;
	bool m_removedItemsMustExist = true;
};

#endif
