#ifndef INCLUDED_TutorialSkipObjectAction_H
#define INCLUDED_TutorialSkipObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/NameObjectAction.h"

// Skips one category of the tutorial; the editor offers the tutorial table's categories.
//
//   FORM "TSKP" > CHUNK "0000": string "Skip Tutorial Category"
class TutorialSkipObjectAction : public GameObjectAction<TutorialSkipObjectAction, NameObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	// Warns of a category the tutorial table lacks, the empty one included.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
