#include "shared/userInterface/UiRenderer.h"

#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/GraphicsDrawInterface.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiImage.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/Tag.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unordered_set>

namespace UiRendererNamespace
{
	char const * const cms_uiRendererSection = "ClientEngine/UiRenderer";
	Tag const cms_uiRendererMainTag = makeTag("MAIN");
	FloatArgb const cms_uiRendererOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
	int const cms_uiVerticesPerQuad = 4;
	int const cms_uiQuadsPerOutlinedGlyph = 9;

	bool ms_uiReportTextureSwaps = false;
	std::vector<CrcString> ms_uiHorizontalNames;
	std::vector<CrcString> ms_uiVerticalNames;
	// Blend modes without a shader already warned about: once per id for the whole run.
	std::unordered_set<uint32> ms_uiWarnedBlendModes;

	// Position, colour and one set of two texture coordinates: images and texts alike.
	VertexBufferFormat const & getUiVertexBufferFormat()
	{
		static VertexBufferFormat const format(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0, 1, 2);
		return format;
	}

	// The most quads one batch may hold: the buffer's room and the facade's quads per draw.
	int getUiMaximumQuadsPerBatch(DiscardableVertexBuffer const & buffer)
	{
		return std::min(buffer.getMaximumNumberOfVertices() / cms_uiVerticesPerQuad, Graphics::getMaximumQuadCount());
	}

	// opacity × 255 truncated toward zero, held within a byte.
	uint8 getUiOpacityAlpha(float const opacity)
	{
		float const alpha = opacity * 255.0f;
		if (!(alpha > 0.0f))
			return 0;
		return alpha >= 255.0f ? 255 : static_cast<uint8>(alpha);
	}

	PackedArgb withUiAlpha(PackedArgb color, uint8 const alpha)
	{
		color.setA(alpha);
		return color;
	}

	bool isUiHexDigit(char const character)
	{
		return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f') || (character >= 'A' && character <= 'F');
	}

	uint32 getUiHexValue(char const character)
	{
		if (character <= '9')
			return static_cast<uint32>(character - '0');
		if (character <= 'F')
			return static_cast<uint32>(character - 'A' + 10);
		return static_cast<uint32>(character - 'a' + 10);
	}

	// One run of the markup scanner: the characters [begin, end) in a colour.
	struct MarkupRun
	{
		char const * begin;
		char const * end;
		PackedArgb color;
	};

	// Calls the visitor for every run of text between markup groups, in order, with the
	// colour its groups leave. A group runs from "{" to the next "}"; "{#}" restores the
	// given colour, "{#digits" sets the hexadecimal value with opaque alpha (reading stops
	// at the first other character; more than eight digits keep the last eight), any other
	// group changes nothing, and a "{" without "}" ends the text.
	template <typename Visitor>
	void scanUiMarkup(char const * const text, PackedArgb const & givenColor, Visitor && visitor)
	{
		PackedArgb color = givenColor;
		char const * character = text;
		// The runs between groups are a few characters each: a plain walk finds the braces
		// sooner than the library's search, which pays for its set-up on every call.
		while (*character)
		{
			char const * open = character;
			while (*open && *open != '{')
				++open;
			if (!*open)
			{
				visitor(MarkupRun{character, open, color});
				return;
			}
			if (open != character)
				visitor(MarkupRun{character, open, color});
			char const * close = open + 1;
			while (*close && *close != '}')
				++close;
			if (!*close)
				return;
			if (open[1] == '#')
			{
				if (open[2] == '}')
					color = givenColor;
				else
				{
					uint32 value = 0;
					for (char const * digit = open + 2; isUiHexDigit(*digit); ++digit)
						value = (value << 4) | getUiHexValue(*digit);
					color = PackedArgb(value | 0xff000000u);
				}
			}
			character = close + 1;
		}
	}

	void setUiAlignmentNames(std::vector<CrcString> & names, std::initializer_list<char const *> const texts)
	{
		names.clear();
		for (char const * const text : texts)
			names.emplace_back(text);
	}

