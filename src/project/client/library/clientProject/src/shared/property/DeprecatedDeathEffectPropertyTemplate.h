#ifndef INCLUDED_DeprecatedDeathEffectPropertyTemplate_H
#define INCLUDED_DeprecatedDeathEffectPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace DeprecatedDeathEffectPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// An obsolete kind of death effect, still read so that old object templates load: it makes no
// property, and an object template holding it is warned to be saved again.
//
//   FORM "DEFP" > CHUNK "0000": int8 flag (read, not used)
//
// Any other version is a format error naming the file.
class DeprecatedDeathEffectPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("DEFP"), &DeprecatedDeathEffectPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "DEFP"; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit DeprecatedDeathEffectPropertyTemplate(CrcString const & fileName);
	DeprecatedDeathEffectPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~DeprecatedDeathEffectPropertyTemplate() override;

	Tag getBasePropertyTag() const override;
	// Always empty.
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// "<object template> using DeprecatedDeathEffectPropertyTemplate, resave to convert".
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	bool getFlag() const;

private:
	bool m_flag;
};

#endif
