#ifndef INCLUDED_PlayerNamePropertyTemplate_H
#define INCLUDED_PlayerNamePropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>

class DataFileReadInterface;
class UiImage;

namespace PlayerNamePropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The look of what floats over a player character: the text style of the name and
// description, the team-mate indicator (its image and its side at the user interface's
// reference height), the anchor's height above the character and the two guild icons.
//
//   FORM "PNPT" > FORM "0002".."0005":
//     CHUNK "DATA": string text style, [string obsolete, "0002" to "0004"], int32 indicator
//       size, [float height offset, from "0003"]
//     then the indicator image's form, and from "0004" the same-guild and other-guild icons'.
class PlayerNamePropertyTemplate
	: public PropertyTemplateTemplate<makeTag("PNPT"), &PlayerNamePropertyTemplateNamespace::ms_className, makeTag("0005")>
{
public:
	// Binds "PNPT" in the property template list; the exit chain unbinds it.
	static void install();
	// The default text style, empty images, indicator size 4 and no height offset.
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit PlayerNamePropertyTemplate(CrcString const & fileName);
	PlayerNamePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~PlayerNamePropertyTemplate() override;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name.
	void reload() override;

	CrcString const & getTextStyle() const;
	std::shared_ptr<UiImage> const & getIndicatorImage() const;
	int32 getIndicatorSize() const;
	float getHeightOffset() const;
	std::shared_ptr<UiImage> const & getSameGuildIcon() const;
	std::shared_ptr<UiImage> const & getOtherGuildIcon() const;

private:
	void load(DataFileReadInterface & reader);

	CrcString m_textStyle;
	std::shared_ptr<UiImage> m_indicatorImage;
	int32 m_indicatorSize;
	float m_heightOffset;
	std::shared_ptr<UiImage> m_sameGuildIcon;
	std::shared_ptr<UiImage> m_otherGuildIcon;
};

#endif
