/*
 * Turns touches, pinches, shakes, touchpad input and direction keys into camera and player
 * movement for the game-server window. handleInputEvent routes each event to a handler that adds,
 * updates or removes entries in m_touches. A touch starts as HUD, joystick or undecided, and
 * undecided touches are later classified together as camera rotate, camera zoom or ignored once
 * all have moved past the tap threshold. Per-frame updates then read touches, keys and touchpad
 * state: updateCamera and updateChaseCamera turn the session's camera, and updatePlayerControl
 * sets a local motion path and sends it to the zone on the send timer. m_controlActive and the
 * touchpad nudge timer link the handlers to those updates.
 */
#include "shared/window/ClientGameServerWindow.h"

#include "shared/core/CameraTable.h"
#include "shared/core/GameSettings.h"
#include "shared/core/GestureTable.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/HudWindow.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/message/MotionMessages.h"
#include "shared/motion/MotionEvents.h"

#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/clientEffect/CameraFlags.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/event/EventContext.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ClientGameServerWindowInputNamespace
{
	// The chase camera's and camera keys' slow start in flythrough mode.
	float const cms_flythroughSlowSeconds = 0.5f;
	// For example, for 0.3 seconds after a camera key changes, a flythrough turn runs at a tenth
	// of the normal quarter turn per second.
	float const cms_flythroughSlowScale = 0.1f;

	int32 manhattanDistance(int32 const ax, int32 const ay, int32 const bx, int32 const by)
	{
		// Used for matching touches and measuring tap movement. Points (0,0) and (3,4) are 7
		// apart.
		return std::abs(ax - bx) + std::abs(ay - by);
	}

	float clampBetween(float const value, float const low, float const high)
	{
		return std::min(std::max(value, low), high);
	}

	// The forward axis of a frame turned about the up axis by the angle.
	Vector forwardTurnedBy(float const angle)
	{
		// A default Transform is turned about its up axis, and its K axis is then the forward
		// direction for that yaw.
		Transform frame;
		frame.yaw_l(angle);
		return frame.getAxisK();
	}

	CrcString const & noInputModifierName()
	{
		// While the player has this animation-state modifier, pending motion is dropped rather
		// than sent.
		static CrcString const name("noinput");
		return name;
	}
}

using namespace ClientGameServerWindowInputNamespace;

char const * ClientGameServerWindow::getTouchTypeName(int32 const type)
{
	// Names are indexed by touch type, and any type outside 0 to 5 gives an empty string.
	static char const * const names[] = {"normal", "ui", "virtualJoystick", "gesture_ignore", "gesture_camera_rotate", "gesture_camera_zoom"};
	return type >= 0 && type < 6 ? names[type] : "";
}

// ----------------------------------------------------------------------

int ClientGameServerWindow::handleInputEvent(WindowEvent & event)
{
	// Handlers set answer only to consume the event. While it stays -1, the event goes on to
	// GameWindow's own handling.
	int answer = -1;
	switch (event.kind)
	{
	case WindowEvent::K_touchBegan:
		onTouchBegan(event, answer);
		break;
	case WindowEvent::K_touchMoved:
		onTouchMoved(event);
		break;
	case WindowEvent::K_touchEnded:
		onTouchEnded(event, answer);
		break;
	case WindowEvent::K_step:
		onPinch(event, answer);
		break;
	case WindowEvent::K_motionBegan:
		GestureTable::performShake(m_session.get());
		break;
	case WindowEvent::K_touchpad:
		onTouchpad(event);
		break;
	default:
		break;
	}
	return answer >= 0 ? answer : GameWindow::handleEvent(event);
}

void ClientGameServerWindow::resetInput()
{
	// Drops every tracked touch and all key and control state, so no input that was held keeps
	// moving the camera or the player.
	m_touches.clear();
	m_controlActive = false;
	m_cameraLeft = m_cameraRight = false;
	m_joystickLeft = m_joystickRight = m_joystickUp = m_joystickDown = false;
}

int32 ClientGameServerWindow::getTapThreshold() const
{
	// A tap may move at most an eighth of the screen's dots per inch. At 320 dpi that is 40 pixels
	// of Manhattan distance.
	return static_cast<int32>(Os::getScreenDpi() * 0.125f);
}

