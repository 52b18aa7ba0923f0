#ifndef INCLUDED_DeathEffectPropertyTemplate_H
#define INCLUDED_DeathEffectPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>
#include <vector>

class DataFileReadInterface;

namespace DeathEffectPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// What may happen to an object when it dies, each possibility with a weight; one is chosen at
// random. The client game rebinds the tag to a subclass that carries the choice out; this
// class plays nothing and makes no property.
//
//   FORM "DFXP" > CHUNK "0000": until it ends, float weight, float delay, int8 sink, string
//                               object template name
class DeathEffectPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("DFXP"), &DeathEffectPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	struct DeathEffect
	{
		float m_weight = 1.0f;
		// Above 0: the dying object is removed after this delay (sinking when m_sink is set).
		float m_delay = 0.0f;
		// Without a delay: the dying object sinks.
		bool m_sink = false;
		// Created at the death when not empty.
		CrcString m_objectTemplateName;
		// Fetched by the client's subclass after each load.
		std::shared_ptr<ObjectTemplate const> m_objectTemplate;
	};

	// Binds "DFXP" with its default file "property/deatheffect/default.dfx", which must exist;
	// the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);
	static char const * getDefaultFileName();

	// The defaults, without reading.
	explicit DeathEffectPropertyTemplate(CrcString const & fileName);
	DeathEffectPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	std::vector<DeathEffect> const & getDeathEffects() const;
	// One entry at random, in proportion to the weights (the first when the walk finds none,
	// as when every weight is 0); the default entry when there are none.
	DeathEffect const & chooseDeathEffect() const;
	// Does nothing here.
	virtual void playDeathEffect(std::shared_ptr<Object> const & object) const;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; the entries become the file's. A missing file is fatal.
	void reload() override;

protected:
	// For the client's subclass, which fetches each entry's object template.
	std::vector<DeathEffect> & getDeathEffectsToFetch();

private:
	void load(DataFileReadInterface & reader);

	std::vector<DeathEffect> m_deathEffects;
};

#endif
