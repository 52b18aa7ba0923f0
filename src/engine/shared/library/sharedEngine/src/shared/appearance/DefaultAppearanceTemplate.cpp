/*
 * A template tagged "DEFA" with no file data of its own, whose createAppearance always gives an
 * empty pointer.
 */
#include "shared/appearance/DefaultAppearanceTemplate.h"

DefaultAppearanceTemplate::DefaultAppearanceTemplate(CrcString const & fileName) :
	AppearanceTemplate(fileName)
{
}

DefaultAppearanceTemplate::~DefaultAppearanceTemplate() = default;

Tag DefaultAppearanceTemplate::getTag() const
{
	return makeTag("DEFA");
}

std::shared_ptr<Appearance> DefaultAppearanceTemplate::createAppearance(Object *) const
{
	return std::shared_ptr<Appearance>();
}
