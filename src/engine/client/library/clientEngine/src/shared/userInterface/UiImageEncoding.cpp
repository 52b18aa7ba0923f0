/*
 * Turns an image into the editor's named entries and reads them back. encodeData writes the type
 * selection first, then only the source entries that type uses, colour entries for atlas and
 * texture images, an effects sub-encoder for drawn types, and a list with one element per layer
 * that holds its offset, scale and the layer image's own entries. decodeDataAtDepth reads the type
 * first, looks up any named icon, atlas or texture, and clears the sources the new type does not
 * use. It then reads colours, effects and layers, building each layer image anew and decoding it
 * one level deeper. Colours take two passes: a changed colour type only resets them, and the next
 * pass reads them.
 */
#include "shared/userInterface/UiImage.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiColorTable.h"
#include "shared/userInterface/UiFrameStyleTable.h"
#include "shared/userInterface/UiParameterTable.h"

#include <algorithm>

// The editor's entries of an image.
namespace UiImageEncodingNamespace
{
	// The same constants key both encodeData and decodeDataAtDepth, so an entry is read back under
	// the name it was written with.
	char const * const cms_encodedTypeEntry = "Image Type";
	char const * const cms_encodedIconEntry = "Icon";
	char const * const cms_encodedAtlasEntry = "Image Atlas";
	char const * const cms_encodedImageIdEntry = "Image Id";
	char const * const cms_encodedBlendModeEntry = "Blend Mode";
	char const * const cms_encodedFrameStyleEntry = "FrameStyle";
	char const * const cms_encodedLabelEntry = "Label";
	char const * const cms_encodedTextureEntry = "Texture";
	// The order x0, y0, x1, y1 matches the uv array in decodeDataAtDepth and the argument order of
	// the Rectangle2d it builds.
	char const * const cms_encodedUvEntries[4] = {"U0", "V0", "U1", "V1"};
	char const * const cms_encodedColorTypeEntry = "ColorType";
	char const * const cms_encodedColorEntry = "Color";
	char const * const cms_encodedAlphaEntry = "Alpha";
	char const * const cms_encodedColorNameEntry = "Color Name";
	// Indexed by ColorIndex, so entry i belongs to m_colors[i].
	char const * const cms_encodedCornerColorEntries[UiImage::CI_count] = {"Color (top left)", "Color (bottom left)", "Color (bottom right)", "Color (top right)"};
	char const * const cms_encodedCornerAlphaEntries[UiImage::CI_count] = {"Alpha (top left)", "Alpha (bottom left)", "Alpha (bottom right)", "Alpha (top right)"};
	char const * const cms_encodedAlphaCycleRateEntry = "Alpha Cycle Rate";
	char const * const cms_encodedEffectsEntry = "effects";
	char const * const cms_encodedOscillateRateEntry = "Oscillate Rate";
	char const * const cms_encodedOscillateEaseEntry = "Oscillate Ease";
	char const * const cms_encodedOscillateDistanceEntry = "Oscillate Distance";
	char const * const cms_encodedOscillateDirectionEntry = "Oscillate Direction";
	char const * const cms_encodedScaleRateEntry = "Scale Rate";
	char const * const cms_encodedScaleEaseEntry = "Scale Ease";
	char const * const cms_encodedScaleAmountEntry = "Scale Amount";
	char const * const cms_encodedLayersEntry = "layers";
	char const * const cms_encodedLayerEntry = "layer";
	char const * const cms_encodedLayerChoice = "<layer>";
	// Offsets first, then scales; decodeDataAtDepth fills the same order with the defaults 0, 0,
	// 1, 1.
	char const * const cms_encodedLayerFloatEntries[4] = {"offset x", "offset y", "scale x", "scale y"};

	// Pairs an ImageType value with the name the editor shows; the name is both offered and parsed
	// back.
	struct EncodedImageTypeName
	{
		int32 type;
		char const * name;
	};

	// In the order the editor offers them.
	EncodedImageTypeName const cms_encodedImageTypeNames[] = {
		{UiImage::IT_empty, "<Empty>"},
		{UiImage::IT_frameStyle, "From FrameStyle"},
		{UiImage::IT_icon, "From Icon"},
		{UiImage::IT_imageAtlas, "From ImageAtlas"},
		{UiImage::IT_label, "From Label"},
		{UiImage::IT_texture, "From Texture"}};

	// Indexed by the ColorType value, which encodeColorData uses after clamping and
	// getColorTypeFromEncodedName compares against.
	char const * const cms_encodedColorTypeNames[] = {"CT_rgb", "CT_colorTable", "CT_vertexRgb"};

