/*
 * Implements the engine object, which is a node in a tree of parents and child objects. Adding an
 * object to the world or taking it out walks its appearance, both property lists, its children and
 * its notifications, and only then sets or clears the in-world bit. Alter combines the answers of
 * the appearance, the altering properties and the children with AlterTime::minimum, and detaches
 * children that answer -1. Frame setters mark the subtree dirty, tell listening notifications and
 * fire change events on the root parent's context. A child's world frame is rebuilt from its
 * parent only when it is next read. Objects come from the memory system that install registers.
 */
#include "shared/object/Object.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/event/Event.h"
#include "shared/extent/Extent.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/PackedArgb.h"
#include "shared/memory/MemoryManager.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/object/AlterTime.h"
#include "shared/object/ObjectNotification.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/Property.h"
#include "shared/property/SnapToHardpointProperty.h"

#include <algorithm>
#include <cfloat>
#include <cstdarg>
#include <cstdio>
#include <new>

namespace ObjectNamespace
{
	// The bits of m_flags beside Object::cms_inWorld (1), Object::cms_childObject (2), which the
	// inline isInWorld and isChildObject read, and Object::cms_hasAlterWork (8).
	uint8 const cms_transformDirty = 4;
	// Set while a listed notification hears transform changes: a move of an object whose
	// notifications all ignore them reads neither them nor their list.
	uint8 const cms_hasTransformNotification = 16;

	// Capacity reserved when the first notification is added.
	size_t const cms_notificationsReserved = 4;

	// Formatted texts of the debug information stop here, the terminating zero included.
	size_t const cms_objectDebugTextSize = 512;

	// Section under which install registers the four debug flags.
	char const * const cms_objectSection = "SharedEngine/Object";

	// Change events are fired on the root parent's context with the changed object as an argument.
	// The debug render event is subscribed on each object's own context.
	EventType<Object &, Transform const &> const ms_positionAndRotationChangedEvent("ObjectPositionAndRotationChangedEvent");
	EventType<Object &, Transform const &> const ms_positionChangedEvent("ObjectPositionChangedEvent");
	EventType<Object &, Transform const &> const ms_rotationChangedEvent("ObjectRotationChangedEvent");
	EventType<Object &> const ms_extentChangedEvent("ObjectExtentChangedEvent");
	EventType<Object &, Object &> const ms_childObjectAddedEvent("ChildObjectAddedEvent");
	EventType<Object &, Object &> const ms_childObjectRemovedEvent("ChildObjectRemovedEvent");
	EventType<Transform const &> const ms_objectDebugRenderEvent("DebugRenderEvent");
	// Asked by getActiveWorldObject with the object itself as the default answer.
	QueryType<Object *> const ms_getActiveWorldObjectQuery("GetActiveWorldObjectQuery");

	// Zero until install, and zero again after remove.
	int32 ms_objectMemorySystem = 0;
	// Lets remove return early when install never ran, so a second remove does nothing.
	bool ms_objectInstalled = false;
	bool ms_objectDebugReport = false;
	bool ms_objectDebugRender = false;
	bool ms_objectDebugRenderNonZeroLocalId = false;
	bool ms_objectDumpObjects = false;

	void reportObjectsDebug()
	{
	}

	char const * objectNameOrNull(CrcString const & name)
	{
		// Keeps %s from ever receiving a null pointer.
		return name.isEmpty() ? "<null>" : name.getString();
	}

	CrcString const & getObjectAppearanceTemplateName(Object const & object)
	{
		std::shared_ptr<Appearance> const & appearance = object.getAppearance();
		// The empty CrcString stands in when there is no appearance.
		return appearance ? appearance->getAppearanceTemplateName() : CrcString::empty;
	}

	std::string formatObjectDebugText(char const * format, ...) __attribute__((format(printf, 1, 2)));

	std::string formatObjectDebugText(char const * const format, ...)
	{
		char buffer[cms_objectDebugTextSize];
		va_list arguments;
		va_start(arguments, format);
		// vsnprintf truncates, so the returned text holds at most 511 characters.
		vsnprintf(buffer, sizeof(buffer), format, arguments);
		va_end(arguments);
		return buffer;
	}

	void appendPropertyInformation(std::string & text, std::vector<std::shared_ptr<Property>> const & properties)
	{
		for (std::shared_ptr<Property> const & property : properties)
		{
			std::string const information = property->getDebugInformation();
			if (!information.empty())
				text += formatObjectDebugText(" %s[%s]", property->getPropertyName(), information.c_str());
		}
	}

