/*
 * Sets up a private graphics world, camera and world where store windows show a character copy
 * wearing an item. A scene template, fetched by name, can supply a scene object with hardpoints
 * and places the camera, and with no template the stage stays empty. addCharacter makes a display
 * copy of the player's object, sets it on a hardpoint and dresses it. alter and render advance and
 * draw the stage each frame. PreviewSwipe turns one touch's horizontal drag into a wrapped yaw,
 * which turn applies to a character.
 */
#include "shared/ui/scene/PreviewStage.h"

#include "shared/ui/scene/SceneClientDataInterface.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/ui/scene/UiSceneTemplate.h"
#include "shared/ui/scene/UiSceneTemplateList.h"

#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/inventory/ClientInventoryProperty.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/math/Math.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"

namespace PreviewStageNamespace
{
	// Both store windows' stages carry the creation window's names.
	char const * const cms_graphicsWorldName = "CreateCharacterWindow GraphicsWorld";
	char const * const cms_worldName = "CreateCharacterWindow World";

	// In the scene's graphics world and world, asking the stage for its camera and world.
	void joinStage(Object & object, GraphicsWorld & graphicsWorld, WorldObjectNotification & worldNotification, std::shared_ptr<SceneClientDataInterface> const & clientData)
	{
		object.addNotification(graphicsWorld.getObjectNotification(), true);
		object.addNotification(&worldNotification, false);
		ClientDataProperty::addIfMissing(object);
		// The event takes the base client data interface, so the stage's pointer is converted
		// before firing.
		std::shared_ptr<ClientDataProperty::ClientDataInterface> const dataInterface = clientData;
		ClientDataProperty::getSetClientDataInterfaceEvent().fire(object, dataInterface);
	}
}

using namespace PreviewStageNamespace;

// Each member here is built from ones before it: the camera needs the graphics world, the
// notification needs the world, and the client data needs both.
PreviewStage::PreviewStage(CrcString const & sceneTemplateName) :
	m_graphicsWorld(std::make_shared<GraphicsWorld>(cms_graphicsWorldName)),
	m_camera(std::make_shared<GraphicsWorldCamera>(*m_graphicsWorld)),
	m_world(std::make_shared<World>(cms_worldName, true, false)),
	m_worldNotification(std::make_shared<WorldObjectNotification>(m_world.get(), 0)),
	m_clientData(std::make_shared<SceneClientDataInterface>(m_worldNotification.get(), m_graphicsWorld, m_camera)),
	m_sceneTemplate(sceneTemplateName.isEmpty() ? nullptr : UiSceneTemplateList::fetch(sceneTemplateName)),
	m_sceneObject()
{
	// Without a template the camera is never added to the world, so alter skips it, render draws
	// nothing and addCharacter returns null.
	if (!m_sceneTemplate)
		return;
	CrcString const & sceneObjectName = m_sceneTemplate->getSceneObjectTemplateName();
	// A template may name no scene object; the camera is still placed, with a null scene object.
	if (!sceneObjectName.isEmpty())
	{
		m_sceneObject = ObjectTemplateList::createObject(sceneObjectName);
		joinStage(*m_sceneObject, *m_graphicsWorld, *m_worldNotification, m_clientData);
		m_sceneObject->addToWorld();
	}
	m_sceneTemplate->positionCamera(*m_camera, m_sceneObject, 0.0f);
	m_camera->addToWorld();
}

PreviewStage::~PreviewStage()
{
	// Objects leave the world before the camera, which is removed only if the constructor added
	// it.
	m_world->removeAllObjects();
	if (m_camera->isInWorld())
		m_camera->removeFromWorld();
}

std::shared_ptr<Object> PreviewStage::addCharacter(Object & player, CrcString const & hardpointName, std::shared_ptr<ItemTemplate const> const & item, bool & itemShown)
{
	// Cleared first so the caller reads false on every early return.
	itemShown = false;
	if (!m_sceneTemplate)
		return nullptr;
	// An empty entry in the creation table falls back to the player's own template.
	CrcString const & sceneName = CharacterCreationTable::findEntry(player.getObjectTemplateName()).uiSceneObjectTemplate;
	std::shared_ptr<Object> const character = ObjectTemplateList::createObject(sceneName.isEmpty() ? player.getObjectTemplateName() : sceneName);
	UiScene::removeMotionProperty(*character);
	joinStage(*character, *m_graphicsWorld, *m_worldNotification, m_clientData);
	m_sceneTemplate->attachChildAttachment(character);

	if (m_sceneObject)
	{
		std::shared_ptr<Object> owner;
		Transform hardpoint;
		bool dynamic = false;
		// The copy is set only when the hardpoint is found on an object; its transform becomes
		// that object's world transform times the hardpoint offset.
		if (m_sceneObject->findHardpoint(hardpointName, owner, hardpoint, dynamic) && owner)
			character->setTransform_o2p(owner->getTransform_o2w().multiply(hardpoint));
	}

	// The copy takes the player's gear plus this one item, and itemShown reports whether the item
	// ended up shown.
	ClientInventoryProperty::dressDisplayCopy(character, player, {item}, &itemShown);
	character->addToWorld();
	return character;
}

void PreviewStage::alter(float const elapsedSeconds)
{
	m_world->alter(-1, elapsedSeconds);
	if (m_camera->isInWorld())
		m_camera->alter(elapsedSeconds);
}

void PreviewStage::render(RenderInterface & renderInterface)
{
	if (m_camera->isInWorld())
		m_camera->render(renderInterface);
}

std::shared_ptr<UiSceneTemplate const> const & PreviewStage::getSceneTemplate() const
{
	return m_sceneTemplate;
}

std::shared_ptr<Object> const & PreviewStage::getSceneObject() const
{
	return m_sceneObject;
}

GraphicsWorldCamera & PreviewStage::getCamera() const
{
	return *m_camera;
}

World & PreviewStage::getWorld() const
{
	return *m_world;
}

std::shared_ptr<SceneClientDataInterface> const & PreviewStage::getClientData() const
{
	return m_clientData;
}

void PreviewStage::turn(Object & character, float const yaw)
{
	// Resetting first makes the yaw absolute, so turning twice by 0.5 leaves the same rotation as
	// turning once.
	character.resetRotation_o2p();
	character.yaw_o(-yaw);
}

void PreviewSwipe::begin(int32 const touchId, int32 const x)
{
	// The yaw is not reset, so a new drag continues from where the last one left it.
	m_touchId = touchId;
	m_lastX = x;
}

void PreviewSwipe::end()
{
	// -1 marks no tracked touch.
	m_touchId = -1;
}

int32 PreviewSwipe::getTouchId() const
{
	return m_touchId;
}

bool PreviewSwipe::move(int32 const touchId, int32 const x, float const yawScale)
{
	// Moves from other touches or after end are ignored; a touchId of -1 never matches.
	if (touchId != m_touchId || m_touchId == -1)
		return false;
	// For example, lastX 100, x 130 and yawScale 0.5 add 15 degrees, about 0.262 radians, before
	// wrapping.
	m_yaw = Math::wrapAngle(m_yaw + Math::degreesToRadians(static_cast<float>(x - m_lastX) * yawScale));
	// Stored so the next move adds only its own delta.
	m_lastX = x;
	return true;
}

float PreviewSwipe::getYaw() const
{
	return m_yaw;
}
