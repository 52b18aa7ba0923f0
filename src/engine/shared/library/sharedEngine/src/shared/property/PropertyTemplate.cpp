/*
 * Gives the property template base its file-resource name and empty defaults for save, encode,
 * decode and validation, which kinds may override.
 */
#include "shared/property/PropertyTemplate.h"

PropertyTemplate::PropertyTemplate(CrcString const & fileName) :
	FileResource(fileName)
{
}

PropertyTemplate::~PropertyTemplate() = default;

void PropertyTemplate::save(DataFileWriteInterface &) const
{
}

void PropertyTemplate::encodeData(DataEncoder &) const
{
}

void PropertyTemplate::decodeData(DataEncoder const &)
{
}

void PropertyTemplate::validateForObjectTemplate(ObjectTemplate const &) const
{
}
