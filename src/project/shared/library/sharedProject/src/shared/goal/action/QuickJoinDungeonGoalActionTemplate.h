#ifndef INCLUDED_QuickJoinDungeonGoalActionTemplate_H
#define INCLUDED_QuickJoinDungeonGoalActionTemplate_H

#include "shared/goal/action/GoalActionTemplate.h"

// Quick-joins a dungeon, in a town at one of its player spawn locations.
//
//   FORM "QJDA" > CHUNK "0000": string dungeon template file name, string spawn location
class QuickJoinDungeonGoalActionTemplate : public GoalActionTemplate
{
public:
	static Tag const & getStaticTag();
	static CrcString const & getStaticName();
	// Binds "QJDA" in the action factory; the exit chain unbinds it.
	static void install();

	QuickJoinDungeonGoalActionTemplate();
	explicit QuickJoinDungeonGoalActionTemplate(DataFileReadInterface & reader);
	// Takes the spawn location only for a town; it is empty otherwise.
	explicit QuickJoinDungeonGoalActionTemplate(DataEncoder const & encoder);

	CrcString const & getDungeonTemplate() const;
	CrcString const & getSpawnLocation() const;

	Tag const & getTag() const override;
	CrcString const & getName() const override;
	// Without a spawn location nothing is checked. With one, it must be one of the dungeon
	// template's ungrouped player spawn locations, and the dungeon must be a town.
	void validate(CrcString const & context) const override;
	void write(DataFileWriteInterface & writer) const override;
	// "spawnLocation" is offered only for a town.
	void encodeData(DataEncoder & encoder) const override;

private:
	CrcString m_dungeonTemplate;
	CrcString m_spawnLocation;
};

#endif