	// Calls the property's operation with a reference held, so that a property may take itself
	// off the list it is called from; the walk then goes on with the one that took its place.
	template <typename Operation>
	void walkObjectProperties(std::vector<std::shared_ptr<Property>> const & properties, Operation const & operation)
	{
		// The index moves on only when the same property still sits at it. Example: with [A,B,C],
		// B removes itself while it runs. The list becomes [A,C], properties[1] is C and not B, so
		// i stays 1 and C is called next.
		for (size_t i = 0; i < properties.size();)
		{
			// This copy keeps the property alive through its own removal from the list.
			std::shared_ptr<Property> const property = properties[i];
			operation(*property);
			if (i < properties.size() && properties[i] == property)
				++i;
		}
	}

	void eraseObjectProperty(std::vector<std::shared_ptr<Property>> & properties, Property const * const property)
	{
		// Erases every entry holding that pointer; the list is unchanged when none does.
		properties.erase(std::remove_if(properties.begin(), properties.end(), [property](std::shared_ptr<Property> const & entry) { return entry.get() == property; }), properties.end());
	}

	Property * findObjectProperty(std::vector<std::shared_ptr<Property>> const & properties, uint32 const propertyId)
	{
		// The first property matching the id wins; null comes back when none matches.
		for (std::shared_ptr<Property> const & property : properties)
			if (property->isPropertyId(propertyId))
				return property.get();
		return nullptr;
	}

	// The empty box stays empty instead of growing to the corners of an inside-out box.
	void growObjectBoxByCorners(AxisAlignedBox & box, AxisAlignedBox const & source, Transform const & transform)
	{
		if (source.isEmpty())
			return;
		// Each corner is mapped into the parent frame and the box grows around it, so a rotated
		// box gets wider. A unit cube yawed 45 degrees covers about 1.414 units across.
		for (int i = 0; i < source.getNumberOfCorners(); ++i)
			box.grow(transform.rotateTranslate_l2p(source.getCorner(i)));
	}
}

using namespace ObjectNamespace;

// ======================================================================

void Object::install()
{
	// operator new and operator delete allocate from this system.
	ms_objectMemorySystem = MemoryTracker::registerSystem("object");
	DebugFlags::registerFlag(ms_objectDebugReport, cms_objectSection, "debugReport", reportObjectsDebug);
	DebugFlags::registerFlag(ms_objectDebugRender, cms_objectSection, "debugRender");
	DebugFlags::registerFlag(ms_objectDebugRenderNonZeroLocalId, cms_objectSection, "debugRenderNonZeroLocalId");
	DebugFlags::registerFlag(ms_objectDumpObjects, cms_objectSection, "dumpObjects");
	ms_objectInstalled = true;
	// Puts remove on the exit chain.
	ExitChain::add(Object::remove, "Object");
}

void Object::remove()
{
	if (!ms_objectInstalled)
		return;
	DebugFlags::unregisterFlag(ms_objectDebugReport);
	DebugFlags::unregisterFlag(ms_objectDebugRender);
	DebugFlags::unregisterFlag(ms_objectDebugRenderNonZeroLocalId);
	DebugFlags::unregisterFlag(ms_objectDumpObjects);
	// Objects created after remove allocate from system 0.
	ms_objectMemorySystem = 0;
	ms_objectInstalled = false;
	// The zone's login turns the baselines' framing on for its session; the next one starts without.
	Property::setBaselineFencing(false);
}

int32 Object::getMemorySystem()
{
	return ms_objectMemorySystem;
}

void * Object::operator new(size_t const size)
{
	void * const pointer = MemoryManager::allocate(ms_objectMemorySystem, size);
	// Throws bad_alloc rather than returning null, as an operator new must.
	if (!pointer)
		throw std::bad_alloc();
	return pointer;
}

void Object::operator delete(void * const pointer)
{
	MemoryManager::free(ms_objectMemorySystem, pointer);
}

// ======================================================================

Object::Object() :
	Object(std::shared_ptr<ObjectTemplate const>())
{
}

// Only the dirty bit starts set: the object is not in the world, has no parent and has no alter
// work, so alter returns FLT_MAX until something is attached. The world frame is rebuilt on the
// first read after a parent is set.
Object::Object(std::shared_ptr<ObjectTemplate const> const & objectTemplate) :
	m_flags(cms_transformDirty),
	m_eventContext(nullptr),
	m_appearance(),
	m_alteringProperties(),
	m_childObjects(),
	m_parent(),
	m_transform_o2p(),
	m_transform_o2w(),
	m_objectTemplate(objectTemplate),
	m_networkId(0),
	m_otherProperties(),
	m_notifications()
{
}

