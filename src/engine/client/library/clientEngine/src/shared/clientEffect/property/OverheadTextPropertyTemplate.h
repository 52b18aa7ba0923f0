#ifndef INCLUDED_OverheadTextPropertyTemplate_H
#define INCLUDED_OverheadTextPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>

class DataFileReadInterface;

namespace OverheadTextPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// How an object's overhead texts look and move: how high above it, in which text style, how
// fast they rise and how long they live. The default file, "property/overheadtext/default.otp",
// must exist at install.
//
//   FORM "OVER" > CHUNK "0002": float height offset, string text style, int32 pixel offset,
//   int32 line spacing, float lifetime, float fade time, float rise speed
//                 CHUNK "0001": the same without the height offset, which keeps its value
class OverheadTextPropertyTemplate : public PropertyTemplateTemplate<makeTag("OVER"), &OverheadTextPropertyTemplateNamespace::ms_className, makeTag("0002")>
{
public:
	static char const * const cms_defaultFileName;

	// Binds "OVER" in the property template list with its default file; the exit chain
	// unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	OverheadTextPropertyTemplate();
	OverheadTextPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads its own file again over the current values; a missing file is fatal.
	void reload() override;

	// World units above the owner's position: 2.
	float getHeightOffset() const;
	// The text-style table's default style.
	CrcString const & getTextStyleName() const;
	// Screen pixels above the projected anchor: 0.
	int32 getPixelOffset() const;
	// Screen pixels between texts beyond the font's line height: 0.
	int32 getLineSpacing() const;
	// Seconds: 1.
	float getTextLifetime() const;
	// The last seconds of a text's life, over which it fades out: 1.
	float getFadeTime() const;
	// Screen pixels a second: 10.
	float getRiseSpeed() const;

private:
	static void remove();
	// The defaults under the name.
	explicit OverheadTextPropertyTemplate(CrcString const & fileName);
	void load(DataFileReadInterface & reader);

	float m_heightOffset;
	CrcString m_textStyleName;
	int32 m_pixelOffset;
	int32 m_lineSpacing;
	float m_textLifetime;
	float m_fadeTime;
	float m_riseSpeed;
};

#endif
