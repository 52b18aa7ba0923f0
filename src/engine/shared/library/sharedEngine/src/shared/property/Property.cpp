/*
 * Implements the base of object components: allocation from the object memory system, storage of
 * the owner and template, no-op default hooks, and relaying of baselines. A subclass calls
 * subscribeToBaselines so that its owner's pack and unpack events reach onPackBaselines and
 * onUnpackBaselines, which forward to the virtual packBaselines and unpackBaselines. While fencing
 * is on, unpacking expects this property's id before its data and cms_endFence after it, so a
 * pack/unpack mismatch stops at the first property that misreads.
 */
#include "shared/property/Property.h"

#include "shared/core/ErrorReporter.h"
#include "shared/event/Event.h"
#include "shared/memory/MemoryManager.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"

#include <cfloat>
#include <new>

namespace PropertyNamespace
{
	// One event type each for pack and unpack, shared by every property; subscriptions are made
	// per owner object.
	EventType<MessageWriter &> const ms_packBaselinesEvent("PackBaselinesEvent");
	EventType<MessageReader &> const ms_unpackBaselinesEvent("UnpackBaselinesEvent");

	// Off until setBaselineFencing turns it on; onUnpackBaselines checks it on every call.
	bool ms_propertyBaselineFencing = false;
	// The id read by the last fenced unpack anywhere, named when the next one fails.
	uint32 ms_previousUnpackedPropertyId = 0;
}

using namespace PropertyNamespace;

int32 Property::getMemorySystem()
{
	return Object::getMemorySystem();
}

void * Property::operator new(size_t const size)
{
	// Uses the same memory system as Object; a null result throws bad_alloc, as a plain new would.
	void * const pointer = MemoryManager::allocate(getMemorySystem(), size);
	if (!pointer)
		throw std::bad_alloc();
	return pointer;
}

void Property::operator delete(void * const pointer)
{
	// Frees into the same memory system that operator new allocated from.
	MemoryManager::free(getMemorySystem(), pointer);
}

void Property::setBaselineFencing(bool const fencing)
{
	ms_propertyBaselineFencing = fencing;
}

bool Property::getBaselineFencing()
{
	return ms_propertyBaselineFencing;
}

// Delegates with an empty template pointer, for properties made without a template.
Property::Property(Object & owner) :
	Property(owner, std::shared_ptr<PropertyTemplate const>())
{
}

Property::Property(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	m_owner(owner),
	m_propertyTemplate(propertyTemplate)
{
}

Property::~Property() = default;

std::string Property::getDebugInformation() const
{
	return std::string();
}

void Property::addedToWorld()
{
}

void Property::removedFromWorld()
{
}

float Property::alter(float)
{
	// FLT_MAX means no further alter is wanted.
	return FLT_MAX;
}

void Property::packBaselines(MessageWriter &)
{
}

void Property::unpackBaselines(MessageReader &)
{
}

Object & Property::getOwner() const
{
	return m_owner;
}

std::shared_ptr<PropertyTemplate const> const & Property::getPropertyTemplate() const
{
	return m_propertyTemplate;
}

void Property::subscribeToBaselines()
{
	// Subscribes with this pointer on the owner's events, so unsubscribeFromBaselines must run
	// before the property is destroyed.
	ms_packBaselinesEvent.subscribe(m_owner, this, &Property::onPackBaselines);
	ms_unpackBaselinesEvent.subscribe(m_owner, this, &Property::onUnpackBaselines);
}

void Property::unsubscribeFromBaselines()
{
	ms_packBaselinesEvent.unsubscribe(m_owner, this, &Property::onPackBaselines);
	ms_unpackBaselinesEvent.unsubscribe(m_owner, this, &Property::onUnpackBaselines);
}

void Property::onPackBaselines(MessageWriter & writer)
{
	packBaselines(writer);
}

void Property::onUnpackBaselines(MessageReader & reader)
{
	// In a fenced frame, the first word read must equal this property's id. Any difference stops
	// the program and names the previous id, to show where the stream went wrong.
	if (ms_propertyBaselineFencing)
	{
		uint32 receivedId = 0;
		reader >> receivedId;
		FATAL(receivedId != getPropertyId(), ("Property::onUnpackBaselines:  Property id mismatch.  Expected (%x), but received (%x).  Previously unpacked property was (%x)", getPropertyId(), receivedId, ms_previousUnpackedPropertyId));
		// Recorded only after a match, so the next failure names the last property whose id read
		// correctly.
		ms_previousUnpackedPropertyId = receivedId;
	}

	unpackBaselines(reader);

	// After the data, the next word must be cms_endFence. If unpackBaselines reads fewer or more
	// bytes than were packed, the fence shifts and the check fails here.
	if (ms_propertyBaselineFencing)
	{
		uint32 fence = 0;
		reader >> fence;
		FATAL(fence != cms_endFence, ("Property::onUnpackBaselines:  End fence not found for property id (%x).  This could indicate a mismatch in the baseline pack/unpack process.", getPropertyId()));
	}
}
