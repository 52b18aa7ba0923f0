#ifndef INCLUDED_HardpointMap_H
#define INCLUDED_HardpointMap_H

#include "shared/core/CrcString.h"
#include "shared/math/Transform.h"

#include <map>
#include <memory>
#include <vector>

// The named attachment frames of an appearance template or an object template, each
// relative to the frame of its owner. A hardpoint's type says in which builds it exists:
// shared ones everywhere, client ones in the client, server ones outside it.
class HardpointMap
{
public:
	enum Type
	{
		T_shared = 0,
		T_client = 1,
		T_server = 2
	};

	struct Hardpoint
	{
		int32 type;
		CrcString name;
		Transform transform;
	};

	HardpointMap();

	bool isEmpty() const;
	// The first hardpoint of a name stays; a later one of the same name is dropped.
	void addHardpoint(int32 type, CrcString const & name, Transform const & transform);
	// Null when there is none of that name or it does not exist in this (client) build.
	Transform const * findHardpoint(CrcString const & name) const;
	// Every name, whatever its type, in map order; appended.
	void getHardpointNames(std::vector<CrcString> & names) const;

private:
	std::map<CrcString, std::shared_ptr<Hardpoint>> m_hardpoints;
};

#endif
