/*
 * Describes one drawable UI image. It can be empty, an icon, a named image in an atlas, a texture
 * rectangle, a label resolved through a parameter interface, or a frame style. Any of them can
 * carry oscillation, a pulsing scale, an alpha cycle and child layers. It is read from the form
 * "IMAG" in versions 0005 to 0009 and written only as 0009; layers are nested forms read
 * recursively up to a depth limit. render applies the effects and hands atlas, texture and label
 * images to the renderer as shared pointers. It forwards icons to their image and frame styles to
 * UiFrameStyleTable, then draws the layers relative to the result, while atlas images refresh
 * themselves through their atlas's changed event.
 */
#include "shared/userInterface/UiImage.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/resource/FileResource.h"
#include "shared/time/Clock.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiFrameStyleTable.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/UiRenderer.h"

#include <algorithm>
#include <cmath>

namespace UiImageNamespace
{
	Tag const cms_imageFormTag = makeTag("IMAG");
	// Version number = index + 5, so tag "0007" sits at index 2 and loads as version 7.
	int const cms_imageFirstVersion = 5;
	int const cms_imageNumberOfVersions = 5;
	Tag const cms_imageVersionTags[cms_imageNumberOfVersions] = {makeTag("0005"), makeTag("0006"), makeTag("0007"), makeTag("0008"), makeTag("0009")};
	Tag const cms_imageEmptyTag = makeTag("EMPT");
	Tag const cms_imageIconTag = makeTag("ICON");
	Tag const cms_imageAtlasTag = makeTag("IMAT");
	Tag const cms_imageTextureTag = makeTag("LOTX");
	Tag const cms_imageLabelTag = makeTag("LABE");
	Tag const cms_imageFrameStyleTag = makeTag("FRAM");
	Tag const cms_imageOscillateTag = makeTag("EOSC");
	Tag const cms_imageScaleTag = makeTag("ESCL");
	Tag const cms_imageLayerTag = makeTag("CHLD");
	Tag const cms_imageLayerDataTag = makeTag("DATA");

	float const cms_imageDegreesToRadians = 0.017453292f;

	// Rounds halves up: 2.5 gives 3 and -2.5 gives -2.
	float roundImageCoordinate(float const value)
	{
		return std::floor(value + 0.5f);
	}

	float getImageClockTime()
	{
		return Graphics::getClock().getTotalTime();
	}

	// A triangle wave from 1 down to 0 and back, with period 2 / rate seconds; eased, it
	// lingers at both ends.
	float getImageCycle(float const rate, bool const ease)
	{
		// At rate 1, time 0 gives 1, time 1 gives 0 and time 2 gives 1 again. Easing maps 0.25 to
		// 0.125 and 0.75 to 0.875, and leaves 0, 0.5 and 1 unchanged.
		float f = std::fabs(std::fmod(rate * getImageClockTime(), 2.0f) - 1.0f);
		if (ease)
			f = f <= 0.5f ? 2.0f * f * f : 1.0f - 2.0f * (1.0f - f) * (1.0f - f);
		return f;
	}

	float getLayerAnchor(float const position, float const size, int const alignment)
	{
		// Returns the near edge of an image placed at the position by the alignment: 0 uses the
		// position itself, 1 goes half the size before it, 2 the whole size. Position 100, size
		// 50, alignment 1 gives 75. Any other alignment gives 0.
		switch (alignment)
		{
		case 0:
			return roundImageCoordinate(position);
		case 1:
			return roundImageCoordinate(position - 0.5f * size);
		case 2:
			return roundImageCoordinate(position - size);
		default:
			return 0.0f;
		}
	}

	// The oldest form stores colour channels as floats from 0 to 1.
	uint8 toImageColorChannel(float const value)
	{
		float const scaled = value * 255.0f;
		// NaN and values at or below 0 give 0, values at or above 1 give 255, and the rest
		// truncate, so 0.5 gives 127.
		if (!(scaled > 0.0f))
			return 0;
		if (scaled >= 255.0f)
			return 255;
		return static_cast<uint8>(scaled);
	}

	int blendImageChannel(int const from, int const to, float const fraction)
	{
		// Truncates toward zero: from 0 to 255 at 0.5 gives 127.
		return from + static_cast<int>(static_cast<float>(to - from) * fraction);
	}

