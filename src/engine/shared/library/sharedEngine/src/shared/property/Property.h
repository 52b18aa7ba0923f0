#ifndef INCLUDED_Property_H
#define INCLUDED_Property_H

#include "shared/core/Types.h"

#include <cstddef>
#include <memory>
#include <string>

class MessageReader;
class MessageWriter;
class Object;
class PropertyTemplate;

// A component of an object. Each concrete class has an id, the CRC-32C of its class name,
// under which Object::getProperty finds it. A property with baseline state subscribes
// onPackBaselines and onUnpackBaselines to its owner's "PackBaselinesEvent" and
// "UnpackBaselinesEvent" in its constructor (subscribeToBaselines) and takes them off again
// in its destructor, so the properties of an object read their baselines in construction
// order. A property keeps its owner by reference and must not outlive it.
class Property
{
public:
	// Framing of each property's baselines while fencing is on: id, data, this value.
	static uint32 const cms_endFence = 0xFEDCBA98u;

	// The "object" memory system, from which every property comes.
	static int32 getMemorySystem();
	static void * operator new(size_t size);
	static void operator delete(void * pointer);

	// Process-wide, off at start; the login-success handler sets it from the server.
	static void setBaselineFencing(bool fencing);
	static bool getBaselineFencing();

	explicit Property(Object & owner);
	Property(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	virtual ~Property();
	Property(Property const &) = delete;
	Property & operator=(Property const &) = delete;

	virtual uint32 getPropertyId() const = 0;
	virtual char const * getPropertyName() const = 0;
	virtual bool isPropertyId(uint32 propertyId) const = 0;
	// True puts the property in its owner's altering list when it is added.
	virtual bool needsAlter() const = 0;
	virtual std::string getDebugInformation() const;
	virtual void addedToWorld();
	virtual void removedFromWorld();
	// Seconds until the next wanted alter; FLT_MAX in the base.
	virtual float alter(float elapsedSeconds);
	virtual void packBaselines(MessageWriter & writer);
	virtual void unpackBaselines(MessageReader & reader);

	Object & getOwner() const;
	std::shared_ptr<PropertyTemplate const> const & getPropertyTemplate() const;

	void onPackBaselines(MessageWriter & writer);
	void onUnpackBaselines(MessageReader & reader);

protected:
	void subscribeToBaselines();
	void unsubscribeFromBaselines();

private:
	Object & m_owner;
	std::shared_ptr<PropertyTemplate const> m_propertyTemplate;
};

#endif
