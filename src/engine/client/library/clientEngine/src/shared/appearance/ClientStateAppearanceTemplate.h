#ifndef INCLUDED_ClientStateAppearanceTemplate_H
#define INCLUDED_ClientStateAppearanceTemplate_H

#include "shared/appearance/StateAppearanceTemplate.h"

#include <memory>
#include <vector>

class ObjectTemplate;

// The client's state template: it keeps the client-effect templates its states and
// transitions name loaded for its own life (through ClientEffectTemplatePreload, which loads
// nothing until the client-effect templates exist), makes ClientStateAppearances, and validates the
// effects too (a state's must exist and loop, a transition's exist and not loop).
class ClientStateAppearanceTemplate : public StateAppearanceTemplate
{
public:
	// Rebinds "STAA" on the appearance template list to this kind.
	static void install();
	static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	ClientStateAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ClientStateAppearanceTemplate() override;

	void validate() const override;
	std::shared_ptr<Appearance> createAppearance(Object * owner) const override;

private:
	void preload(CrcString const & effect);

	std::vector<std::shared_ptr<ObjectTemplate const>> m_effectTemplates;
};

#endif
