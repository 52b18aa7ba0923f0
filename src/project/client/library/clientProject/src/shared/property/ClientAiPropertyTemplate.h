#ifndef INCLUDED_ClientAiPropertyTemplate_H
#define INCLUDED_ClientAiPropertyTemplate_H

#include "shared/ai/AiPropertyTemplate.h"

// The client's template of a plain creature ("AI_P"): the shared template's data, and the
// property the shared template does not make, so that every creature object of the client
// holds its level, health and invulnerable flag from the server's baselines and the damage
// and heal events, and answers their queries. The overhead display and its pages are still
// to come; until then the property is the shared AiProperty itself.
class ClientAiPropertyTemplate : public AiPropertyTemplate
{
public:
	// Takes the "AI_P" binding over from the shared template, with its default file, where the
	// shared template is bound (nothing otherwise); the shared template's exit step removes it.
	static void install();

	ClientAiPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ClientAiPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;

private:
	static std::shared_ptr<PropertyTemplate> createFromFile(CrcString const & fileName, DataFileReadInterface & reader);
};

#endif
