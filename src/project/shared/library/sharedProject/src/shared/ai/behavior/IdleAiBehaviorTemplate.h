/*
 * Declares the idle behaviour, with no fields; the tag and class name constants are all the kind
 * base needs to register and report it.
 */
#ifndef INCLUDED_IdleAiBehaviorTemplate_H
#define INCLUDED_IdleAiBehaviorTemplate_H

#include "shared/ai/behavior/AiBehaviorTemplateKind.h"

// Stand still: no values, nothing to validate or edit.
//
//   FORM "IDLE" > FORM "0000", empty
class IdleAiBehaviorTemplate : public AiBehaviorTemplateKind<IdleAiBehaviorTemplate>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder, std::shared_ptr<FileResource const> const & owner) const override;
	void decodeData(DataEncoder const & encoder) override;

	void load(DataFileReadInterface & reader);
};

#endif