	int decodeUiAlignment(std::string const & fieldName, DataEncoder const & encoder, std::vector<CrcString> const & names)
	{
		std::string value;
		if (!encoder.getString(fieldName, value))
			return 0;
		for (size_t index = 0; index < names.size(); ++index)
			if (names[index].getStdString() == value)
				return static_cast<int>(index);
		return 0;
	}

	void encodeUiAlignment(std::string const & fieldName, int const value, DataEncoder & encoder, std::vector<CrcString> const & names)
	{
		CrcString const selected = value >= 0 && value < static_cast<int>(names.size()) ? names[static_cast<size_t>(value)] : CrcString();
		encoder.setStringSelection(fieldName, names, selected);
	}

	// A pen position moved by an offset, held at the ends of int: a point projected far off
	// the screen stays there instead of wrapping round.
	int32 offsetUiPen(int32 const position, int64 const offset)
	{
		int64 const moved = static_cast<int64>(position) + offset;
		return static_cast<int32>(std::clamp<int64>(moved, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
	}

	// Left (top) edge of an item of the size whose aligned point is at the position; an
	// unknown alignment leaves 0.
	float alignUiEdge(float const position, float const size, int const alignment)
	{
		float edge = 0.0f;
		if (alignment == 0)
			edge = position;
		else if (alignment == 1)
			edge = position - size * 0.5f;
		else if (alignment == 2)
			edge = position - size;
		return std::floor(edge + 0.5f);
	}

	// Whether an item of the blend mode can be drawn; warns once per id when it cannot.
	std::shared_ptr<Shader> getUiShaderOrWarn(std::shared_ptr<Shader> shader, uint32 const blendMode, char const * const kind)
	{
		if (!shader && ms_uiWarnedBlendModes.insert(blendMode).second)
			WARNING(true, ("UiRenderer: %s blend mode 0x%08x has no shader; its items are not drawn", kind, blendMode));
		return shader;
	}

	void bindUiMainTexture(Shader & shader, std::shared_ptr<Texture> const & texture)
	{
		StaticShader * const staticShader = shader.asStaticShader();
		if (staticShader && staticShader->isModifiable())
			staticShader->setTexture(cms_uiRendererMainTag, texture);
	}

	// One vertex of an image quad before it is written.
	struct ImageCorner
	{
		float x;
		float y;
		float u;
		float v;
		PackedArgb color;
	};

	int const cms_uiImageBlock = 64;

	// What an item takes from its image: the sub-rectangle's part of the image's UV rectangle
	// and the corner colours with the opacity's share of their alpha. Items in a row of one
	// image, part and opacity share it, so it is worked out once for the row.
	struct ImageLook
	{
		float uA;
		float uB;
		float vA;
		float vB;
		PackedArgb colors[UiImage::CI_count];
	};

	void computeImageLook(UiRenderer::UiDrawCommand::ImageItem const & item, ImageLook & look)
	{
		Rectangle2d const & uv = item.image->getUvRectangle();
		Rectangle2d const & part = item.subRectangle;
		float const uWidth = uv.getX1() - uv.getX0();
		float const vHeight = uv.getY1() - uv.getY0();
		look.uA = uv.getX0() + part.getX0() * uWidth;
		look.uB = uv.getX0() + part.getX1() * uWidth;
		look.vA = uv.getY0() + part.getY0() * vHeight;
		look.vB = uv.getY0() + part.getY1() * vHeight;

		item.image->getCornerColors(look.colors, part);
		float const opacity = std::clamp(item.opacity, 0.0f, 1.0f);
		for (PackedArgb & color : look.colors)
			color.setA(static_cast<uint8>(static_cast<float>(color.getA()) * opacity));
	}

	bool sharesImageLook(UiRenderer::UiDrawCommand::ImageItem const & item, UiRenderer::UiDrawCommand::ImageItem const & other)
	{
		return item.image == other.image && item.subRectangle == other.subRectangle && item.opacity == other.opacity;
	}

	// The four corners of an item, top left, bottom left, bottom right, top right: moved by the
	// offset, with the look's coordinates and colours, and turned about the centre.
	void computeImageCorners(UiRenderer::UiDrawCommand::ImageItem const & item, ImageLook const & look, Vector2d const & offset, ImageCorner * const corners)
	{
		float const xA = offset.x + item.position.x;
		float const yA = offset.y + item.position.y;
		float const xB = xA + item.size.x;
		float const yB = yA + item.size.y;

		corners[0] = ImageCorner{xA, yA, look.uA, look.vA, look.colors[0]};
		corners[1] = ImageCorner{xA, yB, look.uA, look.vB, look.colors[1]};
		corners[2] = ImageCorner{xB, yB, look.uB, look.vB, look.colors[2]};
		corners[3] = ImageCorner{xB, yA, look.uB, look.vA, look.colors[3]};

		if (item.rotation != 0.0f)
		{
			float const centerX = (xA + xB) * 0.5f;
			float const centerY = (yA + yB) * 0.5f;
			float const cosine = std::cos(item.rotation);
			float const sine = std::sin(item.rotation);
			for (int index = 0; index < 4; ++index)
			{
				float const dx = corners[index].x - centerX;
				float const dy = corners[index].y - centerY;
				corners[index].x = centerX + dx * cosine - dy * sine;
				corners[index].y = centerY + dx * sine + dy * cosine;
			}
		}
	}

	void drawUiBatch(Graphics::DrawInterface & drawInterface, std::shared_ptr<Shader> const & shader, DiscardableVertexBuffer const & buffer)
	{
		drawInterface.setShader(shader, 0, cms_uiRendererOpaqueWhite);
		drawInterface.setVertexBuffer(buffer);
		drawInterface.drawQuadList();
	}
}

using namespace UiRendererNamespace;

// ======================================================================
// Install and the static helpers

void UiRenderer::install()
{
	DebugFlags::registerFlag(ms_uiReportTextureSwaps, cms_uiRendererSection, "reportTextureSwaps");
	setUiAlignmentNames(ms_uiHorizontalNames, {"Left", "Center", "Right"});
	setUiAlignmentNames(ms_uiVerticalNames, {"Top", "Center", "Bottom"});
	ExitChain::add(remove, "UiRenderer");
}

void UiRenderer::remove()
{
	DebugFlags::unregisterFlag(ms_uiReportTextureSwaps);
	ms_uiWarnedBlendModes.clear();
}

std::vector<CrcString> const & UiRenderer::getHorizontalAlignmentNames()
{
	return ms_uiHorizontalNames;
}

std::vector<CrcString> const & UiRenderer::getVerticalAlignmentNames()
{
	return ms_uiVerticalNames;
}

void UiRenderer::encodeHorizontalAlignment(std::string const & fieldName, int const value, DataEncoder & encoder)
{
	encodeUiAlignment(fieldName, value, encoder, ms_uiHorizontalNames);
}

int UiRenderer::decodeHorizontalAlignment(std::string const & fieldName, DataEncoder const & encoder)
{
	return decodeUiAlignment(fieldName, encoder, ms_uiHorizontalNames);
}

void UiRenderer::encodeVerticalAlignment(std::string const & fieldName, int const value, DataEncoder & encoder)
{
	encodeUiAlignment(fieldName, value, encoder, ms_uiVerticalNames);
}

int UiRenderer::decodeVerticalAlignment(std::string const & fieldName, DataEncoder const & encoder)
{
	return decodeUiAlignment(fieldName, encoder, ms_uiVerticalNames);
}

IntRectangle UiRenderer::makeRectangle(int32 const x, int32 const y, int32 const width, int32 const height, int const horizontal, int const vertical)
{
	int32 x0 = x;
	if (horizontal == HA_right)
		x0 -= width;
	else if (horizontal == HA_center)
		x0 -= width / 2;
	int32 y0 = y;
	if (vertical == VA_bottom)
		y0 -= height;
	else if (vertical == VA_center)
		y0 -= height / 2;
	return IntRectangle(x0, y0, x0 + width, y0 + height);
}

void UiRenderer::getAnchorPoint(IntRectangle const & rectangle, int const horizontal, int const vertical, int32 & x, int32 & y)
{
	int32 const width = std::abs(rectangle.getX0() - rectangle.getX1());
	int32 const height = std::abs(rectangle.getY0() - rectangle.getY1());
	x = horizontal == HA_left ? rectangle.getX0() : horizontal == HA_center ? rectangle.getX0() + width / 2 : horizontal == HA_right ? rectangle.getX1() : 0;
	y = vertical == VA_top ? rectangle.getY0() : vertical == VA_center ? rectangle.getY0() + height / 2 : vertical == VA_bottom ? rectangle.getY1() : 0;
}

int32 UiRenderer::getTextWidth(Font const & font, char const * const text)
{
	if (!text)
		return 0;
	if (!strchr(text, '{'))
		return font.getTextWidth(text);
	std::string plain;
	scanUiMarkup(text, PackedArgb(), [&plain](MarkupRun const & run) { plain.append(run.begin, run.end); });
	return font.getTextWidth(plain.c_str());
}

std::string UiRenderer::makeMarkupSafe(std::string const & text)
{
	std::string safe(text);
	for (char & character : safe)
	{
		if (character == '{')
			character = '(';
		else if (character == '}')
			character = ')';
	}
	return safe;
}

// ======================================================================
// Queueing

UiRenderer::UiRenderer() :
	m_drawCommand(std::make_shared<UiDrawCommand>())
{
}

UiRenderer::~UiRenderer() = default;

UiRenderer::UiDrawCommand const & UiRenderer::getDrawCommand() const
{
	return *m_drawCommand;
}

void UiRenderer::startPass()
{
	m_drawCommand->startPass();
}

void UiRenderer::pushClipRectangle(IntRectangle const & rectangle)
{
	m_drawCommand->m_clipStack.push_back(rectangle);
	startPass();
}

void UiRenderer::popClipRectangle()
{
	// The initial rectangle stays: without it no pass would know its clip.
	if (m_drawCommand->m_clipStack.size() <= 1)
	{
		WARNING(true, ("UiRenderer::popClipRectangle: no clip rectangle was pushed"));
		return;
	}
	m_drawCommand->m_clipStack.pop_back();
	startPass();
}

void UiRenderer::addImage(std::shared_ptr<UiImage const> const & image, Vector2d const & position, Vector2d const & size, Rectangle2d const & subRectangle, int const horizontal, int const vertical, float const rotation, float const opacity)
{
	if (!image || !image->getTexture())
		return;
	UiDrawCommand::Pass & pass = m_drawCommand->getLastPass();
	if (pass.heldImages.empty() || pass.heldImages.back() != image)
		pass.heldImages.push_back(image);
	UiDrawCommand::ImageItem & item = pass.images.emplace_back();
	item.image = std::shared_ptr<UiImage const>(std::shared_ptr<UiImage const>(), image.get());
	item.position = Vector2d(alignUiEdge(position.x, size.x, horizontal), alignUiEdge(position.y, size.y, vertical));
	item.size = size;
	item.rotation = rotation;
	item.opacity = opacity;
	item.subRectangle = subRectangle;
}

void UiRenderer::addText(std::shared_ptr<Font> const & font, uint32 const blendMode, int32 x, int32 y, char const * const text, PackedArgb const color, int const horizontal, int const vertical, bool const outline, PackedArgb const outlineColor, float const opacity)
{
	if (!font || !text || !*text)
		return;

	if (vertical == VA_bottom)
		y = offsetUiPen(y, -static_cast<int64>(font->getLineHeight()));
	else if (vertical == VA_center)
		y = offsetUiPen(y, -static_cast<int64>(font->getLineHeight() / 2));

	uint8 const alpha = getUiOpacityAlpha(opacity);
	PackedArgb const itemOutlineColor = withUiAlpha(outlineColor, alpha);
	UiDrawCommand::Pass & pass = m_drawCommand->getLastPass();
	if (pass.heldFonts.empty() || pass.heldFonts.back() != font)
		pass.heldFonts.push_back(font);
	std::shared_ptr<Font> const unheldFont(std::shared_ptr<Font>(), font.get());
	std::vector<UiDrawCommand::TextItem> & texts = pass.texts;
	size_t const first = texts.size();
	auto const addItem = [&](char const * const begin, char const * const end, PackedArgb const & runColor) {
		UiDrawCommand::TextItem & item = texts.emplace_back();
		std::vector<std::string> & spareTexts = m_drawCommand->m_spareTexts;
		if (!spareTexts.empty())
		{
			item.text = std::move(spareTexts.back());
			spareTexts.pop_back();
		}
		item.font = unheldFont;
		item.blendMode = blendMode;
		item.y = y;
		item.text.assign(begin, end);
		item.color = withUiAlpha(runColor, alpha);
		item.outline = outline;
		item.outlineColor = itemOutlineColor;
	};

	if (!strchr(text, '{'))
		addItem(text, text + strlen(text), color);
	else
		scanUiMarkup(text, color, [&addItem](MarkupRun const & run) { addItem(run.begin, run.end, run.color); });

	// Each run is measured on its own; the next starts where the runs before it end.
	int32 total = 0;
	for (size_t index = first; index < texts.size(); ++index)
	{
		texts[index].x = total;
		total += font->getTextWidth(texts[index].text.c_str());
	}
	if (horizontal == HA_right)
		x = offsetUiPen(x, -static_cast<int64>(total));
	else if (horizontal == HA_center)
		x = offsetUiPen(x, -static_cast<int64>(total / 2));
	for (size_t index = first; index < texts.size(); ++index)
		texts[index].x = offsetUiPen(texts[index].x, x);
}

void UiRenderer::submitDrawCommand(Vector2d const & offset)
{
	m_drawCommand->m_offset = offset;
	Graphics::getRenderInterface().executeDrawCommand(m_drawCommand);
}

// ======================================================================
// The draw command

UiRenderer::UiDrawCommand::UiDrawCommand() :
	DrawCommand(),
	m_clipStack(1, IntRectangle()),
	m_passes(),
	m_offset()
{
	startPass();
}

UiRenderer::UiDrawCommand::~UiDrawCommand() = default;

char const * UiRenderer::UiDrawCommand::getName() const
{
	return "UiRenderer::UiDrawCommand";
}

void UiRenderer::UiDrawCommand::startPass()
{
	std::shared_ptr<Pass> const pass = std::make_shared<Pass>();
	pass->clip = m_clipStack.back();
	m_passes.push_back(pass);
}

void UiRenderer::UiDrawCommand::execute(Graphics::DrawInterface & drawInterface)
{
	for (std::shared_ptr<Pass> const & pass : m_passes)
	{
		// A clip narrower than a pixel (the initial all-zero one) clips nothing.
		IntRectangle scissor = pass->clip;
		if (std::abs(scissor.getX0() - scissor.getX1()) < 1)
		{
			Viewport const & viewport = drawInterface.getViewport();
			scissor = IntRectangle(0, 0, viewport.getWidth(), viewport.getHeight());
		}
		drawInterface.pushScissorRect(scissor);
		drawImages(drawInterface, pass->images);
		drawTexts(drawInterface, pass->texts);
		drawInterface.popScissorRect();
	}
	// The first pass is kept, emptied, so that its lists keep their room for the next frame.
	size_t const ownRoom = std::string().capacity();
	for (std::shared_ptr<Pass> const & pass : m_passes)
		for (TextItem & item : pass->texts)
			if (item.text.capacity() > ownRoom)
				m_spareTexts.push_back(std::move(item.text));
	std::shared_ptr<Pass> const first = m_passes.front();
	first->clip = m_clipStack.back();
	first->images.clear();
	first->texts.clear();
	first->heldImages.clear();
	first->heldFonts.clear();
	m_passes.assign(1, first);
}

// Batches break where the texture or the blend mode changes, and where the buffer or the
// quads per draw end.
void UiRenderer::UiDrawCommand::drawImages(Graphics::DrawInterface & drawInterface, std::vector<ImageItem> const & images) const
{
	if (images.empty())
		return;
	std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(getUiVertexBufferFormat());
	int const maximumQuads = getUiMaximumQuadsPerBatch(*buffer);
	if (maximumQuads <= 0)
		return;

	ImageItem const * const end = images.data() + images.size();
	ImageItem const * begin = images.data();
	while (begin != end)
	{
		Texture const * const texture = begin->image->getTexture().get();
		uint32 const blendMode = begin->image->getBlendMode();
		ImageItem const * batchEnd = begin + 1;
		// Items of the batch's first image join it without asking the image again.
		while (batchEnd != end && batchEnd - begin < maximumQuads && (batchEnd->image == begin->image || (batchEnd->image->getTexture().get() == texture && batchEnd->image->getBlendMode() == blendMode)))
			++batchEnd;
		drawImageBatch(drawInterface, *buffer, begin, batchEnd);
		begin = batchEnd;
	}
}

void UiRenderer::UiDrawCommand::drawImageBatch(Graphics::DrawInterface & drawInterface, DiscardableVertexBuffer & buffer, ImageItem const * const begin, ImageItem const * const end) const
{
	UiImage const & first = *begin->image;
	std::shared_ptr<Shader> const shader = getUiShaderOrWarn(UiBlendModeTable::getImageBlendModeShader(first.getBlendMode()), first.getBlendMode(), "image");
	if (ms_uiReportTextureSwaps)
	{
		std::pair<std::string, std::string> const source = first.getAtlasNameAndImageId();
		REPORT_INFORMATION(("texture swap: %s %s (%s:%s)", shader ? shader->getTemplate()->getName().getString() : "", first.getTexture()->getName().getString(), source.first.c_str(), source.second.c_str()));
	}
	if (!shader)
		return;
	bindUiMainTexture(*shader, first.getTexture());

	{
		VertexBufferWriteStream stream = buffer.lock(0, static_cast<int>(end - begin) * cms_uiVerticesPerQuad);
		// Corners are worked out a block of items at a time and then written in a loop that
		// calls nothing, so that the stream stays in registers while it writes.
		ImageCorner corners[cms_uiImageBlock * cms_uiVerticesPerQuad];
		ImageLook look;
		ImageItem const * lookItem = nullptr;
		for (ImageItem const * blockBegin = begin; blockBegin != end;)
		{
			ImageItem const * const blockEnd = blockBegin + std::min<ptrdiff_t>(end - blockBegin, cms_uiImageBlock);
			ImageCorner * corner = corners;
			for (ImageItem const * item = blockBegin; item != blockEnd; ++item, corner += cms_uiVerticesPerQuad)
			{
				if (!lookItem || !sharesImageLook(*item, *lookItem))
				{
					computeImageLook(*item, look);
					lookItem = item;
				}
				computeImageCorners(*item, look, m_offset, corner);
			}
			stream.writeTexturedVertices(static_cast<int>(corner - corners), [&corners](int const index) {
				ImageCorner const & written = corners[index];
				return VertexBufferWriteStream::TexturedVertex{Vector(written.x, written.y, 0.0f), written.color, written.u, written.v};
			});
			blockBegin = blockEnd;
		}
	}
	buffer.unlock();
	drawUiBatch(drawInterface, shader, buffer);
}

// Groups of one blend mode and one font texture; a group is flushed whenever its next item
// would pass the quads one batch may hold, and an item that alone passes them is drawn in
// pieces.
void UiRenderer::UiDrawCommand::drawTexts(Graphics::DrawInterface & drawInterface, std::vector<TextItem> const & texts) const
{
	if (texts.empty())
		return;
	std::shared_ptr<DiscardableVertexBuffer> const buffer = DiscardableVertexBuffer::fetch(getUiVertexBufferFormat());
	int const maximumQuads = getUiMaximumQuadsPerBatch(*buffer);
	if (maximumQuads < cms_uiQuadsPerOutlinedGlyph)
		return;

	TextItem const * const end = texts.data() + texts.size();
	TextItem const * groupBegin = texts.data();
	while (groupBegin != end)
	{
		std::shared_ptr<Texture> const texture = groupBegin->font->getTexture();
		uint32 const blendMode = groupBegin->blendMode;
		TextItem const * groupEnd = groupBegin + 1;
		// Items of the group's first font join it without asking the font for its texture again.
		while (groupEnd != end && groupEnd->blendMode == blendMode && (groupEnd->font == groupBegin->font || groupEnd->font->getTexture() == texture))
			++groupEnd;

		std::shared_ptr<Shader> const shader = getUiShaderOrWarn(UiBlendModeTable::getFontBlendModeShader(blendMode), blendMode, "font");
		if (ms_uiReportTextureSwaps)
			REPORT_INFORMATION(("texture swap: %s %s", shader ? shader->getTemplate()->getName().getString() : "", texture ? texture->getName().getString() : ""));
		if (shader)
		{
			bindUiMainTexture(*shader, texture);
			TextItem const * batchBegin = groupBegin;
			int quads = 0;
			for (TextItem const * item = groupBegin; item != groupEnd; ++item)
			{
				int const itemQuads = item->font->countDrawnGlyphs(item->text.c_str()) * (item->outline ? cms_uiQuadsPerOutlinedGlyph : 1);
				if (quads + itemQuads > maximumQuads)
				{
					drawTextBatch(drawInterface, *buffer, shader, batchBegin, item, quads);
					batchBegin = item;
					quads = 0;
					if (itemQuads > maximumQuads)
					{
						drawLongText(drawInterface, *buffer, shader, *item, maximumQuads);
						batchBegin = item + 1;
						continue;
					}
				}
				quads += itemQuads;
			}
			drawTextBatch(drawInterface, *buffer, shader, batchBegin, groupEnd, quads);
		}
		groupBegin = groupEnd;
	}
}

void UiRenderer::UiDrawCommand::drawTextBatch(Graphics::DrawInterface & drawInterface, DiscardableVertexBuffer & buffer, std::shared_ptr<Shader> const & shader, TextItem const * const begin, TextItem const * const end, int const quads) const
{
	if (quads <= 0)
		return;
	{
		VertexBufferWriteStream stream = buffer.lock(0, quads * cms_uiVerticesPerQuad);
		// The quads were counted for the lock, so each text is written whole without counting
		// its glyphs again; a text that wrote more than counted would pass the lock's end.
		for (TextItem const * item = begin; item != end; ++item)
		{
			float penX = static_cast<float>(item->x) + m_offset.x;
			static_cast<void>(item->font->writeGlyphs(stream, item->text.c_str(), std::numeric_limits<int>::max(), item->color, item->outline, item->outlineColor, penX, static_cast<float>(item->y) + m_offset.y));
		}
	}
	buffer.unlock();
	drawUiBatch(drawInterface, shader, buffer);
}

// A text of more glyph quads than one batch holds goes in pieces, each a batch of its own
// that starts where the pen stood after the pieces before it.
void UiRenderer::UiDrawCommand::drawLongText(Graphics::DrawInterface & drawInterface, DiscardableVertexBuffer & buffer, std::shared_ptr<Shader> const & shader, TextItem const & item, int const maximumQuads) const
{
	int const quadsPerGlyph = item.outline ? cms_uiQuadsPerOutlinedGlyph : 1;
	int const glyphsPerPiece = maximumQuads / quadsPerGlyph;
	float penX = static_cast<float>(item.x) + m_offset.x;
	float const y = static_cast<float>(item.y) + m_offset.y;
	char const * next = item.text.c_str();
	for (int remaining = item.font->countDrawnGlyphs(next); remaining > 0;)
	{
		int const glyphs = std::min(remaining, glyphsPerPiece);
		{
			VertexBufferWriteStream stream = buffer.lock(0, glyphs * quadsPerGlyph * cms_uiVerticesPerQuad);
			next = item.font->writeGlyphs(stream, next, glyphs, item.color, item.outline, item.outlineColor, penX, y);
		}
		buffer.unlock();
		drawUiBatch(drawInterface, shader, buffer);
		remaining -= glyphs;
	}
}
