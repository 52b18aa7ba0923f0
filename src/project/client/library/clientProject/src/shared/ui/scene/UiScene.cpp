/*
 * Runs a private scene: a world holding the template's scene object and a dressed display copy of
 * the focus object, plus one or two graphics worlds with cameras, and a client data interface that
 * sends the copy's effects to the focus world and camera. setSceneTemplate rebuilds everything,
 * refreshFocus rebuilds only the copy, and placeFocusCopy reapplies the avatar hardpoint placement
 * with the current yaw, which touch moves and turnTowardsFront change. Each update repositions the
 * cameras from the template before altering the world and cameras. Damage to the player flashes
 * the scene camera no more often than the flash timer allows.
 */
#include "shared/ui/scene/UiScene.h"

#include "shared/ui/scene/SceneClientDataInterface.h"
#include "shared/ui/scene/UiSceneTemplate.h"
#include "shared/ui/scene/UiSceneTemplateList.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/GameSettings.h"
#include "shared/cutscene/CutsceneEvents.h"
#include "shared/cutscene/CutsceneWindow.h"
#include "shared/event/EventContext.h"
#include "shared/game/DynamicData.h"
#include "shared/game/PlayerSessionEvents.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/game/SessionEvents.h"
#include "shared/graphics/CameraEvents.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/math/Math.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/Property.h"
#include "shared/motion/MotionProperty.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/skeletalAnimation/AnimationStateHierarchy.h"
#include "shared/window/WindowEvent.h"
#include "shared/world/World.h"
#include "shared/world/WorldObjectNotification.h"

#include <algorithm>
#include <cmath>

namespace UiSceneNamespace
{
	// Hardpoint on the scene object where the copy stands; if it is not found, the copy stays at
	// the origin.
	CrcString const cms_avatarHardpointName("avatar");

	// Accepts a null pointer, so callers can pass an empty copy.
	bool isInWorld(std::shared_ptr<Object> const & object)
	{
		return object && object->isInWorld();
	}
}

using namespace UiSceneNamespace;

// Members are declared in dependency order: the cameras need their graphics worlds, the
// notification needs the world, and the data interface needs both. In L_oneWorld the focus world
// and focus camera are the very same shared objects as the scene's, which is why later code
// compares m_focusCamera with m_camera before acting twice.
UiScene::UiScene(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & sessionModel, std::weak_ptr<Object> const & focusObject, CrcString const & sceneTemplateName, Layout const layout) :
	m_eventContext(std::make_shared<LocalEventContext>()),
	m_staticData(staticData),
	m_sessionModel(sessionModel),
	m_focusObject(focusObject),
	m_sceneTemplate(),
	m_graphicsWorld(std::make_shared<GraphicsWorld>(layout == L_oneWorld ? "lobby scene" : "status scene")),
	m_camera(std::make_shared<GraphicsWorldCamera>(*m_graphicsWorld)),
	m_focusGraphicsWorld(layout == L_oneWorld ? m_graphicsWorld : std::make_shared<GraphicsWorld>("status avatar")),
	m_focusCamera(layout == L_oneWorld ? m_camera : std::make_shared<GraphicsWorldCamera>(*m_focusGraphicsWorld)),
	m_world(std::make_shared<World>("lobby world", true, false)),
	m_worldNotification(std::make_shared<WorldObjectNotification>(m_world.get(), 0)),
	m_dataInterface(std::make_shared<SceneClientDataInterface>(m_worldNotification.get(), m_focusGraphicsWorld, m_focusCamera)),
	m_sceneObject(),
	m_focusCopy(),
	m_previewItems(),
	m_rotationLocked(false),
	m_yaw(0.0f),
	m_trackedTouch(-1),
	m_lastTouchX(0),
	m_flashTimer(0.0f),
	m_focusVisible(true)
{
	// m_sceneTemplate starts null, so the same-name shortcut in setSceneTemplate cannot skip this
	// first build.
	setSceneTemplate(sceneTemplateName);
	// Subscribed on this scene's own event context, so only cutscenes started inside the scene
	// open a window.
	CutsceneStartEvent::get().subscribe(*this, this, &UiScene::onCutsceneStart);
	if (m_sessionModel)
		ObjectTookDamageEvent::get().subscribe(*m_sessionModel, this, &UiScene::onObjectTookDamage);
}

