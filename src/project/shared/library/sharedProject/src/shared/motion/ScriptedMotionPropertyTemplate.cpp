/*
 * Holds the six float curves of a scripted motion, indexed by Channel. A template built without a
 * reader keeps all six pointers null, so hasCurves is false and getCurve gives null for every
 * channel. One built from a reader fills all six in channel order from a nested form. reload
 * reruns load on this object, so properties holding a reference to it see the new curves on their
 * next alter.
 */
#include "shared/motion/ScriptedMotionPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"
#include "shared/motion/MotionPropertyTemplate.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/math/PiecewiseCurveFactory.h"

#include <algorithm>

char const * const ScriptedMotionPropertyTemplateNamespace::ms_className = "ScriptedMotionPropertyTemplate";
char const * const ScriptedMotionPropertyTemplate::cms_defaultFileName = "property/scriptedmotion/default.mps";

void ScriptedMotionPropertyTemplate::install()
{
	PropertyTemplateKind::installExternalBinding<ScriptedMotionPropertyTemplate>(ScriptedMotionPropertyTemplateNamespace::ms_className, cms_defaultFileName);
}

std::shared_ptr<PropertyTemplate> ScriptedMotionPropertyTemplate::create()
{
	return std::make_shared<ScriptedMotionPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> ScriptedMotionPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ScriptedMotionPropertyTemplate>(fileName, reader);
}

ScriptedMotionPropertyTemplate::ScriptedMotionPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_curves()
{
}

ScriptedMotionPropertyTemplate::ScriptedMotionPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	ScriptedMotionPropertyTemplate(fileName)
{
	load(reader);
}

ScriptedMotionPropertyTemplate::~ScriptedMotionPropertyTemplate() = default;

Tag ScriptedMotionPropertyTemplate::getBasePropertyTag() const
{
	// Taken from MotionPropertyTemplate so that both kinds report one base tag value.
	return MotionPropertyTemplate::cms_baseTag;
}

std::shared_ptr<Property> ScriptedMotionPropertyTemplate::createProperty(Object &) const
{
	return std::shared_ptr<Property>();
}

void ScriptedMotionPropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

Curve<float> const * ScriptedMotionPropertyTemplate::getCurve(Channel const channel) const
{
	// The channel is used directly as the array index and must be below C_count.
	return m_curves[static_cast<size_t>(channel)].get();
}

bool ScriptedMotionPropertyTemplate::hasCurves() const
{
	// True as soon as any one of the six pointers is non-null.
	return std::any_of(m_curves.begin(), m_curves.end(), [](std::shared_ptr<Curve<float>> const & curve) { return curve != nullptr; });
}

void ScriptedMotionPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// The version is checked before the inner form is entered, and DataFileUtilities reports any
	// tag other than cms_version.
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version);
	// The array follows Channel order, so the file must hold x, y and z offset, then yaw, pitch
	// and roll; each factory call reads one curve and replaces the previous pointer.
	for (std::shared_ptr<Curve<float>> & curve : m_curves)
		curve = PiecewiseCurveFactory<float>::create(reader);
	// The two exits match the two enterForm calls, innermost first.
	reader.exitForm();
	reader.exitForm();
}
