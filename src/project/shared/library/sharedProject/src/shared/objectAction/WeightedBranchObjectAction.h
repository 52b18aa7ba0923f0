#ifndef INCLUDED_WeightedBranchObjectAction_H
#define INCLUDED_WeightedBranchObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include <vector>

// One of its actions, picked by weight, which the zone server performs; the client only
// carries them. The i-th weight belongs to the i-th action; the weights' chunk is always
// written:
//
//   FORM "WBOA" > FORM "0000" > [FORM "ACTL"] CHUNK "WTS ": float per weight
//
// The editor shows one list "Object Action Weights" of an action and its weight each.
class WeightedBranchObjectAction : public GameObjectAction<WeightedBranchObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	ObjectAction::List const & getActions() const;
	std::vector<float> const & getWeights() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Always gives as many actions as weights; an entry whose name is not registered is empty.
	void decodeData(DataEncoder const & encoder, void * context) override;
	// Only the indices that both lists hold: a file may have lost actions of unknown kinds.
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	// Validates the actions and warns when the two lists differ in length.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	ObjectAction::List m_actions;
	std::vector<float> m_weights;
};

#endif
