/*
 * Runs the world view: it registers the section's debug keys, builds the minimap, metrics and
 * target-line draw commands and the heads-up display, and subscribes to four session events for
 * its lifetime. Input events go straight to the input handlers; every other event passes through
 * the heads-up display, then the page, and only an unconsumed update reaches update. Update pumps
 * the zone connection, falls back to the main lobby when no zone instance is valid, advances the
 * world, then moves the camera and the player. Draw shows either the waiting page or the world
 * with its overlays, then the heads-up display. The event handlers and open methods leave through
 * transition, each first checking that no transition is under way.
 */
#include "shared/window/ClientGameServerWindow.h"

#include "shared/core/GameCamera.h"
#include "shared/core/GameSettings.h"
#include "shared/core/NotifyTable.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/PlayerControlUiHelper.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/ClientGameServerWindowDrawCommands.h"
#include "shared/window/ZoneConnectingWindow.h"
#include "shared/window/HudWindow.h"
#include "shared/window/lobby/LobbyGameWindow.h"
#include "shared/window/lobby/LobbyJoinWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/window/MapWindow.h"
#include "shared/window/StatusWindow.h"

#include "shared/ability/GetAutoAttackQuery.h"
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/ZoneMessages.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"

#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/clientEffect/CameraFlags.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneHelper.h"
#include "shared/file/FileSystem.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/property/DrawOverheadTextEvent.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/CallChain.h"
#include "shared/math/Math.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/event/EventContext.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <algorithm>
#include <cstdio>

namespace ClientGameServerWindowNamespace
{
	// The section under which install registers all nine keys.
	char const * const cms_worldViewSection = "ClientProject/ClientGameServerWindow";

	// The nine debug keys of the section.
	struct WorldViewDebugKeys
	{
		// Registered as "debugFlythroughCamera" and read through isFlythroughCamera.
		bool flythroughCamera = false;
		// Makes draw trace a line from the player to findContextActionTarget's result.
		bool contextActionTarget = false;
		// Makes draw add drawTouchOverlay.
		bool render = false;
		// This and the next three are read in drawWorld, and only while both the player and the
		// collision exist.
		bool collisionEdges = false;
		bool collisionQuadTree = false;
		bool pov = false;
		bool visibilityGraph = false;
		// Drawn even while the session awaits the player.
		bool metrics = false;
		// Read once per draw so that the fill mode's set and reset always pair up.
		bool wireframe = false;
	};

	// A single set of keys shared by every instance; install registers each field with DebugFlags,
	// and removeWorldViewKeys unregisters them.
	WorldViewDebugKeys ms_worldViewKeys;

	// Fill modes passed to setFillMode around the world pass.
	int const cms_worldViewFillSolid = 0;
	int const cms_worldViewFillWireframe = 1;

	// Unregisters the nine fields in the order install registered them, then resets the struct so
	// every key reads false again.
	void removeWorldViewKeys()
	{
		for (bool * const flag : {&ms_worldViewKeys.flythroughCamera, &ms_worldViewKeys.contextActionTarget, &ms_worldViewKeys.render, &ms_worldViewKeys.collisionEdges, &ms_worldViewKeys.collisionQuadTree, &ms_worldViewKeys.pov, &ms_worldViewKeys.visibilityGraph, &ms_worldViewKeys.metrics, &ms_worldViewKeys.wireframe})
			DebugFlags::unregisterFlag(*flag);
		ms_worldViewKeys = WorldViewDebugKeys();
	}
}

using namespace ClientGameServerWindowNamespace;

float const ClientGameServerWindow::cms_motionSendSeconds = 0.5f;
char const * const ClientGameServerWindow::cms_pageName = "ui/hud/hud_background.uip";
char const * const ClientGameServerWindow::cms_tapMoveEffectName = "clienteffect/system/tap_move.cef";

