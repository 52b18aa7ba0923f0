#ifndef INCLUDED_TravelObjectAction_H
#define INCLUDED_TravelObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/objectAction/ObjectAction.h"

class DataFileReadInterface;

// The shape of the kinds that send the player into a dungeon template, which the zone server
// does; performing does nothing here. Only version "0000" exists (any other is fatal):
//
//   FORM tag > CHUNK "0000": string "DungeonTemplate", string "SpawnLocation",
//     [int8 "Private", int8 "AllowExistingInstance" for the kinds with instance flags]
//
// Validation checks a template whose file exists against its dungeon table row (a name the
// table lacks gives the default row, a player-versus-environment one), so that each kind
// names only its own kind of place; an empty name or one without a file is not reported.
class TravelObjectAction : public ObjectAction
{
public:
	CrcString const & getDungeonTemplateName() const;
	CrcString const & getSpawnLocation() const;
	bool isPrivate() const;
	bool allowsExistingInstance() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	explicit TravelObjectAction(bool instanceFlags);

	// Warns, with the owner and the template as the arguments, of each way the row is not the
	// kind's place.
	virtual void checkDungeon(char const * ownerName, char const * templateName, DungeonTable::Dungeon const & dungeon) const = 0;

	void load(DataFileReadInterface & reader);

private:
	bool const m_instanceFlags;
	CrcString m_dungeonTemplateName;
	CrcString m_spawnLocation;
	bool m_private;
	bool m_allowExistingInstance;
};

#endif
