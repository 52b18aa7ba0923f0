/*
 * Finds a version tag's number by building each candidate four-digit tag from first to last and
 * comparing.
 */
#include "shared/core/VersionTag.h"

int VersionTag::getNumber(Tag const tag, int const first, int const last)
{
	for (int number = first; number <= last; ++number)
	{
		char const text[5] = {'0', '0', static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10), '\0'};
		if (tag == makeTag(text))
			return number;
	}
	return -1;
}
