#ifndef INCLUDED_ScriptedMotionPropertyTemplate_H
#define INCLUDED_ScriptedMotionPropertyTemplate_H

#include "shared/math/Curve.h"
#include "shared/property/PropertyTemplate.h"

#include <array>
#include <memory>

class DataFileReadInterface;

namespace ScriptedMotionPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// A motion given over time: six curves (offsets in world units, angles in degrees) that a
// ScriptedMotionProperty applies to its base transform.
//
//   FORM "SMOT" > FORM "0000" > six float curves, each as the piecewise-curve factory reads
//   it: x, y and z offset, yaw, pitch, roll
//
// Templates live in files of their own; a missing one gives
// "property/scriptedmotion/default.mps", which must exist when the tag is bound. Its base tag
// "MOTN" is the motion template's too. Only the client's subclass, bound under the same tag
// later, makes a property.
class ScriptedMotionPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("SMOT"), &ScriptedMotionPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	enum Channel
	{
		C_xOffset,
		C_yOffset,
		C_zOffset,
		C_yaw,
		C_pitch,
		C_roll,
		C_count
	};

	static char const * const cms_defaultFileName;

	// Binds "SMOT" in the property template list with its default file; the exit chain
	// unbinds it.
	static void install();
	// No curves; no file.
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit ScriptedMotionPropertyTemplate(CrcString const & fileName);
	ScriptedMotionPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ScriptedMotionPropertyTemplate() override;

	Tag getBasePropertyTag() const override;
	// Always empty.
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name over the current curves; a missing file is fatal.
	void reload() override;

	// Null for a template made without a file.
	Curve<float> const * getCurve(Channel channel) const;
	bool hasCurves() const;

private:
	void load(DataFileReadInterface & reader);

	std::array<std::shared_ptr<Curve<float>>, C_count> m_curves;
};

#endif