	// The four corner colours blended at (s, t) of the image, channel by channel on integers.
	PackedArgb blendImageCorners(PackedArgb const (&colors)[UiImage::CI_count], float const s, float const t)
	{
		// Bilinear, byte by byte: first across by s along the top and bottom edges, then down by
		// t. Top corners 0 and 200 with bottom corners 100 and 100 at s = t = 0.5 give top 100,
		// bottom 100 and result 100.
		uint32 result = 0;
		for (int shift = 0; shift < 32; shift += 8)
		{
			int const topLeft = static_cast<int>((colors[UiImage::CI_topLeft].getArgb() >> shift) & 0xff);
			int const bottomLeft = static_cast<int>((colors[UiImage::CI_bottomLeft].getArgb() >> shift) & 0xff);
			int const bottomRight = static_cast<int>((colors[UiImage::CI_bottomRight].getArgb() >> shift) & 0xff);
			int const topRight = static_cast<int>((colors[UiImage::CI_topRight].getArgb() >> shift) & 0xff);
			int const top = blendImageChannel(topLeft, topRight, s);
			int const bottom = blendImageChannel(bottomLeft, bottomRight, s);
			result |= (static_cast<uint32>(blendImageChannel(top, bottom, t)) & 0xffu) << shift;
		}
		return PackedArgb(result);
	}
}

using namespace UiImageNamespace;

// An empty white image with the table's default blend mode and no effects.
UiImage::UiImage() :
	m_imageType(IT_empty),
	m_icon(),
	m_imageAtlas(),
	m_imageId(),
	m_texture(),
	m_uvRectangle(0.0f, 0.0f, 1.0f, 1.0f),
	m_colorType(CT_rgb),
	m_colors{PackedArgb::white, PackedArgb::white, PackedArgb::white, PackedArgb::white},
	m_colorName(),
	m_blendMode(UiBlendModeTable::getDefaultImageBlendMode()),
	m_alphaCycleRate(0.0f),
	m_oscillateRate(0.0f),
	m_oscillateEase(false),
	m_oscillateDistance(0.0f),
	m_oscillateDirection(0.0f),
	m_scaleRate(0.0f),
	m_scaleEase(false),
	m_scaleAmount(0.0f),
	m_label(),
	m_frameStyleName(),
	m_layers()
{
}

UiImage::UiImage(DataFileReadInterface & reader) :
	UiImage()
{
	load(reader);
}

UiImage::UiImage(std::shared_ptr<ImageAtlas const> const & imageAtlas, CrcString const & imageId, PackedArgb const color) :
	UiImage()
{
	// setImageAtlas also subscribes this image to the atlas's changed event; refreshFromAtlas then
	// takes the texture and UV rectangle from the atlas.
	m_imageType = IT_imageAtlas;
	m_imageId = imageId;
	m_colors[CI_topLeft] = color;
	setImageAtlas(imageAtlas);
	refreshFromAtlas();
}

UiImage::UiImage(std::shared_ptr<Texture> const & texture, Rectangle2d const & uvRectangle, PackedArgb const color) :
	UiImage()
{
	m_imageType = IT_texture;
	m_texture = texture;
	m_uvRectangle = uvRectangle;
	m_colors[CI_topLeft] = color;
}

// The shared_from_this base starts fresh, so the copy is not tied to the original's owner.
UiImage::UiImage(UiImage const & rhs) :
	std::enable_shared_from_this<UiImage>(),
	m_imageType(rhs.m_imageType),
	m_icon(rhs.m_icon),
	m_imageAtlas(),
	m_imageId(rhs.m_imageId),
	m_texture(rhs.m_texture),
	m_uvRectangle(rhs.m_uvRectangle),
	m_colorType(rhs.m_colorType),
	m_colors{rhs.m_colors[0], rhs.m_colors[1], rhs.m_colors[2], rhs.m_colors[3]},
	m_colorName(rhs.m_colorName),
	m_blendMode(rhs.m_blendMode),
	m_alphaCycleRate(rhs.m_alphaCycleRate),
	m_oscillateRate(rhs.m_oscillateRate),
	m_oscillateEase(rhs.m_oscillateEase),
	m_oscillateDistance(rhs.m_oscillateDistance),
	m_oscillateDirection(rhs.m_oscillateDirection),
	m_scaleRate(rhs.m_scaleRate),
	m_scaleEase(rhs.m_scaleEase),
	m_scaleAmount(rhs.m_scaleAmount),
	m_label(rhs.m_label),
	m_frameStyleName(rhs.m_frameStyleName),
	m_layers()
{
	// The atlas goes through setImageAtlas rather than the initializer list, so the copy
	// subscribes itself to the atlas's changed event too.
	setImageAtlas(rhs.m_imageAtlas);
	m_layers.reserve(rhs.m_layers.size());
	// Layers are copied deeply: each layer image is copied and a null one stays null, so changes
	// to the copy's layers leave the original alone.
	for (Layer const & layer : rhs.m_layers)
		m_layers.push_back(Layer{layer.offset, layer.scale, layer.image ? std::make_shared<UiImage>(*layer.image) : std::shared_ptr<UiImage>()});
}

