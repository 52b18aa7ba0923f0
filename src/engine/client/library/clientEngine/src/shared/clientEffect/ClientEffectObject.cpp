#include "shared/clientEffect/ClientEffectObject.h"

#include "shared/math/Transform.h"
#include "shared/object/Object.h"

namespace ClientEffectObjectNamespace
{
	ClientEffectObject::Implementation * ms_clientEffects = nullptr;
}

using namespace ClientEffectObjectNamespace;

ClientEffectObject::Implementation::~Implementation() = default;

void ClientEffectObject::install(Implementation * const implementation) { ms_clientEffects = implementation; }

void ClientEffectObject::clearPlayedOncePerSession()
{
	if (ms_clientEffects)
		ms_clientEffects->clearPlayedOncePerSession();
}

std::shared_ptr<Object> ClientEffectObject::create(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientDataInterface, CrcString const & effectTemplate, Transform const & transform, std::shared_ptr<Object> const & owner)
{
	return ms_clientEffects ? ms_clientEffects->create(clientDataInterface, effectTemplate, transform, owner) : std::shared_ptr<Object>();
}

std::shared_ptr<Object> ClientEffectObject::createAttached(std::shared_ptr<ClientDataProperty::ClientDataInterface> const & clientDataInterface, CrcString const & effectTemplate, std::shared_ptr<Object> const & target, std::shared_ptr<Object> const & owner, Transform const & offset)
{
	return ms_clientEffects ? ms_clientEffects->createAttached(clientDataInterface, effectTemplate, target, owner, offset) : std::shared_ptr<Object>();
}
