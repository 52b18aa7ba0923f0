#ifndef INCLUDED_ConversationProperty_H
#define INCLUDED_ConversationProperty_H

#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>

// Marks a non-player character the player can converse with. It holds nothing beyond its
// template, a ConversationPropertyTemplate ("CVNP"); the client's subclass draws the overhead
// marker and hands the dialogue's lines to the conversation popup.
class ConversationProperty : public Property
{
public:
	// The CRC-32C of "ConversationProperty", under which Object::getProperty finds it.
	static uint32 getClassPropertyId();

	ConversationProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~ConversationProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
};

#endif