UiScene::~UiScene()
{
	CutsceneStartEvent::get().unsubscribe(*this, this, &UiScene::onCutsceneStart);
	if (m_sessionModel)
		ObjectTookDamageEvent::get().unsubscribe(*m_sessionModel, this, &UiScene::onObjectTookDamage);
	// Same teardown order that setSceneTemplate uses before rebuilding: objects first, then
	// cameras.
	m_world->removeAllObjects();
	removeCameras();
}

EventContext *& UiScene::getEventContext()
{
	return m_eventContext->getEventContext();
}

void UiScene::setSceneTemplate(CrcString const & name)
{
	// A repeated name keeps the current scene, copy and yaw; any other name, empty included, tears
	// down and rebuilds.
	if (m_sceneTemplate && m_sceneTemplate->getName() == name)
		return;
	// An empty name clears the template, which leaves only the cameras in the world.
	m_sceneTemplate = name.isEmpty() ? nullptr : UiSceneTemplateList::fetch(name);

	m_world->removeAllObjects();
	removeCameras();
	m_sceneObject.reset();

	if (m_sceneTemplate)
	{
		CrcString const & sceneObjectName = m_sceneTemplate->getSceneObjectTemplateName();
		if (!sceneObjectName.isEmpty())
		{
			// The notifications are attached before addToWorld, the same order refreshFocus uses
			// for the copy.
			m_sceneObject = ObjectTemplateList::createObject(sceneObjectName);
			m_sceneObject->addNotification(m_graphicsWorld->getObjectNotification(), true);
			m_sceneObject->addNotification(m_worldNotification.get(), false);
			m_sceneObject->addToWorld();
		}
		// Runs after the scene object exists, so placeFocusCopy can find the avatar hardpoint on
		// it.
		refreshFocus();
	}
	// Cameras are added even without a template; positionCameras then leaves their placement
	// unchanged.
	positionCameras();
	m_camera->addToWorld();
	// In one world the focus camera is the scene camera, so it is added only once.
	if (m_focusCamera != m_camera)
		m_focusCamera->addToWorld();
}

void UiScene::positionCameras()
{
	if (!m_sceneTemplate)
		return;
	m_sceneTemplate->positionCamera(*m_camera, m_sceneObject, 0.0f);
	if (m_focusCamera != m_camera)
		m_sceneTemplate->positionCamera(*m_focusCamera, m_sceneObject, 0.0f);
}

void UiScene::removeCameras()
{
	// Visits both members; in one world that is the same camera twice, and the isInWorld check
	// turns the second visit into nothing.
	for (std::shared_ptr<GraphicsWorldCamera> const & camera : {m_camera, m_focusCamera})
		if (camera->isInWorld())
			camera->removeFromWorld();
}

void UiScene::setFocusObject(std::weak_ptr<Object> const & focusObject)
{
	m_focusObject = focusObject;
	refreshFocus();
}

void UiScene::refreshFocus()
{
	// Hiding the copy, or having no template, drops it entirely; showing it again rebuilds it from
	// the focus object.
	if (!m_focusVisible || !m_sceneTemplate)
	{
		removeFromWorld(m_focusCopy);
		m_focusCopy.reset();
		return;
	}
	std::shared_ptr<Object> const focus = m_focusObject.lock();
	// An expired focus object leaves the current copy in place.
	if (!focus)
		return;

	// The creation table may name a display template for the focus object's template; an empty
	// entry falls back to the focus object's own template.
	CrcString const & sceneTemplateName = CharacterCreationTable::findEntry(focus->getObjectTemplateName()).uiSceneObjectTemplate;
	std::shared_ptr<Object> const copy = ObjectTemplateList::createObject(sceneTemplateName.isEmpty() ? focus->getObjectTemplateName() : sceneTemplateName);
	removeMotionProperty(*copy);
	copy->addNotification(m_focusGraphicsWorld->getObjectNotification(), true);
	// Firing the interface onto the copy makes effects created on it ask this scene for their
	// graphics world and camera.
	ClientDataProperty::addIfMissing(*copy);
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const dataInterface = m_dataInterface;
	ClientDataProperty::getSetClientDataInterfaceEvent().fire(*copy, dataInterface);
	copy->addNotification(m_worldNotification.get(), false);
	m_sceneTemplate->attachChildAttachment(copy);

	// The returned item templates are the ones dressed onto the copy; only these feed the item
	// sets below.
	ItemTemplates const shown = ClientInventoryProperty::dressDisplayCopy(copy, *focus, m_previewItems);

	// The previous copy stays in the world until the new one is placed and added, and leaves only
	// at the end.
	std::shared_ptr<Object> const previous = m_focusCopy;
	m_focusCopy = copy;
	placeFocusCopy();
	copy->addToWorld();
	copy->alter(1.0f);
	// Item sets are keyed by the CRC of each shown item's resource name; null entries are skipped
	// and duplicates collapse in the set.
	std::set<uint32> itemNames;
	for (std::shared_ptr<ItemTemplate const> const & item : shown)
		if (item)
			itemNames.insert(item->getResourceName().getCrc());
	ClientInventoryProperty::applyItemSets(copy, itemNames);
	removeFromWorld(previous);
}

