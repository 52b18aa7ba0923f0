#ifndef INCLUDED_ObjectBaselines_H
#define INCLUDED_ObjectBaselines_H

#include <string>

class Object;

// An object's baselines as a create carries them, through the events every property with
// baselines hears: "PackBaselinesEvent" and "UnpackBaselinesEvent".
namespace ObjectBaselines
{
	std::string pack(Object & object);
	// True when the reader failed (the bytes ran out).
	bool unpack(Object & object, std::string const & bytes);
}

#endif
