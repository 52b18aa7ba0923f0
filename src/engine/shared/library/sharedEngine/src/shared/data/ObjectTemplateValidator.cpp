/*
 * Holds one process-wide validation implementation and forwards each validate call to it while one
 * is installed. install replaces any earlier implementation and registers remove on the exit
 * chain, so the implementation is released at exit.
 */
#include "shared/data/ObjectTemplateValidator.h"

#include "shared/core/CallChain.h"

namespace ObjectTemplateValidatorNamespace
{
	std::shared_ptr<ObjectTemplateValidator::Implementation> ms_objectTemplateImplementation;
}

using namespace ObjectTemplateValidatorNamespace;

ObjectTemplateValidator::Implementation::~Implementation() = default;

void ObjectTemplateValidator::install(std::shared_ptr<Implementation> const & implementation)
{
	ms_objectTemplateImplementation = implementation;
	// The check keeps repeated installs from putting remove on the chain twice.
	if (!ExitChain::isOnChain(ObjectTemplateValidator::remove, "ObjectTemplateValidator"))
		ExitChain::add(ObjectTemplateValidator::remove, "ObjectTemplateValidator");
}

void ObjectTemplateValidator::remove()
{
	ms_objectTemplateImplementation.reset();
}

void ObjectTemplateValidator::validate(ObjectTemplate const & objectTemplate)
{
	if (ms_objectTemplateImplementation)
		ms_objectTemplateImplementation->validate(objectTemplate);
}
