#ifndef INCLUDED_ClientDataProperty_H
#define INCLUDED_ClientDataProperty_H

#include "shared/core/CrcString.h"
#include "shared/event/Event.h"
#include "shared/property/Property.h"

#include <memory>
#include <vector>

class Camera;
class CameraModifier;
struct CameraFlags;
class GraphicsWorld;
class Object;
class Transform;

// The per-object holder of two weak links that the rest of the client asks for through
// queries: the graphics world that draws the object ("GetGraphicsWorldQuery", set by the
// graphics world's notifications with "SetGraphicsWorldEvent") and the object's data source
// ("GetClientDataInterfaceQuery", set with "SetClientDataInterfaceEvent"). It owns neither:
// the world model, a scene or a window owns both, and once either is gone its query answers
// an empty pointer. An object without the property answers the asker's default.
class ClientDataProperty : public Property
{
public:
	// The object's window onto its surroundings: the world model, the user-interface scenes
	// and the front-end windows each implement one and hand it to the objects they show;
	// client effects and emitters hand theirs on to the objects they spawn. Always owned
	// through a shared pointer.
	class ClientDataInterface : public std::enable_shared_from_this<ClientDataInterface>
	{
	public:
		virtual ~ClientDataInterface() = 0;

		// The graphics world in which objects of this source are drawn; null for none.
		virtual GraphicsWorld * getGraphicsWorld() = 0;
		// Kept in its place among the operations: every source leaves it empty and nothing
		// calls it.
		virtual void unusedHook(void * argument) = 0;
		// Puts a new object into the source's graphics world and object list.
		virtual void addObject(std::shared_ptr<Object> const & object) = 0;
		// Camera flashes and shakes are fired on it; empty for none.
		virtual std::shared_ptr<Object> getCameraObject() = 0;
		// Decides the effects marked for the local player.
		virtual bool isLocalPlayer(std::shared_ptr<Object> const & object) const = 0;
		// The world transform of the first object of the source's world with the hardpoint.
		virtual bool findHardpointTransform(CrcString const & hardpointName, Transform & transform) = 0;
		// True in the base.
		virtual bool areCameraEffectsEnabled() const;
		// Nothing in the base.
		virtual void handleGameEvent(CrcString const & eventName, CrcString const & context);

		// Appended to the list that alterCameraModifiers runs.
		void addCameraModifier(std::shared_ptr<CameraModifier> const & modifier);
		// The owner of the source calls it once per frame with the frame's cleared flags; the
		// modifiers are altered on the camera in their order (CameraModifier::alterList),
		// firing their events on the owner given, and those that end are dropped.
		void alterCameraModifiers(Camera & camera, CameraFlags & flags, std::shared_ptr<EventContextOwner> const & owner, float elapsedSeconds);

	private:
		std::vector<std::shared_ptr<CameraModifier>> m_cameraModifiers;
	};

	// The CRC-32C of "ClientDataProperty".
	static uint32 getClassPropertyId();
	static EventType<std::shared_ptr<ClientDataInterface> const &> const & getSetClientDataInterfaceEvent();
	// Gives the object a client data property when it has none (found by the class id), as
	// whoever hands an object a data source does first.
	static void addIfMissing(Object & object);

	explicit ClientDataProperty(Object & owner);
	~ClientDataProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;

private:
	std::shared_ptr<GraphicsWorld> onGetGraphicsWorld();
	void onSetGraphicsWorld(std::shared_ptr<GraphicsWorld> const & graphicsWorld);
	std::shared_ptr<ClientDataInterface> onGetClientDataInterface();
	void onSetClientDataInterface(std::shared_ptr<ClientDataInterface> const & clientDataInterface);

	std::weak_ptr<Object> const m_owner;
	std::weak_ptr<GraphicsWorld> m_graphicsWorld;
	std::weak_ptr<ClientDataInterface> m_clientDataInterface;
};

// "GetGraphicsWorldQuery", asked on an object: the graphics world that draws it.
struct GetGraphicsWorldQuery
{
	static QueryType<std::shared_ptr<GraphicsWorld>> const & get();
	static std::shared_ptr<GraphicsWorld> query(EventContextOwner & object, std::shared_ptr<GraphicsWorld> const & defaultAnswer = nullptr);
};

// "GetClientDataInterfaceQuery", asked on an object: its client data property's data source.
struct GetClientDataInterfaceQuery
{
	static QueryType<std::shared_ptr<ClientDataProperty::ClientDataInterface>> const & get();
	static std::shared_ptr<ClientDataProperty::ClientDataInterface> query(EventContextOwner & object, std::shared_ptr<ClientDataProperty::ClientDataInterface> const & defaultAnswer = nullptr);
};

#endif
