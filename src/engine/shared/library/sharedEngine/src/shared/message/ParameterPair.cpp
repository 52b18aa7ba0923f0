/*
 * A pair is read and written as its name string and then its value string, in the same order both
 * ways.
 */
#include "shared/message/ParameterPair.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

MessageReader & operator>>(MessageReader & reader, ParameterPair & value)
{
	reader >> value.name;
	reader >> value.value;
	return reader;
}

MessageWriter & operator<<(MessageWriter & writer, ParameterPair const & value)
{
	writer << value.name;
	writer << value.value;
	return writer;
}