UiImage::~UiImage()
{
	// Without this, the atlas's changed event could still call onAtlasChanged on a destroyed
	// image.
	unsubscribe();
}

// ----------------------------------------------------------------------
// The form "IMAG"

void UiImage::load(DataFileReadInterface & reader)
{
	loadAtDepth(reader, 0);
}

void UiImage::loadAtDepth(DataFileReadInterface & reader, int const depth)
{
	// An unknown version tag leaves versionNumber at 0 and goes to reportUnknownVersionTag.
	reader.enterForm(cms_imageFormTag);
	Tag const version = reader.getCurrentTag();
	int versionNumber = 0;
	for (int i = 0; i < cms_imageNumberOfVersions; ++i)
		if (version == cms_imageVersionTags[i])
			versionNumber = cms_imageFirstVersion + i;
	if (versionNumber == 0)
		DataFileUtilities::reportUnknownVersionTag(reader);
	loadVersion(reader, versionNumber, depth);
	reader.exitForm();
}

// The colour part of "IMAT" and "LOTX" in the version's layout, up to the alpha cycle rate.
void UiImage::loadColors(DataFileReadInterface & reader, int const version)
{
	// Version 5 stores four float channels in order, converted by toImageColorChannel. The colour
	// type becomes CT_rgb, and no name or blend mode is stored.
	if (version == 5)
	{
		uint8 channels[4];
		for (uint8 & channel : channels)
			channel = toImageColorChannel(reader.readFloat());
		m_colorType = CT_rgb;
		m_colors[CI_topLeft] = PackedArgb(channels[0], channels[1], channels[2], channels[3]);
		return;
	}

	m_colorType = reader.readUint8();
	// Versions 6 to 8 store the type byte, one colour and a name; only version 8 adds the blend
	// mode.
	if (version < 9)
	{
		// Older forms keep only the first colour, whatever the colour type.
		m_colors[CI_topLeft] = PackedArgb(reader.readUint32());
		reader.readString(m_colorName);
		if (version == 8)
			m_blendMode = reader.readUint32();
		return;
	}

	// Version 9 stores only what the type needs. Colour-table images keep just their alpha here
	// and look the colour up by name when drawn. An unknown type reads nothing before the blend
	// mode.
	switch (m_colorType)
	{
	case CT_rgb:
		m_colors[CI_topLeft] = PackedArgb(reader.readUint32());
		break;
	case CT_colorTable:
		reader.readString(m_colorName);
		m_colors[CI_topLeft].setA(reader.readUint8());
		break;
	case CT_vertexRgb:
		for (PackedArgb & color : m_colors)
			color = PackedArgb(reader.readUint32());
		break;
	default:
		break;
	}
	m_blendMode = reader.readUint32();
}