	std::vector<CrcString> makeEncodingChoices(std::initializer_list<char const *> const names)
	{
		std::vector<CrcString> choices;
		for (char const * const name : names)
			choices.emplace_back(name);
		return choices;
	}

	// A type with no table entry gives an empty name, so no offered choice is selected.
	CrcString getEncodedImageTypeName(int32 const type)
	{
		for (EncodedImageTypeName const & typeName : cms_encodedImageTypeNames)
			if (typeName.type == type)
				return CrcString(typeName.name);
		return CrcString();
	}

	// An unknown or empty name decodes as IT_empty, so a missing type entry empties the image.
	int32 getImageTypeFromEncodedName(std::string const & name)
	{
		for (EncodedImageTypeName const & typeName : cms_encodedImageTypeNames)
			if (name == typeName.name)
				return typeName.type;
		return UiImage::IT_empty;
	}

	// Keeps an edited alpha in a byte's range, e.g. 300 becomes 255 and -5 becomes 0.
	uint8 clampEncodedAlpha(int const alpha)
	{
		return static_cast<uint8>(std::clamp(alpha, 0, 255));
	}

	// The colour entry and its alpha entry; a missing alpha makes the colour transparent.
	void decodeEncodedColorWithAlpha(DataEncoder const & encoder, char const * const colorEntry, char const * const alphaEntry, PackedArgb & color)
	{
		static_cast<void>(encoder.getColor(colorEntry, color));
		int alpha = 0;
		static_cast<void>(encoder.getInteger(alphaEntry, alpha));
		color.setA(clampEncodedAlpha(alpha));
	}

	// Any name other than the first two, including an empty one, gives CT_vertexRgb.
	int32 getColorTypeFromEncodedName(std::string const & name)
	{
		if (name == cms_encodedColorTypeNames[UiImage::CT_rgb])
			return UiImage::CT_rgb;
		if (name == cms_encodedColorTypeNames[UiImage::CT_colorTable])
			return UiImage::CT_colorTable;
		return UiImage::CT_vertexRgb;
	}

	// The atlas keeps its sorted name list only in a server process; elsewhere the names of its
	// images are sorted here, so that an edited image keeps its id.
	std::vector<CrcString> getAtlasImageChoices(ImageAtlas const * const atlas)
	{
		// Without an atlas the choice list holds one empty name, so the selection has an entry to
		// match an empty id.
		if (!atlas)
			return std::vector<CrcString>(1);
		if (!atlas->getImageNames().empty())
			return atlas->getImageNames();
		std::vector<CrcString> names;
		for (auto const & image : atlas->getImages())
			names.push_back(image.first);
		// Sorted by text, so the editor's list order does not depend on the map's order.
		std::sort(names.begin(), names.end(), CrcStringTextLess());
		return names;
	}

	void encodeImageBlendModeEntry(DataEncoder & encoder, uint32 const blendMode)
	{
		encoder.setStringSelection(cms_encodedBlendModeEntry, UiBlendModeTable::getImageBlendModeNames(), UiBlendModeTable::getImageBlendModeName(blendMode));
	}

	void decodeImageBlendModeEntry(DataEncoder const & encoder, uint32 & blendMode)
	{
		CrcString name;
		// The blend mode is stored as the CRC of the chosen name; a missing entry leaves the
		// current mode.
		if (encoder.getStringSelection(cms_encodedBlendModeEntry, name))
			blendMode = name.getCrc();
	}
}

using namespace UiImageEncodingNamespace;

