#ifndef INCLUDED_SceneClientDataInterface_H
#define INCLUDED_SceneClientDataInterface_H

#include "shared/game/SessionCollaborators.h"

#include <memory>

class GraphicsWorld;
class GraphicsWorldCamera;
class WorldObjectNotification;

// What effects made for a private 3-D stage (a scene, the creation carousel) ask of it: its
// graphics world, its camera and its world. Everything on such a stage counts as the player,
// and camera effects are on whatever the preferences say.
class SceneClientDataInterface : public ClientDataProperty::ClientDataInterface
{
public:
	SceneClientDataInterface(WorldObjectNotification * worldNotification, std::shared_ptr<GraphicsWorld> const & graphicsWorld, std::shared_ptr<GraphicsWorldCamera> const & camera);

	GraphicsWorld * getGraphicsWorld() override;
	void unusedHook(void * argument) override;
	void addObject(std::shared_ptr<Object> const & object) override;
	std::shared_ptr<Object> getCameraObject() override;
	bool isLocalPlayer(std::shared_ptr<Object> const & object) const override;
	bool findHardpointTransform(CrcString const & hardpointName, Transform & transform) override;
	bool areCameraEffectsEnabled() const override;
	void handleGameEvent(CrcString const & eventName, CrcString const & context) override;

private:
	WorldObjectNotification * const m_worldNotification;
	std::shared_ptr<GraphicsWorld> const m_graphicsWorld;
	std::shared_ptr<GraphicsWorldCamera> const m_camera;
};

#endif