CameraTableEntry const & ClientGameServerWindow::getCameraEntry() const
{
	// The camera settings are looked up by the session's zone type and the locked-camera
	// preference.
	return CameraTable::getEntry(static_cast<uint32>(m_session->getCameraZoneType()), GameWindow::getCameraLockedPreference());
}

bool ClientGameServerWindow::isJoystickEnabled() const
{
	// The virtual joystick needs preference 3, the HUD's permission and a closed touchpad.
	return GameWindow::getPreferenceBool3() && m_hudWindow->isVirtualJoystickAllowed() && !GameWindow::isTouchpadOpen();
}

bool ClientGameServerWindow::isInJoystick(Touch const & touch) const
{
	// A touch belongs to the joystick by where it began, not where it is now: its start must lie
	// within the outer radius of the configured centre.
	if (!m_staticData || !isJoystickEnabled())
		return false;
	Vector2d const centre = m_staticData->getJoystickCenter();
	float const radius = m_staticData->getJoystickOuterRadius();
	Vector2d const start(static_cast<float>(touch.startX), static_cast<float>(touch.startY));
	return start.distanceSquared(centre) <= radius * radius;
}

int32 ClientGameServerWindow::countTouchesOfType(int32 const type) const
{
	return static_cast<int32>(std::count_if(m_touches.begin(), m_touches.end(), [type](Touch const & touch) { return touch.type == type; }));
}

std::vector<ClientGameServerWindow::Touch> const & ClientGameServerWindow::getTouches() const
{
	return m_touches;
}

size_t ClientGameServerWindow::findNearestTouch(int32 const x, int32 const y) const
{
	// Events carry no touch id, so the tracked touch whose last point is closest by Manhattan
	// distance is taken, and ties keep the earliest. It returns 0 on an empty list, so callers
	// check for emptiness first.
	size_t nearest = 0;
	for (size_t i = 1; i < m_touches.size(); ++i)
		if (manhattanDistance(m_touches[i].x, m_touches[i].y, x, y) < manhattanDistance(m_touches[nearest].x, m_touches[nearest].y, x, y))
			nearest = i;
	return nearest;
}

// ----------------------------------------------------------------------

void ClientGameServerWindow::onTouchBegan(WindowEvent & event, int & answer)
{
	Touch touch;
	touch.x = touch.startX = event.x;
	touch.y = touch.startY = event.y;
	// When the HUD is visible it sees the touch first. If it consumes the touch, the touch is
	// tracked as TT_ui so its moves and its end go to the HUD too.
	if (m_session->getCameraFlags().isHudVisible() && (m_hudWindow->handleEvent(event) & A_consumed) != 0)
	{
		touch.type = TT_ui;
		m_touches.push_back(touch);
		answer = A_consumed;
		return;
	}
	// A touch starting inside the joystick marks control active, so updatePlayerControl moves the
	// player.
	if (isInJoystick(touch))
	{
		touch.type = TT_virtualJoystick;
		m_controlActive = true;
	}
	m_touches.push_back(touch);
}

