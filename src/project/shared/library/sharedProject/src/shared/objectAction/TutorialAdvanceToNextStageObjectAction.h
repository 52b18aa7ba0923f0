#ifndef INCLUDED_TutorialAdvanceToNextStageObjectAction_H
#define INCLUDED_TutorialAdvanceToNextStageObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include <string>

// Moves the tutorial on from a stage of a category; the zone server does it. The editor
// offers the tutorial table's categories and the stages of the category held.
//
//   FORM "TANS" > CHUNK "0000": string "Current Tutorial Category",
//     string "Current Tutorial Stage"
class TutorialAdvanceToNextStageObjectAction : public GameObjectAction<TutorialAdvanceToNextStageObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	// Checks the category, then the stage within it, against the tutorial table.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_category;
	CrcString m_stage;
};

#endif