void UiScene::placeFocusCopy()
{
	if (!m_focusCopy)
		return;
	Transform placement;
	if (m_sceneObject)
	{
		std::shared_ptr<Object> owner;
		Transform hardpoint;
		bool dynamic = false;
		// Without the hardpoint or its owner, placement stays the identity, so the copy stands at
		// the origin.
		if (m_sceneObject->findHardpoint(cms_avatarHardpointName, owner, hardpoint, dynamic) && owner)
			placement = owner->getTransform_o2w().multiply(hardpoint);
	}
	// The yaw is applied with the opposite sign, in the copy's local frame, after the hardpoint
	// placement.
	placement.yaw_l(-m_yaw);
	m_focusCopy->setTransform_o2p(placement);
}

void UiScene::removeFromWorld(std::shared_ptr<Object> const & object)
{
	if (isInWorld(object))
		object->removeFromWorld();
}

void UiScene::update(float const elapsedSeconds)
{
	// The timer advances only until it expires, and it then stays expired until onObjectTookDamage
	// resets it.
	if (!m_flashTimer.isExpired())
		m_flashTimer.updateNoReset(elapsedSeconds);
	// Repositioned every frame with yaw 0, from the screen size at that moment.
	positionCameras();
	m_world->alter(-1, elapsedSeconds);
	m_camera->alter(elapsedSeconds);
	if (m_focusCamera != m_camera)
		m_focusCamera->alter(elapsedSeconds);
	CameraFlags flags;
	// Camera modifiers run only on the scene camera, with this scene's event context.
	m_dataInterface->alterCameraModifiers(*m_camera, flags, m_eventContext, elapsedSeconds);
}

bool UiScene::handleEvent(WindowEvent const & event)
{
	switch (event.kind)
	{
	case WindowEvent::K_update:
		update(event.elapsedSeconds);
		return false;
	// Forgets the tracked touch without consuming the event.
	case WindowEvent::K_resetInput:
		m_trackedTouch = -1;
		return false;
	// Every new touch takes over tracking, even while another is held, and the event is consumed.
	case WindowEvent::K_touchBegan:
		m_trackedTouch = event.touchId;
		m_lastTouchX = event.x;
		return true;
	case WindowEvent::K_touchEnded:
		// Only the end of the tracked touch is consumed.
		if (event.touchId != m_trackedTouch)
			return false;
		m_trackedTouch = -1;
		return true;
	case WindowEvent::K_touchMoved:
		// Moves are never consumed. They turn the copy only for the tracked touch, and only while
		// a copy and a template exist and rotation is unlocked.
		if (event.touchId == m_trackedTouch && m_focusCopy && !m_rotationLocked && m_sceneTemplate)
		{
			// Example: a 10-pixel move to the right with yaw scale 0.4 adds 4 degrees, about 0.07
			// radians, before Math::wrapAngle wraps the sum.
			m_yaw = Math::wrapAngle(m_yaw + Math::degreesToRadians(static_cast<float>(event.x - m_lastTouchX) * m_sceneTemplate->getYawScale()));
			placeFocusCopy();
			// The last x advances only when the copy turns, so a drag made while locked is counted
			// from the last turning position once rotation resumes.
			m_lastTouchX = event.x;
		}
		return false;
	default:
		return false;
	}
}

void UiScene::render(RenderInterface & renderInterface)
{
	renderScene(renderInterface);
	renderFocus(renderInterface);
}

void UiScene::renderScene(RenderInterface & renderInterface)
{
	m_camera->render(renderInterface);
}

void UiScene::renderFocus(RenderInterface & renderInterface)
{
	// In one world the scene camera has already drawn the copy.
	if (m_focusCamera != m_camera)
		m_focusCamera->render(renderInterface);
}

