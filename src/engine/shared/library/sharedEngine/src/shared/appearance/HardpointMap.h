#ifndef INCLUDED_HardpointMap_H
#define INCLUDED_HardpointMap_H

#include "shared/core/CrcString.h"
#include "shared/math/Transform.h"

#include <map>
#include <memory>
#include <vector>

class DataFileReadInterface;
class DataFileWriteInterface;

// The named attachment frames of an appearance template or an object template, each
// relative to the frame of its owner. A hardpoint's type says in which builds it exists:
// shared ones everywhere, client ones in the client, server ones outside it.
//
// Stored as form "HPMP" > version form "0002" (or the older "0001") > chunk "DATA": int32
// count, then per hardpoint int8 type, string name and a transform (twelve floats in
// "0002", a position and a quaternion in "0001"). Kept, listed, written and drawn in map
// order (by the name's CRC, then its text).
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

	// The map of an "HPMP" form when that is the reader's next block; otherwise empty, and
	// nothing is read (how an optional trailing map is found).
	static std::shared_ptr<HardpointMap> create(DataFileReadInterface & reader);

	HardpointMap();
	// Reads the form "HPMP" at the reader's position.
	explicit HardpointMap(DataFileReadInterface & reader);

	bool isEmpty() const;
	// The first hardpoint of a name stays; a later one of the same name is dropped.
	void addHardpoint(int32 type, CrcString const & name, Transform const & transform);
	// Null when there is none of that name or it does not exist in this (client) build.
	Transform const * findHardpoint(CrcString const & name) const;
	// Every name, whatever its type; appended.
	void getHardpointNames(std::vector<CrcString> & names) const;

	// Always version "0002"; nothing at all for an empty map.
	void write(DataFileWriteInterface & writer) const;
	// While debug drawing is on, a frame and a label "[owner] name (type)" at each hardpoint.
	void debugDraw(Transform const & transform_o2w, char const * ownerLabel) const;

private:
	void load(DataFileReadInterface & reader);

	std::map<CrcString, std::shared_ptr<Hardpoint>> m_hardpoints;
};

#endif