// Call once, before any window reads a key; the ExitChain entry undoes the registration at exit.
void ClientGameServerWindow::install()
{
	DebugFlags::registerFlag(ms_worldViewKeys.flythroughCamera, cms_worldViewSection, "debugFlythroughCamera");
	DebugFlags::registerFlag(ms_worldViewKeys.contextActionTarget, cms_worldViewSection, "debugContextActionTarget");
	DebugFlags::registerFlag(ms_worldViewKeys.render, cms_worldViewSection, "debugRender");
	DebugFlags::registerFlag(ms_worldViewKeys.collisionEdges, cms_worldViewSection, "renderCollisionEdges");
	DebugFlags::registerFlag(ms_worldViewKeys.collisionQuadTree, cms_worldViewSection, "renderCollisionQuadTree");
	DebugFlags::registerFlag(ms_worldViewKeys.pov, cms_worldViewSection, "renderPov");
	DebugFlags::registerFlag(ms_worldViewKeys.visibilityGraph, cms_worldViewSection, "renderVisibilityGraph");
	DebugFlags::registerFlag(ms_worldViewKeys.metrics, cms_worldViewSection, "renderMetrics");
	DebugFlags::registerFlag(ms_worldViewKeys.wireframe, cms_worldViewSection, "wireframe");
	ExitChain::add(&removeWorldViewKeys, "ClientGameServerWindow");
}

bool ClientGameServerWindow::isFlythroughCamera()
{
	return ms_worldViewKeys.flythroughCamera;
}

// The session must be non-null because the body dereferences it unconditionally; the static data
// may be null, and every use of it is checked.
ClientGameServerWindow::ClientGameServerWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	GameWindow("ClientGameServerWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_hudWindow(),
	m_renderer(),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_playerControlUiHelper(),
	m_touches(),
	m_controlActive(false),
	m_motionPending(false),
	m_motionSendTimer(cms_motionSendSeconds),
	m_lastPoint(),
	m_facingPoint(),
	m_notBusySent(false),
	m_gestureGroup(1),
	m_tapMoveEffect(),
	m_cameraLeft(false),
	m_cameraRight(false),
	m_joystickLeft(false),
	m_joystickRight(false),
	m_joystickUp(false),
	m_joystickDown(false),
	m_flythroughRampSeconds(0.0f),
	m_pendingInteractionTarget(),
	m_touchpadMove(),
	m_touchpadNudgeTimer(0.15f),
	m_touchpadSwipe(),
	m_minimapWorld(),
	m_minimapCamera(),
	m_minimapCommand(),
	m_metricsCommand(),
	m_targetLineCommand(),
	m_drawPlayers()
{
	// A graphics world separate from the session's, holding only the minimap camera.
	m_minimapWorld = std::make_shared<GraphicsWorld>("ClientGameServerWindow::m_minimapGraphicsWorld");
	m_minimapCamera = std::make_shared<GraphicsWorldCamera>(*m_minimapWorld);
	m_minimapCommand = std::make_shared<MinimapDrawCommand>(m_staticData, m_session);
	m_metricsCommand = std::make_shared<MetricsDrawCommand>(m_session);
	// Without static data the target line gets no shader and zero sizes instead of reading
	// settings.
	if (m_staticData)
		m_targetLineCommand = std::make_shared<TargetLineDrawCommand>(m_staticData->getTargetLineShader(), m_staticData->getDataFloat(GameSettings::DF_targetLineWidth),
			m_staticData->getDataFloat(GameSettings::DF_targetLineCapLength), m_staticData->getDataFloat(GameSettings::DF_targetLineHeight));
	else
		m_targetLineCommand = std::make_shared<TargetLineDrawCommand>(nullptr, 0.0f, 0.0f, 0.0f);
	// A missing effect leaves tap-to-move without its marker rather than ending the client.
	CrcString const tapMoveName(cms_tapMoveEffectName);
	if (FileSystem::exists(tapMoveName, true))
		m_tapMoveEffect = ObjectTemplateList::fetch(tapMoveName);
	else
		WARNING(true, ("ClientGameServerWindow: %s does not exist; a tap-to-move shows no marker", cms_tapMoveEffectName));
	// The heads-up display keeps a reference to this window, so the window must outlive it; being
	// a member satisfies this.
	m_hudWindow = std::make_unique<HudWindow>(m_staticData, m_session, *this);
	m_playerControlUiHelper = std::make_shared<PlayerControlUiHelper>(*this);
	// Removed again in the destructor through the same pointer.
	addHelper(m_playerControlUiHelper);
	WindowManager::addWindow(this);
	// The destructor removes the camera only if it is still in its world.
	m_minimapCamera->addToWorld();
	// The destructor unsubscribes with the same context and member functions.
	subscribe(true);
	GameWindow::setSecondaryTrack(m_session->getZoneSoundA());
	GameWindow::setPrimaryTrack(m_session->getZoneSoundB());
}

// Tells the server the player is busy and, if auto attack is enabled, switches it off. Then it
// unsubscribes and clears the global ground projection that update set.
ClientGameServerWindow::~ClientGameServerWindow()
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	// Nothing goes to a connection that is gone.
	if (player && connection && connection->isConnected())
	{
		// Network ids go to the server narrowed to 32 bits, as they do everywhere else in the
		// window.
		uint32 const playerId = static_cast<uint32>(player->getNetworkId());
		connection->send(SetBusyMessage(playerId, true));
		// The auto-attack message is sent only when auto attack is enabled in config and the
		// player's query answers true.
		if (SharedGameConfig::isAutoAttackEnabled() && GetAutoAttackQuery::ask(*player, false))
			connection->send(SetAutoAttackMessage(playerId, false));
	}
	subscribe(false);
	if (m_minimapCamera->isInWorld())
		m_minimapCamera->removeFromWorld();
	removeHelper(m_playerControlUiHelper.get());
	MeshAppearanceTemplate::setGroundProjection(MeshAppearanceTemplate::GroundProjection());
}