void UiImage::loadVersion(DataFileReadInterface & reader, int const version, int const depth)
{
	reader.enterForm(cms_imageVersionTags[version - cms_imageFirstVersion]);

	// The content chunks are tried in turn and at most one is read. When none is present the type
	// stays as it was, which is empty for a new image.
	if (reader.enterChunk(cms_imageEmptyTag, true))
	{
		m_imageType = IT_empty;
		reader.exitChunk();
	}
	else if (reader.enterChunk(cms_imageIconTag, true))
	{
		m_imageType = IT_icon;
		CrcString iconName;
		reader.readString(iconName);
		m_icon = IconList::fetch(iconName);
		reader.exitChunk();
	}
	else if (reader.enterChunk(cms_imageAtlasTag, true))
	{
		m_imageType = IT_imageAtlas;
		CrcString atlasName;
		reader.readString(atlasName);
		setImageAtlas(ImageAtlasList::fetch(atlasName));
		reader.readString(m_imageId);
		loadColors(reader, version);
		m_alphaCycleRate = reader.readFloat();
		reader.exitChunk();
		// Runs after the chunk is left, so the texture and UV rectangle come from the atlas and id
		// just loaded.
		refreshFromAtlas();
	}
	else if (reader.enterChunk(cms_imageTextureTag, true))
	{
		m_imageType = IT_texture;
		CrcString textureName;
		reader.readString(textureName);
		m_texture = TextureTemplateList::fetchTexture(textureName);
		float uv[4];
		for (float & value : uv)
			value = reader.readFloat();
		m_uvRectangle = Rectangle2d(uv[0], uv[1], uv[2], uv[3]);
		loadColors(reader, version);
		m_alphaCycleRate = reader.readFloat();
		reader.exitChunk();
	}
	else if (reader.enterChunk(cms_imageLabelTag, true))
	{
		m_imageType = IT_label;
		reader.readString(m_label);
		reader.exitChunk();
	}
	else if (reader.enterChunk(cms_imageFrameStyleTag, true))
	{
		m_imageType = IT_frameStyle;
		reader.readString(m_frameStyleName);
		reader.exitChunk();
	}

	// Oscillation and scale exist only from version 7, and each of their chunks is optional.
	if (version >= 7)
	{
		if (reader.enterChunk(cms_imageOscillateTag, true))
		{
			m_oscillateRate = reader.readFloat();
			m_oscillateEase = reader.readInt8() != 0;
			m_oscillateDistance = reader.readFloat();
			m_oscillateDirection = reader.readFloat();
			reader.exitChunk();
		}
		if (reader.enterChunk(cms_imageScaleTag, true))
		{
			m_scaleRate = reader.readFloat();
			m_scaleEase = reader.readInt8() != 0;
			m_scaleAmount = reader.readFloat();
			reader.exitChunk();
		}
	}

	// Any number of "CHLD" forms follow. Each holds a "DATA" chunk with offset and scale, then a
	// nested "IMAG" read one level deeper.
	while (reader.enterForm(cms_imageLayerTag, true))
	{
		// Each level of layers is one more level of recursion when reading and drawing.
		if (depth >= cms_maximumLayerDepth)
			DataFileError::throwFormatError("%s: image layers nest deeper than %d levels in %s", reader.getFileName().getString(), cms_maximumLayerDepth, reader.getCurrentPath().c_str());
		Layer layer;
		reader.enterChunk(cms_imageLayerDataTag);
		layer.offset.x = reader.readFloat();
		layer.offset.y = reader.readFloat();
		layer.scale.x = reader.readFloat();
		layer.scale.y = reader.readFloat();
		reader.exitChunk();
		layer.image = std::make_shared<UiImage>();
		// The top image reads at depth 0, its layers at 1 and their layers at 2; passing depth + 1
		// carries the limit down the recursion.
		layer.image->loadAtDepth(reader, depth + 1);
		m_layers.push_back(std::move(layer));
		reader.exitForm();
	}

	reader.exitForm();
}

void UiImage::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_imageFormTag);
	// Always writes version 0009, in the layout that loadVersion reads for it.
	writer.insertForm(cms_imageVersionTags[cms_imageNumberOfVersions - 1]);

	switch (m_imageType)
	{
	case IT_icon:
		writer.insertChunk(cms_imageIconTag);
		// Icons, atlases and textures are written by name, or as an empty name when missing.
		writer.writeString(m_icon ? m_icon->getName().getString() : "", "Icon");
		writer.exitChunk();
		break;
	case IT_imageAtlas:
		writer.insertChunk(cms_imageAtlasTag);
		writer.writeString(m_imageAtlas ? m_imageAtlas->getName().getString() : "", "imageAtlasFileName");
		writer.writeString(m_imageId.getString(), "imageId");
		saveColors(writer);
		writer.exitChunk();
		break;
	case IT_frameStyle:
		writer.insertChunk(cms_imageFrameStyleTag);
		writer.writeString(m_frameStyleName.getString(), "FrameStyle");
		writer.exitChunk();
		break;
	case IT_label:
		writer.insertChunk(cms_imageLabelTag);
		writer.writeString(m_label.getString(), "Label");
		writer.exitChunk();
		break;
	case IT_texture:
		writer.insertChunk(cms_imageTextureTag);
		writer.writeString(m_texture ? m_texture->getName().getString() : "", "textureFileName");
		writer.writeFloat(m_uvRectangle.getX0(), "U0");
		writer.writeFloat(m_uvRectangle.getY0(), "V0");
		writer.writeFloat(m_uvRectangle.getX1(), "U1");
		writer.writeFloat(m_uvRectangle.getY1(), "V1");
		saveColors(writer);
		writer.exitChunk();
		break;
	// Empty images and any unknown type are written as "EMPT".
	default:
		writer.insertChunk(cms_imageEmptyTag);
		writer.exitChunk();
		break;
	}

	// A label image takes whatever image the label gives, effects and all.
	if (m_imageType != IT_label)
	{
		// Effects with a rate of 0 or below are not written, matching render, which applies only
		// positive rates.
		if (m_oscillateRate > 0.0f)
		{
			writer.insertChunk(cms_imageOscillateTag);
			writer.writeFloat(m_oscillateRate, "Oscillate Rate");
			writer.writeInt8(m_oscillateEase ? 1 : 0, "Oscillate Ease");
			writer.writeFloat(m_oscillateDistance, "Oscillate Distance");
			writer.writeFloat(m_oscillateDirection, "Oscillate Direction");
			writer.exitChunk();
		}
		if (m_scaleRate > 0.0f)
		{
			writer.insertChunk(cms_imageScaleTag);
			writer.writeFloat(m_scaleRate, "Scale Rate");
			writer.writeInt8(m_scaleEase ? 1 : 0, "Scale Ease");
			writer.writeFloat(m_scaleAmount, "Scale Amount");
			writer.exitChunk();
		}
	}

	for (Layer const & layer : m_layers)
	{
		writer.insertForm(cms_imageLayerTag);
		writer.insertChunk(cms_imageLayerDataTag);
		writer.writeFloat(layer.offset.x, "offset x");
		writer.writeFloat(layer.offset.y, "offset y");
		writer.writeFloat(layer.scale.x, "scale x");
		writer.writeFloat(layer.scale.y, "scale y");
		writer.exitChunk();
		// A null layer image is saved as an empty image, because every "CHLD" form must hold an
		// "IMAG" form for loading to succeed.
		if (layer.image)
			layer.image->save(writer);
		else
			UiImage().save(writer);
		writer.exitForm();
	}

	writer.exitForm();
	writer.exitForm();
}