void ClientGameServerWindow::onTouchMoved(WindowEvent & event)
{
	if (m_touches.empty())
		return;
	// moved accumulates path length, not distance from the start, so a touch that wanders back
	// still counts as moved.
	Touch & touch = m_touches[findNearestTouch(event.x, event.y)];
	touch.moved += manhattanDistance(touch.x, touch.y, event.x, event.y);
	int32 const dx = event.x - touch.x;
	int32 const dy = event.y - touch.y;
	CameraTableEntry const & entry = getCameraEntry();
	bool const adjustable = m_session->getCameraFlags().isUserCameraAdjustmentEnabled();

	switch (touch.type)
	{
	case TT_normal:
		{
			int32 const threshold = getTapThreshold();
			int32 undecided = 0;
			int32 beyond = 0;
			for (Touch const & other : m_touches)
				if (other.type == TT_normal)
				{
					++undecided;
					if (other.moved > threshold)
						++beyond;
				}
			// Undecided touches are classified only once every one of them has moved past the tap
			// threshold. Until then, a move only updates the touch's position.
			if (undecided != beyond)
				break;
			// One touch rotates the camera. Exactly two touches whose directions differ by more
			// than 90 degrees zoom. Touches moving within 45 degrees of each other fire a gesture
			// for their count and the first touch's direction and then are ignored, and every
			// other case is ignored.
			int32 newType = TT_gestureIgnore;
			if (undecided == 1)
				newType = TT_gestureCameraRotate;
			else
			{
				// The first undecided touch and the next one after it.
				Touch const * a = nullptr;
				Touch const * b = nullptr;
				for (Touch const & other : m_touches)
					if (other.type == TT_normal)
					{
						if (!a)
							a = &other;
						else if (!b)
							b = &other;
					}
				// The moving touch's vector is taken at its new point.
				auto vectorOf = [&](Touch const & t) {
					int32 const x = &t == &touch ? event.x : t.x;
					int32 const y = &t == &touch ? event.y : t.y;
					return Vector2d(static_cast<float>(x - t.startX), static_cast<float>(y - t.startY));
				};
				Vector2d const va = vectorOf(*a);
				Vector2d const vb = vectorOf(*b);
				if (va.magnitudeSquared() > 0.0f && vb.magnitudeSquared() > 0.0f)
				{
					float const angleA = Math::atan2(va.y, va.x);
					float const difference = std::fabs(Math::wrapAngle(angleA - Math::atan2(vb.y, vb.x)));
					if (undecided == 2 && difference > Math::cms_halfPi)
						newType = TT_gestureCameraZoom;
					else if (difference < Math::cms_pi / 4.0f)
					{
						float const eighth = Math::cms_pi / 8.0f;
						float angle = angleA;
						while (angle < -eighth)
							angle += Math::cms_twoPi;
						while (angle >= Math::cms_twoPi - eighth)
							angle -= Math::cms_twoPi;
						// The angle is shifted into the range -pi/8 to 2pi-pi/8 and split into
						// eight 45-degree sectors centred on multiples of pi/4. For example, pi/2
						// gives (pi/2+pi/8)/(pi/4) = 2.5, which is sector 2.
						int32 const sector = std::min(7, static_cast<int32>((angle + eighth) / (Math::cms_pi / 4.0f)));
						GestureTable::performGesture(undecided, sector, m_session.get());
					}
				}
			}
			// The whole batch shares the current m_gestureGroup value, which then advances, so
			// zoom partners and group endings only match touches classified together.
			for (Touch & other : m_touches)
				if (other.type == TT_normal)
				{
					other.type = newType;
					other.group = m_gestureGroup;
				}
			++m_gestureGroup;
		}
		break;
	case TT_ui:
		m_hudWindow->handleEvent(event);
		break;
	case TT_gestureCameraRotate:
		// Rotation does nothing while the camera is locked or user adjustment is disabled.
		if (GameWindow::getCameraLockedPreference() || !adjustable)
			break;
		if (isFlythroughCamera())
		{
			// Flythrough turns one degree per pixel and wraps pitch too. Otherwise the camera
			// table sets degrees per pixel, honours the yaw and pitch locks, and clamps pitch to
			// its range.
			m_session->setCameraYaw(Math::wrapAngle(m_session->getCameraYaw() + Math::degreesToRadians(static_cast<float>(dx))));
			m_session->setCameraPitch(Math::wrapAngle(m_session->getCameraPitch() + Math::degreesToRadians(static_cast<float>(dy))));
		}
		else
		{
			float const yawChange = Math::degreesToRadians(static_cast<float>(dx) * entry.yawPerPixel);
			if (!entry.yawLocked)
				m_session->setCameraYaw(Math::wrapAngle(m_session->getCameraYaw() + yawChange));
			if (!entry.pitchLocked)
				m_session->setCameraPitch(clampBetween(m_session->getCameraPitch() + Math::degreesToRadians(static_cast<float>(dy) * entry.pitchPerPixel), entry.minimumPitch, entry.maximumPitch));
			// The swipe event reports the yaw change even when yaw is locked and the camera did
			// not turn.
			CameraRotatedBySwipeEvent::get().fire(*m_session->getSessionContext(), yawChange);
		}
		break;
	case TT_gestureCameraZoom:
		if (adjustable)
		{
			// The partner is another zoom touch from the same group. The change in Manhattan
			// distance between the two is the zoom amount; for example, going from 100 to 130
			// apart zooms by +30.
			Touch const * partner = nullptr;
			for (Touch const & other : m_touches)
				if (&other != &touch && other.type == TT_gestureCameraZoom && other.group == touch.group)
					partner = &other;
			if (partner)
			{
				int32 const before = manhattanDistance(touch.x, touch.y, partner->x, partner->y);
				int32 const after = manhattanDistance(event.x, event.y, partner->x, partner->y);
				zoomBy(static_cast<float>(after - before));
			}
		}
		break;
	default:
		break;
	}
	// The stored point is updated last because the cases above compare the old point with the
	// event's point.
	touch.x = event.x;
	touch.y = event.y;
}

