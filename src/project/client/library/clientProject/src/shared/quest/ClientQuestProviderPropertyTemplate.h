#ifndef INCLUDED_ClientQuestProviderPropertyTemplate_H
#define INCLUDED_ClientQuestProviderPropertyTemplate_H

#include "shared/quest/QuestProviderPropertyTemplate.h"

// The game library's quest giver template ("QPRP"), bound again by the client so that every
// template read, and every property it makes, is the client's: it makes the giver's marker
// (ClientQuestProviderProperty). Same tag, class name and form.
class ClientQuestProviderPropertyTemplate : public QuestProviderPropertyTemplate
{
public:
	// In place of the game library's binding, after the game library's set-up; its exit step
	// unbinds the tag.
	static void install();

	using QuestProviderPropertyTemplate::QuestProviderPropertyTemplate;
	~ClientQuestProviderPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