// The colour block, the blend mode and the alpha cycle rate of "IMAT" and "LOTX".
void UiImage::saveColors(DataFileWriteInterface & writer) const
{
	// The fields follow the version 9 order of loadColors, then the alpha cycle rate that
	// loadVersion reads after it.
	writer.writeUint8(static_cast<uint8>(m_colorType), "ColorType");
	switch (m_colorType)
	{
	case CT_rgb:
		writer.writeUint32(m_colors[CI_topLeft].getArgb(), "Color");
		break;
	case CT_colorTable:
		writer.writeString(m_colorName.getString(), "Color Name");
		writer.writeUint8(m_colors[CI_topLeft].getA(), "Alpha");
		break;
	case CT_vertexRgb:
		writer.writeUint32(m_colors[CI_topLeft].getArgb(), "Color (top left)");
		writer.writeUint32(m_colors[CI_bottomLeft].getArgb(), "Color (bottom left)");
		writer.writeUint32(m_colors[CI_bottomRight].getArgb(), "Color (bottom right)");
		writer.writeUint32(m_colors[CI_topRight].getArgb(), "Color (top right)");
		break;
	default:
		break;
	}
	writer.writeUint32(m_blendMode, "Blend Mode");
	writer.writeFloat(m_alphaCycleRate, "Alpha Cycle Rate");
}

// ----------------------------------------------------------------------
// Drawing