void UiImage::encodeData(DataEncoder & encoder, CrcString const & domain, bool const offerLabels) const
{
	// Layer images are encoded with offerLabels false, so the editor never offers a layer the type
	// "From Label".
	std::vector<CrcString> typeChoices;
	for (EncodedImageTypeName const & typeName : cms_encodedImageTypeNames)
		if (offerLabels || typeName.type != IT_label)
			typeChoices.emplace_back(typeName.name);
	encoder.setStringSelection(cms_encodedTypeEntry, typeChoices, getEncodedImageTypeName(m_imageType));

	// Each type writes only the entries it uses; an empty image writes none here.
	switch (m_imageType)
	{
	case IT_icon:
		encoder.setFileName(cms_encodedIconEntry, "Select Icon", "icon", m_icon ? m_icon->getName() : CrcString(), false);
		break;
	case IT_imageAtlas:
		encoder.setFileName(cms_encodedAtlasEntry, "Select Image Atlas", "imageatlas", m_imageAtlas ? m_imageAtlas->getName() : CrcString(), false);
		encoder.setStringSelection(cms_encodedImageIdEntry, getAtlasImageChoices(m_imageAtlas.get()), m_imageId);
		encodeImageBlendModeEntry(encoder, m_blendMode);
		break;
	case IT_frameStyle:
		encoder.setStringSelection(cms_encodedFrameStyleEntry, UiFrameStyleTable::getFrameStyleNames(), m_frameStyleName);
		break;
	case IT_label:
		encoder.setStringSelection(cms_encodedLabelEntry, UiParameterTable::getLabels(UiParameterTable::T_image, domain), m_label);
		break;
	case IT_texture:
		encoder.setFileName(cms_encodedTextureEntry, "Select Texture", "texture", m_texture ? m_texture->getName() : CrcString(), false);
		encoder.setFloat(cms_encodedUvEntries[0], m_uvRectangle.getX0());
		encoder.setFloat(cms_encodedUvEntries[1], m_uvRectangle.getY0());
		encoder.setFloat(cms_encodedUvEntries[2], m_uvRectangle.getX1());
		encoder.setFloat(cms_encodedUvEntries[3], m_uvRectangle.getY1());
		encodeImageBlendModeEntry(encoder, m_blendMode);
		break;
	default:
		break;
	}

	// Only atlas and texture images get colour entries; icon, frame-style and label images show
	// none.
	if (m_imageType == IT_imageAtlas || m_imageType == IT_texture)
		encodeColorData(encoder);

	// Empty and label images get no effects entry, so decoding leaves their effect fields
	// untouched.
	if (m_imageType != IT_empty && m_imageType != IT_label)
	{
		DataEncoder effects;
		effects.setFloat(cms_encodedOscillateRateEntry, m_oscillateRate);
		// Ease, distance and direction are shown only while the rate is positive; at 0 the editor
		// offers just the rate.
		if (m_oscillateRate > 0.0f)
		{
			effects.setBoolean(cms_encodedOscillateEaseEntry, m_oscillateEase);
			effects.setFloat(cms_encodedOscillateDistanceEntry, m_oscillateDistance);
			effects.setFloat(cms_encodedOscillateDirectionEntry, m_oscillateDirection);
		}
		effects.setFloat(cms_encodedScaleRateEntry, m_scaleRate);
		if (m_scaleRate > 0.0f)
		{
			effects.setBoolean(cms_encodedScaleEaseEntry, m_scaleEase);
			effects.setFloat(cms_encodedScaleAmountEntry, m_scaleAmount);
		}
		encoder.setSubEncoder(cms_encodedEffectsEntry, effects);
	}

	// The template element has an empty layer selection; filled elements select "<layer>".
	std::vector<CrcString> const layerChoices = makeEncodingChoices({cms_encodedLayerChoice});
	DataEncoder layerTemplate;
	layerTemplate.setStringSelection(cms_encodedLayerEntry, layerChoices, CrcString());
	std::vector<DataEncoder> layers;
	for (Layer const & layer : m_layers)
	{
		DataEncoder & element = layers.emplace_back();
		element.setStringSelection(cms_encodedLayerEntry, layerChoices, CrcString(cms_encodedLayerChoice));
		element.setFloat(cms_encodedLayerFloatEntries[0], layer.offset.x);
		element.setFloat(cms_encodedLayerFloatEntries[1], layer.offset.y);
		element.setFloat(cms_encodedLayerFloatEntries[2], layer.scale.x);
		element.setFloat(cms_encodedLayerFloatEntries[3], layer.scale.y);
		// The layer image's entries go into the same element as its offset and scale, where
		// decodeDataAtDepth reads them back.
		layer.image->encodeData(element, domain, false);
	}
	encoder.setList(cms_encodedLayersEntry, layerTemplate, layers);
}

