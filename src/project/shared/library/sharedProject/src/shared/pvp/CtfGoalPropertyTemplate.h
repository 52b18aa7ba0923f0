#ifndef INCLUDED_CtfGoalPropertyTemplate_H
#define INCLUDED_CtfGoalPropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace CtfGoalPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Marks a capture-the-flag goal and names its flag by power-up name. The zone server runs the
// game; the client reads it, checks the flag against the power-up table, counts the template
// as server-relevant and makes no property.
//
//   FORM "CTGP" > CHUNK "0000": float value, string flag power-up name
class CtfGoalPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("CTGP"), &CtfGoalPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "CTGP" in the property template list and marks it a server tag; the exit chain
	// unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit CtfGoalPropertyTemplate(CrcString const & fileName);
	CtfGoalPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	float getFloatValue() const;
	CrcString const & getFlagPowerupName() const;

	// Warns "Invalid flag (powerup) type '%s'" when the power-up table has no entry of the
	// flag's name (an empty name passes).
	void validate() const override;
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;

private:
	void load(DataFileReadInterface & reader);

	float m_floatValue;
	CrcString m_flagPowerupName;
};

#endif
