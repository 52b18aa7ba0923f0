/*
 * The base matches no id; ids are CRCs of file-and-line text.
 */
#include "shared/core/Rtti.h"

#include "shared/core/Crc.h"

bool qel::Rtti::isTypeOf(uint32) const
{
	return false;
}

uint32 qel::Rtti::makeTypeId(char const * const fileAndLine)
{
	return Crc::calculate(fileAndLine);
}
