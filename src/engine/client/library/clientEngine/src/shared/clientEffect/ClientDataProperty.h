#ifndef INCLUDED_ClientDataProperty_H
#define INCLUDED_ClientDataProperty_H

#include "shared/core/CrcString.h"
#include "shared/event/Event.h"

#include <memory>

struct CameraFlags;
class LocalEventContext;
class Object;
class ObjectNotification;
class Transform;

// The client data property: the source of the session's graphics world and camera for an
// object's client effects.
class ClientDataProperty
{
public:
	// The data source the session model hands to every object.
	class ClientDataInterface
	{
	public:
		virtual ~ClientDataInterface();
		virtual ObjectNotification * getGraphicsWorldNotification() = 0;
		virtual void addObject(std::shared_ptr<Object> const & object) = 0;
		virtual std::shared_ptr<Object> getCamera() = 0;
		virtual bool isPlayer(std::shared_ptr<Object> const & object) const = 0;
		virtual bool findHardpoint(CrcString const & name, Transform & transform) = 0;
		virtual bool areCameraEffectsEnabled() const = 0;
		virtual void fireGameEvent(CrcString const & kind, CrcString const & value) = 0;
		// Runs the camera modifiers of active client effects, each of which may set flags;
		// there are none until client effects add them.
		virtual void updateCameraModifiers(Object & /*camera*/, CameraFlags & /*flags*/, LocalEventContext & /*sessionContext*/, float /*elapsedSeconds*/) {}
	};

	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void create(std::shared_ptr<Object> const & object) = 0;
	};

	static void install(Implementation * implementation);
	// Creates the property for an object that has none and adds it.
	static void create(std::shared_ptr<Object> const & object);

	static EventType<std::shared_ptr<ClientDataInterface> const &> const & getSetClientDataInterfaceEvent();
};

// "GetClientDataInterfaceQuery", asked on an object: its client data property's interface;
// the default when no property answers (objects that no scene shows).
struct GetClientDataInterfaceQuery
{
	static QueryType<std::shared_ptr<ClientDataProperty::ClientDataInterface>> const & get();
	static std::shared_ptr<ClientDataProperty::ClientDataInterface> query(EventContextOwner & object, std::shared_ptr<ClientDataProperty::ClientDataInterface> const & defaultAnswer = nullptr);
};

#endif
