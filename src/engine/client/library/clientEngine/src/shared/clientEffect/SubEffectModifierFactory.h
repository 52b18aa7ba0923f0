#ifndef INCLUDED_SubEffectModifierFactory_H
#define INCLUDED_SubEffectModifierFactory_H

#include "shared/clientEffect/TrackObjectFactory.h"

class SubEffectModifier;

namespace SubEffectModifierFactoryNamespace
{
	// "SubEffectModifier": the factory's name and its exit-chain entry's.
	extern char const * const ms_factoryName;
}

// Makes sub-effect modifiers by class name, as a modifier track names them. Each modifier
// kind's install binds its canonical class name and its aliases (the kinds' installs stand in
// the set-up after this factory; the client game binds its own) and puts an exit-chain entry
// named after the canonical name that unbinds them.
class SubEffectModifierFactory : public TrackObjectFactory<SubEffectModifier, &SubEffectModifierFactoryNamespace::ms_factoryName>
{
};

#endif