// On and off must use identical arguments to match; the session must have a context.
void ClientGameServerWindow::subscribe(bool const on)
{
	LocalEventContext & context = *m_session->getSessionContext();
	if (on)
	{
		ConnectToZoneServiceEvent::get().subscribe(context, this, &ClientGameServerWindow::onConnectToZoneService);
		CameraFlagsChangedEvent::get().subscribe(context, this, &ClientGameServerWindow::onCameraFlagsChanged);
		GameJoinResponseEvent::get().subscribe(context, this, &ClientGameServerWindow::onGameJoinResponse);
		ReceivedMotionEvent::get().subscribe(context, this, &ClientGameServerWindow::onReceivedMotion);
	}
	else
	{
		ConnectToZoneServiceEvent::get().unsubscribe(context, this, &ClientGameServerWindow::onConnectToZoneService);
		CameraFlagsChangedEvent::get().unsubscribe(context, this, &ClientGameServerWindow::onCameraFlagsChanged);
		GameJoinResponseEvent::get().unsubscribe(context, this, &ClientGameServerWindow::onGameJoinResponse);
		ReceivedMotionEvent::get().unsubscribe(context, this, &ClientGameServerWindow::onReceivedMotion);
	}
}

std::shared_ptr<GameSettings> const & ClientGameServerWindow::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & ClientGameServerWindow::getSession() const
{
	return m_session;
}

// The pointer is set in the constructor and never cleared, so this dereference cannot meet null.
HudWindow & ClientGameServerWindow::getHudWindow() const
{
	return *m_hudWindow;
}

bool ClientGameServerWindow::isControlActive() const
{
	return m_controlActive;
}

bool ClientGameServerWindow::isMotionPending() const
{
	return m_motionPending;
}

// ----------------------------------------------------------------------