void UiImage::render(UiRenderer & renderer, Vector2d const & position, Vector2d const & size, Rectangle2d const & subRectangle, int const horizontalAlignment, int const verticalAlignment, float const rotation, float const opacity) const
{
	float x = position.x;
	float y = position.y;
	float w = size.x;
	float h = size.y;

	// Labels skip the effects and hand the renderer this image at the given place. An image not
	// owned by a shared pointer cannot be handed on, so its label draws nothing of its own.
	if (m_imageType == IT_label)
	{
		// An unresolved label has no texture: the renderer draws nothing, the layers still show.
		if (std::shared_ptr<UiImage const> const self = weak_from_this().lock())
			renderer.addImage(self, position, size, subRectangle, horizontalAlignment, verticalAlignment, rotation, opacity);
	}
	else
	{
		if (m_oscillateRate > 0.0f)
		{
			// Direction is in degrees, with 0 moving along y and 90 along x. Distance 10,
			// direction 90 and cycle 1 move the image 10 along x.
			float const f = getImageCycle(m_oscillateRate, m_oscillateEase);
			float const angle = m_oscillateDirection * cms_imageDegreesToRadians;
			x = roundImageCoordinate(x + std::sin(angle) * f * m_oscillateDistance);
			y = roundImageCoordinate(y + std::cos(angle) * f * m_oscillateDistance);
		}
		if (m_scaleRate > 0.0f)
		{
			// The factor runs between 1 and m_scaleAmount. Width 100, amount 1.2 and cycle 1 give
			// width 120, and x moves back by 10.
			float const g = 1.0f + (m_scaleAmount - 1.0f) * getImageCycle(m_scaleRate, m_scaleEase);
			w = roundImageCoordinate(w * g);
			h = roundImageCoordinate(h * g);
			// The pulse grows about the centre.
			x -= roundImageCoordinate((w - size.x) * 0.5f);
			y -= roundImageCoordinate((h - size.y) * 0.5f);
		}

		switch (m_imageType)
		{
		case IT_icon:
			// An icon without an image, or no icon, draws nothing of its own.
			if (m_icon)
				if (std::shared_ptr<UiImage> const image = m_icon->getImage())
					image->render(renderer, Vector2d(x, y), Vector2d(w, h), subRectangle, horizontalAlignment, verticalAlignment, rotation, opacity);
			break;
		case IT_frameStyle:
			// The coordinates are truncated to integers; the frame table stops styles that reach
			// themselves again.
			UiFrameStyleTable::renderFrame(m_frameStyleName, renderer, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), opacity);
			break;
		case IT_imageAtlas:
		case IT_texture:
			// shared_from_this requires this image to be owned by a shared pointer and throws
			// std::bad_weak_ptr otherwise.
			renderer.addImage(shared_from_this(), Vector2d(x, y), Vector2d(w, h), subRectangle, horizontalAlignment, verticalAlignment, rotation, opacity);
			break;
		default:
			break;
		}
	}

	if (m_layers.empty())
		return;

	// Layers hang off the moved and scaled image. With x 100, width 50 and alignment 0, a layer at
	// offset 0.5 and scale 0.5 is drawn at 125 and 25 wide. Layers always align at 0, 0 and share
	// the sub-rectangle, rotation and opacity.
	float const anchorX = getLayerAnchor(x, w, horizontalAlignment);
	float const anchorY = getLayerAnchor(y, h, verticalAlignment);
	for (Layer const & layer : m_layers)
		if (layer.image)
			layer.image->render(renderer, Vector2d(roundImageCoordinate(anchorX + layer.offset.x * w), roundImageCoordinate(anchorY + layer.offset.y * h)), Vector2d(roundImageCoordinate(layer.scale.x * w), roundImageCoordinate(layer.scale.y * h)), subRectangle, 0, 0, rotation, opacity);
}

std::shared_ptr<UiImage const> UiImage::resolve(UiParameterInterface & parameterInterface, std::string const & suffix) const
{
	// Only labels resolve to another image, looked up with the suffix. Every other type returns
	// itself, which also requires shared ownership.
	if (m_imageType == IT_label)
		return parameterInterface.getImageWithSuffix(m_label, suffix);
	return shared_from_this();
}

bool UiImage::isEmpty() const
{
	return m_imageType == IT_empty;
}

std::shared_ptr<Texture> const & UiImage::getTexture() const
{
	return m_texture;
}

Rectangle2d const & UiImage::getUvRectangle() const
{
	return m_uvRectangle;
}

uint32 UiImage::getBlendMode() const
{
	return m_blendMode;
}

void UiImage::getCornerColors(PackedArgb (&colors)[CI_count], Rectangle2d const & subRectangle) const
{
	switch (m_colorType)
	{
	case CT_colorTable:
		{
			// The table gives the colour; this image's first colour supplies only the alpha.
			PackedArgb color = UiColorTable::findColor(m_colorName).color;
			color.setA(m_colors[CI_topLeft].getA());
			for (PackedArgb & corner : colors)
				corner = color;
		}
		break;
	case CT_vertexRgb:
		{
			// The corners take the gradient at the sub-rectangle's corners, so part of the image
			// shows its part of the gradient. A sub-rectangle spanning 0 to 0.5 across gives right
			// corners halfway between the left and right colours.
			float const x0 = subRectangle.getX0();
			float const y0 = subRectangle.getY0();
			float const x1 = subRectangle.getX1();
			float const y1 = subRectangle.getY1();
			colors[CI_topLeft] = blendImageCorners(m_colors, x0, y0);
			colors[CI_bottomLeft] = blendImageCorners(m_colors, x0, y1);
			colors[CI_bottomRight] = blendImageCorners(m_colors, x1, y1);
			colors[CI_topRight] = blendImageCorners(m_colors, x1, y0);
		}
		break;
	default:
		// CT_rgb, and a colour type this program does not know, which stores only the first colour.
		for (PackedArgb & corner : colors)
			corner = m_colors[CI_topLeft];
		break;
	}

	if (m_alphaCycleRate != 0.0f)
	{
		// A negative rate runs the phase backwards; taken as it is, the factor would climb to 3
		// and the alpha overflow its eight bits.
		float const k = std::fabs(std::fmod(std::fabs(m_alphaCycleRate * getImageClockTime()), 2.0f) - 1.0f);
		// Alpha is scaled by the same triangle wave as the image cycle: rate 0.5 at 1 second gives
		// k = 0.5, which halves every alpha.
		for (PackedArgb & corner : colors)
			corner.setA(static_cast<uint8>(static_cast<float>(corner.getA()) * k));
	}
}

