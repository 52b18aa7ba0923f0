/*
 * Describes what may happen when an object dies, as a list of weighted entries read from a "DFXP"
 * file, one of which is drawn at random on each death. install binds the class to its tag with a
 * default file, and each create builds an instance either empty or loaded from a reader. load
 * fills m_deathEffects, which both constructors and reload share. chooseDeathEffect only reads
 * that list, and subclasses reach it for writing through getDeathEffectsToFetch.
 */
#include "shared/property/DeathEffectPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"

#include "shared/random/Random.h"

namespace DeathEffectPropertyTemplateNamespace
{
	char const * const ms_className = "DeathEffectPropertyTemplate";
	char const * const cs_defaultDeathEffectFileName = "property/deatheffect/default.dfx";

	// Returned by chooseDeathEffect when the list is empty; it has the struct's defaults: weight
	// 1, no delay, no sink, no template name.
	DeathEffectPropertyTemplate::DeathEffect const cs_defaultDeathEffect;
}

using namespace DeathEffectPropertyTemplateNamespace;

void DeathEffectPropertyTemplate::install()
{
	PropertyTemplateKind::installExternalBinding<DeathEffectPropertyTemplate>(DeathEffectPropertyTemplateNamespace::ms_className, cs_defaultDeathEffectFileName);
}

std::shared_ptr<PropertyTemplate> DeathEffectPropertyTemplate::create()
{
	return std::make_shared<DeathEffectPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> DeathEffectPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<DeathEffectPropertyTemplate>(fileName, reader);
}

char const * DeathEffectPropertyTemplate::getDefaultFileName()
{
	return cs_defaultDeathEffectFileName;
}

DeathEffectPropertyTemplate::DeathEffectPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_deathEffects()
{
}

DeathEffectPropertyTemplate::DeathEffectPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_deathEffects()
{
	load(reader);
}

std::vector<DeathEffectPropertyTemplate::DeathEffect> const & DeathEffectPropertyTemplate::getDeathEffects() const
{
	return m_deathEffects;
}

DeathEffectPropertyTemplate::DeathEffect const & DeathEffectPropertyTemplate::chooseDeathEffect() const
{
	// Without this, front() at the end would be called on an empty vector.
	if (m_deathEffects.empty())
		return cs_defaultDeathEffect;
	float total = 0.0f;
	for (DeathEffect const & deathEffect : m_deathEffects)
		total += deathEffect.m_weight;
	// The roll lies between 0 and the sum of the weights; each entry then takes a slice of that
	// range as wide as its weight.
	float remaining = Random::random(0.0f, total);
	for (DeathEffect const & deathEffect : m_deathEffects)
	{
		remaining -= deathEffect.m_weight;
		// For weights 1 and 3 (total 4), a roll of 2.5 leaves 1.5 after the first entry and -1.5
		// after the second, so the second is chosen. When every weight is 0, the first entry hits
		// 0 at once.
		if (remaining <= 0.0f)
			return deathEffect;
	}
	// Reached only when remaining is still above zero after the last entry.
	return m_deathEffects.front();
}

std::vector<DeathEffectPropertyTemplate::DeathEffect> & DeathEffectPropertyTemplate::getDeathEffectsToFetch()
{
	return m_deathEffects;
}

void DeathEffectPropertyTemplate::playDeathEffect(std::shared_ptr<Object> const &) const
{
}

Tag DeathEffectPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> DeathEffectPropertyTemplate::createProperty(Object &) const
{
	return nullptr;
}

void DeathEffectPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void DeathEffectPropertyTemplate::load(DataFileReadInterface & reader)
{
	// Cleared first, so a reload replaces the entries instead of appending to them.
	m_deathEffects.clear();
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&] {
		while (!reader.isAtEndOfChunk())
		{
			// The new entry's four read fields are overwritten below; m_objectTemplate stays null
			// here.
			DeathEffect & deathEffect = m_deathEffects.emplace_back();
			deathEffect.m_weight = reader.readFloat();
			deathEffect.m_delay = reader.readFloat();
			deathEffect.m_sink = reader.readBool();
			reader.readString(deathEffect.m_objectTemplateName);
		}
	});
}
