#ifndef INCLUDED_ParticleModifierKind_H
#define INCLUDED_ParticleModifierKind_H

#include "shared/particle/ParticleModifier.h"
#include "shared/particle/ParticleModifierFactory.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

#include <memory>

// The modifier kinds are classes of their own, derived through this template (directly, or
// through the shape a family of them shares) with their constants cms_tag, cms_name (the
// class name), cms_displayName and cms_typeName. The template gives every kind the same
// operations: install registers the kind with ParticleModifierFactory and puts remove on the
// ExitChain under the class name; defaultCreate makes an instance with its defaults, create
// one read from the kind's form at the reader (the kind's load reads what lies inside it);
// clone copies the settings (ParticleCurve members copy their curves); write puts the kind's
// save inside its form.
//
//   class AlphaFromCurveParticleModifier : public CurveParticleModifier<AlphaFromCurveParticleModifier>
template <class Kind, class Base = ParticleModifier>
class ParticleModifierKind : public Base
{
public:
	static void install()
	{
		ParticleModifierFactory::registerModifier(Kind::cms_tag, Kind::cms_displayName, &Kind::defaultCreate, &Kind::create);
		ExitChain::add(&Kind::remove, Kind::cms_name);
	}

	static void remove()
	{
		ParticleModifierFactory::unregisterModifier(Kind::cms_tag);
	}

	static std::shared_ptr<ParticleModifier> defaultCreate()
	{
		return std::make_shared<Kind>();
	}

	static std::shared_ptr<ParticleModifier> create(DataFileReadInterface & reader)
	{
		std::shared_ptr<Kind> const modifier = std::make_shared<Kind>();
		reader.enterForm(Kind::cms_tag);
		modifier->load(reader);
		reader.exitForm();
		return modifier;
	}

	char const * getTypeName() const override
	{
		return Kind::cms_typeName;
	}

	std::shared_ptr<ParticleModifier> clone() const override
	{
		return std::make_shared<Kind>(static_cast<Kind const &>(*this));
	}

	void write(DataFileWriteInterface & writer) const override
	{
		writer.insertForm(Kind::cms_tag);
		static_cast<Kind const &>(*this).save(writer);
		writer.exitForm();
	}

protected:
	// Enters the version block that must come next, a form or a chunk; any other tag is the
	// unknown-version report naming the file.
	static void enterVersionForm(DataFileReadInterface & reader, Tag const version)
	{
		if (reader.getCurrentTag() != version)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(version);
	}

	static void enterVersionChunk(DataFileReadInterface & reader, Tag const version)
	{
		if (reader.getCurrentTag() != version)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterChunk(version);
	}
};

#endif