std::pair<std::string, std::string> UiImage::getAtlasNameAndImageId() const
{
	return std::make_pair(m_imageAtlas ? m_imageAtlas->getFileName().getStdString() : std::string(), m_imageId.getStdString());
}

// width and height are left untouched when no source is found, so callers must set them first.
void UiImage::getSourceSize(int & width, int & height) const
{
	if (m_imageType == IT_icon && m_icon)
		if (std::shared_ptr<UiImage> const image = m_icon->getImage())
		{
			image->getSourceSize(width, height);
			return;
		}

	// The atlas is checked before the texture because an atlas image also holds the atlas's whole
	// texture. The size returned is the entry's, and an unknown id leaves the sizes untouched.
	if (m_imageAtlas)
	{
		ImageAtlas::Images const & images = m_imageAtlas->getImages();
		auto const found = images.find(m_imageId);
		if (found != images.end())
		{
			width = found->second.width;
			height = found->second.height;
		}
		return;
	}

	if (m_texture)
	{
		width = m_texture->getWidth();
		height = m_texture->getHeight();
	}
}

// Only vertex-coloured images use all four colours; the other types keep their colour in the first
// slot alone.
void UiImage::setColor(PackedArgb const color)
{
	m_colors[CI_topLeft] = color;
	if (m_colorType == CT_vertexRgb)
		m_colors[CI_bottomLeft] = m_colors[CI_bottomRight] = m_colors[CI_topRight] = color;
}

// The arguments are fractions of the current rectangle: a UV range of 0.5 to 1 across, cropped by
// 0 to 0.5, gives 0.5 to 0.75.
void UiImage::cropUv(float const a, float const b, float const c, float const d)
{
	float const u0 = m_uvRectangle.getX0();
	float const v0 = m_uvRectangle.getY0();
	float const width = std::fabs(m_uvRectangle.getX1() - u0);
	float const height = std::fabs(m_uvRectangle.getY1() - v0);
	m_uvRectangle = Rectangle2d(u0 + a * width, v0 + b * height, u0 + c * width, v0 + d * height);
}

// The old atlas is unsubscribed before the pointer changes, because unsubscribe finds the
// subscription through m_imageAtlas.
void UiImage::setImageAtlas(std::shared_ptr<ImageAtlas const> const & imageAtlas)
{
	unsubscribe();
	m_imageAtlas = imageAtlas;
	subscribe();
}

// Subscribes through the atlas's own event context owner, so only changes to this atlas reach
// onAtlasChanged.
void UiImage::subscribe()
{
	if (m_imageAtlas)
		FileResource::getChangedEvent().subscribe(m_imageAtlas->getEventContextOwner(), this, &UiImage::onAtlasChanged);
}

void UiImage::unsubscribe()
{
	if (m_imageAtlas)
		FileResource::getChangedEvent().unsubscribe(m_imageAtlas->getEventContextOwner(), this, &UiImage::onAtlasChanged);
}

void UiImage::onAtlasChanged()
{
	refreshFromAtlas();
}

void UiImage::refreshFromAtlas()
{
	if (!m_imageAtlas)
		return;
	// Both are read again, so a reloaded atlas with a new texture or layout is picked up.
	m_texture = m_imageAtlas->getTexture();
	m_uvRectangle = m_imageAtlas->findImage(m_imageId);
}

