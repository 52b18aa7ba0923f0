#ifndef INCLUDED_SlotOcclusionPropertyTemplate_H
#define INCLUDED_SlotOcclusionPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

#include <vector>

class DataFileReadInterface;

namespace SlotOcclusionPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// What a wearable object template says of the wearables it hides: the occlusion slot it
// occupies (may be empty) and the slots it occludes, in file order. It is data on the object
// template alone: objects get no property from it.
//
//   FORM "SOCC" > CHUNK "0000": string occupied slot, then one string per occluded slot
//
// Templates live in files of their own; a missing one gives "property/occlusion/default.occ",
// which must exist when the tag is bound.
class SlotOcclusionPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("SOCC"), &SlotOcclusionPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	static char const * const cms_defaultFileName;

	// Binds "SOCC" in the property template list with its default file; the exit chain
	// unbinds it.
	static void install();
	// An empty template without a file.
	static std::shared_ptr<PropertyTemplate> createDefault();
	static std::shared_ptr<PropertyTemplate> createFromFile(CrcString const & fileName, DataFileReadInterface & reader);

	explicit SlotOcclusionPropertyTemplate(CrcString const & fileName);
	SlotOcclusionPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~SlotOcclusionPropertyTemplate() override;

	// Warns of slots the occlusion slot table lacks, and of an occupied slot that is also
	// occluded.
	void validate() const override;
	// Reads the file again by name.
	void reload() override;
	Tag getBasePropertyTag() const override;
	// Always empty.
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns when the object template is not one of the wearable table's.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	CrcString const & getOccupiedSlot() const;
	std::vector<CrcString> const & getOccludedSlots() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	CrcString m_occupiedSlot;
	std::vector<CrcString> m_occludedSlots;
};

#endif
