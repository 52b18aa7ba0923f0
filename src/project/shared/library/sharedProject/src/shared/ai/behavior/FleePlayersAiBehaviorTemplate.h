/*
 * Declares the flee behaviour's five values, their getters and its load, write, validate and
 * editor hooks; its tag and class name constants are what the shared kind base registers with the
 * factory and reports.
 */
#ifndef INCLUDED_FleePlayersAiBehaviorTemplate_H
#define INCLUDED_FleePlayersAiBehaviorTemplate_H

#include "shared/ai/behavior/AiBehaviorTemplateKind.h"

#include "shared/core/CrcString.h"

// Flee from players.
//
//   FORM "FLEE" > FORM "0000"|"0001" > CHUNK "DATA": "Flee Timer", floats "Flee Distance",
//   "Update Interval", "Maximum Flee Time"; "0001" adds bool "Clear Target"
class FleePlayersAiBehaviorTemplate : public AiBehaviorTemplateKind<FleePlayersAiBehaviorTemplate>
{
public:
	// Used by the kind base for registration, getTag and getTypeName.
	static Tag const cms_tag;
	static char const * const cms_name;

	FleePlayersAiBehaviorTemplate();

	CrcString const & getFleeTimer() const;
	float getFleeDistance() const;
	float getUpdateInterval() const;
	float getMaximumFleeTime() const;
	bool getClearTarget() const;

	void validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const & owner) const override;
	void decodeData(DataEncoder const & encoder) override;

	void load(DataFileReadInterface & reader);

private:
	// Empty means no timer; validate then skips the lookup.
	CrcString m_fleeTimer;
	float m_fleeDistance;
	float m_updateInterval;
	float m_maximumFleeTime;
	// Stored only in "0001" data.
	bool m_clearTarget;
};

#endif
