/*
 * Registers and loads the property template that lists animation-state modifier names for an
 * object template. install binds the template's tag to two create functions, one empty and one
 * loading from a file, and the exit chain removes that binding. Both create functions use
 * make_shared, which createProperty needs because it gives the new property a shared pointer to
 * the template from shared_from_this. The reapply event is one named event shared by all
 * templates.
 */
#include "shared/clientEffect/property/AnimationStateModifierPropertyTemplate.h"

#include "shared/clientEffect/property/AnimationStateModifierProperty.h"

#include "shared/animation/AnimationStateModifierTable.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplateList.h"

char const * const AnimationStateModifierPropertyTemplateNamespace::ms_className = "AnimationStateModifierPropertyTemplate";

namespace AnimationStateModifierPropertyTemplateNamespace
{
	Tag const cms_animationStateModifierPropertyTemplateDataTag = makeTag("DATA");
}

using namespace AnimationStateModifierPropertyTemplateNamespace;

void AnimationStateModifierPropertyTemplate::install()
{
	// A client engine over a shared engine without its object systems has no properties.
	if (!PropertyTemplateList::isInstalled())
		return;
	// Both create functions are registered; the exit-chain entry added next undoes the binding.
	PropertyTemplateList::assignBinding(cms_tag, AnimationStateModifierPropertyTemplateNamespace::ms_className, create, create, false);
	ExitChain::add(remove, AnimationStateModifierPropertyTemplateNamespace::ms_className);
}

void AnimationStateModifierPropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> AnimationStateModifierPropertyTemplate::create()
{
	return std::make_shared<AnimationStateModifierPropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> AnimationStateModifierPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<AnimationStateModifierPropertyTemplate>(fileName, reader);
}

EventType<> const & AnimationStateModifierPropertyTemplate::getReapplyEvent()
{
	// A function-local static, so every template and property share one event object.
	static EventType<> const s_event("ReapplyAnimationStateModifiersEvent");
	return s_event;
}

AnimationStateModifierPropertyTemplate::AnimationStateModifierPropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_modifierNames()
{
}

AnimationStateModifierPropertyTemplate::AnimationStateModifierPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_modifierNames()
{
	load(reader);
}

Tag AnimationStateModifierPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> AnimationStateModifierPropertyTemplate::createProperty(Object & owner) const
{
	std::shared_ptr<AnimationStateModifierPropertyTemplate const> const self = std::static_pointer_cast<AnimationStateModifierPropertyTemplate const>(shared_from_this());
	// The property keeps the template alive through this pointer for as long as the property
	// exists.
	return std::shared_ptr<Property>(new AnimationStateModifierProperty(owner, self));
}

void AnimationStateModifierPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	for (CrcString const & name : m_modifierNames)
		AnimationStateModifierTable::validateModifier(name, objectTemplate.getName());
}

AnimationStateModifierPropertyTemplate::ModifierNames const & AnimationStateModifierPropertyTemplate::getModifierNames() const
{
	return m_modifierNames;
}

void AnimationStateModifierPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version);
	reader.enterChunk(cms_animationStateModifierPropertyTemplateDataTag);
	// The names run to the end of the chunk with no count: an empty chunk gives no names, and
	// duplicates are kept.
	while (!reader.isAtEndOfChunk())
	{
		CrcString name;
		reader.readString(name);
		m_modifierNames.push_back(name);
	}
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}
