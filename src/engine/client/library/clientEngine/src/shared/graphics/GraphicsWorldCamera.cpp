/*
 * Keeps the per-camera screen effects and draws the camera's view. The event handlers, reachable
 * only between addToWorld and removeFromWorld, just store parameters and restart a timer. alter
 * then advances those timers and turns them into the flash colour, the shake rotation and the
 * field of view passed to Camera. render hands the shake rotation to the renderer with the frustum
 * and lets the graphics world draw. It then loads one reused draw command with this frame's flash
 * state, which paints the overlay quad. The default flash shader template is a static shared by
 * all cameras, alive only between the chain entries that install registers.
 */
#include "shared/graphics/GraphicsWorldCamera.h"

#include "shared/graphics/CameraEvents.h"
#include "shared/graphics/ClientDebugRenderer.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Math.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace GraphicsWorldCameraNamespace
{
	char const * const cms_flashShaderTemplateName = "shader/e_2d_color_texture_alpha.sht";

	// Shared by every camera and empty outside the initialize and exit chains; while it is empty,
	// a flash without a shader name gets no shader and draws nothing.
	std::shared_ptr<ShaderTemplate const> ms_flashShaderTemplate;

	// Screen space: position, its fourth coordinate and colour, with one set of two coordinates.
	VertexBufferFormat const & getFlashVertexFormat()
	{
		// Built once on the first call and reused for every flash quad.
		static VertexBufferFormat const format(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_positionW | VertexBufferFormat::VBF_color0, 1, 2);
		return format;
	}

	uint8 interpolateChannel(uint8 const start, uint8 const end, float const t)
	{
		// Steps from start towards end, with the int cast truncating toward zero: start 255, end 0
		// and t 0.5 give 255 + (int)(-127.5) = 128; t 0 gives start and t 1 gives end.
		return static_cast<uint8>(static_cast<int>(start) + static_cast<int>((static_cast<float>(end) - static_cast<float>(start)) * t));
	}
}

using namespace GraphicsWorldCameraNamespace;

// ======================================================================

void GraphicsWorldCamera::install()
{
	// Ties the template's lifetime to engine start-up and shutdown rather than to any one camera.
	InitializeChain::add(&GraphicsWorldCamera::fetchFlashShaderTemplate, "GraphicsWorldCamera");
	ExitChain::add(&GraphicsWorldCamera::releaseFlashShaderTemplate, "GraphicsWorldCamera");
}

void GraphicsWorldCamera::fetchFlashShaderTemplate()
{
	ms_flashShaderTemplate = ShaderTemplateList::fetch(CrcString(cms_flashShaderTemplateName));
}

void GraphicsWorldCamera::releaseFlashShaderTemplate()
{
	ms_flashShaderTemplate.reset();
}

// Every effect starts idle. Zero timers give no running flash or zoom, and scales of 1 keep the
// default field of view. m_shakeFlip starting true gives a shake's first frame a negative sign.
// The aspect ratio is taken from the screen size at construction.
GraphicsWorldCamera::GraphicsWorldCamera(GraphicsWorld & graphicsWorld) :
	Camera(),
	m_graphicsWorld(graphicsWorld),
	m_drawCommand(std::make_shared<GraphicsWorldCameraDrawCommand>()),
	m_flashStartColor(),
	m_flashEndColor(),
	m_flashColor(),
	m_flashTimer(0.0f),
	m_flashFadeTime(0.0f),
	m_flashShader(),
	m_shakeYaw(0.0f),
	m_shakePitch(0.0f),
	m_shakeFlip(true),
	m_shakeTimer(0.0f),
	m_shakeTransform(),
	m_drawDebug(true),
	m_baseFieldOfView(Camera::getDefaultHorizontalFieldOfView()),
	m_aspectRatio(static_cast<float>(Os::getScreenWidth()) / static_cast<float>(Os::getScreenHeight())),
	m_fieldOfViewScale(1.0f),
	m_shrinkStartScale(1.0f),
	m_shrinkTargetScale(1.0f),
	m_shrinkTimer(0.0f),
	m_shrinkLinear(true),
	m_shrinkWobbleFrequency(0.0f),
	m_shrinkWobbleAmplitude(0.0f)
{
}

GraphicsWorldCamera::~GraphicsWorldCamera() = default;