int ClientGameServerWindow::handleEvent(WindowEvent & event)
{
	switch (event.kind)
	{
	// The heads-up display sees the reset first and its answer is ignored; the base class then
	// also gets the event.
	case WindowEvent::K_resetInput:
		m_hudWindow->handleEvent(event);
		resetInput();
		return GameWindow::handleEvent(event);
	// A key press also continues to the heads-up display, the page and the base class.
	case WindowEvent::K_keyDown:
		KeyPressedEvent::get().fire(*m_session->getSessionContext(), event.keyCode);
		break;
	// Touches, steps, motion and touchpad input skip the heads-up display and page entirely.
	case WindowEvent::K_touchBegan:
	case WindowEvent::K_touchEnded:
	case WindowEvent::K_touchMoved:
	case WindowEvent::K_step:
	case WindowEvent::K_motionBegan:
	case WindowEvent::K_touchpad:
		return handleInputEvent(event);
	default:
		break;
	}
	// Whatever the display consumes never reaches the page, the update or the base.
	if ((m_hudWindow->handleEvent(event) & A_consumed) != 0)
		return A_consumed;
	// The page is skipped while transitioning; an answer of 1 means it consumed the event.
	if (!isTransitioning() && m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
		return A_consumed;
	// An update event consumed above skips that frame's world update.
	if (event.kind == WindowEvent::K_update)
		update(event.elapsedSeconds);
	return GameWindow::handleEvent(event);
}

void ClientGameServerWindow::update(float const elapsedSeconds)
{
	// The connection is pumped even while a transition is under way.
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->update(elapsedSeconds);
	if (!m_session->getPlayer())
		m_pendingInteractionTarget.reset();
	if (!isTransitioning())
	{
		// Back to the main lobby only when no window command opened anything and the zone instance
		// id is invalid.
		bool const opened = handleWindowCommand(m_staticData, m_session);
		if (!opened && !m_session->getZoneInstanceId().isValid())
			transition(new LobbyMainWindow(m_staticData, m_session));
	}
	// Checked again because the step above may have started a transition.
	if (!isTransitioning())
	{
		m_session->alterWorld(elapsedSeconds);
		GameNotificationManager::update(elapsedSeconds);
		std::shared_ptr<Object> const player = m_session->getPlayer();
		if (!m_notBusySent && player)
		{
			// The flag is set even when no connection exists, so this window then never sends the
			// message.
			m_notBusySent = true;
			if (m_session->getZoneConnection())
				m_session->getZoneConnection()->send(SetBusyMessage(static_cast<uint32>(player->getNetworkId()), false));
		}
		// The camera moves even before the player exists.
		updateCamera(elapsedSeconds);
		if (player)
		{
			// A pending target that left the world is dropped, not used.
			if (m_pendingInteractionTarget && m_session->getObjectById(static_cast<uint32>(m_pendingInteractionTarget->getNetworkId())) != m_pendingInteractionTarget)
				m_pendingInteractionTarget.reset();
			if (m_pendingInteractionTarget && m_session->getCameraFlags().isUserInteractionEnabled())
				interactWith(std::shared_ptr<Object>(m_pendingInteractionTarget));
			updatePlayerControl(elapsedSeconds);
			updateChaseCamera(elapsedSeconds);
		}
	}

	// Starts as the default projection, so with no player the projection is turned off; it is set
	// every update, even during a transition.
	MeshAppearanceTemplate::GroundProjection projection;
	if (std::shared_ptr<Object> const & player = m_session->getPlayer())
	{
		projection.on = true;
		projection.centre = player->getPosition_w();
		projection.parameters = m_session->getZoneProjectionValues();
	}
	MeshAppearanceTemplate::setGroundProjection(projection);
}

// ----------------------------------------------------------------------

void ClientGameServerWindow::draw(RenderInterface & renderInterface)
{
	if (m_session->isAwaitingPlayer())
	{
		// While waiting for the player the world is not drawn; the waiting page uses the heads-up
		// display's renderer.
		clearFrame(renderInterface);
		if (m_staticData && m_staticData->getWaitingPage())
		{
			m_staticData->getWaitingPage()->render(m_hudWindow->getUiRenderer(), *m_hudWindow, Vector2d(), false, std::string());
			m_hudWindow->getUiRenderer().submitDrawCommand(Vector2d());
		}
	}
	else
	{
		bool const wireframe = ms_worldViewKeys.wireframe;
		if (wireframe)
			renderInterface.setFillMode(cms_worldViewFillWireframe);
		drawWorld(renderInterface);
		if (ms_worldViewKeys.contextActionTarget && m_session->getPlayer())
			if (std::shared_ptr<Object> const target = findContextActionTarget())
				DebugRenderer::drawLine(PackedArgb(0xffffff00u), false, m_session->getPlayer()->getPosition_w(), target->getPosition_w(), 0.0f);
		if (ms_worldViewKeys.render)
			drawTouchOverlay();
		if (m_page)
			m_page->render(m_renderer, *this, Vector2d(), false, std::string());
		m_renderer.submitDrawCommand(Vector2d());
		// With the heads-up display hidden no object hears a draw event; the display itself
		// is still drawn.
		UiRenderer & hudRenderer = m_hudWindow->getUiRenderer();
		// A camera that is not a Camera is treated as a hidden heads-up display.
		Camera const * const camera = dynamic_cast<Camera const *>(m_session->getCamera().get());
		bool const hudVisible = m_session->getCameraFlags().isHudVisible() && camera;
		// Cleared before and after use so that no object reference is held between frames.
		m_drawPlayers.clear();
		if (hudVisible)
			fireObjectDrawEvents(m_session->getObjectsById(), m_session->getPlayer().get(), *camera, hudRenderer, m_drawPlayers);
		hudRenderer.submitDrawCommand(Vector2d());
		// The bubbles follow the display's submit, so they draw over its overhead text; with the
		// display hidden the list is empty.
		fireChatBubbles(m_drawPlayers, hudRenderer, renderInterface);
		m_drawPlayers.clear();
		// Only a visible display has a Camera, so placeMinimapCamera can dereference the session
		// camera safely.
		if (hudVisible && m_session->getPlayer() && GameWindow::getMinimapEnabled() && m_session->getCollision())
		{
			placeMinimapCamera(renderInterface);
			renderInterface.executeDrawCommand(m_minimapCommand);
		}
		// Solid fill is restored before the heads-up display draws.
		if (wireframe)
			renderInterface.setFillMode(cms_worldViewFillSolid);
		m_hudWindow->draw(renderInterface);
	}
	if (ms_worldViewKeys.metrics)
		renderInterface.executeDrawCommand(m_metricsCommand);
}

// Draws nothing without a player, with the setting off, or when the target id is 0 or no longer
// resolves to an object.
void ClientGameServerWindow::drawTargetLine(RenderInterface & renderInterface)
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	if (!player || !GameWindow::getTargetLineEnabled())
		return;
	uint32 const targetId = GetAbilityTargetQuery::ask(*player, 0);
	std::shared_ptr<Object> const target = targetId != 0 ? GetObjectByIdQuery::ask(*m_session, targetId) : nullptr;
	if (!target)
		return;
	// The endpoints are refreshed every frame before the shared command executes.
	m_targetLineCommand->update(player->getPosition_w(), target->getPosition_w());
	renderInterface.executeDrawCommand(m_targetLineCommand);
}