void ClientGameServerWindow::zoomBy(float const amount)
{
	CameraTableEntry const & entry = getCameraEntry();
	uint32 const zoneType = static_cast<uint32>(m_session->getCameraZoneType());
	float const before = m_session->getCameraDistance(zoneType);
	// For example, distance 10 with zoom rate 0.05 and amount +30 gives 11.5 before clamping to
	// the table's range. The event reports the change after clamping.
	float const after = clampBetween(before + entry.zoomRate * amount, entry.minimumZoom, entry.maximumZoom);
	m_session->setCameraDistance(zoneType, after);
	CameraZoomedEvent::get().fire(*m_session->getSessionContext(), after - before);
}

void ClientGameServerWindow::onTouchEnded(WindowEvent & event, int & answer)
{
	if (m_touches.empty())
		return;
	size_t const index = findNearestTouch(event.x, event.y);
	// The touch is copied before erasing, so its data stay valid after the erase.
	Touch const touch = m_touches[index];
	m_touches.erase(m_touches.begin() + static_cast<std::ptrdiff_t>(index));
	switch (touch.type)
	{
	case TT_gestureCameraRotate:
	case TT_gestureCameraZoom:
		// Ending one touch of a rotate or zoom group turns the rest of that group into ignored
		// touches, so the gesture cannot continue with fewer fingers.
		for (Touch & other : m_touches)
			if (other.type == touch.type && other.group == touch.group)
				other.type = TT_gestureIgnore;
		break;
	case TT_normal:
		// An undecided touch that stayed under the tap threshold counts as a tap at its last
		// point.
		if (touch.moved < getTapThreshold())
			handleTap(touch.x, touch.y);
		break;
	case TT_ui:
		if ((m_hudWindow->handleEvent(event) & A_consumed) != 0)
			answer = A_consumed;
		break;
	default:
		break;
	}
}

void ClientGameServerWindow::onPinch(WindowEvent & event, int & answer)
{
	// Pinches are dropped entirely while user camera adjustment is off, before the HUD sees them.
	if (!m_session->getCameraFlags().isUserCameraAdjustmentEnabled())
		return;
	if ((m_hudWindow->handleEvent(event) & A_consumed) != 0)
	{
		answer = A_consumed;
		return;
	}
	zoomBy(event.amount);
}

void ClientGameServerWindow::onTouchpad(WindowEvent const & event)
{
	Vector direction(event.touchpadA, 0.0f, event.touchpadB);
	direction.normalize();
	// Kind 6 sets the movement direction and restarts the nudge timer, which keeps control active
	// until it expires. Kind 7 stores a swipe that updateCamera uses once.
	if (event.touchpadKind == 6)
	{
		m_touchpadMove = direction;
		m_touchpadNudgeTimer.reset();
		m_controlActive = true;
	}
	else if (event.touchpadKind == 7 && m_session->getCameraFlags().isUserCameraAdjustmentEnabled())
		m_touchpadSwipe = direction;
}

// ----------------------------------------------------------------------

void ClientGameServerWindow::setDirectionKey(bool & key, bool const on)
{
	key = on;
	// Every key change restarts the flythrough ramp. A press also marks control active, while a
	// release leaves updatePlayerControl to clear it.
	m_flythroughRampSeconds = 0.0f;
	if (on)
		m_controlActive = true;
}

void ClientGameServerWindow::setCameraLeft(bool const on)
{
	m_cameraLeft = on;
	m_flythroughRampSeconds = 0.0f;
}

void ClientGameServerWindow::setCameraRight(bool const on)
{
	m_cameraRight = on;
	m_flythroughRampSeconds = 0.0f;
}

