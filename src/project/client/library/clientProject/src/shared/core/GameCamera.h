#ifndef INCLUDED_GameCamera_H
#define INCLUDED_GameCamera_H

#include "shared/graphics/DrawCommand.h"
#include "shared/graphics/GraphicsWorldCamera.h"

#include <memory>

class RenderTarget;
class Shader;
class ShaderTemplate;

// The game's world camera, with pixel doubling: while it renders to a texture the world is
// drawn into a target of half the screen's width and height, which one draw command then puts
// over the whole screen with point sampling. Every game camera that renders to a texture
// shares the one command; it and its target go when the last camera lets go. Each frame the
// world view calls setRenderToTexture, pushRenderTarget, render and popRenderTargetAndDraw.
class GameCamera : public GraphicsWorldCamera
{
public:
	class RenderTargetDrawCommand;

	explicit GameCamera(GraphicsWorld & graphicsWorld);
	~GameCamera() override;

	void setRenderToTexture(bool on);
	bool isRenderingToTexture() const;
	// Both only while rendering to a texture.
	void pushRenderTarget(RenderInterface & renderInterface) const;
	void popRenderTargetAndDraw(RenderInterface & renderInterface) const;
	// The world at half the screen's size into the target, else at full size.
	void render(RenderInterface & renderInterface) override;

	std::shared_ptr<RenderTargetDrawCommand> const & getRenderTargetDrawCommand() const;

private:
	bool m_renderToTexture;
	std::shared_ptr<RenderTargetDrawCommand> m_command;
};

// The target of half the screen, drawn over the whole screen with the kit's point-sampled
// textured shader.
class GameCamera::RenderTargetDrawCommand : public DrawCommand
{
public:
	RenderTargetDrawCommand();
	~RenderTargetDrawCommand() override;

	char const * getName() const override;
	void execute(Graphics::DrawInterface & drawInterface) override;

	std::shared_ptr<RenderTarget> const & getRenderTarget() const;

private:
	std::shared_ptr<RenderTarget> const m_renderTarget;
	std::shared_ptr<Shader> const m_shader;
};

#endif
