#ifndef INCLUDED_MissingGoalActionTemplate_H
#define INCLUDED_MissingGoalActionTemplate_H

#include "shared/goal/action/GoalActionTemplate.h"

// The action of a goal that has none: the client does nothing.
//
//   FORM "MGAT" > CHUNK "0000" (empty)
class MissingGoalActionTemplate : public GoalActionTemplate
{
public:
	static Tag const & getStaticTag();
	static CrcString const & getStaticName();
	// Binds "MGAT" in the action factory; the exit chain unbinds it.
	static void install();

	MissingGoalActionTemplate();
	explicit MissingGoalActionTemplate(DataFileReadInterface & reader);
	explicit MissingGoalActionTemplate(DataEncoder const & encoder);

	Tag const & getTag() const override;
	CrcString const & getName() const override;
	void validate(CrcString const & context) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
};

#endif
