#ifndef INCLUDED_ClientDeathEffectPropertyTemplate_H
#define INCLUDED_ClientDeathEffectPropertyTemplate_H

#include "shared/property/DeathEffectPropertyTemplate.h"

// The client's death-effect template ("DFXP", bound in place of the game library's): when the
// session model removes a dead object that carries one, it plays the death: one entry chosen
// by weight starts its client effect attached to the corpse (when the entry names one and the
// object has a data source), then the corpse goes at once, lies for the entry's delay
// (DeferredDeathProperty) or sinks (SinkProperty). Each entry's effect template is fetched
// after every read and reload; a template that is no client effect is warned about and plays
// nothing. Like the game library's, it gives objects no property.
class ClientDeathEffectPropertyTemplate : public DeathEffectPropertyTemplate
{
public:
	// Binds "DFXP" again to this class with the same default file; the game library's exit
	// chain entry removes the tag (this class's own, when the game library bound none).
	static void install();
	// No entries.
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit ClientDeathEffectPropertyTemplate(CrcString const & fileName);
	ClientDeathEffectPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ClientDeathEffectPropertyTemplate() override;

	// The entries read again, their effect templates fetched again.
	void reload() override;
	void playDeathEffect(std::shared_ptr<Object> const & object) const override;

private:
	void fetchEffectTemplates();
};

#endif