Object::~Object()
{
	// removeFromWorld must run before the last reference goes.
	FATAL(isInWorld(), ("Object::~Object: Object %s is still in the world", getDebugInformation().c_str()));

	// The appearance goes first. Properties then go from the last to the first of each list, with
	// the altering list before the other one. The context is deleted after all of them, and
	// children are released last.
	m_appearance.reset();
	// Properties unsubscribe from the context in their destructors, so they go first.
	while (!m_alteringProperties.empty())
		m_alteringProperties.pop_back();
	while (!m_otherProperties.empty())
		m_otherProperties.pop_back();
	delete m_eventContext;
	m_eventContext = nullptr;
	m_childObjects.clear();
	m_parent.reset();
}

std::shared_ptr<Object> Object::getSharedPointer()
{
	// Empty while the object is being built or destroyed, or when no shared_ptr owns it.
	return weak_from_this().lock();
}

// ======================================================================

std::shared_ptr<ObjectTemplate const> const & Object::getObjectTemplate() const
{
	return m_objectTemplate;
}

CrcString const & Object::getObjectTemplateName() const
{
	return m_objectTemplate ? m_objectTemplate->getName() : CrcString::empty;
}

int32 Object::getNetworkId() const
{
	return m_networkId;
}

// Takes a reference but stores a copy.
void Object::setNetworkId(int32 const & networkId)
{
	m_networkId = networkId;
}

std::string Object::getDebugInformation() const
{
	std::shared_ptr<Object> const parent = getParent();
	// Only a child looks up its root. For a root object the rid fields print 0 and "<null>". The
	// const_cast is there only because getRootParentReference is non-const.
	Object const * const root = parent ? &const_cast<Object *>(this)->getRootParentReference() : nullptr;

	std::string text = formatObjectDebugText("[id=%d ot=%s at=%s pid=%d pot=%s pat=%s, rid=%d rot=%s rat=%s]",
		static_cast<int>(m_networkId), objectNameOrNull(getObjectTemplateName()), objectNameOrNull(getObjectAppearanceTemplateName(*this)),
		parent ? static_cast<int>(parent->m_networkId) : 0, parent ? objectNameOrNull(parent->getObjectTemplateName()) : "<null>", parent ? objectNameOrNull(getObjectAppearanceTemplateName(*parent)) : "<null>",
		root ? static_cast<int>(root->m_networkId) : 0, root ? objectNameOrNull(root->getObjectTemplateName()) : "<null>", root ? objectNameOrNull(getObjectAppearanceTemplateName(*root)) : "<null>");

	// Altering properties are listed before the others. Each appended part goes through
	// formatObjectDebugText on its own, so each part is truncated on its own.
	appendPropertyInformation(text, m_alteringProperties);
	appendPropertyInformation(text, m_otherProperties);
	return text;
}

// ======================================================================

void Object::addToWorld()
{
	FATAL(isInWorld(), ("Object::addToWorld: Object %s is already in the world", getDebugInformation().c_str()));

	// Order of joining: appearance, other properties, altering properties, children,
	// notifications, debug render subscription. The in-world bit is set last, so everything called
	// here still sees isInWorld() return false.
	if (m_appearance)
		m_appearance->addToWorld();

	walkObjectProperties(m_otherProperties, [](Property & property) { property.addedToWorld(); });
	walkObjectProperties(m_alteringProperties, [](Property & property) { property.addedToWorld(); });

	for (size_t i = 0; i < m_childObjects.size(); ++i)
	{
		// The copy keeps the child alive if its addToWorld drops it from the list. A child already
		// in the world is fatal here.
		std::shared_ptr<Object> const child = m_childObjects[i];
		child->addToWorld();
	}

	// By index: a notification may add further notifications while it runs.
	std::shared_ptr<Object> const self = getSharedPointer();
	for (size_t i = 0; i < m_notifications.size(); ++i)
		m_notifications[i]->addedToWorld(self);

	// Unsubscribed again in removeFromWorld.
	ms_objectDebugRenderEvent.subscribe(*this, this, &Object::onDebugRender);
	m_flags |= cms_inWorld;
}

