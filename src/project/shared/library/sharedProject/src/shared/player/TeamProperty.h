#ifndef INCLUDED_TeamProperty_H
#define INCLUDED_TeamProperty_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>

class Object;

// An object's team: one name, empty for none. The zone server sets it in the baselines (a
// message string) and with "SetTeamEvent"; the property answers "GetTeamQuery". Every change,
// also to the name already held, calls onTeamChanged, which the client's subclass overrides
// to hang the team's indicator on its owner. No name is checked against the team table.
class TeamProperty : public Property
{
public:
	// The CRC-32C of "TeamProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();

	TeamProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~TeamProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void packBaselines(MessageWriter & writer) override;
	// A block shorter than its fields changes nothing (the reader warns).
	void unpackBaselines(MessageReader & reader) override;

	CrcString const & getTeam() const;

protected:
	// Empty here.
	virtual void onTeamChanged(CrcString const & team);

private:
	CrcString const * answerTeam();
	void onSetTeam(CrcString const & team);

	CrcString m_team;
};

#endif
