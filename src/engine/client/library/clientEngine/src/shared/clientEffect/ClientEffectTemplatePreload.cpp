/*
 * Forwards preload fetches to the one implementation held in a file-level pointer, and answers an
 * empty template while none is installed.
 */
#include "shared/clientEffect/ClientEffectTemplatePreload.h"

#include "shared/object/ObjectTemplate.h"

namespace ClientEffectTemplatePreloadNamespace
{
	ClientEffectTemplatePreload::Implementation * ms_implementation = nullptr;
}

using namespace ClientEffectTemplatePreloadNamespace;

ClientEffectTemplatePreload::Implementation::~Implementation() = default;

void ClientEffectTemplatePreload::install(Implementation * const implementation)
{
	// Replaces any earlier implementation without deleting it, and passing null brings back the
	// empty answers.
	ms_implementation = implementation;
}

std::shared_ptr<ObjectTemplate const> ClientEffectTemplatePreload::fetch(CrcString const & fileName)
{
	return ms_implementation ? ms_implementation->fetch(fileName) : std::shared_ptr<ObjectTemplate const>();
}