void GraphicsWorldCamera::addToWorld()
{
	Camera::addToWorld();
	// These four subscriptions and the four unsubscriptions in removeFromWorld use the same
	// receiver and handlers and must stay paired, or a camera out of the world would still receive
	// effect events.
	CameraEvents::getShakeEvent().subscribe(*this, this, &GraphicsWorldCamera::onCameraShake);
	CameraEvents::getShakeDirectionEvent().subscribe(*this, this, &GraphicsWorldCamera::onCameraShakeDirection);
	CameraEvents::getFlashEvent().subscribe(*this, this, &GraphicsWorldCamera::onCameraFlash);
	CameraEvents::getShrinkEvent().subscribe(*this, this, &GraphicsWorldCamera::onCameraShrink);
}

void GraphicsWorldCamera::removeFromWorld()
{
	Camera::removeFromWorld();
	CameraEvents::getShakeEvent().unsubscribe(*this, this, &GraphicsWorldCamera::onCameraShake);
	CameraEvents::getShakeDirectionEvent().unsubscribe(*this, this, &GraphicsWorldCamera::onCameraShakeDirection);
	CameraEvents::getFlashEvent().unsubscribe(*this, this, &GraphicsWorldCamera::onCameraFlash);
	CameraEvents::getShrinkEvent().unsubscribe(*this, this, &GraphicsWorldCamera::onCameraShrink);
}

float GraphicsWorldCamera::alter(float const elapsedSeconds)
{
	// Each effect advances only here, so a camera that is not altered freezes its flash, shake and
	// zoom; taking the minimum with zero keeps the result from ever being positive, whatever the
	// base returns.
	updateFlash(elapsedSeconds);
	updateShake(elapsedSeconds);
	updateShrink(elapsedSeconds);
	return std::min(Object::alter(elapsedSeconds), 0.0f);
}

void GraphicsWorldCamera::render(RenderInterface & renderInterface)
{
	FATAL(!isInWorld(), ("Camera is not in the world"));

	Frustum const & frustum = *getFrustum();
	// Pushed before anything draws and popped last, so the world, the flash and the debug drawing
	// all use this camera's viewport.
	renderInterface.pushViewport(frustum.getViewport());
	// The shake rotation reaches the renderer here as camera data; this file never applies it to
	// the camera object's own transform.
	renderInterface.setCameraData(frustum, m_shakeTransform);
	m_graphicsWorld.render(renderInterface, *this);

	// Drawn after the world so the flash lies over it; the one command object is reused each frame
	// and holds copies of this frame's shader, colour, timer and fade time.
	m_drawCommand->set(m_flashShader, m_flashColor, m_flashTimer, m_flashFadeTime);
	renderInterface.executeDrawCommand(m_drawCommand);

	if (m_drawDebug)
		ClientDebugRenderer::draw(renderInterface);

	renderInterface.popViewport();
}

void GraphicsWorldCamera::setFieldOfView(float const horizontalFieldOfView, float const aspectRatio)
{
	// Re-running the zoom with no elapsed time applies the current scale to the new base at once
	// without advancing a running zoom.
	m_baseFieldOfView = horizontalFieldOfView;
	m_aspectRatio = aspectRatio;
	updateShrink(0.0f);
}

Vector GraphicsWorldCamera::getEnvironmentOffset() const
{
	return Vector::zero;
}

// ======================================================================
// Effects

// The roll is not used.
void GraphicsWorldCamera::onCameraShake(Vector const & sourcePosition_w, float const range, float const yaw, float const pitch, float, float const duration)
{
	float const distance = sourcePosition_w.magnitudeBetween(getPosition_w());
	// Out of range the event is ignored and any running shake carries on; the negated test also
	// rejects a range of zero or less, since the distance is never negative.
	if (!(distance < range))
		return;

	// Strength falls linearly from 1 at the source to 0 at the range: range 10 and distance 4 give
	// 0.6, so a yaw of 0.5 becomes 0.3.
	float const strength = 1.0f - distance / range;
	m_shakeYaw = strength * yaw;
	m_shakePitch = strength * pitch;
	// Restarting the timer replaces any shake in progress rather than adding to it.
	m_shakeTimer.setExpireTime(duration);
	m_shakeTimer.setElapsedTime(0.0f);
}

// The direction and the third angle are not used.
void GraphicsWorldCamera::onCameraShakeDirection(Vector const *, float const yaw, float const pitch, float, float const duration)
{
	// Unlike onCameraShake, the angles apply at full strength whatever the camera's distance.
	m_shakeYaw = yaw;
	m_shakePitch = pitch;
	m_shakeTimer.setExpireTime(duration);
	m_shakeTimer.setElapsedTime(0.0f);
}

