#ifndef INCLUDED_ClientQuesterPropertyTemplate_H
#define INCLUDED_ClientQuesterPropertyTemplate_H

#include "shared/quest/QuesterPropertyTemplate.h"

// The game library's quester template ("QSTP"), bound again by the client so that every
// template read, and every property it makes, is the client's: it makes the quest log
// (ClientQuesterProperty). Same tag, class name and form.
class ClientQuesterPropertyTemplate : public QuesterPropertyTemplate
{
public:
	// In place of the game library's binding, after the game library's set-up; its exit step
	// unbinds the tag.
	static void install();

	using QuesterPropertyTemplate::QuesterPropertyTemplate;
	~ClientQuesterPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
