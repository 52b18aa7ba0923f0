/*
 * Pixel doubling for the world camera. While a camera renders to a texture, the world is drawn
 * into a target half the screen's width and height. One shared draw command then stretches that
 * target over the whole screen as a point-sampled quad. Cameras hold the command by shared
 * pointer, while the namespace keeps only a weak pointer. A newly enabled camera therefore reuses
 * a live command, and the last camera to switch off or be destroyed frees the command and its
 * target.
 */
#include "shared/core/GameCamera.h"

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/RenderTarget.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/graphics/Viewport.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Transform.h"

namespace GameCameraNamespace
{
	char const * const cms_shaderTemplateName = "shader/e_2d_color_texture_point.sht";

	// The command every camera rendering to a texture shares while one holds it.
	std::weak_ptr<GameCamera::RenderTargetDrawCommand> ms_sharedCommand;

	VertexBufferFormat const & getQuadFormat()
	{
		// Built once on first call and reused for every quad.
		static VertexBufferFormat const format(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0, 1, 2);
		return format;
	}

	std::shared_ptr<Shader> makeShader(std::shared_ptr<RenderTarget> const & renderTarget)
	{
		// The target is bound as the "MAIN" texture only when the fetched shader is a static
		// shader. Otherwise the shader, possibly null, is returned unchanged.
		std::shared_ptr<Shader> const shader = ShaderTemplateList::fetchModifiableShader(CrcString(cms_shaderTemplateName));
		if (shader && shader->asStaticShader())
			shader->asStaticShader()->setTexture(makeTag("MAIN"), renderTarget);
		return shader;
	}
}

using namespace GameCameraNamespace;

// ======================================================================

GameCamera::GameCamera(GraphicsWorld & graphicsWorld) :
	GraphicsWorldCamera(graphicsWorld),
	m_renderToTexture(false),
	m_command()
{
}

GameCamera::~GameCamera() = default;

void GameCamera::setRenderToTexture(bool const on)
{
	m_renderToTexture = on;
	// Dropping this camera's reference frees the shared command and its target if no other camera
	// still holds it.
	if (!on)
	{
		m_command.reset();
		return;
	}
	if (m_command)
		return;
	// Reuse the command another camera already holds before creating one, so all cameras draw into
	// the same target.
	m_command = ms_sharedCommand.lock();
	if (m_command)
		return;
	m_command = std::make_shared<RenderTargetDrawCommand>();
	// Publish the new command so later cameras find it through lock().
	ms_sharedCommand = m_command;
}

bool GameCamera::isRenderingToTexture() const
{
	return m_renderToTexture;
}

void GameCamera::pushRenderTarget(RenderInterface & renderInterface) const
{
	// m_command is non-null here, because setRenderToTexture(true) always leaves it set.
	if (m_renderToTexture)
		renderInterface.pushRenderTarget(m_command->getRenderTarget());
}

void GameCamera::popRenderTargetAndDraw(RenderInterface & renderInterface) const
{
	if (!m_renderToTexture)
		return;
	// Pop first so the command draws the target's quad into the outer target rather than into
	// itself.
	renderInterface.popRenderTarget();
	renderInterface.executeDrawCommand(m_command);
}

void GameCamera::render(RenderInterface & renderInterface)
{
	int const width = Os::getScreenWidth();
	int const height = Os::getScreenHeight();
	// For a 1920×1080 screen the viewport is 960×540, matching the target's size, which the
	// command's constructor computes with the same integer division. An odd width such as 1921
	// gives 960 in both.
	setViewport(m_renderToTexture ? Viewport(0, 0, width / 2, height / 2) : Viewport(0, 0, width, height));
	GraphicsWorldCamera::render(renderInterface);
	// Restores the full-screen viewport after the world pass.
	setViewport(Viewport(0, 0, width, height));
}

std::shared_ptr<GameCamera::RenderTargetDrawCommand> const & GameCamera::getRenderTargetDrawCommand() const
{
	return m_command;
}

// ======================================================================

GameCamera::RenderTargetDrawCommand::RenderTargetDrawCommand() :
	DrawCommand(),
	m_renderTarget(std::make_shared<RenderTarget>("scene", Os::getScreenWidth() / 2, Os::getScreenHeight() / 2, 1, false, true, false)),
	m_shader(makeShader(m_renderTarget))
{
}

GameCamera::RenderTargetDrawCommand::~RenderTargetDrawCommand() = default;

char const * GameCamera::RenderTargetDrawCommand::getName() const
{
	return "scene";
}

std::shared_ptr<RenderTarget> const & GameCamera::RenderTargetDrawCommand::getRenderTarget() const
{
	return m_renderTarget;
}

// The target over the whole screen in opaque white.
void GameCamera::RenderTargetDrawCommand::execute(Graphics::DrawInterface & drawInterface)
{
	float const width = static_cast<float>(Os::getScreenWidth());
	float const height = static_cast<float>(Os::getScreenHeight());
	// Each row is x, y, u, v: the four screen corners in the order top-left, bottom-left,
	// bottom-right, top-right. The texture coordinates run from 0 to 1 across the whole target.
	float const corners[4][4] = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, height, 0.0f, 1.0f}, {width, height, 1.0f, 1.0f}, {width, 0.0f, 1.0f, 0.0f}};
	std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(getQuadFormat());
	{
		// The inner scope ends the write stream before unlock is called.
		VertexBufferWriteStream stream = buffer->lock(0, 4);
		for (float const (&corner)[4] : corners)
		{
			stream.setPosition(Vector(corner[0], corner[1], 0.0f));
			stream.setColor(PackedArgb::white);
			stream.setTextureCoordinates(0, corner[2], corner[3]);
			stream.advance();
		}
	}
	buffer->unlock();
	drawInterface.setVertexBuffer(*buffer);
	// The positions are already screen pixels, so the identity transform at unit scale is used.
	drawInterface.setObjectTransform(Transform::identity, Vector(1.0f, 1.0f, 1.0f), Vector(), AxisAlignedBox());
	drawInterface.setShader(m_shader, 0, FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
	drawInterface.drawQuadList();
}
