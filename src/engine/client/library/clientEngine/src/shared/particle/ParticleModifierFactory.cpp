/*
 * Forwards each ParticleModifierFactory call to the one installed ParticleFamily of modifiers,
 * each stored in a "PMOD" wrapper form. install must come first and also queues remove on the exit
 * chain. Without an installed family, registering, unregistering, create, write and createDefault
 * are fatal.
 */
#include "shared/particle/ParticleModifierFactory.h"

#include "shared/core/CallChain.h"

namespace ParticleModifierFactoryNamespace
{
	typedef ParticleFamily<ParticleModifier> ParticleModifierFamily;
}

using namespace ParticleModifierFactoryNamespace;

void ParticleModifierFactory::install()
{
	// A second install before remove is fatal.
	ParticleModifierFamily::installFamily("ParticleModifierFactory", makeTag("PMOD"));
	// On exit the family is deleted together with its registry of kinds.
	ExitChain::add(ParticleModifierFactory::remove, "ParticleModifier");
}

bool ParticleModifierFactory::isInstalled()
{
	return ParticleModifierFamily::isFamilyInstalled();
}

void ParticleModifierFactory::remove()
{
	ParticleModifierFamily::removeFamily();
}

void ParticleModifierFactory::registerModifier(Tag const tag, char const * const displayName, DefaultCreateFunction const defaultCreate, CreateFunction const createFunction)
{
	ParticleModifierFamily::getInstalled().registerKind(tag, displayName, defaultCreate, createFunction);
}

void ParticleModifierFactory::unregisterModifier(Tag const tag)
{
	ParticleModifierFamily::getInstalled().unregisterKind(tag);
}

std::shared_ptr<ParticleModifier> ParticleModifierFactory::create(DataFileReadInterface & reader)
{
	return ParticleModifierFamily::getInstalled().create(reader);
}

void ParticleModifierFactory::write(ParticleModifier const & modifier, DataFileWriteInterface & writer)
{
	ParticleModifierFamily::getInstalled().write(modifier, writer);
}

std::vector<ParticleModifierFactory::Kind> const & ParticleModifierFactory::getKinds()
{
	// Returns an empty list instead of failing when nothing is installed.
	return ParticleModifierFamily::getInstalledKinds();
}

std::shared_ptr<ParticleModifier> ParticleModifierFactory::createDefault(Tag const tag)
{
	return ParticleModifierFamily::getInstalled().createDefault(tag);
}
