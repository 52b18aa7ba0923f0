/*
 * Forwards each static operation of the death-criteria factory to the ParticleFamily instantiated
 * for ParticleDeathCriteria, which holds the kind registry and does the form reading and writing.
 * install must run first. It also queues remove on the ExitChain, so the family is torn down at
 * exit without a separate call.
 */
#include "shared/particle/ParticleDeathCriteriaFactory.h"

#include "shared/core/CallChain.h"

namespace ParticleDeathCriteriaFactoryNamespace
{
	typedef ParticleFamily<ParticleDeathCriteria> ParticleDeathCriteriaFamily;
}

using namespace ParticleDeathCriteriaFactoryNamespace;

void ParticleDeathCriteriaFactory::install()
{
	// The family name appears in the family's messages, and "PRDC" is the outer form tag it reads
	// and writes.
	ParticleDeathCriteriaFamily::installFamily("ParticleDeathCriteriaFactory", makeTag("PRDC"));
	ExitChain::add(ParticleDeathCriteriaFactory::remove, "ParticleDeathCriteria");
}

bool ParticleDeathCriteriaFactory::isInstalled()
{
	return ParticleDeathCriteriaFamily::isFamilyInstalled();
}

void ParticleDeathCriteriaFactory::remove()
{
	ParticleDeathCriteriaFamily::removeFamily();
}

void ParticleDeathCriteriaFactory::registerDeathCriteria(Tag const tag, char const * const displayName, DefaultCreateFunction const defaultCreate, CreateFunction const createFunction)
{
	// Each call reaches the family through getInstalled, so no kind can be registered or
	// unregistered outside the installed window.
	ParticleDeathCriteriaFamily::getInstalled().registerKind(tag, displayName, defaultCreate, createFunction);
}

void ParticleDeathCriteriaFactory::unregisterDeathCriteria(Tag const tag)
{
	ParticleDeathCriteriaFamily::getInstalled().unregisterKind(tag);
}

std::shared_ptr<ParticleDeathCriteria> ParticleDeathCriteriaFactory::create(DataFileReadInterface & reader)
{
	return ParticleDeathCriteriaFamily::getInstalled().create(reader);
}

void ParticleDeathCriteriaFactory::write(ParticleDeathCriteria const & deathCriteria, DataFileWriteInterface & writer)
{
	ParticleDeathCriteriaFamily::getInstalled().write(deathCriteria, writer);
}

std::vector<ParticleDeathCriteriaFactory::Kind> const & ParticleDeathCriteriaFactory::getKinds()
{
	// This goes through getInstalledKinds rather than getInstalled, so it can also be called
	// before install.
	return ParticleDeathCriteriaFamily::getInstalledKinds();
}

std::shared_ptr<ParticleDeathCriteria> ParticleDeathCriteriaFactory::createDefault(Tag const tag)
{
	return ParticleDeathCriteriaFamily::getInstalled().createDefault(tag);
}
