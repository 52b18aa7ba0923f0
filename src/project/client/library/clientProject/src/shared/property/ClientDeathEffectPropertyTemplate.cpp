/*
 * Client death-effect template. Both the file constructor and reload let the base class read the
 * entries first and then fetch each entry's effect template. After that, an entry holds an object
 * template only when it is a client effect. playDeathEffect takes one chosen entry, starts its
 * effect when it can, and then picks how the corpse leaves the world.
 */
#include "shared/property/ClientDeathEffectPropertyTemplate.h"

#include "shared/property/DeferredDeathProperty.h"
#include "shared/property/SinkProperty.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/property/ClientDataProperty.h"

#include "shared/core/PropertyTemplateKind.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"

void ClientDeathEffectPropertyTemplate::install()
{
	// Rebinds under the same class name and the base class's default file, with this class's name
	// for its own exit step.
	PropertyTemplateKind::rebindExternalBinding<ClientDeathEffectPropertyTemplate>(DeathEffectPropertyTemplateNamespace::ms_className, getDefaultFileName(), "ClientDeathEffectPropertyTemplate");
}

std::shared_ptr<PropertyTemplate> ClientDeathEffectPropertyTemplate::create()
{
	return std::make_shared<ClientDeathEffectPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> ClientDeathEffectPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientDeathEffectPropertyTemplate>(fileName, reader);
}

ClientDeathEffectPropertyTemplate::ClientDeathEffectPropertyTemplate(CrcString const & fileName) :
	DeathEffectPropertyTemplate(fileName)
{
}

ClientDeathEffectPropertyTemplate::ClientDeathEffectPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	DeathEffectPropertyTemplate(fileName, reader)
{
	// The fetch needs the entries, so it has to come after the base constructor has read them.
	fetchEffectTemplates();
}

ClientDeathEffectPropertyTemplate::~ClientDeathEffectPropertyTemplate() = default;

void ClientDeathEffectPropertyTemplate::reload()
{
	DeathEffectPropertyTemplate::reload();
	// Runs after the base reload so that the fetched templates belong to the entries just read.
	fetchEffectTemplates();
}

void ClientDeathEffectPropertyTemplate::playDeathEffect(std::shared_ptr<Object> const & object) const
{
	DeathEffect const & deathEffect = chooseDeathEffect();
	// A null result here means the entry names no effect or its template was dropped at fetch
	// time. In that case no effect starts, but the death below still runs.
	std::shared_ptr<ClientEffectObjectTemplate const> const effectTemplate = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(deathEffect.m_objectTemplate);
	if (effectTemplate)
	{
		std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = GetClientDataInterfaceQuery::query(*object);
		// The effect is made only when the object answers the client data query. It is attached to
		// the object with an identity transform.
		std::shared_ptr<Object> const effect = clientData ? ClientEffectObject::createAttached(*clientData, effectTemplate, object, nullptr, Transform::identity) : nullptr;
		if (effect)
			effect->addToWorld();
	}

	// A positive delay wins and passes the sink flag on to the deferred property. Example: a delay
	// of 2 with sink set lies for 2 seconds and then sinks. A delay of 0 with sink set starts
	// sinking now. A delay of 0 without sink removes the object at once.
	if (deathEffect.m_delay > 0.0f)
		DeferredDeathProperty::attach(object, deathEffect.m_sink, deathEffect.m_delay);
	else if (deathEffect.m_sink)
		object->addProperty(std::shared_ptr<Property>(new SinkProperty(*object)));
	else
		object->removeFromWorld();
}

void ClientDeathEffectPropertyTemplate::fetchEffectTemplates()
{
	for (DeathEffect & deathEffect : getDeathEffectsToFetch())
	{
		// Resetting first means an entry whose name is now empty, or no longer a client effect,
		// loses the template it held before a reload.
		deathEffect.m_objectTemplate.reset();
		if (deathEffect.m_objectTemplateName.isEmpty())
			continue;
		std::shared_ptr<ObjectTemplate const> const fetched = ObjectTemplateList::fetch(deathEffect.m_objectTemplateName);
		// Warns only when the fetch succeeded but found another kind of template. A failed fetch
		// (null) is not warned about here.
		WARNING(fetched && !std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(fetched),
			("ClientDeathEffectPropertyTemplate: [%s] names %s, which is no client effect; it plays none", getName().getString(), deathEffect.m_objectTemplateName.getString()));
		if (std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(fetched))
			deathEffect.m_objectTemplate = fetched;
	}
}
