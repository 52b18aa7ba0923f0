/*
 * Reads the obsolete "DEFP" form so that old object templates still load. It keeps the single flag
 * it finds, gives objects no property, and warns for every object template that validates with it.
 */
#include "shared/property/DeprecatedDeathEffectPropertyTemplate.h"

#include "shared/core/PropertyTemplateKind.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/ObjectTemplate.h"

char const * const DeprecatedDeathEffectPropertyTemplateNamespace::ms_className = "DeprecatedDeathEffectPropertyTemplate";

void DeprecatedDeathEffectPropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<DeprecatedDeathEffectPropertyTemplate>(DeprecatedDeathEffectPropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> DeprecatedDeathEffectPropertyTemplate::create()
{
	return std::make_shared<DeprecatedDeathEffectPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> DeprecatedDeathEffectPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<DeprecatedDeathEffectPropertyTemplate>(fileName, reader);
}

DeprecatedDeathEffectPropertyTemplate::DeprecatedDeathEffectPropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_flag(false)
{
}

DeprecatedDeathEffectPropertyTemplate::DeprecatedDeathEffectPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	DeprecatedDeathEffectPropertyTemplate(fileName)
{
	reader.enterForm(cms_tag);
	// Only the current version is accepted. Any other tag throws a format error that names the
	// file, the tag found and the reader's path.
	if (reader.getCurrentTag() != cms_version)
		DataFileError::throwFormatError("DeprecatedDeathEffectPropertyTemplate: [%s] unknown version %s, path=[%s]", reader.getFileName().getString(),
			TagString(reader.getCurrentTag()).c_str(), reader.getCurrentPath().c_str());
	// The version tag is itself the data chunk; it holds no nested form.
	reader.enterChunk(cms_version);
	m_flag = reader.readBool();
	reader.exitChunk();
	// A single exit is enough, because only "DEFP" was entered as a form.
	reader.exitForm();
}

DeprecatedDeathEffectPropertyTemplate::~DeprecatedDeathEffectPropertyTemplate() = default;

Tag DeprecatedDeathEffectPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> DeprecatedDeathEffectPropertyTemplate::createProperty(Object &) const
{
	// An empty pointer: this kind never makes a property.
	return std::shared_ptr<Property>();
}

void DeprecatedDeathEffectPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	// The base checks run first. The warning is unconditional, so each object template that
	// validates with this kind reports once per validation.
	PropertyTemplate::validateForObjectTemplate(objectTemplate);
	WARNING(true, ("%s using %s, resave to convert", objectTemplate.getName().getString(), DeprecatedDeathEffectPropertyTemplateNamespace::ms_className));
}

bool DeprecatedDeathEffectPropertyTemplate::getFlag() const
{
	return m_flag;
}
