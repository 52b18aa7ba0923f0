#ifndef INCLUDED_PreviewStage_H
#define INCLUDED_PreviewStage_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>

class GraphicsWorld;
class GraphicsWorldCamera;
class ItemTemplate;
class Object;
class RenderInterface;
class SceneClientDataInterface;
class UiSceneTemplate;
class World;
class WorldObjectNotification;

// The small 3-D stage of a store window: the scene object of a scene template, its camera,
// and display copies of the player's character standing at the scene object's hardpoints,
// dressed in the character's visible equipment and, on request, an offered item.
class PreviewStage
{
public:
	// Without a template of that name the stage stays empty and draws nothing.
	explicit PreviewStage(CrcString const & sceneTemplateName);
	~PreviewStage();
	PreviewStage(PreviewStage const &) = delete;
	PreviewStage & operator=(PreviewStage const &) = delete;

	// A display copy of the player's character at the named hardpoint (where it was made when
	// the scene object has none), in the world; null without a template. itemShown tells
	// whether the item (none: nothing) could be put on it.
	std::shared_ptr<Object> addCharacter(Object & player, CrcString const & hardpointName, std::shared_ptr<ItemTemplate const> const & item, bool & itemShown);
	// Every object list, and the camera while it is in the world.
	void alter(float elapsedSeconds);
	// Nothing while the camera is out of the world.
	void render(RenderInterface & renderInterface);

	std::shared_ptr<UiSceneTemplate const> const & getSceneTemplate() const;
	std::shared_ptr<Object> const & getSceneObject() const;
	GraphicsWorldCamera & getCamera() const;
	World & getWorld() const;
	std::shared_ptr<SceneClientDataInterface> const & getClientData() const;

	// The character's turn about its up axis, from its placement at the hardpoint.
	static void turn(Object & character, float yaw);

private:
	std::shared_ptr<GraphicsWorld> const m_graphicsWorld;
	std::shared_ptr<GraphicsWorldCamera> const m_camera;
	std::shared_ptr<World> const m_world;
	std::shared_ptr<WorldObjectNotification> const m_worldNotification;
	std::shared_ptr<SceneClientDataInterface> const m_clientData;
	std::shared_ptr<UiSceneTemplate const> m_sceneTemplate;
	std::shared_ptr<Object> m_sceneObject;
};

// A horizontal swipe that turns store previews: one touch at a time, the newest taking over;
// the angle stays in (-pi, pi].
class PreviewSwipe
{
public:
	void begin(int32 touchId, int32 x);
	void end();
	int32 getTouchId() const;
	// True (the yaw turned by the move times the degrees-per-pixel scale) for the swipe's touch.
	bool move(int32 touchId, int32 x, float yawScale);
	float getYaw() const;

private:
	int32 m_touchId = -1;
	int32 m_lastX = 0;
	float m_yaw = 0.0f;
};

#endif