void ClientGameServerWindow::setJoystickLeft(bool const on) { setDirectionKey(m_joystickLeft, on); }
void ClientGameServerWindow::setJoystickRight(bool const on) { setDirectionKey(m_joystickRight, on); }
void ClientGameServerWindow::setJoystickUp(bool const on) { setDirectionKey(m_joystickUp, on); }
void ClientGameServerWindow::setJoystickDown(bool const on) { setDirectionKey(m_joystickDown, on); }

Vector2d ClientGameServerWindow::getJoystickDirection() const
{
	Vector2d sum;
	// This is a screen-space direction where y grows downward, so touchpad z is negated and up is
	// -1. Sources add up and the sum is normalised; holding up and right gives about (0.71,
	// -0.71).
	if (GameWindow::isTouchpadOpen() && !m_touchpadNudgeTimer.isExpired() && m_touchpadMove.magnitudeSquared() > 0.0f)
	{
		Vector2d move(m_touchpadMove.x, -m_touchpadMove.z);
		move.normalize();
		sum += move;
	}
	if (m_staticData)
	{
		Vector2d const centre = m_staticData->getJoystickCenter();
		float const deadZone = m_staticData->getJoystickDeadZoneRadius();
		for (Touch const & touch : m_touches)
		{
			Vector2d offset(static_cast<float>(touch.x) - centre.x, static_cast<float>(touch.y) - centre.y);
			// Joystick touches inside the dead zone add nothing.
			if (touch.type == TT_virtualJoystick && offset.magnitudeSquared() > deadZone * deadZone && offset.normalize())
				sum += offset;
		}
	}
	if (m_joystickLeft)
		sum += Vector2d(-1.0f, 0.0f);
	if (m_joystickRight)
		sum += Vector2d(1.0f, 0.0f);
	if (m_joystickUp)
		sum += Vector2d(0.0f, -1.0f);
	if (m_joystickDown)
		sum += Vector2d(0.0f, 1.0f);
	sum.normalize();
	return sum;
}

Vector ClientGameServerWindow::getMovementDirection() const
{
	// The result is a world-space direction. Joystick touches are turned by the camera yaw, keys
	// use the camera frame, which also pitches in flythrough mode, and the touchpad move is turned
	// by yaw alone.
	Vector sum;
	float const yaw = m_session->getCameraYaw();
	if (m_staticData)
	{
		Vector2d const centre = m_staticData->getJoystickCenter();
		float const deadZone = m_staticData->getJoystickDeadZoneRadius();
		for (Touch const & touch : m_touches)
		{
			float const dx = static_cast<float>(touch.x) - centre.x;
			float const dy = static_cast<float>(touch.y) - centre.y;
			if (isInJoystick(touch) && dx * dx + dy * dy > deadZone * deadZone)
				sum = sum + forwardTurnedBy(Math::atan2(dy, dx) + yaw + Math::cms_halfPi);
		}
	}
	Transform frame;
	frame.yaw_l(yaw);
	if (isFlythroughCamera())
		frame.pitch_l(m_session->getCameraPitch());
	if (m_joystickLeft)
		sum = sum - frame.getAxisI();
	if (m_joystickRight)
		sum = sum + frame.getAxisI();
	if (m_joystickUp)
		sum = sum + frame.getAxisK();
	if (m_joystickDown)
		sum = sum - frame.getAxisK();
	if (GameWindow::isTouchpadOpen() && !m_touchpadNudgeTimer.isExpired())
	{
		Transform turn;
		turn.yaw_l(yaw);
		sum = sum + turn.rotate_l2p(m_touchpadMove);
	}
	sum.normalize();
	return sum;
}

// ----------------------------------------------------------------------