void ClientGameServerWindow::placeMinimapCamera(RenderInterface & renderInterface)
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	if (!player || !m_staticData)
		return;
	std::array<float, 4> const & values = m_staticData->getMinimapValues();
	float const height = values[0] + (values[1] - values[0]) * GameWindow::getMinimapZoom();
	Vector const forward = m_session->getCamera()->getObjectFrameK_w();
	Transform transform;
	// The yaw is the game camera's heading about the vertical; a forward of (1, 0, 0) gives
	// atan2(1, 0), a quarter turn. A quarter-turn pitch then points the camera along the vertical.
	transform.yaw_l(Math::atan2(forward.x, forward.z));
	transform.pitch_l(Math::cms_halfPi);
	transform.setPosition(player->getPosition_w() + Vector(0.0f, height, 0.0f));
	m_minimapCamera->setTransform_o2p(transform);
	m_minimapCamera->render(renderInterface);
}

std::shared_ptr<ClientGameServerWindow::MinimapDrawCommand> const & ClientGameServerWindow::getMinimapCommand() const
{
	return m_minimapCommand;
}

std::shared_ptr<ClientGameServerWindow::MetricsDrawCommand> const & ClientGameServerWindow::getMetricsCommand() const
{
	return m_metricsCommand;
}

std::shared_ptr<ClientGameServerWindow::TargetLineDrawCommand> const & ClientGameServerWindow::getTargetLineCommand() const
{
	return m_targetLineCommand;
}