void UiScene::setPreviewItem(std::shared_ptr<ItemTemplate const> const & item)
{
	// Asking for the single item already shown does nothing; otherwise the set becomes just that
	// item, inserted as given, null included.
	if (m_previewItems.size() == 1 && *m_previewItems.begin() == item)
		return;
	m_previewItems.clear();
	m_previewItems.insert(item);
	refreshFocus();
}

void UiScene::setPreviewItems(ItemTemplates const & items)
{
	// Equal sets skip the rebuild, since refreshFocus recreates the whole copy.
	if (items == m_previewItems)
		return;
	m_previewItems = items;
	refreshFocus();
}

bool UiScene::playClientEffectOnFocus(CrcString const & clientEffectTemplate)
{
	// Returns false when there is no copy and also when the effect cannot be created.
	if (!m_focusCopy)
		return false;
	// Attached to the copy at the identity transform and made through this scene's client data
	// interface.
	std::shared_ptr<Object> const effect = ClientEffectObject::createAttached(m_dataInterface, clientEffectTemplate, m_focusCopy, m_focusCopy, Transform::identity);
	if (!effect)
		return false;
	effect->addToWorld();
	return true;
}

void UiScene::playClientEffectEventOnFocus(uint32 const eventId)
{
	if (m_focusCopy)
		PlayClientEffectEventEvent::fire(*m_focusCopy, std::shared_ptr<Object>(), eventId);
}

void UiScene::lockRotation()
{
	m_rotationLocked = true;
}

void UiScene::unlockRotation()
{
	m_rotationLocked = false;
}

bool UiScene::turnTowardsFront(float const step)
{
	// Ignores the rotation lock. Example: yaw 0.3 with step 0.5 stops at 0 rather than going on to
	// -0.2, and yaw -0.3 with step 0.1 becomes -0.2.
	m_yaw = m_yaw >= 0.0f ? std::max(m_yaw - step, 0.0f) : std::min(m_yaw + step, 0.0f);
	placeFocusCopy();
	return m_yaw == 0.0f;
}

void UiScene::resetFocusAnimation()
{
	if (m_focusCopy)
		AnimationStateHierarchy::resetToDefault(*m_focusCopy);
}

bool UiScene::isFocusVisible() const
{
	return m_focusVisible;
}

void UiScene::setFocusVisible(bool const visible)
{
	// An unchanged value skips the rebuild of the copy.
	if (visible == m_focusVisible)
		return;
	m_focusVisible = visible;
	refreshFocus();
}

void UiScene::removeMotionProperty(Object & object)
{
	// Looked up by the motion class id; an object without a motion property is left as it is.
	std::shared_ptr<Property> const motion = object.getProperty(MotionProperty::getClassPropertyId());
	if (motion)
		object.removeProperty(motion);
}

float UiScene::getYaw() const
{
	return m_yaw;
}

std::shared_ptr<Object> const & UiScene::getFocusCopy() const
{
	return m_focusCopy;
}

std::shared_ptr<Object> const & UiScene::getSceneObject() const
{
	return m_sceneObject;
}

std::shared_ptr<UiSceneTemplate const> const & UiScene::getSceneTemplate() const
{
	return m_sceneTemplate;
}

GraphicsWorldCamera & UiScene::getCamera() const
{
	return *m_camera;
}

GraphicsWorldCamera & UiScene::getFocusCamera() const
{
	return *m_focusCamera;
}

World & UiScene::getWorld() const
{
	return *m_world;
}

void UiScene::onCutsceneStart(std::shared_ptr<Cutscene const> const & cutscene)
{
	CutsceneWindow::open(cutscene);
}

void UiScene::onObjectTookDamage(uint32 const objectId)
{
	std::shared_ptr<Object> const & player = m_sessionModel->getPlayer();
	// Ignores damage to anyone other than the player, and damage that arrives while the flash
	// timer is still running.
	if (!player || objectId != static_cast<uint32>(player->getNetworkId()) || !m_flashTimer.isExpired())
		return;
	// Without static data no flash fires, but the timer is still reset with whatever expire time
	// it already had.
	if (m_staticData)
	{
		GameSettings::DamageFlash const & flash = m_staticData->getDamageFlash();
		CameraEvents::getFlashEvent().fire(*m_camera, flash.firstColor, flash.secondColor, flash.name, flash.firstValue, flash.secondValue);
		// The minimum interval becomes the timer's length before the reset below restarts it.
		m_flashTimer.setExpireTime(flash.minimumInterval);
	}
	m_flashTimer.reset();
}
