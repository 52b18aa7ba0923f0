/*
 * Reads the "TOPT" form into a map of texture overrides per shader template and tag, fetching each
 * texture and the reference appearance while reading. It registers itself with the property
 * template list so object templates can create it. createProperty gives each object a
 * TextureOverrideProperty that shares this template. That property calls apply, which walks the
 * appearance's shaders through TextureOverrideCommon::forEachOverride and binds the textures.
 * validateForObjectTemplate only warns.
 */
#include "shared/clientEffect/property/TextureOverridePropertyTemplate.h"

#include "shared/clientEffect/property/TextureOverrideProperty.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplateList.h"

#include "shared/appearance/AppearanceTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/math/Rectangle2d.h"
#include "shared/property/PropertyTemplateList.h"

#include <string>

char const * const TextureOverridePropertyTemplateNamespace::ms_className = "TextureOverridePropertyTemplate";

namespace TextureOverridePropertyTemplateNamespace
{
	Tag const cms_textureOverridePropertyTemplateVersion0001 = makeTag("0001");
	Tag const cms_textureOverridePropertyTemplateVersion0002 = makeTag("0002");
	Tag const cms_textureOverridePropertyTemplateDataTag = makeTag("DATA");
	Tag const cms_textureOverridePropertyTemplateShaderTag = makeTag("SHAD");
	PackedArgb const cms_opaqueWhite(0xffffffffu);
}

using namespace TextureOverridePropertyTemplateNamespace;

void TextureOverridePropertyTemplate::install()
{
	// A client engine over a shared engine without its object systems has no properties.
	if (!PropertyTemplateList::isInstalled())
		return;
	// Both factories are bound: the first builds an empty template with no file name, and the
	// second loads one from the reader.
	PropertyTemplateList::assignBinding(cms_tag, TextureOverridePropertyTemplateNamespace::ms_className, create, create, false);
	// remove is queued on the exit chain so the "TOPT" binding is dropped at shutdown.
	ExitChain::add(remove, TextureOverridePropertyTemplateNamespace::ms_className);
}

void TextureOverridePropertyTemplate::remove()
{
	PropertyTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<PropertyTemplate> TextureOverridePropertyTemplate::create()
{
	return std::make_shared<TextureOverridePropertyTemplate>();
}

std::shared_ptr<PropertyTemplate> TextureOverridePropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<TextureOverridePropertyTemplate>(fileName, reader);
}

TextureOverridePropertyTemplate::TextureOverridePropertyTemplate() :
	PropertyTemplateTemplate(CrcString()),
	m_referenceAppearanceTemplateName(),
	m_referenceAppearanceTemplate(),
	m_textureOverrides()
{
}

TextureOverridePropertyTemplate::TextureOverridePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	PropertyTemplateTemplate(fileName),
	m_referenceAppearanceTemplateName(),
	m_referenceAppearanceTemplate(),
	m_textureOverrides()
{
	load(reader);
}

TextureOverridePropertyTemplate::~TextureOverridePropertyTemplate() = default;

Tag TextureOverridePropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> TextureOverridePropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs this template to be owned by a shared_ptr, as both create overloads
	// make it. Each property then keeps the template alive for as long as it exists.
	std::shared_ptr<TextureOverridePropertyTemplate const> const self = std::static_pointer_cast<TextureOverridePropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new TextureOverrideProperty(owner, self));
}

void TextureOverridePropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// The overrides-nothing flag is the emptiness of the whole shader map, so a "SHAD" chunk with
	// no entries still counts as overriding something.
	TextureOverrideCommon::validateReference(TextureOverridePropertyTemplateNamespace::ms_className, m_referenceAppearanceTemplateName, objectTemplate, m_textureOverrides.empty(), true);
}

void TextureOverridePropertyTemplate::apply(Appearance const & appearance) const
{
	TextureOverrideCommon::forEachOverride(appearance, m_textureOverrides, [](ShaderPrimitive & primitive, StaticShader & shader, Tag const tag, TextureOverride const & textureOverride) {
		// An override whose texture could not be fetched leaves both the shader's texture and the
		// primitive's colour as they were.
		if (!textureOverride.texture)
			return;
		shader.setTexture(tag, textureOverride.texture);
		// Every bound override resets the primitive to the full 0..1 rectangle with its own tint,
		// so with tags "DIFF" and "NRML" both overridden, the "NRML" tint stays.
		primitive.setColorAndTextureRectangle(Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), textureOverride.color);
	});
}

CrcString const & TextureOverridePropertyTemplate::getReferenceAppearanceTemplateName() const
{
	return m_referenceAppearanceTemplateName;
}

std::shared_ptr<AppearanceTemplate const> const & TextureOverridePropertyTemplate::getReferenceAppearanceTemplate() const
{
	return m_referenceAppearanceTemplate;
}

TextureOverridePropertyTemplate::TextureOverrides const & TextureOverridePropertyTemplate::getTextureOverrides() const
{
	return m_textureOverrides;
}

void TextureOverridePropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// Accepts "0003" (cms_version), "0002" and "0001"; any other tag is reported through
	// DataFileUtilities.
	if (version != cms_version && version != cms_textureOverridePropertyTemplateVersion0002 && version != cms_textureOverridePropertyTemplateVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	reader.enterChunk(cms_textureOverridePropertyTemplateDataTag);
	// An empty name gives an empty reference, which validation then warns about.
	reader.readString(m_referenceAppearanceTemplateName);
	// An old colour that nothing uses.
	if (version == cms_textureOverridePropertyTemplateVersion0001)
		for (int channel = 0; channel < 4; ++channel)
			reader.readFloat();
	reader.exitChunk();
	// Fetched once at load and kept, so the reference template stays loaded while this template
	// lives.
	m_referenceAppearanceTemplate = TextureOverrideCommon::fetchReference(m_referenceAppearanceTemplateName);

	// Every remaining chunk of the version form must be "SHAD". Each one is read to its end, so a
	// chunk with zero entries still creates its shader's empty map.
	while (!reader.isAtEndOfForm())
	{
		reader.enterChunk(cms_textureOverridePropertyTemplateShaderTag);
		CrcString shaderName;
		reader.readString(shaderName);
		// operator[] reuses the map of a shader that is named again, so two "SHAD" chunks for one
		// shader merge into a single map.
		std::map<Tag, TextureOverride> & shaderOverrides = m_textureOverrides[shaderName];
		while (!reader.isAtEndOfChunk())
		{
			Tag const tag = TextureOverrideCommon::readTag(reader);
			std::string textureName;
			reader.readString(textureName);
			TextureOverride & textureOverride = shaderOverrides[tag];
			// Only "0003" stores a tint per entry and reads four more bytes for it; entries of
			// "0002" and "0001" get opaque white without reading anything.
			textureOverride.color = version == cms_version ? PackedArgb(reader.readUint32()) : cms_opaqueWhite;
			// Fetched per entry while reading; a failed fetch leaves the pointer empty, and apply
			// skips such an entry.
			textureOverride.texture = TextureTemplateList::fetchTexture(CrcString(textureName.c_str()));
		}
		reader.exitChunk();
	}
	// Leaves the version form first, then "TOPT", in reverse of the order they were entered.
	reader.exitForm();
	reader.exitForm();
}
