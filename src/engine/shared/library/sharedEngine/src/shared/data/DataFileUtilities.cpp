#include "shared/data/DataFileUtilities.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"

void DataFileUtilities::reportUnknownTag(DataFileReadInterface & reader)
{
	TagString const tag(reader.getCurrentTag());
	ErrorReporter::setFileAndLine(__FILE__, __LINE__);
	ErrorReporter::fatal("[%s] unknown tag %s, path=[%s]", reader.getFileName().getString(), tag.c_str(), reader.getCurrentPath().c_str());
}

void DataFileUtilities::reportUnknownVersionTag(DataFileReadInterface & reader)
{
	TagString const tag(reader.getCurrentTag());
	ErrorReporter::setFileAndLine(__FILE__, __LINE__);
	ErrorReporter::fatal("[%s] unknown version tag %s, path=[%s]", reader.getFileName().getString(), tag.c_str(), reader.getCurrentPath().c_str());
}
