/*
 * Declares the move-to-hardpoint behaviour's name and range, their getters and its load, write,
 * validate and editor hooks; the tag and name constants feed the kind base's registration.
 */
#ifndef INCLUDED_MoveToHardpointAiBehaviorTemplate_H
#define INCLUDED_MoveToHardpointAiBehaviorTemplate_H

#include "shared/ai/behavior/AiBehaviorTemplateKind.h"

#include "shared/core/CrcString.h"

// Move to a hardpoint by name.
//
//   FORM "MTHP" > FORM "0000"|"0001" > CHUNK "DATA": "Hardpoint Name"; "0001" adds float "Success Range"
class MoveToHardpointAiBehaviorTemplate : public AiBehaviorTemplateKind<MoveToHardpointAiBehaviorTemplate>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	MoveToHardpointAiBehaviorTemplate();

	CrcString const & getHardpointName() const;
	float getSuccessRange() const;

	void validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const & owner) const override;
	void decodeData(DataEncoder const & encoder) override;

	void load(DataFileReadInterface & reader);

private:
	// Free text; nothing here checks that it names a real hardpoint.
	CrcString m_hardpointName;
	// Must be greater than zero for validate to stay quiet.
	float m_successRange;
};

#endif