void Object::removeFromWorld()
{
	FATAL(!isInWorld(), ("Object::removeFromWorld: Object %s is not in the world", getDebugInformation().c_str()));

	// The caller's reference may be the last one (a world list letting go of the object).
	std::shared_ptr<Object> const self = getSharedPointer();

	// Order of leaving: appearance, notifications, children, altering properties, other
	// properties, and then the debug render subscription. The in-world bit is cleared last.
	if (m_appearance)
		m_appearance->removeFromWorld();

	for (size_t i = 0; i < m_notifications.size(); ++i)
		m_notifications[i]->removedFromWorld(self);

	for (size_t i = 0; i < m_childObjects.size(); ++i)
	{
		std::shared_ptr<Object> const child = m_childObjects[i];
		child->removeFromWorld();
	}

	walkObjectProperties(m_alteringProperties, [](Property & property) { property.removedFromWorld(); });
	walkObjectProperties(m_otherProperties, [](Property & property) { property.removedFromWorld(); });

	ms_objectDebugRenderEvent.unsubscribe(*this, this, &Object::onDebugRender);
	m_flags = static_cast<uint8>(m_flags & ~cms_inWorld);
}

float Object::alter(float const elapsedSeconds)
{
	// Only a warning: an object outside the world still alters its appearance and properties, but
	// its children are skipped below.
	WARNING(!isInWorld(), ("Object::alter: Object %s is not in the world", getDebugInformation().c_str()));

	float result = FLT_MAX;
	// No appearance, no altering property and no child: nothing to ask.
	if (!(m_flags & cms_hasAlterWork))
		return result;

	if (m_appearance)
		result = AlterTime::minimum(result, m_appearance->alter(elapsedSeconds));

	walkObjectProperties(m_alteringProperties, [&result, elapsedSeconds](Property & property) {
		result = AlterTime::minimum(result, property.alter(elapsedSeconds));
	});

	if (isInWorld())
	{
		for (size_t i = 0; i < m_childObjects.size();)
		{
			std::shared_ptr<Object> const child = m_childObjects[i];
			float const childResult = child->alter(elapsedSeconds);
			// Only an exact -1 detaches the child. That child's answer takes no part in the
			// minimum, and i stays put.
			if (childResult == -1.0f)
			{
				// Swapped to the end and detached; the child that took its place is altered next.
				size_t const last = m_childObjects.size() - 1;
				// Example: [A,B,C] with B answering -1 at i=1. The swap gives [A,C,B], the removal
				// leaves [A,C], and C is altered at i=1. When the child is last, nothing is
				// swapped and the loop ends after the removal.
				if (i < last && m_childObjects[i] == child)
					std::swap(m_childObjects[i], m_childObjects[last]);
				// A child that detached itself during its alter is gone already.
				if (child->m_parent.lock().get() == this)
					removeChildObject(child);
			}
			else
			{
				result = AlterTime::minimum(result, childResult);
				++i;
			}
		}
	}

	return result;
}

std::shared_ptr<Object> Object::getOwnerObject()
{
	// With no owner, getRootObject falls through to the parent chain.
	return std::shared_ptr<Object>();
}

std::shared_ptr<Object const> Object::getOwnerObject() const
{
	return std::shared_ptr<Object const>();
}

// ======================================================================

std::shared_ptr<Appearance> const & Object::getAppearance()
{
	return m_appearance;
}

std::shared_ptr<Appearance> const & Object::getAppearance() const
{
	return m_appearance;
}

void Object::setAppearance(std::shared_ptr<Appearance> const & appearance)
{
	// The same pointer, including two empty ones, changes nothing and notifies no one.
	if (appearance == m_appearance)
		return;

	// Held until the end: the old appearance may be the caller's only reference's target.
	std::shared_ptr<Appearance> const previous = m_appearance;
	// The old appearance leaves the world before the new one joins it.
	if (previous && isInWorld())
		previous->removeFromWorld();

	m_appearance = appearance;
	// Having an appearance or not changes whether alter has work.
	noteAlterWork();
	if (m_appearance && isInWorld())
		m_appearance->addToWorld();

	if (isInWorld())
		notifyExtentChanged();
}

void Object::noteAlterWork()
{
	// The alter work bit is set exactly when alter has something to ask.
	if (m_appearance || !m_alteringProperties.empty() || !m_childObjects.empty())
		m_flags = static_cast<uint8>(m_flags | cms_hasAlterWork);
	else
		m_flags = static_cast<uint8>(m_flags & ~cms_hasAlterWork);
}

void Object::notifyExtentChanged()
{
	// Notifications hear first. The event then goes to the root parent's context, with this object
	// as its argument.
	std::shared_ptr<Object> const self = getSharedPointer();
	for (size_t i = 0; i < m_notifications.size(); ++i)
		m_notifications[i]->extentChanged(self);
	ms_extentChangedEvent.fire(getRootParentReference(), *this);
}

// ======================================================================

