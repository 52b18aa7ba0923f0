#ifndef INCLUDED_ParticleModifierFactory_H
#define INCLUDED_ParticleModifierFactory_H

#include "shared/particle/ParticleFamily.h"
#include "shared/particle/ParticleModifier.h"

#include <memory>
#include <vector>

// The modifier family: the factory "ParticleModifierFactory" that makes modifiers from their
// files by the tag of the kind's form, and the registry of the kinds' display names and
// default-create functions in registration order (what tools offer). A modifier is stored as
//
//   FORM "PMOD" > FORM "0000" > the kind's own form
//
// Each kind's install registers it here and puts its unregister on the ExitChain under its
// class name, in the order of the client engine's set-up; a tag that no kind registered is
// the factory's fatal "%s: found file %s with unknown tag binding %s". Every operation but
// isInstalled and getKinds is fatal "not installed" before install or after the remove.
class ParticleModifierFactory
{
public:
	typedef ParticleFamily<ParticleModifier>::DefaultCreateFunction DefaultCreateFunction;
	typedef ParticleFamily<ParticleModifier>::CreateFunction CreateFunction;
	typedef ParticleFamily<ParticleModifier>::Kind Kind;

	// Creates the factory and puts its remove on the ExitChain under "ParticleModifier".
	static void install();
	static bool isInstalled();

	// A second registration of a tag is fatal "%s: Tag %s is already bound".
	static void registerModifier(Tag tag, char const * displayName, DefaultCreateFunction defaultCreate, CreateFunction createFunction);
	// Fatal "%s: Tag %s is not bound" for a tag that is not registered.
	static void unregisterModifier(Tag tag);

	// Reads one "PMOD" form.
	static std::shared_ptr<ParticleModifier> create(DataFileReadInterface & reader);
	// Writes one "PMOD" form around the modifier's own.
	static void write(ParticleModifier const & modifier, DataFileWriteInterface & writer);

	// Empty before install.
	static std::vector<Kind> const & getKinds();
	// A default modifier of the kind; empty for a tag that is not registered.
	static std::shared_ptr<ParticleModifier> createDefault(Tag tag);

private:
	static void remove();
};

#endif
