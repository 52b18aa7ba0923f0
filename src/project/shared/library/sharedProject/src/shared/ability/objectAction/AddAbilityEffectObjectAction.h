#ifndef INCLUDED_AddAbilityEffectObjectAction_H
#define INCLUDED_AddAbilityEffectObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include <memory>

class AbilityEffectTemplate;

// Adds an ability effect to the object: performing hands the template, when one is set, to
// the ability effect interface with the caster of the actions running now. The template is
// fetched by its file name when read or edited; the empty name gives none.
//
//   FORM "AAEO" > CHUNK "0000": string "AbilityEffectTemplate"
class AddAbilityEffectObjectAction : public GameObjectAction<AddAbilityEffectObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	std::shared_ptr<AbilityEffectTemplate const> const & getAbilityEffectTemplate() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// "<class name> <template's file name>".
	std::string describe() const override;
	// Warns "%s %s missing ability effect template" (owner, class name) without a template.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	std::shared_ptr<AbilityEffectTemplate const> m_abilityEffectTemplate;
};

#endif
