#ifndef INCLUDED_Crc_H
#define INCLUDED_Crc_H

#include "shared/core/Types.h"

// CRC-32C (Castagnoli, reflected) with no final inversion: the hash behind every name id.
class Crc
{
public:
	// A length of -1 measures a NUL-terminated text first; a length of 0 or less returns the initial value.
	static uint32 calculate(void const * data, int length, uint32 initialValue);
	// The id of a NUL-terminated name (initial value 0).
	static uint32 calculate(char const * text);

	// The portable table-driven form, which the instruction-based form must always equal.
	static uint32 calculateWithTable(void const * data, size_t length, uint32 initialValue);
	static bool hasHardwareSupport();

	static uint32 const cms_table[256];
};

#endif
