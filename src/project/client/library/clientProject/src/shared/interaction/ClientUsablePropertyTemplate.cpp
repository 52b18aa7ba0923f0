/*
 * Binds the client's usable template over the game library's and adds client effects to each use.
 * After the shared data is read or reloaded into m_conditions, fetchEffectTemplates builds a
 * parallel cache of four effect templates per condition. onBeginUse and playCompleteEffects look a
 * condition up by index in both vectors and play the user's effect before the object's. playEffect
 * places each effect at the target's world transform, at a named hardpoint or attached at
 * identity, then adds it to the world.
 */
#include "shared/interaction/ClientUsablePropertyTemplate.h"

#include "shared/interaction/ClientUsableProperty.h"
#include "shared/interaction/ClientPropertyTemplateBinding.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/ClientEffectObjectTemplate.h"
#include "shared/clientEffect/property/ClientDataProperty.h"

#include "shared/core/ErrorReporter.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"

void ClientUsablePropertyTemplate::install()
{
	// The own name is used for the exit step only when the tag had no binding before.
	ClientPropertyTemplateBinding::rebind<ClientUsablePropertyTemplate>(UsablePropertyTemplateNamespace::ms_className, "ClientUsablePropertyTemplate");
}

std::shared_ptr<PropertyTemplate> ClientUsablePropertyTemplate::create()
{
	return std::make_shared<ClientUsablePropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> ClientUsablePropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientUsablePropertyTemplate>(fileName, reader);
}

void ClientUsablePropertyTemplate::completeUse(UsablePropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 const conditionIndex)
{
	// A template of another class, such as the game library's own, gives a null cast and plays
	// nothing.
	if (ClientUsablePropertyTemplate const * const client = dynamic_cast<ClientUsablePropertyTemplate const *>(&usable))
		client->playCompleteEffects(user, usableObject, conditionIndex);
}

ClientUsablePropertyTemplate::ClientUsablePropertyTemplate() :
	UsablePropertyTemplate(),
	m_effectTemplates()
{
}

ClientUsablePropertyTemplate::ClientUsablePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	UsablePropertyTemplate(fileName, reader),
	m_effectTemplates()
{
	// Runs after the base constructor has read the conditions, so the cache is sized from them.
	fetchEffectTemplates();
}

ClientUsablePropertyTemplate::~ClientUsablePropertyTemplate() = default;

void ClientUsablePropertyTemplate::reload()
{
	// The order matters: the fetch walks m_conditions, so it must follow the base's reread.
	UsablePropertyTemplate::reload();
	fetchEffectTemplates();
}

std::shared_ptr<Property> ClientUsablePropertyTemplate::createProperty(Object & owner) const
{
	// Through the property's own allocation, as every property is made.
	std::shared_ptr<UsablePropertyTemplate const> const self = std::static_pointer_cast<UsablePropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ClientUsableProperty(owner, self));
}

void ClientUsablePropertyTemplate::onBeginUse(std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 const conditionIndex) const
{
	UseEffectTemplates const * const templates = findEffectTemplates(conditionIndex);
	if (!templates)
		return;
	// In range: findEffectTemplates returns non-null only for an index below both sizes.
	ConditionData const & condition = m_conditions[static_cast<size_t>(conditionIndex)];
	// A missing template or target skips only that side; the other side still plays.
	playEffect(templates->userBegin, condition.userBeginEffect, user);
	playEffect(templates->selfBegin, condition.selfBeginEffect, usableObject);
}

void ClientUsablePropertyTemplate::playCompleteEffects(std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 const conditionIndex) const
{
	UseEffectTemplates const * const templates = findEffectTemplates(conditionIndex);
	if (!templates)
		return;
	ConditionData const & condition = m_conditions[static_cast<size_t>(conditionIndex)];
	playEffect(templates->userComplete, condition.userCompleteEffect, user);
	playEffect(templates->selfComplete, condition.selfCompleteEffect, usableObject);
}

std::vector<ClientUsablePropertyTemplate::UseEffectTemplates> const & ClientUsablePropertyTemplate::getEffectTemplates() const
{
	return m_effectTemplates;
}

std::shared_ptr<ClientEffectObjectTemplate const> ClientUsablePropertyTemplate::fetchEffectTemplate(CrcString const & name)
{
	// An empty name means no effect for that side, with no fetch and no warning.
	if (name.isEmpty())
		return nullptr;
	std::shared_ptr<ObjectTemplate const> const fetched = ObjectTemplateList::fetch(name);
	std::shared_ptr<ClientEffectObjectTemplate const> effectTemplate = std::dynamic_pointer_cast<ClientEffectObjectTemplate const>(fetched);
	// A template that exists but is of another kind is reported and cached as empty; a name that
	// fetches nothing returns empty without a warning.
	WARNING(fetched && !effectTemplate, ("ClientUsablePropertyTemplate: %s is no client effect; it plays none", name.getString()));
	return effectTemplate;
}

void ClientUsablePropertyTemplate::playEffect(std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, EffectData const & effect, std::shared_ptr<Object> const & target)
{
	if (!effectTemplate || !target)
		return;
	// Effects are created through the target's client data interface; an object without one gets
	// no effect.
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = GetClientDataInterfaceQuery::query(*target);
	if (!clientData)
		return;
	std::shared_ptr<Object> made;
	// Not attached, the effect is made at the target's current world transform and does not follow
	// it; attached with a hardpoint name, at that hardpoint; attached without one, at the target's
	// origin through the identity transform.
	if (!effect.attachToTarget)
		made = ClientEffectObject::create(*clientData, effectTemplate, nullptr, target->getTransform_o2w());
	else if (!effect.hardpoint.isEmpty())
		made = ClientEffectObject::createAtHardpoint(*clientData, effectTemplate, target, nullptr, effect.hardpoint);
	else
		made = ClientEffectObject::createAttached(*clientData, effectTemplate, target, nullptr, Transform::identity);
	// Empty when the play-once rules hold the effect back.
	if (made)
		made->addToWorld();
}

void ClientUsablePropertyTemplate::fetchEffectTemplates()
{
	// Built aside and swapped in, so entry i matches condition i; the braces fill selfBegin,
	// userBegin, selfComplete and userComplete in declaration order.
	std::vector<UseEffectTemplates> fetched;
	fetched.reserve(m_conditions.size());
	for (ConditionData const & condition : m_conditions)
		fetched.push_back(UseEffectTemplates{fetchEffectTemplate(condition.selfBeginEffect.effectTemplate), fetchEffectTemplate(condition.userBeginEffect.effectTemplate),
			fetchEffectTemplate(condition.selfCompleteEffect.effectTemplate), fetchEffectTemplate(condition.userCompleteEffect.effectTemplate)});
	m_effectTemplates.swap(fetched);
}

ClientUsablePropertyTemplate::UseEffectTemplates const * ClientUsablePropertyTemplate::findEffectTemplates(int32 const conditionIndex) const
{
	// Example: three conditions with two cached entries give null for index 2. An index of -1 is
	// rejected before the cast, which would otherwise wrap to a huge size.
	if (conditionIndex < 0 || static_cast<size_t>(conditionIndex) >= m_effectTemplates.size() || static_cast<size_t>(conditionIndex) >= m_conditions.size())
		return nullptr;
	return &m_effectTemplates[static_cast<size_t>(conditionIndex)];
}