void ClientGameServerWindow::drawTouchOverlay() const
{
	// The joystick circles are drawn only with static data and the joystick enabled.
	if (m_staticData && isJoystickEnabled())
	{
		Vector2d const centre = m_staticData->getJoystickCenter();
		int const x = static_cast<int>(centre.x);
		int const y = static_cast<int>(centre.y);
		DebugRenderer::drawCircle2d(PackedArgb(0xffff0000u), x, y, static_cast<int>(m_staticData->getJoystickOuterRadius()));
		DebugRenderer::drawCircle2d(PackedArgb(0xff00ff00u), x, y, static_cast<int>(m_staticData->getJoystickDeadZoneRadius()));
	}
	for (size_t i = 0; i < m_touches.size(); ++i)
	{
		// snprintf cuts the text to 63 characters.
		char line[64];
		snprintf(line, sizeof(line), "touch %d: %s", static_cast<int>(i), getTouchTypeName(m_touches[i].type));
		// One row per touch, 20 pixels apart from y 50: touch 2 sits at y 90.
		DebugRenderer::drawText2d(PackedArgb(0xffffffffu), 0, 50 + 20 * static_cast<int>(i), line, false, false, false);
	}
}

void ClientGameServerWindow::drawWorld(RenderInterface & renderInterface)
{
	// With pixel doubling the world and its overlays go to the camera's half-size target,
	// blitted over the screen before the screen overlay.
	GameCamera * const gameCamera = dynamic_cast<GameCamera *>(m_session->getCamera().get());
	PackedArgb clearColor = m_session->getClearColor();
	if (gameCamera)
	{
		// Set every frame from the current setting, so toggling pixel doubling applies on the next
		// frame.
		gameCamera->setRenderToTexture(GameWindow::getPixelDoubleEnabled());
		gameCamera->pushRenderTarget(renderInterface);
		// The blit blends by the target's alpha, and nothing else clears the screen: an
		// opaque background keeps the last frame from showing through.
		if (gameCamera->isRenderingToTexture())
			clearColor = PackedArgb(255, clearColor.getR(), clearColor.getG(), clearColor.getB());
	}
	renderInterface.clearViewport(true, clearColor, true, 1.0f, true, 0);
	m_session->getGraphics().render(renderInterface);
	drawTargetLine(renderInterface);
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	std::shared_ptr<Collision> const & collision = m_session->getCollision();
	if (player && collision)
	{
		// A player without an answer gets radius 0.
		float const radius = GetCollisionRadiusQuery::query(*player, 0.0f);
		if (ms_worldViewKeys.collisionEdges)
			collision->drawEdges(radius);
		if (ms_worldViewKeys.collisionQuadTree)
			collision->drawQuadTree();
		if (ms_worldViewKeys.pov)
			collision->drawPointsOfVisibility(radius);
		if (ms_worldViewKeys.visibilityGraph)
			collision->drawVisibilityGraph(radius);
	}
	if (gameCamera)
		gameCamera->popRenderTargetAndDraw(renderInterface);
	if (std::shared_ptr<Cutscene const> const & overlay = m_session->getScreenOverlay())
		CutsceneHelper::render(renderInterface, *overlay, m_session->getScreenOverlayValue());
}

