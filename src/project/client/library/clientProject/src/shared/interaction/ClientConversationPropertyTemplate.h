#ifndef INCLUDED_ClientConversationPropertyTemplate_H
#define INCLUDED_ClientConversationPropertyTemplate_H

#include "shared/conversation/ConversationPropertyTemplate.h"

// The game library's conversation template ("CVNP"), bound again by the client so that every
// template read makes the client's property (ClientConversationProperty). Same tag, class
// name, form and default file.
class ClientConversationPropertyTemplate : public ConversationPropertyTemplate
{
public:
	// In place of the game library's binding, after the game library's set-up; the game
	// library's exit step still unbinds the tag, so nothing is added to the exit chain.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	using ConversationPropertyTemplate::ConversationPropertyTemplate;
	~ClientConversationPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
