/*
 * Keeps the owner's animation-state modifiers as id-to-count pairs and answers the add, remove and
 * has-modifier messages sent on the owner. The constructor subscribes every handler and the
 * baseline hooks, and the destructor unsubscribes them from the same owner, so the owner must
 * outlive the property. Baselines replace the whole map, while events change one count at a time.
 */
#include "shared/animation/AnimationProperty.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/AnimationStateModifierTable.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/core/Crc.h"
#include "shared/event/Event.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace AnimationPropertyNamespace
{
	char const * const cms_animationPropertyName = "AnimationProperty";
	// Computed from the name during static initialization; the class and each instance report it.
	uint32 const ms_animationPropertyId = Crc::calculate(cms_animationPropertyName);
}

using namespace AnimationPropertyNamespace;

uint32 AnimationProperty::getClassPropertyId()
{
	return ms_animationPropertyId;
}

QueryType<std::string> const & AnimationProperty::getDebugStringQuery()
{
	static QueryType<std::string> const query("GetAnimationStateModifierDebugStringQuery");
	return query;
}

AnimationProperty::AnimationProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_modifiers()
{
	AddAnimationStateModifierEvent::get().subscribe(owner, this, &AnimationProperty::onAddModifier);
	RemoveAnimationStateModifierEvent::get().subscribe(owner, this, &AnimationProperty::onRemoveModifier);
	HasAnimationStateModifierQuery::get().subscribe(owner, this, &AnimationProperty::onHasModifier);
	getDebugStringQuery().subscribe(owner, this, &AnimationProperty::onGetDebugString);
	subscribeToBaselines();
}

AnimationProperty::~AnimationProperty()
{
	Object & owner = getOwner();
	AddAnimationStateModifierEvent::get().unsubscribe(owner, this, &AnimationProperty::onAddModifier);
	RemoveAnimationStateModifierEvent::get().unsubscribe(owner, this, &AnimationProperty::onRemoveModifier);
	HasAnimationStateModifierQuery::get().unsubscribe(owner, this, &AnimationProperty::onHasModifier);
	getDebugStringQuery().unsubscribe(owner, this, &AnimationProperty::onGetDebugString);
	unsubscribeFromBaselines();
}

uint32 AnimationProperty::getPropertyId() const
{
	return ms_animationPropertyId;
}

char const * AnimationProperty::getPropertyName() const
{
	return cms_animationPropertyName;
}

bool AnimationProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == ms_animationPropertyId;
}

bool AnimationProperty::needsAlter() const
{
	return false;
}

void AnimationProperty::packBaselines(MessageWriter & writer)
{
	// The count is 16 bits wide: never more entries than it can say.
	size_t const count = std::min(m_modifiers.size(), cms_maximumBaselineModifiers);
	// Casting through uint16 keeps the bits, so 65535 goes out as int16 -1 and reads back as
	// uint16 65535.
	writer << static_cast<int16>(static_cast<uint16>(count));
	size_t written = 0;
	for (Modifiers::const_iterator i = m_modifiers.begin(); written < count; ++i, ++written)
		writer << static_cast<int32>(i->first) << static_cast<uint32>(i->second);
}

void AnimationProperty::unpackBaselines(MessageReader & reader)
{
	// Clearing first means ids absent from the block are dropped.
	m_modifiers.clear();
	uint16 count = 0;
	reader >> count;
	for (uint16 i = 0; i < count; ++i)
	{
		int32 modifierId = 0;
		uint32 modifierCount = 0;
		reader >> modifierId >> modifierCount;
		// A block cut short reads zeros from here on: they are no modifiers.
		if (reader.hasFailed())
			break;
		// Casting the id back to uint32 restores the bits it was written from.
		m_modifiers[static_cast<uint32>(modifierId)] = static_cast<int32>(modifierCount);
	}
}

AnimationProperty::Modifiers const & AnimationProperty::getModifiers() const
{
	return m_modifiers;
}

void AnimationProperty::onAddModifier(uint32 const modifierId)
{
	// Counts come from the baselines as they are: they stop at the ends of their range.
	int32 & count = m_modifiers[modifierId];
	if (count != std::numeric_limits<int32>::max())
		++count;
}

void AnimationProperty::onRemoveModifier(uint32 const modifierId)
{
	Modifiers::iterator const found = m_modifiers.find(modifierId);
	// A remove for an id that was never added is ignored.
	if (found == m_modifiers.end())
		return;
	// The last remove erases the entry: count 3 goes to 2, while count 1 disappears.
	if (found->second == 1)
		m_modifiers.erase(found);
	else if (found->second != std::numeric_limits<int32>::min())
		--found->second;
}

bool AnimationProperty::onHasModifier(uint32 const modifierId)
{
	// Any entry counts as present, whatever its count.
	return m_modifiers.find(modifierId) != m_modifiers.end();
}

std::string AnimationProperty::onGetDebugString()
{
	std::string text;
	for (Modifiers::value_type const & modifier : m_modifiers)
	{
		char item[64];
		// Entries come in id order, e.g. "name-2|name-1". An id missing from the table gives an
		// empty name, and each item is cut to 63 characters.
		snprintf(item, sizeof(item), "%s-%d", AnimationStateModifierTable::getModifier(modifier.first).getString(), static_cast<int>(modifier.second));
		if (!text.empty())
			text += '|';
		text += item;
	}
	return text;
}
