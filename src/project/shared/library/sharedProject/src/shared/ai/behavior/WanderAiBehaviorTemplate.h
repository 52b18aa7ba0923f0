/*
 * Declares the wander behaviour's radius and time, their getters and its load, write, validate and
 * editor hooks, with the tag and name constants for registration.
 */
#ifndef INCLUDED_WanderAiBehaviorTemplate_H
#define INCLUDED_WanderAiBehaviorTemplate_H

#include "shared/ai/behavior/AiBehaviorTemplateKind.h"

// Wander about.
//
//   FORM "WAND" > FORM "0000" > CHUNK "DATA": floats "Wander Radius", "Wander Time"
class WanderAiBehaviorTemplate : public AiBehaviorTemplateKind<WanderAiBehaviorTemplate>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	WanderAiBehaviorTemplate();

	float getWanderRadius() const;
	float getWanderTime() const;

	void validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const & owner) const override;
	void decodeData(DataEncoder const & encoder) override;

	void load(DataFileReadInterface & reader);

private:
	// Must be greater than zero for validate to stay quiet.
	float m_wanderRadius;
	float m_wanderTime;
};

#endif
