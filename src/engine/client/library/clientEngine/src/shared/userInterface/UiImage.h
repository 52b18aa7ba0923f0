#ifndef INCLUDED_UiImage_H
#define INCLUDED_UiImage_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Vector2d.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class Icon;
class ImageAtlas;
class Texture;
class UiParameterInterface;
class UiRenderer;

// The one picture of the user interface: nothing, an icon's image, a picture of an image
// atlas, a frame style, whatever a label names, or a texture with a UV rectangle. It is
// coloured by one colour, a colour-table name or four corner colours, can pulse, oscillate
// and cycle its alpha on the graphics clock, and draws child images (layers) placed at
// fractions of its own drawn size. Always owned through shared pointers: the renderer keeps
// the images it was handed until it draws them.
//
// An image bound to an atlas listens to the atlas's "FileResourceChangedEvent" and takes
// the atlas's texture and UV rectangle again when the atlas is reloaded.
class UiImage : public std::enable_shared_from_this<UiImage>
{
public:
	enum ImageType : int32
	{
		IT_empty = 0,
		IT_icon = 1,
		IT_imageAtlas = 2,
		IT_frameStyle = 3,
		IT_label = 4,
		IT_texture = 5
	};

	enum ColorType : int32
	{
		CT_rgb = 0,
		CT_colorTable = 1,
		CT_vertexRgb = 2
	};

	enum ColorIndex
	{
		CI_topLeft = 0,
		CI_bottomLeft = 1,
		CI_bottomRight = 2,
		CI_topRight = 3,
		CI_count = 4
	};

	// Layers inside layers go no deeper than this; deeper data is a format error.
	static int const cms_maximumLayerDepth = 8;

	struct Layer
	{
		Vector2d offset;
		Vector2d scale;
		std::shared_ptr<UiImage> image;
	};

	UiImage();
	explicit UiImage(DataFileReadInterface & reader);
	UiImage(std::shared_ptr<ImageAtlas const> const & imageAtlas, CrcString const & imageId, PackedArgb color);
	UiImage(std::shared_ptr<Texture> const & texture, Rectangle2d const & uvRectangle, PackedArgb color);
	// A deep copy: the layers' images are copied too, and the copy listens to the atlas itself.
	UiImage(UiImage const & rhs);
	~UiImage();
	UiImage & operator=(UiImage const &) = delete;

	void load(DataFileReadInterface & reader);
	void save(DataFileWriteInterface & writer) const;

	// Alignment 0 puts the left (top) edge at the position, 1 the centre, 2 the right (bottom)
	// edge; rotation is in radians about the drawn rectangle's centre.
	void render(UiRenderer & renderer, Vector2d const & position, Vector2d const & size, Rectangle2d const & subRectangle, int horizontalAlignment, int verticalAlignment, float rotation, float opacity) const;

	// A label image gives what the parameter interface answers for it (maybe nothing); any
	// other image gives itself.
	std::shared_ptr<UiImage const> resolve(UiParameterInterface & parameterInterface, std::string const & suffix) const;
	bool isEmpty() const;

	// What the renderer reads.
	std::shared_ptr<Texture> const & getTexture() const;
	Rectangle2d const & getUvRectangle() const;
	uint32 getBlendMode() const;
	// Top left, bottom left, bottom right, top right of the sub-rectangle (fractions of the image).
	void getCornerColors(PackedArgb (&colors)[CI_count], Rectangle2d const & subRectangle) const;
	// The atlas's file name (empty without an atlas) and the image id.
	std::pair<std::string, std::string> getAtlasNameAndImageId() const;

	// Writes nothing when the source has no size to give.
	void getSourceSize(int & width, int & height) const;

	void setColor(PackedArgb color);
	// Narrows the UV rectangle to the part (a, b)-(c, d) of itself, in fractions.
	void cropUv(float a, float b, float c, float d);
	void setImageAtlas(std::shared_ptr<ImageAtlas const> const & imageAtlas);
	void refreshFromAtlas();

	// The editor's entries of the image (its type, source, colours, effects and layers);
	// offerLabels adds the type "From Label". Decoding leaves the fields of missing entries
	// alone unless they have a default; a changed colour type takes effect in one pass and its
	// colours are read in the next.
	void encodeData(DataEncoder & encoder, CrcString const & domain, bool offerLabels) const;
	void decodeData(DataEncoder const & encoder);

	// Warnings only.
	void validate(CrcString const & domain, CrcString const & ownerName, CrcString const & elementName, bool allowEmpty) const;

	int32 getImageType() const;
	std::shared_ptr<Icon const> const & getIcon() const;
	std::shared_ptr<ImageAtlas const> const & getImageAtlas() const;
	CrcString const & getImageId() const;
	int32 getColorType() const;
	PackedArgb getColor(int index) const;
	CrcString const & getColorName() const;
	CrcString const & getLabel() const;
	CrcString const & getFrameStyleName() const;
	float getAlphaCycleRate() const;
	std::vector<Layer> const & getLayers() const;

	void setImageType(int32 imageType);
	void setIcon(std::shared_ptr<Icon const> const & icon);
	void setImageId(CrcString const & imageId);
	void setTexture(std::shared_ptr<Texture> const & texture);
	void setUvRectangle(Rectangle2d const & uvRectangle);
	void setColorType(int32 colorType);
	void setColors(PackedArgb topLeft, PackedArgb bottomLeft, PackedArgb bottomRight, PackedArgb topRight);
	void setColorName(CrcString const & colorName);
	void setBlendMode(uint32 blendMode);
	void setAlphaCycleRate(float rate);
	void setOscillation(float rate, bool ease, float distance, float direction);
	void setScale(float rate, bool ease, float amount);
	void setLabel(CrcString const & label);
	void setFrameStyleName(CrcString const & frameStyleName);
	void addLayer(Vector2d const & offset, Vector2d const & scale, std::shared_ptr<UiImage> const & image);

private:
	void loadAtDepth(DataFileReadInterface & reader, int depth);
	void loadVersion(DataFileReadInterface & reader, int version, int depth);
	void loadColors(DataFileReadInterface & reader, int version);
	void saveColors(DataFileWriteInterface & writer) const;
	void decodeDataAtDepth(DataEncoder const & encoder, int depth);
	void decodeColorData(DataEncoder const & encoder);
	void encodeColorData(DataEncoder & encoder) const;
	void subscribe();
	void unsubscribe();
	void onAtlasChanged();

	int32 m_imageType;
	std::shared_ptr<Icon const> m_icon;
	std::shared_ptr<ImageAtlas const> m_imageAtlas;
	CrcString m_imageId;
	std::shared_ptr<Texture> m_texture;
	Rectangle2d m_uvRectangle;
	int32 m_colorType;
	PackedArgb m_colors[CI_count];
	CrcString m_colorName;
	uint32 m_blendMode;
	float m_alphaCycleRate;
	float m_oscillateRate;
	bool m_oscillateEase;
	float m_oscillateDistance;
	float m_oscillateDirection;
	float m_scaleRate;
	bool m_scaleEase;
	float m_scaleAmount;
	CrcString m_label;
	CrcString m_frameStyleName;
	std::vector<Layer> m_layers;
};

#endif
