/*
 * Forwards looping questions about client-effect files to one installed implementation and answers
 * unknown while none is installed.
 */
#include "shared/clientEffect/ClientEffectLooping.h"

namespace ClientEffectLoopingNamespace
{
	ClientEffectLooping::Implementation * ms_clientEffectLooping = nullptr;
}

using namespace ClientEffectLoopingNamespace;

ClientEffectLooping::Implementation::~Implementation() = default;

void ClientEffectLooping::install(Implementation * const implementation)
{
	ms_clientEffectLooping = implementation;
}

ClientEffectLooping::Answer ClientEffectLooping::isLooping(CrcString const & fileName)
{
	// A null implementation gives A_unknown rather than a guess either way.
	return ms_clientEffectLooping ? ms_clientEffectLooping->isLooping(fileName) : A_unknown;
}