void Object::addProperty(std::shared_ptr<Property> const & property)
{
	// A null property throws before any list changes.
	if (!property)
		throw Exception("Cannot add null property");

	// A duplicate id only warns, and both copies are kept. getProperty then returns the first one
	// found, and the altering list is searched first.
	WARNING(getProperty(property->getPropertyId()) != nullptr, ("Object::addProperty: object %s already has property class id %s", getDebugInformation().c_str(), property->getPropertyName()));

	// Copied first: the caller's pointer may live in one of the lists.
	std::shared_ptr<Property> const added = property;
	// needsAlter is asked only here, and its answer picks the list.
	if (added->needsAlter())
	{
		m_alteringProperties.push_back(added);
		noteAlterWork();
	}
	else
		m_otherProperties.push_back(added);

	// Outside the world, addedToWorld comes later from addToWorld.
	if (isInWorld())
		added->addedToWorld();
}

std::shared_ptr<Property> Object::getProperty(uint32 const propertyId)
{
	// The altering list is searched before the other one. An empty pointer comes back when no
	// property matches.
	for (std::shared_ptr<Property> const & property : m_alteringProperties)
		if (property->isPropertyId(propertyId))
			return property;
	for (std::shared_ptr<Property> const & property : m_otherProperties)
		if (property->isPropertyId(propertyId))
			return property;
	return std::shared_ptr<Property>();
}

std::shared_ptr<Property const> Object::getProperty(uint32 const propertyId) const
{
	return const_cast<Object *>(this)->getProperty(propertyId);
}

void Object::removeProperty(std::shared_ptr<Property> const & property)
{
	// Looked up by id, then compared by pointer. A different property sharing an id with one on
	// this object throws, and so does a null one.
	Property * found = property ? findObjectProperty(m_alteringProperties, property->getPropertyId()) : nullptr;
	if (!found && property)
		found = findObjectProperty(m_otherProperties, property->getPropertyId());
	if (!property || found != property.get())
		throw Exception("property is not on this object");

	// Kept alive through its own removedFromWorld and the erase below.
	std::shared_ptr<Property> const removed = property;
	// Told before the erase, while the property is still listed on the object.
	if (isInWorld())
		removed->removedFromWorld();

	// Both lists: a property whose needsAlter answer changed since it was added must not stay behind.
	eraseObjectProperty(m_alteringProperties, removed.get());
	eraseObjectProperty(m_otherProperties, removed.get());
	// Removing the last altering property can clear the alter work bit.
	noteAlterWork();
}

int Object::getNumberOfProperties() const
{
	return static_cast<int>(m_alteringProperties.size() + m_otherProperties.size());
}

// ======================================================================

void Object::addNotification(ObjectNotification * const notification, bool const recursive)
{
	// Adding a notification the object already holds is fatal. In a recursive add, this holds for
	// every child as well.
	FATAL(hasNotification(notification), ("Object already has notification"));

	// Objects in a world mostly get a few (the graphics world, a world list, an owner's own):
	// room for them comes with the first.
	if (m_notifications.capacity() == 0)
		m_notifications.reserve(cms_notificationsReserved);
	m_notifications.push_back(notification);
	// One listening notification is enough to set the bit.
	if (notification->hearsTransformChanges())
		m_flags |= cms_hasTransformNotification;
	// Outside the world, addedToWorld comes from addToWorld instead.
	if (isInWorld())
		notification->addedToWorld(getSharedPointer());

	if (recursive)
		for (size_t i = 0; i < m_childObjects.size(); ++i)
			m_childObjects[i]->addNotification(notification, true);
}

void Object::removeNotification(ObjectNotification * const notification, bool const recursive)
{
	// A missing notification only warns, and a recursive removal still goes on into the children.
	bool const had = hasNotification(notification);
	WARNING(!had, ("Object does not have notification"));

	if (had)
	{
		m_notifications.erase(std::remove(m_notifications.begin(), m_notifications.end(), notification), m_notifications.end());
		// The bit is rebuilt from the notifications that remain, so it stays set while any of them
		// still listens.
		m_flags = static_cast<uint8>(m_flags & ~cms_hasTransformNotification);
		for (ObjectNotification const * const remaining : m_notifications)
			if (remaining->hearsTransformChanges())
				m_flags |= cms_hasTransformNotification;
		// Only a notification that was listed is told: a world must not count out an object it never counted in.
		if (isInWorld())
			notification->removedFromWorld(getSharedPointer());
	}

	if (recursive)
		for (size_t i = 0; i < m_childObjects.size(); ++i)
			m_childObjects[i]->removeNotification(notification, true);
}

bool Object::hasNotification(ObjectNotification const * const notification) const
{
	return std::find(m_notifications.begin(), m_notifications.end(), notification) != m_notifications.end();
}

