#ifndef INCLUDED_ObjectNotification_H
#define INCLUDED_ObjectNotification_H

#include <memory>

class Object;
class Transform;

// An observer of an object's world membership, transform and extent. Objects list their
// notifications without owning them: the owner keeps a notification alive at least as long
// as any object lists it. Every operation does nothing in the base.
class ObjectNotification
{
public:
	ObjectNotification() = default;
	virtual ~ObjectNotification();
	ObjectNotification(ObjectNotification const &) = delete;
	ObjectNotification & operator=(ObjectNotification const &) = delete;

	virtual void addedToWorld(std::shared_ptr<Object> const & object);
	virtual void removedFromWorld(std::shared_ptr<Object> const & object);
	virtual void positionAndRotationChanged(std::shared_ptr<Object> const & object, Transform const & previousTransform_o2p);
	virtual void positionChanged(std::shared_ptr<Object> const & object, Transform const & previousTransform_o2p);
	virtual void rotationChanged(std::shared_ptr<Object> const & object, Transform const & previousTransform_o2p);
	virtual void extentChanged(std::shared_ptr<Object> const & object);
	// True when attaching a child to an object that has this notification also gives it to
	// the child (recursively), and detaching takes it away again.
	virtual bool propagatesToChildObjects(Object const & parent, Object const & child);
	// False when the three transform operations do nothing, for the notification's whole life:
	// an object whose notifications all answer false moves without calling any of them (and
	// without reading its list). True in the base, which a notification may override.
	virtual bool hearsTransformChanges() const;
};

#endif