void UiImage::encodeColorData(DataEncoder & encoder) const
{
	std::vector<CrcString> const colorTypes = makeEncodingChoices({cms_encodedColorTypeNames[0], cms_encodedColorTypeNames[1], cms_encodedColorTypeNames[2]});
	// Clamps a stored colour type into the table's range so the name lookup stays in bounds, e.g.
	// 7 becomes CT_vertexRgb.
	int const colorType = std::clamp(m_colorType, static_cast<int32>(CT_rgb), static_cast<int32>(CT_vertexRgb));
	encoder.setStringSelection(cms_encodedColorTypeEntry, colorTypes, CrcString(cms_encodedColorTypeNames[colorType]));
	switch (colorType)
	{
	case CT_rgb:
		encoder.setColor(cms_encodedColorEntry, m_colors[CI_topLeft]);
		// The alpha goes into its own integer entry, which decoding clamps back to 0 to 255.
		encoder.setInteger(cms_encodedAlphaEntry, m_colors[CI_topLeft].getA());
		break;
	case CT_colorTable:
	{
		std::vector<CrcString> names;
		// The choices follow the colour table's order.
		for (UiColorTable::Entry const & entry : UiColorTable::getColors())
			names.push_back(entry.name);
		encoder.setStringSelection(cms_encodedColorNameEntry, names, m_colorName);
		encoder.setInteger(cms_encodedAlphaEntry, m_colors[CI_topLeft].getA());
		break;
	}
	default:
		for (int index = 0; index < CI_count; ++index)
		{
			encoder.setColor(cms_encodedCornerColorEntries[index], m_colors[index]);
			encoder.setInteger(cms_encodedCornerAlphaEntries[index], m_colors[index].getA());
		}
		break;
	}
	encoder.setFloat(cms_encodedAlphaCycleRateEntry, m_alphaCycleRate);
}

void UiImage::decodeData(DataEncoder const & encoder)
{
	decodeDataAtDepth(encoder, 0);
}

void UiImage::decodeDataAtDepth(DataEncoder const & encoder, int const depth)
{
	std::string typeName;
	// With no type entry the name stays empty and the type becomes IT_empty.
	static_cast<void>(encoder.getStringSelection(cms_encodedTypeEntry, typeName));
	m_imageType = getImageTypeFromEncodedName(typeName);

	switch (m_imageType)
	{
	case IT_icon:
	{
		CrcString name;
		// The icon is replaced only when the entry exists; a missing entry keeps the current icon.
		if (encoder.getFileName(cms_encodedIconEntry, name))
			m_icon = IconList::fetch(name);
		break;
	}
	case IT_imageAtlas:
	{
		CrcString name;
		if (encoder.getFileName(cms_encodedAtlasEntry, name))
			setImageAtlas(ImageAtlasList::fetch(name));
		static_cast<void>(encoder.getStringSelection(cms_encodedImageIdEntry, m_imageId));
		// An id that the atlas lacks, or any id without an atlas, is cleared, so the image keeps
		// no stale id.
		if (!m_imageAtlas || m_imageAtlas->getImages().find(m_imageId) == m_imageAtlas->getImages().end())
			m_imageId = CrcString();
		// Takes the texture and UV rectangle again for the atlas and id just decoded.
		refreshFromAtlas();
		decodeImageBlendModeEntry(encoder, m_blendMode);
		break;
	}
	case IT_texture:
	{
		CrcString name;
		if (encoder.getFileName(cms_encodedTextureEntry, name))
			m_texture = name.isEmpty() ? std::shared_ptr<Texture>() : TextureTemplateList::fetchTexture(name);
		// Missing UV entries default to the whole texture, 0, 0 to 1, 1.
		float uv[4] = {0.0f, 0.0f, 1.0f, 1.0f};
		for (int index = 0; index < 4; ++index)
			static_cast<void>(encoder.getFloat(cms_encodedUvEntries[index], uv[index]));
		m_uvRectangle = Rectangle2d(uv[0], uv[1], uv[2], uv[3]);
		decodeImageBlendModeEntry(encoder, m_blendMode);
		break;
	}
	case IT_label:
		static_cast<void>(encoder.getStringSelection(cms_encodedLabelEntry, m_label));
		break;
	case IT_frameStyle:
		static_cast<void>(encoder.getStringSelection(cms_encodedFrameStyleEntry, m_frameStyleName));
		break;
	default:
		break;
	}

	// Clears the atlas and id for every other type, and the texture for types other than texture,
	// so a switched type keeps no old source; label and frame-style names are left as they were.
	if (m_imageType != IT_imageAtlas)
	{
		setImageAtlas(nullptr);
		m_imageId = CrcString();
		if (m_imageType != IT_texture)
			m_texture.reset();
	}

	// Runs for every type, but only atlas and texture images have a colour type entry; for the
	// rest decodeColorData returns at once.
	decodeColorData(encoder);

	DataEncoder effects;
	// Without an effects entry, as for empty and label images, the effect fields keep their
	// values.
	if (encoder.getSubEncoder(cms_encodedEffectsEntry, effects))
	{
		static_cast<void>(effects.getFloat(cms_encodedOscillateRateEntry, m_oscillateRate));
		static_cast<void>(effects.getBoolean(cms_encodedOscillateEaseEntry, m_oscillateEase));
		static_cast<void>(effects.getFloat(cms_encodedOscillateDistanceEntry, m_oscillateDistance));
		static_cast<void>(effects.getFloat(cms_encodedOscillateDirectionEntry, m_oscillateDirection));
		static_cast<void>(effects.getFloat(cms_encodedScaleRateEntry, m_scaleRate));
		static_cast<void>(effects.getBoolean(cms_encodedScaleEaseEntry, m_scaleEase));
		static_cast<void>(effects.getFloat(cms_encodedScaleAmountEntry, m_scaleAmount));
	}

	// Cleared first, so a missing list leaves the image with no layers.
	m_layers.clear();
	std::vector<DataEncoder> elements;
	if (!encoder.getList(cms_encodedLayersEntry, elements))
		return;
	// As when reading data: layers nest no deeper than the drawing recurses.
	WARNING(depth >= cms_maximumLayerDepth && !elements.empty(), ("UiImage::decodeData: image layers nest deeper than %d levels; the deeper ones are dropped", cms_maximumLayerDepth));
	// The top image is decoded at depth 0, so layers are kept at most cms_maximumLayerDepth levels
	// deep.
	if (depth >= cms_maximumLayerDepth)
		return;
	for (DataEncoder const & element : elements)
	{
		Layer & layer = m_layers.emplace_back();
		// Entries missing from the element default to offset 0, 0 and scale 1, 1.
		float values[4] = {0.0f, 0.0f, 1.0f, 1.0f};
		for (int index = 0; index < 4; ++index)
			static_cast<void>(element.getFloat(cms_encodedLayerFloatEntries[index], values[index]));
		layer.offset = Vector2d(values[0], values[1]);
		layer.scale = Vector2d(values[2], values[3]);
		layer.image = std::make_shared<UiImage>();
		// A new layer image has no colour type the editor switched away from: it takes the
		// element's at once, so that its colours are read in this pass and not lost.
		std::string layerColorType;
		if (element.getStringSelection(cms_encodedColorTypeEntry, layerColorType))
			layer.image->m_colorType = getColorTypeFromEncodedName(layerColorType);
		layer.image->decodeDataAtDepth(element, depth + 1);
	}
}