// ======================================================================

Transform const & Object::getTransform_o2p() const
{
	return m_transform_o2p;
}

Transform const & Object::getTransform_o2w() const
{
	// A root's frames are one: its world frame is read without looking for a parent.
	if (!isChildObject())
		return m_transform_o2p;
	// A child whose parent has already been destroyed falls back to its own parent-relative frame.
	std::shared_ptr<Object> const parent = m_parent.lock();
	if (!parent)
		return m_transform_o2p;

	// The cached frame is reused until markTransformDirty runs. The call up the chain rebuilds any
	// dirty ancestors first. Example: a parent at (10,0,0) in the world with an unrotated child at
	// (1,0,0) gives the child (11,0,0).
	if (m_flags & cms_transformDirty)
	{
		m_flags = static_cast<uint8>(m_flags & ~cms_transformDirty);
		parent->getTransform_o2w().multiply(m_transform_o2p, m_transform_o2w);
	}
	return m_transform_o2w;
}

Vector const & Object::getPosition_p() const
{
	return m_transform_o2p.getPosition();
}

Vector const & Object::getPosition_w() const
{
	return getTransform_o2w().getPosition();
}

Vector const & Object::getObjectFrameK_p() const
{
	return m_transform_o2p.getAxisK();
}

Vector const & Object::getObjectFrameK_w() const
{
	return getTransform_o2w().getAxisK();
}

Vector Object::rotateTranslate_p2o(Vector const & point) const
{
	// The parent-relative inverse needs no world frame. The conversions to and from the world go
	// through getTransform_o2w, which may rebuild the cached frame.
	return m_transform_o2p.rotateTranslate_p2l(point);
}

Vector Object::rotateTranslate_o2w(Vector const & point) const
{
	return getTransform_o2w().rotateTranslate_l2p(point);
}

Vector Object::rotateTranslate_w2o(Vector const & point) const
{
	return getTransform_o2w().rotateTranslate_p2l(point);
}

bool Object::isTransformDirty() const
{
	return (m_flags & cms_transformDirty) != 0;
}

void Object::markTransformDirty()
{
	// Every descendant is marked, because each child's world frame depends on this one. The whole
	// subtree is walked on every call, even when it is already dirty.
	m_flags |= cms_transformDirty;
	for (std::shared_ptr<Object> const & child : m_childObjects)
		child->markTransformDirty();
}

void Object::changedTransform(Transform const & previousTransform_o2p, TransformChange const change)
{
	// The cache is marked dirty even outside the world. Listeners and events are reached only
	// while the object is in the world.
	markTransformDirty();
	if (!isInWorld())
		return;

	std::shared_ptr<Object> const self = getSharedPointer();
	// Skips the notification loop when no notification listens to transform changes.
	if (m_flags & cms_hasTransformNotification)
		for (size_t i = 0; i < m_notifications.size(); ++i)
		{
			ObjectNotification * const notification = m_notifications[i];
			switch (change)
			{
			case TC_positionAndRotation:
				notification->positionAndRotationChanged(self, previousTransform_o2p);
				break;
			case TC_position:
				notification->positionChanged(self, previousTransform_o2p);
				break;
			case TC_rotation:
				notification->rotationChanged(self, previousTransform_o2p);
				break;
			}
		}

	// Each change event carries this object and its parent-relative frame from before the change.
	Object & root = getRootParentReference();
	switch (change)
	{
	case TC_positionAndRotation:
		ms_positionAndRotationChangedEvent.fire(root, *this, previousTransform_o2p);
		break;
	case TC_position:
		ms_positionChangedEvent.fire(root, *this, previousTransform_o2p);
		break;
	case TC_rotation:
		ms_rotationChangedEvent.fire(root, *this, previousTransform_o2p);
		break;
	}
}

void Object::setTransform_o2p(Transform const & transform)
{
	// Each setter copies the old frame first, to pass it along with the change.
	Transform const previous = m_transform_o2p;
	m_transform_o2p = transform;
	changedTransform(previous, TC_positionAndRotation);
}

void Object::setPosition_p(Vector const & position)
{
	Transform const previous = m_transform_o2p;
	m_transform_o2p.setPosition(position);
	changedTransform(previous, TC_position);
}

void Object::move_p(Vector const & offset)
{
	Transform const previous = m_transform_o2p;
	m_transform_o2p.move_p(offset);
	changedTransform(previous, TC_position);
}

void Object::resetRotation_o2p()
{
	Transform const previous = m_transform_o2p;
	m_transform_o2p.resetRotation();
	changedTransform(previous, TC_rotation);
}

