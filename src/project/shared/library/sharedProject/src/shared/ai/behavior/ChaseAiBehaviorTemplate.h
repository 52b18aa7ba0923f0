#ifndef INCLUDED_ChaseAiBehaviorTemplate_H
#define INCLUDED_ChaseAiBehaviorTemplate_H

#include "shared/ai/behavior/AiBehaviorTemplateKind.h"

// Chase the target. The version is the tag of a chunk, not a form:
//
//   FORM "CHAS" > CHUNK "0000": floats "chaseTime", "chaseCloseDistanceMaximum", "separationDistance"
//   FORM "CHAS" > CHUNK "0001": floats "chaseTime", "chaseCloseDistanceMinimum",
//                               "chaseCloseDistanceMaximum", "separationDistance"
class ChaseAiBehaviorTemplate : public AiBehaviorTemplateKind<ChaseAiBehaviorTemplate>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	ChaseAiBehaviorTemplate();

	float getChaseTime() const;
	float getChaseCloseDistanceMinimum() const;
	float getChaseCloseDistanceMaximum() const;
	float getSeparationDistance() const;

	void validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const & owner) const override;
	void decodeData(DataEncoder const & encoder) override;

	void load(DataFileReadInterface & reader);

private:
	float m_chaseTime;
	float m_chaseCloseDistanceMinimum;
	float m_chaseCloseDistanceMaximum;
	float m_separationDistance;
};

#endif
