/*
 * Gives the conversation property a fixed identity. The id is the CRC of the class name, computed
 * once when this file's statics are initialized. The static getClassPropertyId and the instance
 * methods return that same value, so a lookup by class id matches isPropertyId. The property keeps
 * no state of its own, and needsAlter always answers false.
 */
#include "shared/conversation/ConversationProperty.h"

#include "shared/core/Crc.h"

namespace ConversationPropertyNamespace
{
	char const * const cs_conversationPropertyName = "ConversationProperty";
	uint32 const cs_conversationPropertyId = Crc::calculate(cs_conversationPropertyName);
}

using namespace ConversationPropertyNamespace;

uint32 ConversationProperty::getClassPropertyId()
{
	return cs_conversationPropertyId;
}

ConversationProperty::ConversationProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate)
{
}

ConversationProperty::~ConversationProperty() = default;

uint32 ConversationProperty::getPropertyId() const
{
	return cs_conversationPropertyId;
}

char const * ConversationProperty::getPropertyName() const
{
	return cs_conversationPropertyName;
}

bool ConversationProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_conversationPropertyId;
}

bool ConversationProperty::needsAlter() const
{
	return false;
}
