#ifndef INCLUDED_DeprecatedActionOnDeathPropertyTemplate_H
#define INCLUDED_DeprecatedActionOnDeathPropertyTemplate_H

#include "shared/objectAction/ObjectAction.h"
#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace DeprecatedActionOnDeathPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The older template of actions run when a character dies. It is still read so that old
// object templates load; it makes no property, has no writer, and validation asks for the
// object template to be saved in the current form.
//
//   FORM "AODP" > FORM "0000" > optional FORM "ACTL"
class DeprecatedActionOnDeathPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("AODP"), &DeprecatedActionOnDeathPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "AODP" in the property template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit DeprecatedActionOnDeathPropertyTemplate(CrcString const & fileName);
	DeprecatedActionOnDeathPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	ObjectAction::List const & getDeathActions() const;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns "%s using %s, resave to convert" (object template, class name).
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;
	// Empties the actions and reads the file again by name; a missing file is fatal.
	void reload() override;

private:
	void load(DataFileReadInterface & reader);

	ObjectAction::List m_deathActions;
};

#endif
