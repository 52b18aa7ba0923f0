#ifndef INCLUDED_Object_H
#define INCLUDED_Object_H

#include "shared/core/Types.h"
#include "shared/event/EventContext.h"
#include "shared/math/Transform.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class Appearance;
class AxisAlignedBox;
class CrcString;
class ObjectNotification;
class ObjectTemplate;
class Property;

// The engine's game object: a frame relative to its parent with a cached world frame, at most
// one appearance, properties, observers (notifications), owned child objects attached at an
// offset or at a hardpoint, a network id and an event context of its own. Objects always live
// in shared pointers; the weak self reference lets every member hand out a shared pointer.
//
// Alter answers: seconds until the object next wants altering; FLT_MAX never, -1 take the
// object out of the world.
class Object : public EventContextOwner, public std::enable_shared_from_this<Object>
{
public:
	static void install();
	static void remove();
	// The tracked memory system every object and property comes from.
	static int32 getMemorySystem();

	static void * operator new(size_t size);
	static void operator delete(void * pointer);

	Object();
	explicit Object(std::shared_ptr<ObjectTemplate const> const & objectTemplate);
	~Object() override;
	Object(Object const &) = delete;
	Object & operator=(Object const &) = delete;

	// Final and inline: callers holding an object read its context without the virtual call.
	EventContext *& getEventContext() final { return m_eventContext; }

	virtual void addToWorld();
	virtual void removeFromWorld();
	virtual float alter(float elapsedSeconds);
	// The object that owns this one without being its parent (an effect's target); empty here.
	virtual std::shared_ptr<Object> getOwnerObject();
	virtual std::shared_ptr<Object const> getOwnerObject() const;

	// Inline: every alter pass asks it of every object.
	bool isInWorld() const { return (m_flags & cms_inWorld) != 0; }

	std::shared_ptr<ObjectTemplate const> const & getObjectTemplate() const;
	CrcString const & getObjectTemplateName() const;
	int32 getNetworkId() const;
	void setNetworkId(int32 const & networkId);
	std::string getDebugInformation() const;

	std::shared_ptr<Appearance> const & getAppearance();
	std::shared_ptr<Appearance> const & getAppearance() const;
	void setAppearance(std::shared_ptr<Appearance> const & appearance);
	// Tells every notification and the root parent's context that the extent changed.
	void notifyExtentChanged();

	void addProperty(std::shared_ptr<Property> const & property);
	std::shared_ptr<Property> getProperty(uint32 propertyId);
	std::shared_ptr<Property const> getProperty(uint32 propertyId) const;
	void removeProperty(std::shared_ptr<Property> const & property);
	int getNumberOfProperties() const;

	void addNotification(ObjectNotification * notification, bool recursive);
	void removeNotification(ObjectNotification * notification, bool recursive);
	bool hasNotification(ObjectNotification const * notification) const;

	Transform const & getTransform_o2p() const;
	Transform const & getTransform_o2w() const;
	Vector const & getPosition_p() const;
	Vector const & getPosition_w() const;
	Vector const & getObjectFrameK_p() const;
	Vector const & getObjectFrameK_w() const;
	Vector rotateTranslate_p2o(Vector const & point) const;
	Vector rotateTranslate_o2w(Vector const & point) const;
	Vector rotateTranslate_w2o(Vector const & point) const;
	// True until the world frame is next recomputed from the parent chain.
	bool isTransformDirty() const;

	void setTransform_o2p(Transform const & transform);
	void setPosition_p(Vector const & position);
	void move_p(Vector const & offset);
	void resetRotation_o2p();
	void yaw_o(float radians);
	void pitch_o(float radians);
	void roll_o(float radians);

	// Through the appearance of the active world object (the answer of
	// "GetActiveWorldObjectQuery", this object when nobody answers).
	Vector getSphereCenter_o() const;
	Vector getSphereCenter_w() const;
	float getSphereRadius() const;
	AxisAlignedBox getBox_o() const;
	AxisAlignedBox getBox_w() const;
	AxisAlignedBox getBoxWithChildren_w() const;

	void addChildObject(std::shared_ptr<Object> const & child, CrcString const & hardpointName);
	void removeChildObject(std::shared_ptr<Object> const & child);
	// Inline: colouring and altering a tree ask them of every object every frame.
	int getNumberOfChildObjects() const { return static_cast<int>(m_childObjects.size()); }
	std::shared_ptr<Object> const & getChildObject(int const index) const { return m_childObjects[static_cast<size_t>(index)]; }
	std::shared_ptr<Object> getParent() const;
	bool isChildObject() const { return (m_flags & cms_childObject) != 0; }
	std::shared_ptr<Object> getRootParent();
	std::shared_ptr<Object const> getRootParent() const;
	std::shared_ptr<Object> getRootObject();
	std::shared_ptr<Object const> getRootObject() const;

	// Searches the appearance, then the template, then the children depth first; owner is the
	// object whose frame the hardpoint transform is relative to.
	bool findHardpoint(CrcString const & name, std::shared_ptr<Object> & owner, Transform & hardpointTransform, bool & dynamic);

private:
	static constexpr uint8 cms_inWorld = 1;
	static constexpr uint8 cms_childObject = 2;
	// Set while there is an appearance, an altering property or a child: an alter of an object
	// with none reads no more than its flags.
	static constexpr uint8 cms_hasAlterWork = 8;

	enum TransformChange
	{
		TC_positionAndRotation,
		TC_position,
		TC_rotation
	};

	std::shared_ptr<Object> getSharedPointer();
	Object & getRootParentReference();
	Object const & getActiveWorldObject() const;
	void markTransformDirty();
	void changedTransform(Transform const & previousTransform_o2p, TransformChange change);
	void setParent(Object * parent);
	void noteAlterWork();
	void onDebugRender(Transform const & transform);

	// What every alter and every firing reads comes first, beside the virtual table's pointer:
	// a frame over many objects touches fewer cache lines of each.
	mutable uint8 m_flags;
	EventContext * m_eventContext;
	std::shared_ptr<Appearance> m_appearance;
	std::vector<std::shared_ptr<Property>> m_alteringProperties;
	std::vector<std::shared_ptr<Object>> m_childObjects;
	std::weak_ptr<Object> m_parent;
	Transform m_transform_o2p;
	mutable Transform m_transform_o2w;
	std::shared_ptr<ObjectTemplate const> m_objectTemplate;
	int32 m_networkId;
	std::vector<std::shared_ptr<Property>> m_otherProperties;
	std::vector<ObjectNotification *> m_notifications;
};

#endif
