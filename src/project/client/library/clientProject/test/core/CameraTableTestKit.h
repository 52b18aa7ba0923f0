#ifndef INCLUDED_CameraTableTestKit_H
#define INCLUDED_CameraTableTestKit_H

#include "testSupport/DataFileBuilder.h"

#include <string>
#include <vector>

// Camera table files written by hand from the table's layout.
namespace CameraTableTestKitNamespace
{
	// An entry whose every value is told apart by its base: each angle is base plus its
	// place in degrees, each other value the same in its own unit.
	struct Written
	{
		int zoneType;
		float base;
	};

	inline void writeEntry(DataFileBuilder & tree, Written const & entry)
	{
		float const b = entry.base;
		tree.chunk("DATA").i8(static_cast<int8>(entry.zoneType)).end();
		tree.form("INFO").chunk("0000")
			.f32(b + 1.0f).f32(b + 2.0f).f32(b + 3.0f).f32(b + 4.0f).i8(1).f32(b + 6.0f).f32(b + 7.0f).i8(0)
			.f32(b + 9.0f).f32(b + 10.0f).f32(b + 11.0f).f32(b + 12.0f)
			.f32(b + 13.0f).f32(b + 14.0f).f32(b + 15.0f)
			.f32(b + 16.0f).f32(b + 17.0f).i8(1)
			.f32(b + 19.0f).f32(b + 20.0f).f32(b + 21.0f)
			.f32(b + 22.0f).f32(b + 23.0f).f32(b + 24.0f).f32(b + 25.0f)
			.end().end();
	}

	inline std::string makeTable(std::vector<Written> const & free, std::vector<Written> const & locked, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form("CAMT").form(version).form("INFV");
		for (Written const & entry : free)
			writeEntry(tree, entry);
		tree.end().form("LINV");
		for (Written const & entry : locked)
			writeEntry(tree, entry);
		tree.end().end().end();
		return tree.toIff();
	}
}

#endif