void UiImage::decodeColorData(DataEncoder const & encoder)
{
	std::string colorTypeName;
	// With no colour type entry, no colour field changes, the alpha cycle rate included.
	if (!encoder.getStringSelection(cms_encodedColorTypeEntry, colorTypeName))
		return;
	int32 const colorType = getColorTypeFromEncodedName(colorTypeName);

	// A changed type only resets the colours, and this pass's colour entries are ignored. For
	// example, switching to CT_colorTable makes all four colours opaque white; switching from
	// CT_rgb to CT_vertexRgb copies the top-left colour into every corner.
	if (colorType != m_colorType)
	{
		PackedArgb const reset = colorType == CT_colorTable ? PackedArgb(0xffffffffu) : m_colors[CI_topLeft];
		std::fill(std::begin(m_colors), std::end(m_colors), reset);
		m_colorName = CrcString();
		m_colorType = colorType;
	}
	else if (colorType == CT_rgb)
	{
		decodeEncodedColorWithAlpha(encoder, cms_encodedColorEntry, cms_encodedAlphaEntry, m_colors[CI_topLeft]);
	}
	else if (colorType == CT_colorTable)
	{
		// Only the colour name and the top-left alpha are stored for a table colour; the table
		// supplies the rest.
		static_cast<void>(encoder.getStringSelection(cms_encodedColorNameEntry, m_colorName));
		int alpha = 0;
		static_cast<void>(encoder.getInteger(cms_encodedAlphaEntry, alpha));
		m_colors[CI_topLeft].setA(clampEncodedAlpha(alpha));
	}
	else
	{
		for (int index = 0; index < CI_count; ++index)
			decodeEncodedColorWithAlpha(encoder, cms_encodedCornerColorEntries[index], cms_encodedCornerAlphaEntries[index], m_colors[index]);
	}
	// Read in both branches, so the rate is kept even in the pass that changes the colour type.
	static_cast<void>(encoder.getFloat(cms_encodedAlphaCycleRateEntry, m_alphaCycleRate));
}