// An empty shader name draws with the default flash template.
void GraphicsWorldCamera::onCameraFlash(PackedArgb const & startColor, PackedArgb const & endColor, CrcString const & shaderTemplateName, float const duration, float const fadeTime)
{
	if (shaderTemplateName.isEmpty())
		m_flashShader = ms_flashShaderTemplate ? ms_flashShaderTemplate->createShader() : std::shared_ptr<Shader>();
	else
		m_flashShader = ShaderTemplateList::fetchShader(shaderTemplateName);
	m_flashStartColor = startColor;
	m_flashEndColor = endColor;
	// Set at once so a read before the next alter already sees the flash's first colour.
	m_flashColor = startColor;
	m_flashTimer.setExpireTime(duration);
	m_flashTimer.setElapsedTime(0.0f);
	m_flashFadeTime = fadeTime;
}

// The start field of view is not used: the zoom starts from the current scale.
void GraphicsWorldCamera::onCameraShrink(bool const linear, float, float const targetFieldOfView, float const duration, float const wobbleFrequency, float const wobbleAmplitude)
{
	// Starting from the current scale lets a zoom that interrupts another continue from wherever
	// the first had got to.
	m_shrinkStartScale = m_fieldOfViewScale;
	// Measured against the default field of view, not m_baseFieldOfView: a target of half the
	// default sends the scale to 0.5, and the final view becomes half the base.
	m_shrinkTargetScale = targetFieldOfView / Camera::getDefaultHorizontalFieldOfView();
	m_shrinkTimer.setExpireTime(duration);
	m_shrinkTimer.setElapsedTime(0.0f);
	m_shrinkLinear = linear;
	m_shrinkWobbleFrequency = wobbleFrequency;
	m_shrinkWobbleAmplitude = wobbleAmplitude;
}

void GraphicsWorldCamera::updateFlash(float const elapsedSeconds)
{
	m_flashTimer.updateNoReset(elapsedSeconds);
	float const expire = m_flashTimer.getExpireTime();
	// t rises from 0 to 1 over the flash. With expire 2 and 0.5 seconds gone, remaining is 1.5 and
	// t is 0.25, taking an alpha of 200 heading to 0 down to 150. A zero expire time, as before
	// any flash, gives t = 1 and so the end colour.
	float const t = expire > 0.0f ? 1.0f - m_flashTimer.getRemainingTime() / expire : 1.0f;
	m_flashColor = PackedArgb(
		interpolateChannel(m_flashStartColor.getA(), m_flashEndColor.getA(), t),
		interpolateChannel(m_flashStartColor.getR(), m_flashEndColor.getR(), t),
		interpolateChannel(m_flashStartColor.getG(), m_flashEndColor.getG(), t),
		interpolateChannel(m_flashStartColor.getB(), m_flashEndColor.getB(), t));
}

// The sign alternates every frame and the amplitude falls with the time that remains; once
// the time is up the transform stays as it was last set.
void GraphicsWorldCamera::updateShake(float const elapsedSeconds)
{
	m_shakeTimer.updateNoReset(elapsedSeconds);
	float const remaining = m_shakeTimer.getExpireTime() - m_shakeTimer.getElapsedTime();
	if (!(remaining > 0.0f))
		return;

	// The flip toggles once per frame only while a shake runs, so consecutive frames rotate to
	// opposite sides.
	float const sign = m_shakeFlip ? -1.0f : 1.0f;
	m_shakeFlip = !m_shakeFlip;
	// Goes from 1 towards 0: with expire 1 and 0.25 seconds elapsed it is 0.75, so a yaw of 0.4
	// becomes 0.3 with the frame's sign.
	float const ratio = remaining / m_shakeTimer.getExpireTime();
	// Resetting first makes each frame's yaw and pitch absolute instead of adding to the previous
	// frame's rotation.
	m_shakeTransform.resetRotation();
	m_shakeTransform.yaw_l(sign * m_shakeYaw * ratio);
	m_shakeTransform.pitch_l(sign * m_shakePitch * ratio);
}

// The frame that runs past the end of a zoom computes it at its end, so the zoom lands on its
// target rather than one frame short of it; after that the scale stays.
void GraphicsWorldCamera::updateShrink(float const elapsedSeconds)
{
	// Read before the update, which is what lets the frame that crosses the end still compute the
	// zoom.
	bool const running = m_shrinkTimer.getRemainingTime() > 0.0f;
	m_shrinkTimer.updateNoReset(elapsedSeconds);
	float wobble = 0.0f;
	if (running)
	{
		float const elapsed = m_shrinkTimer.getElapsedTime();
		float const t = elapsed / m_shrinkTimer.getExpireTime();
		// The squared curve starts slowly: going from 1 to 0.5, t = 0.5 gives a scale of 0.75 when
		// linear and 0.875 when squared.
		m_fieldOfViewScale = m_shrinkStartScale + (m_shrinkTargetScale - m_shrinkStartScale) * (m_shrinkLinear ? t : t * t);
		// The wobble stops on the frame the zoom ends, so the final view is exactly scale times
		// base.
		if (m_shrinkTimer.getRemainingTime() > 0.0f)
			wobble = std::sin(elapsed * m_shrinkWobbleFrequency) * m_shrinkWobbleAmplitude;
	}
	// Applied every frame even with no zoom running, so the field of view always follows the base
	// and the scale.
	Camera::setFieldOfView(m_fieldOfViewScale * m_baseFieldOfView + wobble, m_aspectRatio);
}

