#ifndef INCLUDED_VersionTag_H
#define INCLUDED_VersionTag_H

#include "shared/data/Tag.h"

// The version tags of the game's forms are numbers written with four digits ("0000", "0017").
namespace VersionTag
{
	// The number of a version tag from first to last (each 0 to 99); -1 for any other tag.
	int getNumber(Tag tag, int first, int last);
}

#endif
