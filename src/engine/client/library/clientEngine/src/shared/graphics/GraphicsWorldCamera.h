#ifndef INCLUDED_GraphicsWorldCamera_H
#define INCLUDED_GraphicsWorldCamera_H

#include "shared/graphics/Camera.h"
#include "shared/graphics/DrawCommand.h"

#include "shared/math/PackedArgb.h"
#include "shared/math/Transform.h"
#include "shared/time/Timer.h"

#include <memory>

class CrcString;
class GraphicsWorld;
class Shader;

// The camera that draws a graphics world: its viewport and camera data, the world's
// environment and main layers, then the flash overlay. While in its world it answers the
// camera effects of the client effects: a shake that alternates sign every frame and fades
// linearly, a flash from one colour to another with an optional fade in and out, and a zoom
// of the field of view ("CameraShrinkEvent"). The game's cameras derive from it.
class GraphicsWorldCamera : public Camera
{
public:
	class GraphicsWorldCameraDrawCommand;

	// The flash's default shader template, "shader/e_2d_color_texture_alpha.sht": fetched by
	// the InitializeChain entry "GraphicsWorldCamera", released by the ExitChain entry.
	static void install();

	explicit GraphicsWorldCamera(GraphicsWorld & graphicsWorld);
	~GraphicsWorldCamera() override;

	void addToWorld() override;
	void removeFromWorld() override;
	// Runs the effects; the camera wants altering every frame.
	float alter(float elapsedSeconds) override;
	void render(RenderInterface & renderInterface) override;
	// Becomes the base of the zoom, which applies to it at once.
	void setFieldOfView(float horizontalFieldOfView, float aspectRatio) override;
	// Where list-4 objects of the world are drawn from; none here.
	virtual Vector getEnvironmentOffset() const;

	virtual void onCameraShake(Vector const & sourcePosition_w, float range, float yaw, float pitch, float roll, float duration);
	virtual void onCameraShakeDirection(Vector const * direction, float yaw, float pitch, float roll, float duration);
	virtual void onCameraFlash(PackedArgb const & startColor, PackedArgb const & endColor, CrcString const & shaderTemplateName, float duration, float fadeTime);
	virtual void onCameraShrink(bool linear, float startFieldOfView, float targetFieldOfView, float duration, float wobbleFrequency, float wobbleAmplitude);

	GraphicsWorld & getGraphicsWorld() const;
	Transform const & getShakeTransform() const;
	PackedArgb const & getFlashColor() const;
	Timer const & getFlashTimer() const;
	float getFieldOfViewScale() const;
	void setDrawDebug(bool drawDebug);

private:
	static void fetchFlashShaderTemplate();
	static void releaseFlashShaderTemplate();

	void updateFlash(float elapsedSeconds);
	void updateShake(float elapsedSeconds);
	void updateShrink(float elapsedSeconds);

	GraphicsWorld & m_graphicsWorld;
	std::shared_ptr<GraphicsWorldCameraDrawCommand> const m_drawCommand;

	PackedArgb m_flashStartColor;
	PackedArgb m_flashEndColor;
	PackedArgb m_flashColor;
	Timer m_flashTimer;
	float m_flashFadeTime;
	std::shared_ptr<Shader> m_flashShader;

	float m_shakeYaw;
	float m_shakePitch;
	bool m_shakeFlip;
	Timer m_shakeTimer;
	Transform m_shakeTransform;

	bool m_drawDebug;

	float m_baseFieldOfView;
	float m_aspectRatio;
	float m_fieldOfViewScale;
	float m_shrinkStartScale;
	float m_shrinkTargetScale;
	Timer m_shrinkTimer;
	bool m_shrinkLinear;
	float m_shrinkWobbleFrequency;
	float m_shrinkWobbleAmplitude;
};

// Draws the flash over the whole viewport with its shader; nothing once the flash has run
// out or without a shader.
class GraphicsWorldCamera::GraphicsWorldCameraDrawCommand : public DrawCommand
{
public:
	// The alpha factor: with a fade time, up over the fade time, 1, then down over the fade
	// time at the end; without one, falling linearly over the whole flash.
	static float computeAlphaFactor(Timer const & timer, float fadeTime);

	void set(std::shared_ptr<Shader> const & shader, PackedArgb const & color, Timer const & timer, float fadeTime);

	char const * getName() const override;
	void execute(Graphics::DrawInterface & drawInterface) override;

private:
	std::shared_ptr<Shader> m_shader;
	PackedArgb m_color;
	Timer m_timer;
	float m_fadeTime = 0.0f;
};

#endif
