/*
 * Defines a test appearance and a test template. All four collide overloads of PlainTestAppearance
 * report no hit, and its shader-primitive methods do nothing. bind registers
 * SharedFormTestAppearanceTemplate's create under the "TAPP" tag. create enters that form, leaves
 * the base load to read what lies inside it, and then exits. Each appearance the template makes
 * comes from Appearance's allocator and shares ownership of the template.
 */
#include "testSupport/TestAppearances.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/data/DataFileReadInterface.h"

PlainTestAppearance::~PlainTestAppearance() = default;

bool PlainTestAppearance::collide(Vector const &, Vector const &) const
{
	return false;
}

bool PlainTestAppearance::collide(Vector const &, Vector const &, Vector &) const
{
	return false;
}

bool PlainTestAppearance::collide(Vector const &, Vector const &, Vector &, Vector &) const
{
	return false;
}

bool PlainTestAppearance::collide(Vector const &, Vector const &, Vector &, Vector &, std::shared_ptr<ShaderPrimitive> &) const
{
	return false;
}

void PlainTestAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> &, bool) const
{
}

void PlainTestAppearance::updateShaderPrimitives(CameraView const &, Transform const &)
{
}

// ======================================================================

Tag const SharedFormTestAppearanceTemplate::cms_tag = makeTag("TAPP");

void SharedFormTestAppearanceTemplate::bind()
{
	// create becomes the factory for files whose outer form is "TAPP".
	AppearanceTemplateList::assignBinding(cms_tag, "TestAppearanceTemplate", "test", create);
}

std::shared_ptr<AppearanceTemplate> SharedFormTestAppearanceTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	// The template is owned by a shared_ptr from the start, so createAppearance can call
	// shared_from_this.
	std::shared_ptr<SharedFormTestAppearanceTemplate> const appearanceTemplate = std::make_shared<SharedFormTestAppearanceTemplate>(fileName);
	// The form has to be entered before load, so that load reads the shared form nested inside
	// "TAPP". exitForm then leaves the reader after the whole form.
	reader.enterForm(cms_tag);
	appearanceTemplate->load(reader);
	reader.exitForm();
	return appearanceTemplate;
}

SharedFormTestAppearanceTemplate::SharedFormTestAppearanceTemplate(CrcString const & fileName) :
	AppearanceTemplate(fileName)
{
}

Tag SharedFormTestAppearanceTemplate::getTag() const
{
	return cms_tag;
}

std::shared_ptr<Appearance> SharedFormTestAppearanceTemplate::createAppearance(Object * const owner) const
{
	// The appearance holds the template as a pointer to a const base.
	return std::allocate_shared<PlainTestAppearance>(Appearance::getAllocator(), owner, std::static_pointer_cast<AppearanceTemplate const>(shared_from_this()));
}
