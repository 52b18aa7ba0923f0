#ifndef INCLUDED_SubEffectTemplateFactory_H
#define INCLUDED_SubEffectTemplateFactory_H

#include "shared/clientEffect/TrackObjectFactory.h"

class SubEffectTemplate;

namespace SubEffectTemplateFactoryNamespace
{
	// "SubEffectTemplate": the factory's name and its exit-chain entry's.
	extern char const * const ms_factoryName;
}

// Makes sub-effect templates by class name, as a ".cef" file names them. Each template kind's
// install binds its canonical class name and its aliases (the kinds' installs stand in the
// set-up between this factory and the compatibility table; the client game binds its own)
// and puts an exit-chain entry named after the canonical name that unbinds them.
class SubEffectTemplateFactory : public TrackObjectFactory<SubEffectTemplate, &SubEffectTemplateFactoryNamespace::ms_factoryName>
{
};

#endif
