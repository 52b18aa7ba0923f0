#ifndef INCLUDED_ClientBarkPropertyTemplate_H
#define INCLUDED_ClientBarkPropertyTemplate_H

#include "shared/bark/BarkPropertyTemplate.h"

// The game library's bark template ("BRKP"), bound again by the client so that every template
// read makes the client's property (ClientBarkProperty). Same tag, class name and form; no
// default file.
class ClientBarkPropertyTemplate : public BarkPropertyTemplate
{
public:
	// In place of the game library's binding, after the game library's set-up; the game
	// library's exit step still unbinds the tag (the client's own, when the game library bound
	// none).
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	using BarkPropertyTemplate::BarkPropertyTemplate;
	~ClientBarkPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
