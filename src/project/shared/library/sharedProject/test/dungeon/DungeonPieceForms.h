#ifndef INCLUDED_DungeonPieceForms_H
#define INCLUDED_DungeonPieceForms_H

#include "testSupport/DataFileBuilder.h"

#include <string>
#include <vector>

// Property forms of the dungeon tests' pieces, written by hand.
namespace DungeonPieceForms
{
	// "QPRP" "0002": the offered quests, an offered group, the completed quests (no flags).
	inline DataFileBuilder questGiver(std::vector<std::string> const & offered, std::vector<std::string> const & group, std::vector<std::string> const & completed)
	{
		DataFileBuilder tree;
		tree.form("QPRP").form("0002").chunk("OFFR");
		for (std::string const & quest : offered)
			tree.str(quest);
		tree.end().chunk("ORQG");
		for (std::string const & quest : group)
			tree.str(quest);
		tree.end().chunk("CMPL");
		for (std::string const & quest : completed)
			tree.str(quest).str("");
		tree.end().end().end();
		return tree;
	}

	// "SPAW" "0010" spawning one template; listed is the spawner's first data flag.
	inline DataFileBuilder spawner(bool const listed, std::string const & spawned)
	{
		DataFileBuilder tree;
		tree.form("SPAW").form("0010").form("SPDT").form("0001").chunk("DATA").i32(1).i32(1).end().chunk("WTSL").str(spawned).f32(1.0f).str("DR_noRestriction").end().end().end()
			.chunk("DATA").i8(listed ? 1 : 0).f32(0.0f).f32(0.0f).f32(0.0f).i8(0).str("").i32(0).end().end().end();
		return tree;
	}
}

#endif
