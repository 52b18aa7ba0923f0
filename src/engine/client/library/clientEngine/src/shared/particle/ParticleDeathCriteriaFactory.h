#ifndef INCLUDED_ParticleDeathCriteriaFactory_H
#define INCLUDED_ParticleDeathCriteriaFactory_H

#include "shared/particle/ParticleDeathCriteria.h"
#include "shared/particle/ParticleFamily.h"

#include <memory>
#include <vector>

// The death-criteria family: the factory "ParticleDeathCriteriaFactory" that makes criteria
// from their files by the tag of the kind's form, and the registry of the kinds' display
// names and default-create functions in registration order. A criterion is stored as
//
//   FORM "PRDC" > FORM "0000" > the kind's own form
//
// Each kind's install registers it here and puts its unregister on the ExitChain under its
// class name; a tag that no kind registered is the factory's fatal "%s: found file %s with
// unknown tag binding %s". Every operation but isInstalled and getKinds is fatal "not
// installed" before install or after the remove.
class ParticleDeathCriteriaFactory
{
public:
	typedef ParticleFamily<ParticleDeathCriteria>::DefaultCreateFunction DefaultCreateFunction;
	typedef ParticleFamily<ParticleDeathCriteria>::CreateFunction CreateFunction;
	typedef ParticleFamily<ParticleDeathCriteria>::Kind Kind;

	// Creates the factory and puts its remove on the ExitChain under "ParticleDeathCriteria".
	static void install();
	static bool isInstalled();

	// A second registration of a tag is fatal "%s: Tag %s is already bound".
	static void registerDeathCriteria(Tag tag, char const * displayName, DefaultCreateFunction defaultCreate, CreateFunction createFunction);
	// Fatal "%s: Tag %s is not bound" for a tag that is not registered.
	static void unregisterDeathCriteria(Tag tag);

	// Reads one "PRDC" form.
	static std::shared_ptr<ParticleDeathCriteria> create(DataFileReadInterface & reader);
	// Writes one "PRDC" form around the criterion's own.
	static void write(ParticleDeathCriteria const & deathCriteria, DataFileWriteInterface & writer);

	// Empty before install.
	static std::vector<Kind> const & getKinds();
	// A default criterion of the kind; empty for a tag that is not registered.
	static std::shared_ptr<ParticleDeathCriteria> createDefault(Tag tag);

private:
	static void remove();
};

#endif