void Object::yaw_o(float const radians)
{
	Transform const previous = m_transform_o2p;
	m_transform_o2p.yaw_l(radians);
	changedTransform(previous, TC_rotation);
}

void Object::pitch_o(float const radians)
{
	Transform const previous = m_transform_o2p;
	m_transform_o2p.pitch_l(radians);
	changedTransform(previous, TC_rotation);
}

void Object::roll_o(float const radians)
{
	Transform const previous = m_transform_o2p;
	m_transform_o2p.roll_l(radians);
	changedTransform(previous, TC_rotation);
}

// ======================================================================

Object const & Object::getActiveWorldObject() const
{
	Object & self = const_cast<Object &>(*this);
	// A null answer also falls back to this object.
	Object const * const active = ms_getActiveWorldObjectQuery.ask(self, &self);
	return active ? *active : *this;
}

Vector Object::getSphereCenter_o() const
{
	Object const & active = getActiveWorldObject();
	std::shared_ptr<Extent const> const extent = active.m_appearance ? active.m_appearance->getRenderExtent() : std::shared_ptr<Extent const>();
	// Without a render extent the centre is zero, the radius is 0.1 and the box is empty.
	return extent ? extent->getSphere().getCentre() : Vector::zero;
}

Vector Object::getSphereCenter_w() const
{
	return rotateTranslate_o2w(getSphereCenter_o());
}

float Object::getSphereRadius() const
{
	Object const & active = getActiveWorldObject();
	std::shared_ptr<Extent const> const extent = active.m_appearance ? active.m_appearance->getRenderExtent() : std::shared_ptr<Extent const>();
	return extent ? extent->getSphere().getRadius() : 0.1f;
}

AxisAlignedBox Object::getBox_o() const
{
	Object const & active = getActiveWorldObject();
	std::shared_ptr<Extent const> const extent = active.m_appearance ? active.m_appearance->getRenderExtent() : std::shared_ptr<Extent const>();
	return extent ? extent->getBoundingBox() : AxisAlignedBox();
}

AxisAlignedBox Object::getBox_w() const
{
	AxisAlignedBox box;
	// Stays empty when the object box is empty. Otherwise it is the world-aligned box around the
	// rotated object box.
	growObjectBoxByCorners(box, getBox_o(), getTransform_o2w());
	return box;
}

AxisAlignedBox Object::getBoxWithChildren_w() const
{
	// Child boxes are already world-aligned, so the identity transform only adds their corners.
	// The recursion covers the whole subtree.
	AxisAlignedBox box = getActiveWorldObject().getBox_w();
	for (std::shared_ptr<Object> const & child : m_childObjects)
		growObjectBoxByCorners(box, child->getBoxWithChildren_w(), Transform::identity);
	return box;
}

// ======================================================================

void Object::setParent(Object * const parent)
{
	if (parent)
	{
		// The world frame now depends on a different parent chain, so the subtree is marked dirty
		// below.
		m_parent = parent->weak_from_this();
		m_flags |= cms_childObject;
	}
	else
	{
		m_parent.reset();
		m_flags = static_cast<uint8>(m_flags & ~cms_childObject);
	}
	markTransformDirty();
}

void Object::addChildObject(std::shared_ptr<Object> const & child, CrcString const & hardpointName)
{
	// A child that already has a parent is fatal.
	FATAL(child->isChildObject(), ("object %s is already a child object", child->getDebugInformation().c_str()));

	// Copied first: the caller's pointer may be the one that the lists below change.
	std::shared_ptr<Object> const added = child;
	// With an empty hardpoint name, the child keeps its own parent-relative frame.
	if (!hardpointName.isEmpty())
		added->addProperty(std::shared_ptr<Property>(new SnapToHardpointProperty(*added, hardpointName)));

	m_childObjects.push_back(added);
	noteAlterWork();
	// The parent is set before the child joins the world, so the child's addToWorld can already
	// see its parent.
	added->setParent(this);

	// The child joins the world only when the parent is in it.
	if (isInWorld() && !added->isInWorld())
		added->addToWorld();

	for (size_t i = 0; i < m_notifications.size(); ++i)
		if (m_notifications[i]->propagatesToChildObjects(*this, *added))
			added->addNotification(m_notifications[i], true);

	// Fired on the root of the new tree, after the child is attached.
	ms_childObjectAddedEvent.fire(getRootParentReference(), *this, *added);
}

