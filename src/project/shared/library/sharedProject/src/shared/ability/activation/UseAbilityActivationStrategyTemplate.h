#ifndef INCLUDED_UseAbilityActivationStrategyTemplate_H
#define INCLUDED_UseAbilityActivationStrategyTemplate_H

#include "shared/ability/AbilityActivationStrategyTemplate.h"

// The data of a use activation ("Use"), which waits as long as the used object says. It has
// no fields and no editor fields:
//
//   FORM "_USE" > CHUNK "0000" (empty)
class UseAbilityActivationStrategyTemplate : public AbilityActivationStrategyTemplate
{
public:
	static Tag const cms_tag;

	static Tag getStaticTag();
	// Registers "_USE" with the template factory and puts its unregistering on the ExitChain.
	static void install();

	UseAbilityActivationStrategyTemplate();
	explicit UseAbilityActivationStrategyTemplate(DataFileReadInterface & reader);

	Tag getTag() const override;
	std::string getName() const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void write(DataFileWriteInterface & writer) const override;
};

#endif