void UiImage::validate(CrcString const & domain, CrcString const & ownerName, CrcString const & elementName, bool const allowEmpty) const
{
	char const * const owner = ownerName.getString();
	char const * const element = elementName.getString();
	switch (m_imageType)
	{
	case IT_empty:
		WARNING(!allowEmpty, ("UiImage::validate(%s): '%s' empty image not allowed", owner, element));
		break;
	case IT_icon:
		WARNING(!m_icon, ("UiImage::validate(%s): '%s' missing icon", owner, element));
		break;
	case IT_imageAtlas:
		if (m_imageAtlas)
		{
			ImageAtlas::Images const & images = m_imageAtlas->getImages();
			WARNING(images.find(m_imageId) == images.end(), ("UiImage::validate(%s): '%s' uses unknown image id parameter '%s' in image atlas '%s'", owner, element, m_imageId.getString(), m_imageAtlas->getFileName().getString()));
		}
		break;
	case IT_texture:
		WARNING(!m_texture, ("UiImage::validate(%s): '%s' missing texture", owner, element));
		break;
	case IT_label:
		WARNING(!UiParameterTable::hasLabel(UiParameterTable::T_image, domain, m_label), ("UiImage::validate(%s): '%s' uses unknown image parameter '%s'", owner, element, m_label.getString()));
		break;
	case IT_frameStyle:
		{
			std::vector<CrcString> const & names = UiFrameStyleTable::getFrameStyleNames();
			WARNING(std::find(names.begin(), names.end(), m_frameStyleName) == names.end(), ("UiImage::validate(%s): '%s' uses unknown frame style '%s'", owner, element, m_frameStyleName.getString()));
		}
		break;
	default:
		break;
	}

	// Blend modes are checked only for the types that store one. Colour names are checked under
	// the name "owner|element".
	if (m_imageType == IT_imageAtlas || m_imageType == IT_texture)
		UiBlendModeTable::validateImageBlendMode(m_blendMode, ownerName, elementName);
	if (m_colorType == CT_colorTable)
		UiColorTable::validateColor(m_colorName, CrcString(ownerName.getStdString() + "|" + elementName.getStdString()));
}

int32 UiImage::getImageType() const { return m_imageType; }
std::shared_ptr<Icon const> const & UiImage::getIcon() const { return m_icon; }
std::shared_ptr<ImageAtlas const> const & UiImage::getImageAtlas() const { return m_imageAtlas; }
CrcString const & UiImage::getImageId() const { return m_imageId; }
int32 UiImage::getColorType() const { return m_colorType; }
PackedArgb UiImage::getColor(int const index) const { return m_colors[index]; }
CrcString const & UiImage::getColorName() const { return m_colorName; }
CrcString const & UiImage::getLabel() const { return m_label; }
CrcString const & UiImage::getFrameStyleName() const { return m_frameStyleName; }
float UiImage::getAlphaCycleRate() const { return m_alphaCycleRate; }
std::vector<UiImage::Layer> const & UiImage::getLayers() const { return m_layers; }

void UiImage::setImageType(int32 const imageType) { m_imageType = imageType; }
void UiImage::setIcon(std::shared_ptr<Icon const> const & icon) { m_icon = icon; }
void UiImage::setImageId(CrcString const & imageId) { m_imageId = imageId; }
void UiImage::setTexture(std::shared_ptr<Texture> const & texture) { m_texture = texture; }
void UiImage::setUvRectangle(Rectangle2d const & uvRectangle) { m_uvRectangle = uvRectangle; }
void UiImage::setColorType(int32 const colorType) { m_colorType = colorType; }
void UiImage::setColorName(CrcString const & colorName) { m_colorName = colorName; }
void UiImage::setBlendMode(uint32 const blendMode) { m_blendMode = blendMode; }
void UiImage::setAlphaCycleRate(float const rate) { m_alphaCycleRate = rate; }
void UiImage::setLabel(CrcString const & label) { m_label = label; }
void UiImage::setFrameStyleName(CrcString const & frameStyleName) { m_frameStyleName = frameStyleName; }

void UiImage::setColors(PackedArgb const topLeft, PackedArgb const bottomLeft, PackedArgb const bottomRight, PackedArgb const topRight)
{
	m_colors[CI_topLeft] = topLeft;
	m_colors[CI_bottomLeft] = bottomLeft;
	m_colors[CI_bottomRight] = bottomRight;
	m_colors[CI_topRight] = topRight;
}

void UiImage::setOscillation(float const rate, bool const ease, float const distance, float const direction)
{
	m_oscillateRate = rate;
	m_oscillateEase = ease;
	m_oscillateDistance = distance;
	m_oscillateDirection = direction;
}

void UiImage::setScale(float const rate, bool const ease, float const amount)
{
	m_scaleRate = rate;
	m_scaleEase = ease;
	m_scaleAmount = amount;
}

void UiImage::addLayer(Vector2d const & offset, Vector2d const & scale, std::shared_ptr<UiImage> const & image)
{
	// The layer shares the given image rather than copying it, unlike the copy constructor.
	m_layers.push_back(Layer{offset, scale, image});
}
