#ifndef INCLUDED_InventoryPropertyTemplate_H
#define INCLUDED_InventoryPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

#include <vector>

class DataFileReadInterface;

namespace InventoryPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// What an object template says of its objects' inventory: the base wearables its worn
// appearance starts from. Objects get an InventoryProperty from it.
//
//   FORM "INVN" > CHUNK "0002": one wearable name per string
//               > CHUNK "0001": entries of three strings, the second the wearable name
class InventoryPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("INVN"), &InventoryPropertyTemplateNamespace::ms_className, makeTag("0002")>
{
public:
	static char const * const cms_defaultFileName;

	// Binds "INVN" in the property template list with its default file; the exit chain
	// unbinds it.
	static void install();
	// An empty template without a file.
	static std::shared_ptr<PropertyTemplate> createDefault();
	static std::shared_ptr<PropertyTemplate> createFromFile(CrcString const & fileName, DataFileReadInterface & reader);

	explicit InventoryPropertyTemplate(CrcString const & fileName);
	InventoryPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~InventoryPropertyTemplate() override;

	// Warns of base wearables the wearable table lacks.
	void validate() const override;
	// Reads the file again by name.
	void reload() override;
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;

	std::vector<CrcString> const & getBaseWearables() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	std::vector<CrcString> m_baseWearables;
};

#endif