void ClientGameServerWindow::fireObjectDrawEvents(std::map<uint32, std::shared_ptr<Object>> const & objects, Object * const player, Camera const & camera, UiRenderer & renderer, std::vector<DepthSortedObject> & players)
{
	// Without a player these stay at 0, 0 and an empty team, and no target display event fires.
	uint32 targetId = 0;
	int32 level = 0;
	CrcString team;
	if (player)
	{
		targetId = GetAbilityTargetQuery::ask(*player, 0);
		level = GetLevelQuery::query(*player, 0);
		team = GetTeamQuery::query(*player, CrcString());
	}
	Transform const & cameraTransform = camera.getTransform_o2w();
	for (auto const & entry : objects)
	{
		std::shared_ptr<Object> const & object = entry.second;
		if (!object)
			continue;
		DrawOverheadTextEvent::fire(*object, renderer, camera);
		if (player)
			DrawTargetUiEvent::get().fire(*object, renderer, camera, targetId, level, team);
		// The depth is the object's z in the camera's local frame. The list is appended to and
		// never cleared here, so the caller clears it.
		if (object->getProperty(PlayerProperty::getPropertyClassId()))
			players.emplace_back(cameraTransform.rotateTranslate_p2l(object->getPosition_w()).z, object);
	}
	// Farthest first, so nearer bubbles cover farther ones.
	std::stable_sort(players.begin(), players.end(), [](DepthSortedObject const & a, DepthSortedObject const & b) { return a.first > b.first; });
}

void ClientGameServerWindow::fireChatBubbles(std::vector<DepthSortedObject> const & players, UiRenderer & renderer, RenderInterface & renderInterface)
{
	for (DepthSortedObject const & entry : players)
		DrawChatBubbleEvent::get().fire(*entry.second, renderer, renderInterface);
}

// ----------------------------------------------------------------------

void ClientGameServerWindow::leaveDungeon()
{
	if (isTransitioning())
		return;
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(LeaveDungeonMessage());
	transition(new LobbyMainWindow(m_staticData, m_session));
}

void ClientGameServerWindow::openLobbyJoinWindow(int32 const mode)
{
	if (isTransitioning() || !m_session->getPlayer())
		return;
	// A false answer stops before anything is sent.
	if (!checkInventoryFull(m_staticData, m_session, getName()))
		return;
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(LeaveDungeonMessage());
	transition(new LobbyJoinWindow(m_staticData, m_session, mode, UniqueId(), std::string(), std::string()));
}

void ClientGameServerWindow::openStatusWindow(std::shared_ptr<Object> const & object, std::string const & tab)
{
	if (isTransitioning() || !m_session->getPlayer())
		return;
	transition(new StatusWindow(m_staticData, m_session, object, std::string(), tab, std::string(), CrcString()));
}

void ClientGameServerWindow::openMapWindow()
{
	if (isTransitioning())
		return;
	transition(new MapWindow(m_staticData, m_session, std::string()));
}

// ----------------------------------------------------------------------

void ClientGameServerWindow::onConnectToZoneService(std::vector<NetworkAddress> const & addresses)
{
	// The old connection is closed before the connecting window takes the new addresses.
	if (isTransitioning())
		return;
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->disconnect();
	transition(new ZoneConnectingWindow(m_staticData, m_session, addresses));
}

void ClientGameServerWindow::onGameJoinResponse(GameJoinResponseMessage const & message)
{
	if (isTransitioning())
		return;
	// On a nonzero result a fresh world window follows the notice; it subscribes and registers
	// itself at once, while this one is still subscribed.
	if (message.getResult() != 0)
	{
		m_session->setAwaitingPlayer(false);
		ClientGameServerWindow * const world = new ClientGameServerWindow(m_staticData, m_session);
		transition(new NotifyWindow(NotifyTable::getEntry(message.getResult()).name, world, NotifyWindow::substitutionsOf(message.getParameters())));
		return;
	}
	// A zero result clears the zone data and the dungeon before going to the game lobby.
	m_session->setZoneData(std::nullopt);
	m_session->clearDungeon();
	transition(new LobbyGameWindow(m_staticData, m_session));
}

// Only a server override aimed at the player's own object clears the pending motion; the path and
// the velocity are ignored.
void ClientGameServerWindow::onReceivedMotion(uint32 const objectId, MotionPath const & /*path*/, Vector2d const & /*velocity*/, bool const override)
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	if (override && player && static_cast<uint32>(player->getNetworkId()) == objectId)
		m_motionPending = false;
}
