#ifndef INCLUDED_AppearanceThemePropertyTemplate_H
#define INCLUDED_AppearanceThemePropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>

class AppearanceTheme;
class DataFileReadInterface;

namespace AppearanceThemePropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// An appearance theme that an object wears on every shader primitive of its appearance:
//
//   FORM "ATPT" > FORM "0000" > CHUNK "DATA" (string: the theme's file name, may be empty)
//
// A name that is not empty is fetched through the theme list when read (a missing file gives
// the list's default theme; validation reports the missing file).
class AppearanceThemePropertyTemplate : public PropertyTemplateTemplate<makeTag("ATPT"), &AppearanceThemePropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "ATPT" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	AppearanceThemePropertyTemplate();
	AppearanceThemePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	// Nothing of its own to check: the theme's file is checked against the object template.
	void validate() const override;
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// The theme's file must exist (the file-exists validator, with the object template's name).
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	CrcString const & getThemeName() const;
	// Empty for an empty name.
	std::shared_ptr<AppearanceTheme const> const & getTheme() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	CrcString m_themeName;
	std::shared_ptr<AppearanceTheme const> m_theme;
};

#endif
