#ifndef INCLUDED_UiScene_H
#define INCLUDED_UiScene_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/inventory/ClientInventoryProperty.h"
#include "shared/time/Timer.h"

#include <memory>

class Cutscene;
class DynamicData;
class GameSettings;
class GraphicsWorld;
class GraphicsWorldCamera;
class LocalEventContext;
class Object;
class RenderInterface;
class SceneClientDataInterface;
class UiSceneTemplate;
class World;
class WorldObjectNotification;
struct WindowEvent;


// The private 3-D scene behind a full-screen page: the scene object of a template, a display
// copy of a focus object standing at the scene's hardpoint "avatar", and a camera framing it.
// A horizontal drag turns the copy; windows show preview items on it, play client effects on
// it, lock its rotation and turn it back to the front. Cutscenes that effects start inside
// the scene (on its own context) open a cutscene window; damage to the player flashes the
// scene camera, at most once per the static data's interval. The owning window offers it the
// events its page does not consume and draws it under the page; or, laid out as the scene
// under the copy, draws the scene object under its page and the copy over it, each from a
// graphics world and a camera of its own ("status scene" and "status avatar").
class UiScene : public EventContextOwner
{
public:
	typedef ClientInventoryProperty::ItemTemplates ItemTemplates;

	enum Layout
	{
		// The scene object and the copy in one graphics world, drawn together.
		L_oneWorld,
		// Each in its own, so that a page can be drawn between them.
		L_sceneUnderCopy
	};

	UiScene(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & sessionModel, std::weak_ptr<Object> const & focusObject, CrcString const & sceneTemplateName, Layout layout = L_oneWorld);
	~UiScene() override;
	UiScene(UiScene const &) = delete;
	UiScene & operator=(UiScene const &) = delete;

	EventContext *& getEventContext() override;

	// The same name as the current template changes nothing; an empty one clears it.
	void setSceneTemplate(CrcString const & name);
	void setFocusObject(std::weak_ptr<Object> const & focusObject);
	// A focus object that has died keeps the copy shown.
	void refreshFocus();
	void update(float elapsedSeconds);
	// Consumes touch beginnings and the end of the tracked touch.
	bool handleEvent(WindowEvent const & event);
	// Both parts: the scene's camera, then (laid out apart) the copy's.
	void render(RenderInterface & renderInterface);
	void renderScene(RenderInterface & renderInterface);
	// Nothing in one world, where the scene's camera draws the copy too.
	void renderFocus(RenderInterface & renderInterface);

	void setPreviewItem(std::shared_ptr<ItemTemplate const> const & item);
	void setPreviewItems(ItemTemplates const & items);
	bool playClientEffectOnFocus(CrcString const & clientEffectTemplate);
	void playClientEffectEventOnFocus(uint32 eventId);
	void lockRotation();
	void unlockRotation();
	// Towards 0 by the step without passing it; true once the yaw is 0.
	bool turnTowardsFront(float step);
	void resetFocusAnimation();
	bool isFocusVisible() const;
	void setFocusVisible(bool visible);

	// Display objects never move by themselves.
	static void removeMotionProperty(Object & object);

	float getYaw() const;
	std::shared_ptr<Object> const & getFocusCopy() const;
	std::shared_ptr<Object> const & getSceneObject() const;
	std::shared_ptr<UiSceneTemplate const> const & getSceneTemplate() const;
	GraphicsWorldCamera & getCamera() const;
	// The camera that draws the copy: the scene's own in one world.
	GraphicsWorldCamera & getFocusCamera() const;
	World & getWorld() const;

private:
	void placeFocusCopy();
	void removeFromWorld(std::shared_ptr<Object> const & object);
	void positionCameras();
	void removeCameras();
	void onCutsceneStart(std::shared_ptr<Cutscene const> const & cutscene);
	void onObjectTookDamage(uint32 objectId);

	std::shared_ptr<LocalEventContext> const m_eventContext;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_sessionModel;
	std::weak_ptr<Object> m_focusObject;
	std::shared_ptr<UiSceneTemplate const> m_sceneTemplate;
	std::shared_ptr<GraphicsWorld> const m_graphicsWorld;
	std::shared_ptr<GraphicsWorldCamera> const m_camera;
	std::shared_ptr<GraphicsWorld> const m_focusGraphicsWorld;
	std::shared_ptr<GraphicsWorldCamera> const m_focusCamera;
	std::shared_ptr<World> const m_world;
	std::shared_ptr<WorldObjectNotification> const m_worldNotification;
	std::shared_ptr<SceneClientDataInterface> const m_dataInterface;
	std::shared_ptr<Object> m_sceneObject;
	std::shared_ptr<Object> m_focusCopy;
	ItemTemplates m_previewItems;
	bool m_rotationLocked;
	float m_yaw;
	int32 m_trackedTouch;
	int32 m_lastTouchX;
	Timer m_flashTimer;
	bool m_focusVisible;
};

#endif
