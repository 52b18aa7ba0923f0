#ifndef INCLUDED_ClientInventoryPropertyTemplate_H
#define INCLUDED_ClientInventoryPropertyTemplate_H

#include "shared/inventory/InventoryPropertyTemplate.h"

// The client's inventory template: the game library's "INVN" data, making the client's
// ClientInventoryProperty, which shows what its owner wears. Its class name stays
// "InventoryPropertyTemplate".
class ClientInventoryPropertyTemplate : public InventoryPropertyTemplate
{
public:
	// Takes the game library's binding of "INVN" and binds this class in its place, with the
	// same default file; the exit chain's "ClientInventoryPropertyTemplate" gives the tag back.
	static void install();
	static std::shared_ptr<PropertyTemplate> createFromFile(CrcString const & fileName, DataFileReadInterface & reader);

	ClientInventoryPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ClientInventoryPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;

private:
	static void remove();
};

#endif
