#ifndef INCLUDED_ClientGameServerWindow_H
#define INCLUDED_ClientGameServerWindow_H

#include "shared/window/GameWindow.h"

#include "shared/core/Types.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector2d.h"
#include "shared/motion/MotionEvents.h"
#include "shared/time/Timer.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Camera;
class CameraFlags;
class GraphicsWorld;
class GraphicsWorldCamera;
class GameJoinResponseMessage;
class HudWindow;

class NetworkAddress;
class Object;
class ObjectTemplate;
class PlayerControlUiHelper;
class TargetingAction;
struct CameraTableEntry;

// The world view: the full-screen window in which the player plays. It keeps the zone
// connection and the session's world going, draws the world through the game camera with the
// heads-up display over it, fires the per-object draw events, turns touches, keys and the
// joystick into camera moves and the player's movement, and sends that movement to the zone
// server at most once per half second. The player is reported not busy once per window, as
// soon as its object exists, and busy when the window goes.
class ClientGameServerWindow : public GameWindow, public UiParameterInterface
{
public:
	// What a tracked touch does.
	enum TouchType
	{
		TT_normal = 0,
		TT_ui = 1,
		TT_virtualJoystick = 2,
		TT_gestureIgnore = 3,
		TT_gestureCameraRotate = 4,
		TT_gestureCameraZoom = 5
	};

	struct Touch
	{
		int32 x = 0;
		int32 y = 0;
		int32 startX = 0;
		int32 startY = 0;
		int32 moved = 0;
		int32 type = TT_normal;
		int32 group = 0;
	};

	// The targeting policies (window/targeting/) and the draw commands
	// (ClientGameServerWindowDrawCommands.h).
	class WorldTargetingAction;
	class TowneTargetingAction;
	class QuillmarchPveTargetingAction;
	class QuillmarchPvpTargetingAction;
	class BrakenholtPveTargetingAction;
	class BrakenholtPvpTargetingAction;
	class MetricsDrawCommand;
	class MinimapDrawCommand;
	class TargetLineDrawCommand;

	// An object and its depth in the game camera's space.
	typedef std::pair<float, std::shared_ptr<Object>> DepthSortedObject;

	static float const cms_motionSendSeconds;
	static char const * const cms_pageName;
	static char const * const cms_tapMoveEffectName;

	// The nine debug keys of "ClientProject/ClientGameServerWindow" and their remove step on
	// the ExitChain ("ClientGameServerWindow").
	static void install();
	static bool isFlythroughCamera();
	static char const * getTouchTypeName(int32 type);

	// One frame's draw events on the objects: every object's overhead text and, with a player,
	// its target display (the player's target, level and team asked once); the objects with a
	// player property are collected farthest from the camera first for their chat bubbles.
	static void fireObjectDrawEvents(std::map<uint32, std::shared_ptr<Object>> const & objects, Object * player, Camera const & camera, UiRenderer & renderer, std::vector<DepthSortedObject> & players);
	static void fireChatBubbles(std::vector<DepthSortedObject> const & players, UiRenderer & renderer, RenderInterface & renderInterface);

	ClientGameServerWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~ClientGameServerWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	// The windows it opens, each then transitioning.
	void leaveDungeon();
	void openLobbyJoinWindow(int32 mode);
	void openStatusWindow(std::shared_ptr<Object> const & object, std::string const & tab);
	void openMapWindow();

	// The six steering keys, set by the player-control helper's commands.
	void setCameraLeft(bool on);
	void setCameraRight(bool on);
	void setJoystickLeft(bool on);
	void setJoystickRight(bool on);
	void setJoystickUp(bool on);
	void setJoystickDown(bool on);

	bool isJoystickEnabled() const;
	// Screen-space steering (y down), unit length or zero.
	Vector2d getJoystickDirection() const;
	// World-space steering in the camera's frame, unit length or zero.
	Vector getMovementDirection() const;
	int32 countTouchesOfType(int32 type) const;
	std::vector<Touch> const & getTouches() const;

	// Interaction with the objects near the player (ClientGameServerWindowInteraction.cpp).
	// The policy of the current zone; empty for a zone kind it does not know.
	std::shared_ptr<TargetingAction> makeTargetingAction();
	// A tap on the world: the zone's policy picks or walks; a walk shows the tap-move effect
	// and is told as "JoystickMovedEvent". True when the player was sent walking.
	bool handleTap(int32 x, int32 y);
	// Walks up to the object, then uses it, talks to it or shows its bark; false for an
	// object that cannot be used or lies too far.
	bool interactWith(std::shared_ptr<Object> const & object);
	void collectAttackTargets(std::vector<std::shared_ptr<Object>> & out, float radiusSquared);
	void collectInteractables(std::vector<std::shared_ptr<Object>> & out, float radiusSquared);
	bool hasUsableInRange();
	bool hasTalkableInRange();
	void useNearestUsable();
	// Nothing when the nearest is the object in use.
	void talkToNearest();
	// The nearest offered usable object, else the nearest talkable one.
	std::shared_ptr<Object> findContextActionTarget();
	bool isAttackTargetInPrimaryRange();
	// The nearest attack target, or the next one around the player (clockwise seen from
	// above unless reversed); a change is sent to the server.
	void cycleTarget(bool nearest, bool reverse);
	void clearTarget();
	std::shared_ptr<Object> const & getPendingInteractionTarget() const;

