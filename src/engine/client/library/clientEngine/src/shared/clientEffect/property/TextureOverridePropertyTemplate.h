#ifndef INCLUDED_TextureOverridePropertyTemplate_H
#define INCLUDED_TextureOverridePropertyTemplate_H

#include "shared/clientEffect/property/TextureOverrideCommon.h"

#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>

class Appearance;
class AppearanceTemplate;
class DataFileReadInterface;
class Texture;

namespace TextureOverridePropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Other texture files on the shaders of an object's live appearance, per shader template and
// texture tag, each with a tint, written for one reference appearance:
//
//   FORM "TOPT" > FORM "0003", "0002" or "0001"
//     CHUNK "DATA": string reference appearance template; in "0001" four floats more, ignored
//     CHUNK "SHAD", repeated: string shader template, then to the chunk's end entries of
//       string tag (four characters), string texture file and, in "0003" only, uint32 tint
//       (0xAARRGGBB; opaque white before "0003")
//
// A repeated shader and tag overwrites the earlier entry. Textures are fetched when read.
class TextureOverridePropertyTemplate : public PropertyTemplateTemplate<makeTag("TOPT"), &TextureOverridePropertyTemplateNamespace::ms_className, makeTag("0003")>
{
public:
	struct TextureOverride
	{
		// Empty when the file could not be fetched.
		std::shared_ptr<Texture> texture;
		PackedArgb color;
	};

	typedef TextureOverrideCommon::Overrides<TextureOverride> TextureOverrides;

	// Binds "TOPT" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	TextureOverridePropertyTemplate();
	TextureOverridePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~TextureOverridePropertyTemplate() override;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns about a missing reference (and then checks nothing more), a reference that is not
	// the object template's appearance and a template that overrides nothing.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	// Binds each override's texture to its tag on the shaders that have the tag, and gives
	// their primitives the whole texture and the override's tint; the last tag wins there.
	void apply(Appearance const & appearance) const;

	CrcString const & getReferenceAppearanceTemplateName() const;
	std::shared_ptr<AppearanceTemplate const> const & getReferenceAppearanceTemplate() const;
	TextureOverrides const & getTextureOverrides() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	CrcString m_referenceAppearanceTemplateName;
	std::shared_ptr<AppearanceTemplate const> m_referenceAppearanceTemplate;
	TextureOverrides m_textureOverrides;
};

#endif
