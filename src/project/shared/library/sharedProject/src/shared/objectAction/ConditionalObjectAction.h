#ifndef INCLUDED_ConditionalObjectAction_H
#define INCLUDED_ConditionalObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

// Actions that the zone server performs when its prerequisites hold; the client only carries
// them. Each list is written only when it is not empty:
//
//   FORM "COAC" > FORM "0000" > [FORM "PRQL"] [FORM "ACTL"]
//
// The editor shows the lists "prerequisites(s)" and "actions(s)".
class ConditionalObjectAction : public GameObjectAction<ConditionalObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	ObjectPrerequisite::List const & getPrerequisites() const;
	ObjectAction::List const & getActions() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	// Validates the prerequisites, then the actions.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	ObjectPrerequisite::List m_prerequisites;
	ObjectAction::List m_actions;
};

#endif