void ClientGameServerWindow::updateCamera(float const elapsedSeconds)
{
	CameraTableEntry const & entry = getCameraEntry();
	bool const locked = GameWindow::getCameraLockedPreference();
	bool const adjustable = m_session->getCameraFlags().isUserCameraAdjustmentEnabled();
	// Key turns run at a quarter turn per second, or a tenth of that early in a flythrough ramp.
	if (isFlythroughCamera() || (!locked && adjustable && !entry.yawLocked))
	{
		m_flythroughRampSeconds += elapsedSeconds;
		float const factor = isFlythroughCamera() && m_flythroughRampSeconds < cms_flythroughSlowSeconds ? cms_flythroughSlowScale : 1.0f;
		float const turn = factor * elapsedSeconds * Math::cms_halfPi;
		if (m_cameraLeft)
			m_session->setCameraYaw(m_session->getCameraYaw() - turn);
		if (m_cameraRight)
			m_session->setCameraYaw(m_session->getCameraYaw() + turn);
	}
	if (GameWindow::isTouchpadOpen() && !locked && adjustable && !entry.yawLocked && m_touchpadSwipe.magnitudeSquared() > 0.0f)
	{
		m_session->setCameraYaw(m_session->getCameraYaw() + Math::cms_halfPi * elapsedSeconds * m_touchpadSwipe.x);
		float const z = m_touchpadSwipe.z;
		// Only swipe z beyond 0.9 in size zooms, scaled from 0 at 0.9 to about 1 at 1.0. Positive
		// z moves toward minimum zoom at up to the full zoom range per second, and negative z
		// moves toward maximum zoom.
		float const ratio = clampBetween((std::fabs(z) - 0.9f) * 9.999998f, 0.0f, 1.0f);
		uint32 const zoneType = static_cast<uint32>(m_session->getCameraZoneType());
		float const zoom = m_session->getCameraDistance(zoneType);
		if (z > 0.9f)
			m_session->setCameraDistance(zoneType, clampBetween(zoom + ratio * elapsedSeconds * (entry.minimumZoom - entry.maximumZoom), entry.minimumZoom, entry.maximumZoom));
		else if (z < -0.9f)
			m_session->setCameraDistance(zoneType, clampBetween(zoom + ratio * elapsedSeconds * (entry.maximumZoom - entry.minimumZoom), entry.minimumZoom, entry.maximumZoom));
		// The swipe is used once and then cleared.
		m_touchpadSwipe = Vector();
	}
}

void ClientGameServerWindow::updateChaseCamera(float const elapsedSeconds)
{
	if (!GameWindow::getChaseCameraEnabled() || !m_session->getCameraFlags().isUserCameraAdjustmentEnabled())
		return;
	CameraTableEntry const & entry = getCameraEntry();
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	if (m_controlActive || isFlythroughCamera() || GameWindow::isTouchpadOpen())
	{
		Vector2d const direction = getJoystickDirection();
		// With almost no input, the camera is left where it is.
		if (direction.magnitudeSquared() <= 0.001f)
			return;
		// The angle is measured from screen up: straight up is 0 and right is +pi/2.
		float const angle = Math::wrapAngle(Math::atan2(direction.y, direction.x) + Math::cms_halfPi);
		float const dead = entry.chaseDeadAngle / 2.0f;
		float const full = entry.chaseFullAngle / 2.0f;
		float weight = 0.0f;
		// Within half the dead angle there is no turn, past half the full angle the turn is at
		// full rate, and in between it is linear. For example, dead and full angles of 20 and 60
		// degrees give 10 and 30, so a 20-degree input turns at half rate.
		if (std::fabs(angle) >= full)
			weight = 1.0f;
		else if (std::fabs(angle) > dead)
			weight = (std::fabs(angle) - dead) / (full - dead);
		float const sign = angle < 0.0f ? -1.0f : 1.0f;
		m_session->setCameraYaw(m_session->getCameraYaw() + sign * elapsedSeconds * weight * entry.chaseTurnRate);
	}
	else if (m_touches.empty() && player)
	{
		// With no control and no touches, the camera swings toward the moving player's heading, by
		// at most chaseTurnRate per second.
		Vector const velocity = ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().ask(*player, Vector());
		if (velocity.magnitudeSquared() <= 0.0f)
			return;
		Vector const forward = player->getObjectFrameK_w();
		float const heading = Math::atan2(forward.x, forward.z);
		float const limit = std::fabs(entry.chaseTurnRate * elapsedSeconds);
		float const difference = clampBetween(Math::wrapAngle(heading - m_session->getCameraYaw()), -limit, limit);
		m_session->setCameraYaw(m_session->getCameraYaw() + difference);
	}
}

