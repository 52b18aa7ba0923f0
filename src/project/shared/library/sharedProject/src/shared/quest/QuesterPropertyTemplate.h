#ifndef INCLUDED_QuesterPropertyTemplate_H
#define INCLUDED_QuesterPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace QuesterPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Marks an object as a quester (one that keeps a quest log); it carries no data. The game
// library makes no property; the client binds its own subclass.
//
//   FORM "QSTP" (empty)
class QuesterPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("QSTP"), &QuesterPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "QSTP"; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	QuesterPropertyTemplate();
	// Reads the form "QSTP" at the reader's position; content in it is a format error.
	QuesterPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~QuesterPropertyTemplate() override;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Nothing to read again.
	void reload() override;
};

#endif