	// The draw commands (ClientGameServerWindowDrawCommands.cpp).
	std::shared_ptr<MinimapDrawCommand> const & getMinimapCommand() const;
	std::shared_ptr<MetricsDrawCommand> const & getMetricsCommand() const;
	std::shared_ptr<TargetLineDrawCommand> const & getTargetLineCommand() const;
	// Looks straight down on the player from the zoom's height, turned as the game camera is.
	void placeMinimapCamera(RenderInterface & renderInterface);

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	HudWindow & getHudWindow() const;
	bool isControlActive() const;
	bool isMotionPending() const;

private:
	void update(float elapsedSeconds);
	void drawWorld(RenderInterface & renderInterface);
	void drawTargetLine(RenderInterface & renderInterface);
	// "debugRender": the joystick's two circles and a line per tracked touch.
	void drawTouchOverlay() const;

	void onConnectToZoneService(std::vector<NetworkAddress> const & addresses);
	void onCameraFlagsChanged(CameraFlags const & current, CameraFlags const & previous);
	void onGameJoinResponse(GameJoinResponseMessage const & message);
	void onReceivedMotion(uint32 objectId, MotionPath const & path, Vector2d const & velocity, bool override);
	void subscribe(bool on);

	// Input (ClientGameServerWindowInput.cpp).
	int handleInputEvent(WindowEvent & event);
	void onTouchBegan(WindowEvent & event, int & answer);
	void onTouchMoved(WindowEvent & event);
	void onTouchEnded(WindowEvent & event, int & answer);
	void onPinch(WindowEvent & event, int & answer);
	void onTouchpad(WindowEvent const & event);
	void resetInput();
	size_t findNearestTouch(int32 x, int32 y) const;
	bool isInJoystick(Touch const & touch) const;
	int32 getTapThreshold() const;
	CameraTableEntry const & getCameraEntry() const;
	void zoomBy(float amount);
	void updateCamera(float elapsedSeconds);
	void updateChaseCamera(float elapsedSeconds);
	void updatePlayerControl(float elapsedSeconds);
	void stopPlayer();
	void setDirectionKey(bool & key, bool on);

	// Interaction.
	bool isReachable(Object const & object, float approachDistance, float useDistance) const;
	std::vector<std::shared_ptr<Object>> collectUsableCandidates();
	std::vector<std::shared_ptr<Object>> collectTalkableCandidates();
	bool isLineClearTo(Object const & object) const;
	std::shared_ptr<Object> findNearestVisible(std::vector<std::shared_ptr<Object>> const & objects) const;

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::unique_ptr<HudWindow> m_hudWindow;
	UiRenderer m_renderer;
	std::shared_ptr<UiPage> m_page;
	std::shared_ptr<PlayerControlUiHelper> m_playerControlUiHelper;
	std::vector<Touch> m_touches;
	bool m_controlActive;
	bool m_motionPending;
	Timer m_motionSendTimer;
	Vector2d m_lastPoint;
	Vector2d m_facingPoint;
	bool m_notBusySent;
	int32 m_gestureGroup;
	std::shared_ptr<ObjectTemplate const> m_tapMoveEffect;
	bool m_cameraLeft;
	bool m_cameraRight;
	bool m_joystickLeft;
	bool m_joystickRight;
	bool m_joystickUp;
	bool m_joystickDown;
	float m_flythroughRampSeconds;
	std::shared_ptr<Object> m_pendingInteractionTarget;
	Vector m_touchpadMove;
	Timer m_touchpadNudgeTimer;
	Vector m_touchpadSwipe;
	std::shared_ptr<GraphicsWorld> m_minimapWorld;
	std::shared_ptr<GraphicsWorldCamera> m_minimapCamera;
	std::shared_ptr<MinimapDrawCommand> m_minimapCommand;
	std::shared_ptr<MetricsDrawCommand> m_metricsCommand;
	std::shared_ptr<TargetLineDrawCommand> m_targetLineCommand;
	// The frame's players for their chat bubbles, kept to spare an allocation per frame.
	std::vector<DepthSortedObject> m_drawPlayers;
};

#endif