void ClientGameServerWindow::updatePlayerControl(float const elapsedSeconds)
{
	std::shared_ptr<Object> const player = m_session->getPlayer();
	m_touchpadNudgeTimer.updateNoReset(elapsedSeconds);
	if (m_controlActive)
	{
		// Control stays active while a joystick touch, a direction key or the nudge timer lasts.
		// On the frame it drops, a path to the current position is still set.
		m_controlActive = countTouchesOfType(TT_virtualJoystick) > 0 || m_joystickLeft || m_joystickRight || m_joystickUp || m_joystickDown || !m_touchpadNudgeTimer.isExpired();
		if (isFlythroughCamera())
		{
			float const factor = m_flythroughRampSeconds < cms_flythroughSlowSeconds ? cms_flythroughSlowScale : 1.0f;
			m_session->getCamera()->move_p(getMovementDirection() * factor);
		}
		else if (m_session->getCameraFlags().isUserMotionEnabled())
		{
			Vector const position = player->getPosition_w();
			Vector const target = m_controlActive ? position + getMovementDirection() : position;
			Vector2d const from(position.x, position.z);
			Vector2d const to(target.x, target.z);
			// Collision may shorten the step to the reached point. Without collision the full step
			// is used.
			Vector2d reached = to;
			if (std::shared_ptr<Collision> const & collision = m_session->getCollision())
				collision->resolvePosition(from, to, reached, GetCollisionRadiusQuery::query(*player, 0.0f));
			SetMotionPathEvent::fire(*player, MotionPath{reached}, to);
			m_session->resetMotionTimer();
			m_pendingInteractionTarget.reset();
			// Motion is marked pending and sent only when the send timer fires, so several frames
			// of steps go out as one message with the latest point.
			m_motionPending = true;
			m_lastPoint = reached;
			Vector const forward = player->getObjectFrameK_w();
			// The facing point lies one unit beyond the intended target, along the player's
			// current forward.
			m_facingPoint = Vector2d(to.x + forward.x, to.y + forward.z);
		}
	}
	// While the no-input modifier is on, pending motion is cleared and nothing is sent.
	if (HasAnimationStateModifierQuery::query(*player, noInputModifierName().getCrc(), false))
		m_motionPending = false;
	else if (m_motionPending && m_motionSendTimer.updateAndReset(elapsedSeconds))
	{
		if (m_session->getZoneConnection())
			m_session->getZoneConnection()->send(MotionSimpleMessage(static_cast<uint32>(player->getNetworkId()), m_lastPoint, m_facingPoint));
		m_session->resetMotionTimer();
		m_pendingInteractionTarget.reset();
		m_motionPending = false;
		JoystickMovedEvent::get().fire(*m_session->getSessionContext(), m_facingPoint);
	}
}

void ClientGameServerWindow::stopPlayer()
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	if (!player)
		return;
	Vector const position = player->getPosition_w();
	Vector2d const point(position.x, position.z);
	// The player stops by setting a path to its current point, and that same point is sent as both
	// position and facing.
	SetMotionPathEvent::fire(*player, MotionPath{point}, point);
	if (m_session->getZoneConnection())
		m_session->getZoneConnection()->send(MotionSimpleMessage(static_cast<uint32>(player->getNetworkId()), point, point));
	m_session->resetMotionTimer();
	m_pendingInteractionTarget.reset();
	m_motionPending = false;
}

void ClientGameServerWindow::onCameraFlagsChanged(CameraFlags const & current, CameraFlags const & previous)
{
	// Each check reacts only to a flag turning off. HUD touches and camera gestures in progress
	// become ignored, motion stops, and any pending interaction is dropped.
	if (!current.isHudVisible() && previous.isHudVisible())
		for (Touch & touch : m_touches)
			if (touch.type == TT_ui)
				touch.type = TT_gestureIgnore;
	if (!current.isUserMotionEnabled() && previous.isUserMotionEnabled())
		stopPlayer();
	if (!current.isUserCameraAdjustmentEnabled() && previous.isUserCameraAdjustmentEnabled())
		for (Touch & touch : m_touches)
			if (touch.type == TT_gestureCameraRotate || touch.type == TT_gestureCameraZoom)
				touch.type = TT_gestureIgnore;
	if (!current.isUserInteractionEnabled() && previous.isUserInteractionEnabled())
		m_pendingInteractionTarget.reset();
}
