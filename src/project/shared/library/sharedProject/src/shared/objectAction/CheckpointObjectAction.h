#ifndef INCLUDED_CheckpointObjectAction_H
#define INCLUDED_CheckpointObjectAction_H

#include "shared/objectAction/NameObjectAction.h"

// The shape of the two checkpoint kinds. A checkpoint is a character flag: the editor offers
// the character-flag table's names, sorted by text, under "Checkpoint".
class CheckpointObjectAction : public NameObjectAction
{
public:
	// Warns "%s specifies empty checkpoint for <class name>" (owner) for an empty checkpoint,
	// then checks it as a character flag, which lets the empty name pass.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
