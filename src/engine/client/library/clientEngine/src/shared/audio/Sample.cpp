#include "shared/audio/Sample.h"

Sample::Sample(CrcString const & fileName) :
	FileResource(fileName)
{
}

Sample::~Sample() = default;
