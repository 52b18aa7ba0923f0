#include "shared/data/DataFileError.h"

#include "shared/core/Exception.h"

#include <cstdarg>
#include <cstdio>

namespace DataFileErrorNamespace
{
	int const cms_bufferSize = 8191;
}

using namespace DataFileErrorNamespace;

void DataFileError::throwFormatError(char const * const format, ...)
{
	char text[cms_bufferSize];
	va_list arguments;
	va_start(arguments, format);
	vsnprintf(text, sizeof(text), format, arguments);
	va_end(arguments);
	throw FormatErrorException(text);
}

void DataFileError::throwIoError(char const * const format, ...)
{
	char text[cms_bufferSize];
	va_list arguments;
	va_start(arguments, format);
	vsnprintf(text, sizeof(text), format, arguments);
	va_end(arguments);
	throw IoErrorException(text);
}
