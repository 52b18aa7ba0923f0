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

	ObjectNotification * getGraphicsWorldNotification() override;
	void addObject(std::shared_ptr<Object> const & object) override;
	std::shared_ptr<Object> getCamera() override;
	bool isPlayer(std::shared_ptr<Object> const & object) const override;
	bool findHardpoint(CrcString const & name, Transform & transform) override;
	bool areCameraEffectsEnabled() const override;
	void fireGameEvent(CrcString const & kind, CrcString const & value) override;

private:
	WorldObjectNotification * const m_worldNotification;
	std::shared_ptr<GraphicsWorld> const m_graphicsWorld;
	std::shared_ptr<GraphicsWorldCamera> const m_camera;
};

#endif