// ======================================================================

GraphicsWorld & GraphicsWorldCamera::getGraphicsWorld() const
{
	return m_graphicsWorld;
}

Transform const & GraphicsWorldCamera::getShakeTransform() const
{
	return m_shakeTransform;
}

PackedArgb const & GraphicsWorldCamera::getFlashColor() const
{
	return m_flashColor;
}

Timer const & GraphicsWorldCamera::getFlashTimer() const
{
	return m_flashTimer;
}

float GraphicsWorldCamera::getFieldOfViewScale() const
{
	return m_fieldOfViewScale;
}

void GraphicsWorldCamera::setDrawDebug(bool const drawDebug)
{
	m_drawDebug = drawDebug;
}

// ======================================================================

float GraphicsWorldCamera::GraphicsWorldCameraDrawCommand::computeAlphaFactor(Timer const & timer, float const fadeTime)
{
	// Worked through with expire 3 and fade 0.5: 0.25 seconds in gives 0.5, 1 second in with 2
	// left gives 1, and 0.2 seconds left gives 0.4.
	float const expire = timer.getExpireTime();
	float const remaining = timer.getRemainingTime();
	if (fadeTime > 0.0f)
	{
		float const elapsed = timer.getElapsedTime();
		if (elapsed < fadeTime)
			return elapsed / fadeTime;
		if (remaining >= fadeTime)
			return 1.0f;
		return remaining / fadeTime;
	}
	// Expire 2 with 0.5 remaining gives 0.25; a zero expire gives 0.
	return expire > 0.0f ? remaining / expire : 0.0f;
}

void GraphicsWorldCamera::GraphicsWorldCameraDrawCommand::set(std::shared_ptr<Shader> const & shader, PackedArgb const & color, Timer const & timer, float const fadeTime)
{
	// Copies, so later changes to the camera's flash do not alter what this command draws.
	m_shader = shader;
	m_color = color;
	m_timer = timer;
	m_fadeTime = fadeTime;
}

char const * GraphicsWorldCamera::GraphicsWorldCameraDrawCommand::getName() const
{
	return "GraphicsWorldCameraDrawCommand";
}

// A quad over the current viewport in the flash colour, its alpha scaled by the fade.
void GraphicsWorldCamera::GraphicsWorldCameraDrawCommand::execute(Graphics::DrawInterface & drawInterface)
{
	if (m_timer.isExpired() || !m_shader)
		return;
	drawInterface.setShader(m_shader, 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
	PackedArgb color = m_color;
	// An alpha of 200 with a factor of 0.4 becomes 80; the cast truncates.
	color.setA(static_cast<uint8>(static_cast<float>(m_color.getA()) * computeAlphaFactor(m_timer, m_fadeTime)));

	Viewport const & viewport = drawInterface.getViewport();
	float const left = static_cast<float>(viewport.getX());
	float const top = static_cast<float>(viewport.getY());
	float const right = left + static_cast<float>(viewport.getWidth());
	float const bottom = top + static_cast<float>(viewport.getHeight());
	// Corners run top-left, bottom-left, bottom-right, top-right, with texture coordinates from
	// 0,0 at top-left to 1,1 at bottom-right.
	float const corners[4][4] = {{left, top, 0.0f, 0.0f}, {left, bottom, 0.0f, 1.0f}, {right, bottom, 1.0f, 1.0f}, {right, top, 1.0f, 0.0f}};
	std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(getFlashVertexFormat());
	{
		// The stream lives in its own block so it is destroyed before the buffer is unlocked;
		// exactly the four locked vertices are written.
		VertexBufferWriteStream stream = buffer->lock(0, 4);
		for (float const (&corner)[4] : corners)
		{
			stream.setPosition(Vector(corner[0], corner[1], 0.0f));
			stream.setPositionW(1.0f);
			stream.setColor(color);
			stream.setTextureCoordinates(0, corner[2], corner[3]);
			stream.advance();
		}
	}
	buffer->unlock();
	drawInterface.setVertexBuffer(*buffer);
	drawInterface.drawQuadList();
}
