#ifndef INCLUDED_UiRenderer_H
#define INCLUDED_UiRenderer_H

#include "shared/graphics/DrawCommand.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Vector2d.h"

#include <memory>
#include <string>
#include <vector>

class DataEncoder;
class DiscardableVertexBuffer;
class Font;
class Shader;
class Texture;
class UiImage;

// Collects what a page draws in one frame (textured quads of images, runs of text) and draws
// it at once as one draw command. Items keep their queued order; consecutive items of one
// texture and one blend mode share a vertex-buffer lock and a draw call, and a batch is cut
// where the buffer or the facade's quads per draw end. The command is split into passes: each
// has the clip rectangle that was on top of the clip stack when it began, and within a pass
// every text lies over every image. A clip of width 0 (the stack's initial rectangle) draws
// over the whole viewport.
//
// Texts may carry colour markup: "{#rrggbb}" draws what follows in that colour (opaque, then
// the opacity's alpha), "{#}" returns to the text's own colour, any other group in braces is
// dropped, and a "{" that is never closed drops the rest of the text. Text from other players
// goes through makeMarkupSafe before anything of ours is added to it.
//
// Alignment: horizontal 0 left, 1 center, 2 right; vertical 0 top, 1 center, 2 bottom.
class UiRenderer
{
public:
	class UiDrawCommand;

	enum HorizontalAlignment
	{
		HA_left = 0,
		HA_center = 1,
		HA_right = 2
	};

	enum VerticalAlignment
	{
		VA_top = 0,
		VA_center = 1,
		VA_bottom = 2
	};

	// The exit chain removes it under "UiRenderer"; registers the debug flag
	// "reportTextureSwaps" of "ClientEngine/UiRenderer".
	static void install();
	static void remove();

	// "Left", "Center", "Right" and "Top", "Center", "Bottom", index = value.
	static std::vector<CrcString> const & getHorizontalAlignmentNames();
	static std::vector<CrcString> const & getVerticalAlignmentNames();
	static void encodeHorizontalAlignment(std::string const & fieldName, int value, DataEncoder & encoder);
	// 0 for a missing field or a name that is not among the choices.
	static int decodeHorizontalAlignment(std::string const & fieldName, DataEncoder const & encoder);
	static void encodeVerticalAlignment(std::string const & fieldName, int value, DataEncoder & encoder);
	static int decodeVerticalAlignment(std::string const & fieldName, DataEncoder const & encoder);

	// The rectangle of the size whose aligned point lies at (x, y).
	static IntRectangle makeRectangle(int32 x, int32 y, int32 width, int32 height, int horizontal, int vertical);
	// The aligned point of the rectangle; an unknown alignment gives 0 for that coordinate.
	static void getAnchorPoint(IntRectangle const & rectangle, int horizontal, int vertical, int32 & x, int32 & y);
	// The text's width without its markup.
	static int32 getTextWidth(Font const & font, char const * text);
	// The text with "{" and "}" turned into "(" and ")", so that it can never become markup.
	static std::string makeMarkupSafe(std::string const & text);

	UiRenderer();
	~UiRenderer();
	UiRenderer(UiRenderer const &) = delete;
	UiRenderer & operator=(UiRenderer const &) = delete;

	// Later items are drawn entirely over everything queued before.
	void startPass();
	// In screen pixels; the submit offset is not applied. Each also starts a pass.
	void pushClipRectangle(IntRectangle const & rectangle);
	// A pop without a matching push is ignored, with a warning.
	void popClipRectangle();

	// Nothing is queued for an empty image or one without a texture. The sub-rectangle is the
	// part of the image shown, in fractions of it; rotation is in radians about the centre.
	void addImage(std::shared_ptr<UiImage const> const & image, Vector2d const & position, Vector2d const & size, Rectangle2d const & subRectangle, int horizontal, int vertical, float rotation, float opacity);
	// One item per run of colour; (x, y) is the pen position of the first character before
	// alignment. The colours' alpha is replaced by the opacity.
	void addText(std::shared_ptr<Font> const & font, uint32 blendMode, int32 x, int32 y, char const * text, PackedArgb color, int horizontal, int vertical, bool outline, PackedArgb outlineColor, float opacity);

	// Draws everything queued, moved by the offset, through the render interface, and empties
	// the passes; the clip stack stays.
	void submitDrawCommand(Vector2d const & offset);

	UiDrawCommand const & getDrawCommand() const;

private:
	std::shared_ptr<UiDrawCommand> const m_drawCommand;
};

// ======================================================================

class UiRenderer::UiDrawCommand : public DrawCommand
{
public:
	struct ImageItem
	{
		// Shares no ownership: its pass holds the image until the pass is drawn (heldImages),
		// so that queueing an item costs no count on the image.
		std::shared_ptr<UiImage const> image;
		// Top-left corner, whole pixels after alignment.
		Vector2d position;
		Vector2d size;
		float rotation = 0.0f;
		float opacity = 1.0f;
		Rectangle2d subRectangle;
	};

	struct TextItem
	{
		// Shares no ownership, as an image item's image: its pass holds the font (heldFonts).
		std::shared_ptr<Font> font;
		uint32 blendMode = 0;
		int32 x = 0;
		int32 y = 0;
		std::string text;
		PackedArgb color;
		bool outline = false;
		PackedArgb outlineColor;
	};

	struct Pass
	{
		IntRectangle clip;
		std::vector<ImageItem> images;
		std::vector<TextItem> texts;
		// The images and fonts of the items, once for each run of items of one image or font.
		std::vector<std::shared_ptr<UiImage const>> heldImages;
		std::vector<std::shared_ptr<Font>> heldFonts;
	};

	UiDrawCommand();
	~UiDrawCommand() override;

	char const * getName() const override;
	void execute(Graphics::DrawInterface & drawInterface) override;

	std::vector<IntRectangle> const & getClipStack() const { return m_clipStack; }
	std::vector<std::shared_ptr<Pass>> const & getPasses() const { return m_passes; }
	Vector2d const & getOffset() const { return m_offset; }

private:
	friend class UiRenderer;

	Pass & getLastPass() { return *m_passes.back(); }
	void startPass();
	void drawImages(Graphics::DrawInterface & drawInterface, std::vector<ImageItem> const & images) const;
	void drawImageBatch(Graphics::DrawInterface & drawInterface, DiscardableVertexBuffer & buffer, ImageItem const * begin, ImageItem const * end) const;
	void drawTexts(Graphics::DrawInterface & drawInterface, std::vector<TextItem> const & texts) const;
	void drawTextBatch(Graphics::DrawInterface & drawInterface, DiscardableVertexBuffer & buffer, std::shared_ptr<Shader> const & shader, TextItem const * begin, TextItem const * end, int quads) const;
	void drawLongText(Graphics::DrawInterface & drawInterface, DiscardableVertexBuffer & buffer, std::shared_ptr<Shader> const & shader, TextItem const & item, int maximumQuads) const;

	std::vector<IntRectangle> m_clipStack;
	std::vector<std::shared_ptr<Pass>> m_passes;
	Vector2d m_offset;
	// The texts of drawn items that outgrew a string's own room, kept for the next items, so
	// that a steady frame of long texts allocates nothing.
	std::vector<std::string> m_spareTexts;
};

#endif
