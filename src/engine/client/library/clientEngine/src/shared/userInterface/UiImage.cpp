#include "shared/userInterface/UiImage.h"

#include "shared/core/ErrorReporter.h"
#include "shared/graphics/Texture.h"
#include "shared/icon/Icon.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/resource/FileResource.h"

#include <cmath>

namespace UiImageNamespace
{
	uint32 getDefaultBlendMode()
	{
		return 0;
	}
}

using namespace UiImageNamespace;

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
	m_blendMode(getDefaultBlendMode()),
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
	setImageAtlas(rhs.m_imageAtlas);
	m_layers.reserve(rhs.m_layers.size());
	for (Layer const & layer : rhs.m_layers)
		m_layers.push_back(Layer{layer.offset, layer.scale, layer.image ? std::make_shared<UiImage>(*layer.image) : std::shared_ptr<UiImage>()});
}

UiImage::~UiImage()
{
	unsubscribe();
}

void UiImage::load(DataFileReadInterface &)
{
}

void UiImage::save(DataFileWriteInterface &) const
{
}

void UiImage::render(UiRenderer &, Vector2d const &, Vector2d const &, Rectangle2d const &, int, int, float, float) const
{
}

std::shared_ptr<UiImage const> UiImage::resolve(UiParameterInterface &, std::string const &) const
{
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

void UiImage::getCornerColors(PackedArgb (&colors)[CI_count], Rectangle2d const &) const
{
	for (PackedArgb & color : colors)
		color = m_colors[CI_topLeft];
}

std::pair<std::string, std::string> UiImage::getAtlasNameAndImageId() const
{
	return std::make_pair(m_imageAtlas ? m_imageAtlas->getFileName().getStdString() : std::string(), m_imageId.getStdString());
}

void UiImage::getSourceSize(int &, int &) const
{
}

void UiImage::setColor(PackedArgb const color)
{
	m_colors[CI_topLeft] = color;
	if (m_colorType == CT_vertexRgb)
		m_colors[CI_bottomLeft] = m_colors[CI_bottomRight] = m_colors[CI_topRight] = color;
}

void UiImage::cropUv(float const a, float const b, float const c, float const d)
{
	float const u0 = m_uvRectangle.getX0();
	float const v0 = m_uvRectangle.getY0();
	float const width = std::fabs(m_uvRectangle.getX1() - u0);
	float const height = std::fabs(m_uvRectangle.getY1() - v0);
	m_uvRectangle = Rectangle2d(u0 + a * width, v0 + b * height, u0 + c * width, v0 + d * height);
}

void UiImage::setImageAtlas(std::shared_ptr<ImageAtlas const> const & imageAtlas)
{
	unsubscribe();
	m_imageAtlas = imageAtlas;
	subscribe();
}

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
	m_texture = m_imageAtlas->getTexture();
	m_uvRectangle = m_imageAtlas->findImage(m_imageId);
}

void UiImage::validate(CrcString const &, CrcString const &, CrcString const &, bool) const
{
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
	m_layers.push_back(Layer{offset, scale, image});
}
