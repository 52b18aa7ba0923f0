#ifndef INCLUDED_DynamicDataNamespace_H
#define INCLUDED_DynamicDataNamespace_H

#include "shared/game/DynamicData.h"
#include "shared/object/ObjectNotification.h"

class GameCamera;
class GraphicsWorld;
class GraphicsWorldCamera;
class WorldObjectNotification;

namespace DynamicDataNamespace
{
	// Keeps the session's id map: an object is recorded under its network id when it enters
	// the world and forgotten when it leaves. An entry is erased only while it still holds
	// the object that leaves, so a newer object of the same id keeps its place.
	class IdNotification : public ObjectNotification
	{
	public:
		explicit IdNotification(DynamicData::ObjectsById & objectsById);

		void addedToWorld(std::shared_ptr<Object> const & object) override;
		void removedFromWorld(std::shared_ptr<Object> const & object) override;
		// Erases the id's entry, if any.
		void erase(uint32 id);

	private:
		void erase(DynamicData::ObjectsById::iterator entry);

		DynamicData::ObjectsById & m_objectsById;
		// Objects come and go all the time: the entries of those that left are kept, emptied,
		// for those that come. A new entry is made only when none is kept, so the map and the
		// kept entries together never hold more than the map has held at once.
		std::vector<DynamicData::ObjectsById::node_type> m_spareEntries;
		size_t m_largestSize = 0;
	};

	// The session's graphics world and its game camera, which the client game's set-up puts in
	// place of the null graphics.
	class WorldGraphics : public SessionGraphics
	{
	public:
		static std::unique_ptr<SessionGraphics> create(char const * name);

		explicit WorldGraphics(char const * name);
		~WorldGraphics() override;

		GraphicsWorld * getGraphicsWorld() override;
		ObjectNotification & getObjectNotification() override;
		ObjectNotification & getEnvironmentObjectNotification() override;
		std::shared_ptr<Object> const & getCamera() override;
		void setColor(PackedArgb color) override;
		void setFieldOfView(float horizontalFieldOfView, float aspectRatio) override;
		void setNearPlane(float nearPlane) override;
		void setFarPlane(float farPlane) override;
		// The graphics world's fog, which the in-game view draws with.
		void setFog(Fog const & fog) override;
		Fog const & getFog() const override;
		// The graphics world through the camera.
		void render(RenderInterface & renderInterface) override;

		GraphicsWorldCamera & getGraphicsWorldCamera() const;

	private:
		std::shared_ptr<GraphicsWorld> const m_graphicsWorld;
		std::shared_ptr<GameCamera> const m_camera;
		std::shared_ptr<Object> const m_cameraObject;
	};

	// Turns the collision's boundary segments into minimap lines of the current colour.
	class MinimapBuilder : public Collision::BoundarySegmentVisitor
	{
	public:
		MinimapBuilder(DynamicData::MinimapSegments & segments, PackedArgb const & color);

		void beginSegments(int count) override;
		void visitSegment(Vector2d const & a, Vector2d const & b) override;

	private:
		DynamicData::MinimapSegments & m_segments;
		PackedArgb const & m_color;
	};

	// The data source the session model hands to every object.
	class ClientDataInterface : public ClientDataProperty::ClientDataInterface
	{
	public:
		ClientDataInterface(WorldObjectNotification * list3Notification, SessionGraphics & graphics, std::shared_ptr<Object> const & player, std::weak_ptr<World> const & world);

		GraphicsWorld * getGraphicsWorld() override;
		void unusedHook(void * argument) override;
		void addObject(std::shared_ptr<Object> const & object) override;
		std::shared_ptr<Object> getCameraObject() override;
		bool isLocalPlayer(std::shared_ptr<Object> const & object) const override;
		// The first object of world list 1, in order, that has the hardpoint gives the answer.
		bool findHardpointTransform(CrcString const & hardpointName, Transform & transform) override;
		bool areCameraEffectsEnabled() const override;
		void handleGameEvent(CrcString const & eventName, CrcString const & context) override;

	private:
		WorldObjectNotification * const m_list3Notification;
		SessionGraphics & m_graphics;
		std::shared_ptr<Object> const & m_player;
		std::weak_ptr<World> const m_world;
	};
}

#endif
