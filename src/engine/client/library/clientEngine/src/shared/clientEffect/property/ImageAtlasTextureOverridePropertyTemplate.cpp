/*
 * Reads image-atlas overrides for the shaders of an object's appearance and applies them. load
 * records a reference appearance template name and, per shader template name, one override per
 * texture tag; it fetches every named atlas into m_imageAtlases. createProperty gives the shared
 * template to an ImageAtlasTextureOverrideProperty, which calls apply when its object enters the
 * world. apply walks the overrides through TextureOverrideCommon::forEachOverride, binding atlas
 * textures and setting each primitive's rectangle and tint.
 */
#include "shared/clientEffect/property/ImageAtlasTextureOverridePropertyTemplate.h"

#include "shared/clientEffect/property/ImageAtlasTextureOverrideProperty.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "shared/appearance/AppearanceTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplateList.h"

char const * const ImageAtlasTextureOverridePropertyTemplateNamespace::ms_className = "ImageAtlasTextureOverridePropertyTemplate";

namespace ImageAtlasTextureOverridePropertyTemplateNamespace
{
	Tag const cms_imageAtlasTextureOverridePropertyTemplateDataTag = makeTag("DATA");
	Tag const cms_imageAtlasTextureOverridePropertyTemplateShaderTag = makeTag("SHAD");
}

using namespace ImageAtlasTextureOverridePropertyTemplateNamespace;

void ImageAtlasTextureOverridePropertyTemplate::install()
{
	// A client engine over a shared engine without its object systems has no properties.
	if (!PropertyTemplateList::isInstalled())
		return;
	// Unlike the client-effect event template, no default file name is given, and both create
	// overloads are passed directly.
	PropertyTemplateList::assignBinding(cms_tag, ImageAtlasTextureOverridePropertyTemplateNamespace::ms_className, create, create, false);
	ExitChain::add(remove, ImageAtlasTextureOverridePropertyTemplateNamespace::ms_className);
}

void ImageAtlasTextureOverridePropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> ImageAtlasTextureOverridePropertyTemplate::create()
{
	return std::make_shared<ImageAtlasTextureOverridePropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> ImageAtlasTextureOverridePropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ImageAtlasTextureOverridePropertyTemplate>(fileName, reader);
}

// Empty name and no overrides, so apply has nothing to bind.
ImageAtlasTextureOverridePropertyTemplate::ImageAtlasTextureOverridePropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_referenceAppearanceTemplateName(),
	m_referenceAppearanceTemplate(),
	m_imageOverrides(),
	m_imageAtlases()
{
}

ImageAtlasTextureOverridePropertyTemplate::ImageAtlasTextureOverridePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_referenceAppearanceTemplateName(),
	m_referenceAppearanceTemplate(),
	m_imageOverrides(),
	m_imageAtlases()
{
	load(reader);
}

ImageAtlasTextureOverridePropertyTemplate::~ImageAtlasTextureOverridePropertyTemplate() = default;

Tag ImageAtlasTextureOverridePropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> ImageAtlasTextureOverridePropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to be owned by a shared_ptr, which create's make_shared
	// gives. The property then shares ownership of it.
	std::shared_ptr<ImageAtlasTextureOverridePropertyTemplate const> const self = std::static_pointer_cast<ImageAtlasTextureOverridePropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new ImageAtlasTextureOverrideProperty(owner, self));
}

void ImageAtlasTextureOverridePropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// m_imageOverrides.empty() is the flag for a template that overrides nothing. The warning
	// after it fires when the fetch at load returned nothing.
	TextureOverrideCommon::validateReference(ImageAtlasTextureOverridePropertyTemplateNamespace::ms_className, m_referenceAppearanceTemplateName, objectTemplate, m_imageOverrides.empty(), false);
	WARNING(!m_referenceAppearanceTemplate, ("%s: iat override missing referenceAppearanceTemplate", objectTemplate.getName().getString()));
}

void ImageAtlasTextureOverridePropertyTemplate::apply(Appearance const & appearance) const
{
	TextureOverrideCommon::forEachOverride(appearance, m_imageOverrides, [](ShaderPrimitive & primitive, StaticShader & shader, Tag const tag, ImageOverride const & imageOverride) {
		// An empty atlas name leaves the shader's texture and the primitive untouched.
		if (imageOverride.imageAtlasName.empty())
			return;
		// Each apply fetches the atlas by name again, once for every matching primitive.
		std::shared_ptr<ImageAtlas const> const atlas = ImageAtlasList::fetch(CrcString(imageOverride.imageAtlasName.c_str()));
		shader.setTexture(tag, atlas->getTexture());
		primitive.setColorAndTextureRectangle(atlas->findImage(CrcString(imageOverride.imageName.c_str())), imageOverride.color);
	});
}

CrcString const & ImageAtlasTextureOverridePropertyTemplate::getReferenceAppearanceTemplateName() const
{
	return m_referenceAppearanceTemplateName;
}

ImageAtlasTextureOverridePropertyTemplate::ImageOverrides const & ImageAtlasTextureOverridePropertyTemplate::getImageOverrides() const
{
	return m_imageOverrides;
}

void ImageAtlasTextureOverridePropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version);

	reader.enterChunk(cms_imageAtlasTextureOverridePropertyTemplateDataTag);
	reader.readString(m_referenceAppearanceTemplateName);
	reader.exitChunk();
	// Fetched right after the DATA chunk, so validateForObjectTemplate can warn when it could not
	// be had.
	m_referenceAppearanceTemplate = TextureOverrideCommon::fetchReference(m_referenceAppearanceTemplateName);

	// Every remaining chunk of the version form is read as a SHAD chunk. A repeated shader name
	// reuses its map through operator[].
	while (!reader.isAtEndOfForm())
	{
		reader.enterChunk(cms_imageAtlasTextureOverridePropertyTemplateShaderTag);
		CrcString shaderName;
		reader.readString(shaderName);
		std::map<Tag, ImageOverride> & shaderOverrides = m_imageOverrides[shaderName];
		// Each entry is a tag, two strings and a uint32, read until the chunk runs out.
		while (!reader.isAtEndOfChunk())
		{
			Tag const tag = TextureOverrideCommon::readTag(reader);
			// operator[] overwrites an earlier override of the same tag. For example, two entries
			// for one tag leave only the second one's atlas, image and tint.
			ImageOverride & imageOverride = shaderOverrides[tag];
			reader.readString(imageOverride.imageAtlasName);
			reader.readString(imageOverride.imageName);
			imageOverride.color = PackedArgb(reader.readUint32());
			// Pushed once per entry read, overwritten ones included, so an atlas named by three
			// entries is held three times.
			m_imageAtlases.push_back(ImageAtlasList::fetch(CrcString(imageOverride.imageAtlasName.c_str())));
		}
		reader.exitChunk();
	}
	// Closes the version form, then the outer form.
	reader.exitForm();
	reader.exitForm();
}
