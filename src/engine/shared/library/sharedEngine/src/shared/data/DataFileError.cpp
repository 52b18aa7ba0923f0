/*
 * Formats data-reader error texts into a fixed stack buffer and throws them as format or I/O
 * exceptions. It also counts nesting depth per reader family for the lifetime of a scope object.
 */
#include "shared/data/DataFileError.h"

#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"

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

DataFileReadDepthScope::DataFileReadDepthScope(int & depth, int const maximumDepth, char const * const readerName, char const * const nestedThings, DataFileReadInterface & reader) :
	m_depth(depth)
{
	// The test comes before the increment. With a maximum of 3, depths 0, 1 and 2 enter, so three
	// nested levels are allowed and a fourth throws.
	if (m_depth >= maximumDepth)
		DataFileError::throwFormatError("%s: [%s] %s nested deeper than %d levels, path=[%s]", readerName, reader.getFileName().getString(), nestedThings, maximumDepth, reader.getCurrentPath().c_str());
	// Only reached when no exception was thrown. A throwing constructor runs no destructor, so the
	// counter stays balanced.
	++m_depth;
}

DataFileReadDepthScope::~DataFileReadDepthScope()
{
	// This also runs while an exception unwinds out of a deeper level, so the family's counter
	// returns to its value before the read.
	--m_depth;
}