void Object::removeChildObject(std::shared_ptr<Object> const & child)
{
	FATAL(!child->isChildObject(), ("child object is not a child object"));
	FATAL(child->m_parent.lock().get() != this, ("child object is not a child of this parent"));

	std::shared_ptr<Object> const removed = child;
	// Any SnapToHardpointProperty is removed, whether or not addChildObject added it.
	std::shared_ptr<Property> const snap = removed->getProperty(SnapToHardpointProperty::getClassPropertyId());
	if (snap)
		removed->removeProperty(snap);

	// Undoes the notifications that propagated in addChildObject, before the child leaves the
	// world.
	for (size_t i = 0; i < m_notifications.size(); ++i)
		if (m_notifications[i]->propagatesToChildObjects(*this, *removed))
			removed->removeNotification(m_notifications[i], true);

	if (removed->isInWorld())
		removed->removeFromWorld();

	// The removed copy above keeps the child alive through this erase and through the event below.
	m_childObjects.erase(std::remove(m_childObjects.begin(), m_childObjects.end(), removed), m_childObjects.end());
	noteAlterWork();
	removed->setParent(nullptr);

	// The root is looked up after the child is detached, so this fires on the parent's root.
	ms_childObjectRemovedEvent.fire(getRootParentReference(), *this, *removed);
}

std::shared_ptr<Object> Object::getParent() const
{
	return m_parent.lock();
}

Object & Object::getRootParentReference()
{
	Object * root = this;
	// Walks up through weak parents and stops at the first object with no live parent.
	for (std::shared_ptr<Object> parent = root->m_parent.lock(); parent; parent = root->m_parent.lock())
		root = parent.get();
	return *root;
}

std::shared_ptr<Object> Object::getRootParent()
{
	Object & root = getRootParentReference();
	std::shared_ptr<Object> shared = root.getSharedPointer();
	return shared;
}

std::shared_ptr<Object const> Object::getRootParent() const
{
	return const_cast<Object *>(this)->getRootParent();
}

std::shared_ptr<Object> Object::getRootObject()
{
	// An owner takes precedence over the parent chain, and what is returned is the owner's root
	// parent. A parent's owner is followed too, through the recursion below.
	std::shared_ptr<Object> const owner = getOwnerObject();
	if (owner)
		return owner->getRootParent();
	std::shared_ptr<Object> const parent = getParent();
	if (parent)
		return parent->getRootObject();
	return getSharedPointer();
}

std::shared_ptr<Object const> Object::getRootObject() const
{
	std::shared_ptr<Object const> const owner = getOwnerObject();
	if (owner)
		return owner->getRootParent();
	std::shared_ptr<Object const> const parent = getParent();
	if (parent)
		return parent->getRootObject();
	return const_cast<Object *>(this)->getSharedPointer();
}

bool Object::findHardpoint(CrcString const & name, std::shared_ptr<Object> & owner, Transform & hardpointTransform, bool & dynamic)
{
	// The first source that finds the name wins. The appearance sets dynamic itself, while a
	// template hardpoint is always static.
	if (m_appearance && m_appearance->findHardpoint(name, hardpointTransform, dynamic))
	{
		owner = getSharedPointer();
		return true;
	}

	if (m_objectTemplate)
	{
		Transform const * const transform = m_objectTemplate->getHardpointTransform(name);
		if (transform)
		{
			hardpointTransform = *transform;
			owner = getSharedPointer();
			dynamic = false;
			return true;
		}
	}

	for (size_t i = 0; i < m_childObjects.size(); ++i)
	{
		std::shared_ptr<Object> const child = m_childObjects[i];
		// A hit on a child names that child, or one of its descendants, as the owner.
		if (child->findHardpoint(name, owner, hardpointTransform, dynamic))
			return true;
	}
	return false;
}

// ======================================================================

void Object::onDebugRender(Transform const & transform)
{
	// Template hardpoints are drawn for every object in the world, whatever the debugRender flag
	// says.
	if (m_objectTemplate)
		m_objectTemplate->debugDrawHardpoints(transform);

	// With debugRenderNonZeroLocalId set, only objects with a nonzero network id are drawn.
	if (!ms_objectDebugRender || (ms_objectDebugRenderNonZeroLocalId && m_networkId == 0))
		return;

	DebugRenderer::drawFrame(transform, true, getSphereRadius());
	char text[256];
	// snprintf cuts the label at 255 characters.
	snprintf(text, sizeof(text), "id=%d ot=%s", static_cast<int>(m_networkId), m_objectTemplate ? getObjectTemplateName().getString() : "<none>");
	DebugRenderer::drawText3d(PackedArgb(255, 255, 255, 255), transform.getPosition(), text, true, false, false);
}
