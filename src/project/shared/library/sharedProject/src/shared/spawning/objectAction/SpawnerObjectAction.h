#ifndef INCLUDED_SpawnerObjectAction_H
#define INCLUDED_SpawnerObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/objectAction/ObjectAction.h"

class DataFileReadInterface;

// The shape of the kinds that switch the spawners near the acting object: which spawners
// (their object template), how they are picked (0 the closest, 1 at random), how many at most
// and how far away. Only version "0000" exists (any other is fatal):
//
//   FORM tag > CHUNK "0000": int32 "target type", int32 "max targets", float "range", string "obt"
//
// The zone server switches the spawners; performing does nothing here.
class SpawnerObjectAction : public ObjectAction
{
public:
	enum TargetType
	{
		TT_closest = 0,
		TT_random = 1
	};

	int32 getTargetType() const;
	int32 getMaxTargets() const;
	CrcString const & getObt() const;
	float getRange() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Selection "target type" (closest, random; nothing selected for a type of neither),
	// integer "maximum targets", float "range", file "obt of target".
	void encodeData(DataEncoder & encoder, void * context) const override;
	// A target type of neither name exactly leaves the type; a missing label leaves its value.
	void decodeData(DataEncoder const & encoder, void * context) override;
	// "<class name> obt=<obt>".
	std::string describe() const override;
	// Warns "%s references missing obt %s" (owner, obt) when no file of the obt exists; an
	// empty obt is missing.
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	SpawnerObjectAction();

	void load(DataFileReadInterface & reader);

private:
	int32 m_targetType;
	int32 m_maxTargets;
	CrcString m_obt;
	float m_range;
};

#endif
