#ifndef INCLUDED_ImageAtlasTextureOverridePropertyTemplate_H
#define INCLUDED_ImageAtlasTextureOverridePropertyTemplate_H

#include "shared/clientEffect/property/TextureOverrideCommon.h"

#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>
#include <string>
#include <vector>

class Appearance;
class AppearanceTemplate;
class DataFileReadInterface;
class ImageAtlas;

namespace ImageAtlasTextureOverridePropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Images of image atlases on the shaders of an object's live appearance, per shader template
// and texture tag, each with a tint: the whole atlas texture is bound and the mesh's texture
// coordinates are squeezed into the image's rectangle.
//
//   FORM "IATO" > FORM "0001"
//     CHUNK "DATA": string reference appearance template
//     CHUNK "SHAD", repeated: string shader template, then to the chunk's end entries of
//       string tag (four characters), string atlas, string image, uint32 tint (0xAARRGGBB)
//
// A repeated shader and tag overwrites the earlier entry; every atlas read is fetched and
// kept loaded while the template lives.
class ImageAtlasTextureOverridePropertyTemplate : public PropertyTemplateTemplate<makeTag("IATO"), &ImageAtlasTextureOverridePropertyTemplateNamespace::ms_className, makeTag("0001")>
{
public:
	struct ImageOverride
	{
		std::string imageAtlasName;
		std::string imageName;
		PackedArgb color;
	};

	typedef TextureOverrideCommon::Overrides<ImageOverride> ImageOverrides;

	// Binds "IATO" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	ImageAtlasTextureOverridePropertyTemplate();
	ImageAtlasTextureOverridePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ImageAtlasTextureOverridePropertyTemplate() override;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns about a missing reference, a reference that is not the object template's
	// appearance, a template that overrides nothing and a reference that could not be had.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	// Binds each override's atlas texture to its tag on the shaders that have the tag (an
	// override without atlas is skipped), and squeezes their primitives' coordinates into the
	// image's rectangle (the atlas's empty entry's for an image it lacks) with the override's
	// tint; the last tag wins there.
	void apply(Appearance const & appearance) const;

	CrcString const & getReferenceAppearanceTemplateName() const;
	ImageOverrides const & getImageOverrides() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	CrcString m_referenceAppearanceTemplateName;
	std::shared_ptr<AppearanceTemplate const> m_referenceAppearanceTemplate;
	ImageOverrides m_imageOverrides;
	std::vector<std::shared_ptr<ImageAtlas const>> m_imageAtlases;
};

#endif
